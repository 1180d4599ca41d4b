#pragma once
// An edit box whose text can be bold and is drawn at an offset (x, y) from its usual place.
#include "ui/UIEditCtrl.h"

class UIEditCtrl_Custom : public UIEditCtrl {
 public:
  void SetBold(bool bold);
  void SetTextOffset(int x, int y);
  bool IsBold() const { return bold_; }

 protected:
  int TextX() const override { return UIEditCtrl::TextX() + offsetX_; }
  int TextY() const override { return UIEditCtrl::TextY() + offsetY_; }
  bool TextBold() const override { return bold_; }

 private:
  bool bold_ = false;
  int offsetX_ = 0, offsetY_ = 0;
};
