#include "ui/UIRadioBtn.h"

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "res/BitmapRes.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"

UIRadioBtn::UIRadioBtn() {
  id_ = kIdRadio;
}

void UIRadioBtn::SetText(const char* label) {
  label_ = label ? label : "";
  Invalidate();
}

void UIRadioBtn::SetBitmaps(const char* checked, const char* unchecked) {
  checked_ = checked ? checked : "";
  unchecked_ = unchecked ? unchecked : "";
  Invalidate();
}

void UIRadioBtn::SetLabelColor(std::uint32_t gdiColour) {
  labelColour_ = gdiColour;
  Invalidate();
}

void UIRadioBtn::SetDisabled(bool disabled) {
  disabled_ = disabled;
  Invalidate();
}

std::int64_t UIRadioBtn::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgSelect) {
    SetStateAndRedraw(v1 != 0 ? 1 : 0);
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIRadioBtn::OnLBtnDown(int, int) {
  if (disabled_ || !parent_) return;
  parent_->SendMsg(this, kWndMsgNotice, id_, group_);
}

void UIRadioBtn::OnMouseMove(int, int) {
  SetControlCursor();
}

void UIRadioBtn::OnDraw() {
  ClearSurface(kDCColorKey);
  int labelX = 0;
  if (!checked_.empty() && !unchecked_.empty()) {
    if (const CBitmapRes* bitmap = LoadUiBitmap(state_ ? checked_ : unchecked_)) {
      DrawBitmap(0, (height_ - static_cast<int>(bitmap->height)) / 2, bitmap, true);
      labelX = static_cast<int>(bitmap->width) + kLabelGap;
    }
  } else {
    const int top = (height_ - kMarkSize) / 2;
    DrawRoundBox(0, top, kMarkSize, kMarkSize, ColorChipArgb(14, 6));
    DrawRoundBox(1, top + 1, kMarkSize - 2, kMarkSize - 2, 0xFFFFFFFF);
    if (state_) FillRect(3, top + 3, kMarkSize - 6, kMarkSize - 6, ColorChipArgb(2, 6));
    labelX = kMarkSize + kLabelGap;
  }
  PrintText(labelX, (height_ - kDefaultFontHeight) / 2, label_.c_str(), 0, 0, kDefaultFontHeight,
            disabled_ ? kDisabledLabelColour : labelColour_);
}
