#include "ui/UIButton.h"

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "ui/UiControlSupport.h"
#include "ui/UiState.h"

void UIButton::SetActive(bool active) {
  disabled_ = !active;
  if (!active) pressed_ = false;
  SetShow(active);
  Invalidate();
}

void UIButton::SetDisabled(bool disabled) {
  disabled_ = disabled;
  if (disabled) pressed_ = false;
  Invalidate();
}

void UIButton::OnLBtnDown(int, int) {
  if (disabled_) return;
  pressed_ = true;
  SetCaptureWindow(this);
  SetStateAndRedraw(kStatePressed);
}

void UIButton::OnLBtnUp(int x, int y) {
  if (GetCaptureWindow() == this) ReleaseCaptureWindow();
  const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
  const bool click = pressed_ && !disabled_ && inside;
  pressed_ = false;
  SetStateAndRedraw(inside ? kStateHover : kStateNormal);
  // Last: the parent may delete this button while it handles the click.
  if (click && parent_) parent_->SendMsg(this, kWndMsgNotice, id_, userValue_);
}

void UIButton::OnMouseMove(int, int) {
  if (disabled_) return;
  if (!hover_) {
    hover_ = true;
    if (CMode* mode = g_modeController.GetCurrentMode()) mode->SetCursorType(kControlCursorType);
  }
  const int state = pressed_ ? kStatePressed : kStateHover;
  if (state != state_) SetStateAndRedraw(state);
}

void UIButton::OnMouseHover(int, int) {
  if (toolTip_.empty()) return;
  CMode* mode = g_modeController.GetCurrentMode();
  if (!mode) return;
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  mode->ShowBalloonNotice(toolTip_.c_str(), ax, ay + height_ + 2, kToolTipColour, 0);
}

void UIButton::OnProcess() {
  if (!hover_) return;
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  const int mx = g_mouse.GetX() - ax, my = g_mouse.GetY() - ay;
  if (mx >= 0 && my >= 0 && mx < width_ && my < height_) return;
  hover_ = false;
  if (!pressed_ && state_ != kStateNormal) SetStateAndRedraw(kStateNormal);
}
