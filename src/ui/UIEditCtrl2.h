#pragma once
// An edit line of a form: Enter moves the keyboard focus to the next editable edit box among its
// parent's children (after the last, the first) and then passes message 0 to the parent. The text stays
// (the focus has moved on; emptying would touch the next box's input).
#include "ui/UIEditCtrl.h"

class UIEditCtrl2 : public UIEditCtrl {
 protected:
  void OnEnter() override;
};
