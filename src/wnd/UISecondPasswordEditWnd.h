#pragma once
// The second password's edit form (window 200): the input window's keypad and stages, sending the edit
// requests (enter 0x08BC, a new password 0x08BA) and taking the old password without a length check.
#include "wnd/UISecondPasswordInputWnd.h"

class UISecondPasswordEditWnd : public UISecondPasswordInputWnd {
 public:
  UISecondPasswordEditWnd() { SetWindowKind(kKindEdit); }

  static void Register();
};
