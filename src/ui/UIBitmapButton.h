#pragma once
// A button drawn from up to four bitmaps: state 0 normal, 1 hover, 2 pressed, 3 disabled. A state
// without a bitmap draws the normal one; a disabled button draws its state-3 bitmap when it has one,
// else the bitmap of its current state.
#include <string>

#include "ui/UIButton.h"

class CBitmapRes;

class UIBitmapButton : public UIButton {
 public:
  // An interface bitmap name for a state; the button grows to its largest bitmap.
  void SetBitmap(const char* name, int state);
  int BitmapWidth() const { return bitmapWidth_; }
  int BitmapHeight() const { return bitmapHeight_; }
  const std::string& BitmapName(int state) const;

  void OnDraw() override;

 private:
  std::string names_[4];
  int bitmapWidth_ = 0;
  int bitmapHeight_ = 0;
};
