#pragma once
// A static bitmap: an interface bitmap for each of up to three visual states (0 normal, 1 selected or
// pressed, 2 hover); the bitmap of the current state is drawn, the state-0 bitmap when that state has
// none. The control grows to its bitmaps.
#include <string>

#include "ui/UIWindow.h"

class UIStaticBitmap : public UIWindow {
 public:
  static constexpr int kStates = 3;

  // The state-0 bitmap; the control is sized to it.
  void SetBitmap(const char* name);
  // One state's bitmap; the control grows to it.
  void SetBitmapByState(const char* name, int state);
  const std::string& BitmapName(int state) const;

  void OnDraw() override;

 protected:
  // The state whose bitmap is drawn.
  virtual int DrawnState() const { return state_; }

  std::string names_[kStates];
};
