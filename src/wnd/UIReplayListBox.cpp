#include "wnd/UIReplayListBox.h"

void UIReplayListBox::OnLBtnDown(int x, int y) {
  const int line = LineAt(x, y);
  if (line >= 0) selected_ = line;
  Invalidate();
  if (parent_) parent_->SendMsg(this, kWndMsgSelectionChanged);
}
