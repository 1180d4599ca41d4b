#include "ui/UISlotBitmap.h"

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"

std::int64_t UISlotBitmap::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgSelect) {
    blank_ = v1 != 0;
    Invalidate();
    return 0;
  }
  return UIStaticBitmap::SendMsg(sender, message, v1, v2, v3, v4);
}

void UISlotBitmap::Notify(std::int64_t value) {
  if (!parent_) return;
  const auto alive = life_.Watch();
  parent_->SendMsg(this, kWndMsgSelect, index_);
  if (*alive && parent_) parent_->SendMsg(this, kWndMsgNotice, id_, value);
}

void UISlotBitmap::OnLBtnDown(int, int) {
  Notify(0);
}

void UISlotBitmap::OnRBtnDown(int, int) {
  Notify(kIdRightClick);
}

void UISlotBitmap::OnLBtnDblClk(int, int) {
  if (parent_) parent_->SendMsg(this, kWndMsgNotice, kIdOk);
}

void UISlotBitmap::OnMouseMove(int, int) {
  SetControlCursor();
}

void UISlotBitmap::OnDraw() {
  if (blank_) {
    ClearSurface(kDCColorKey);
    return;
  }
  UIStaticBitmap::OnDraw();
}
