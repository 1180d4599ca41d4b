#include "wnd/UIReplayButton.h"

#include "ui/UiState.h"
#include "wnd/LoginRoadSupport.h"

void UIReplayButton::OnLBtnUp(int x, int y) {
  const bool captured = GetCaptureWindow() == this;
  const bool click = captured && !disabled_ && pressed_ && InsideWindow(this, x, y);
  pressed_ = false;
  // The capture ends before the parent acts on the click (it may run a box or close the bar).
  if (captured) ReleaseCaptureWindow();
  if (captured && !disabled_) {
    hover_ = click;
    SetStateAndRedraw(click ? kStateHover : kStateNormal);
  }
  if (!click) {
    Invalidate();
    return;
  }
  if (!parent_) {
    loginroad::SendToMode(id_);
    return;
  }
  const auto alive = life_.Watch();
  parent_->SendMsg(this, kWndMsgNotice, id_, userValue_);
  if (!*alive || !parent_) return;
  parent_->SendMsg(this, kWndMsgReplaySwap);
}
