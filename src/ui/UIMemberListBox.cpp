#include "ui/UIMemberListBox.h"

#include "core/WindowMessages.h"

void UIMemberListBox::OnRBtnDown(int x, int y) {
  // A press below the lines (or on none) selects nothing, so that the menu opened on the release is the
  // one for no member rather than for the member chosen before.
  const int line = LineAt(x, y);
  if (line == selected_) return;
  selected_ = line;
  Invalidate();
}

void UIMemberListBox::OnRBtnUp(int, int) {
  if (parent_) parent_->SendMsg(this, kWndMsgOpenMenu, selected_);
}
