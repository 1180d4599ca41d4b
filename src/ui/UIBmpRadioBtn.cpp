#include "ui/UIBmpRadioBtn.h"

#include "core/Mouse.h"
#include "core/WindowMessages.h"
#include "ui/UiControlSupport.h"

UIBmpRadioBtn::UIBmpRadioBtn() {
  id_ = kIdRadio;
}

std::int64_t UIBmpRadioBtn::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgSelect) {
    SetStateAndRedraw(v1 != 0 ? 1 : 0);
    return 0;
  }
  return UIStaticBitmap::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIBmpRadioBtn::OnLBtnDown(int, int) {
  if (parent_) parent_->SendMsg(this, kWndMsgNotice, id_, 0);
}

void UIBmpRadioBtn::OnMouseMove(int, int) {
  SetControlCursor();
  if (!hover_) {
    hover_ = true;
    Invalidate();
  }
}

void UIBmpRadioBtn::OnProcess() {
  if (!hover_) return;
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  if (InsideWindow(this, g_mouse.GetX() - ax, g_mouse.GetY() - ay)) return;
  hover_ = false;
  Invalidate();
}

int UIBmpRadioBtn::DrawnState() const {
  if (state_ != 0) return 1;
  return hover_ ? 2 : 0;
}
