#pragma once
// An edit box drawn over a background bitmap (in place of its background colour and border); SetBitmap
// sizes the box to the bitmap.
#include <string>

#include "ui/UIEditCtrl.h"

class UIBitmapEditCtrl : public UIEditCtrl {
 public:
  void SetBitmap(const char* name);
  const std::string& BitmapName() const { return bitmap_; }

  void OnDraw() override;

 private:
  std::string bitmap_;
};
