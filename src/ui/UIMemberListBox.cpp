#include "ui/UIMemberListBox.h"

#include "core/WindowMessages.h"

void UIMemberListBox::OnRBtnDown(int x, int y) {
  const int line = LineAt(x, y);
  if (line < 0) return;
  selected_ = line;
  Invalidate();
}

void UIMemberListBox::OnRBtnUp(int, int) {
  if (parent_) parent_->SendMsg(this, kWndMsgOpenMenu, selected_);
}
