#pragma once
// An edit box that hands the mouse wheel to its parent window, so that a window whose number fields
// fill it still scrolls under the wheel. Everything else is the plain edit box's.
#include "ui/UIEditCtrl.h"

class UIEditCtrlWheel : public UIEditCtrl {
 public:
  void OnWheel(int delta) override;
};
