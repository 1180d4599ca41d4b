#pragma once
// The member list of a chat room or party: a left or a right press selects the line under the pointer (a
// right press where no line is selects none); a right release sends the parent message 49 (open your
// pop-up menu) with the selected line.
#include "ui/UIListBox.h"

class UIMemberListBox : public UIListBox {
 public:
  void OnRBtnDown(int x, int y) override;
  void OnRBtnUp(int x, int y) override;
};
