#include "ui/UIComboBoxDefWnd.h"

#include <algorithm>

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UIComboBox.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiText.h"

void UIComboBoxDefWnd::SelectByIndex(int index) {
  SetSelected(index);
}

const std::string& UIComboBoxDefWnd::GetCurrentText() const {
  return GetItem(selected_);
}

void UIComboBoxDefWnd::Choose(int index) {
  if (index < 0 || index >= GetCount() || index == selected_) return;
  selected_ = index;
  Invalidate();
  if (parent_) parent_->SendMsg(this, kWndMsgNotice, id_, index);
}

std::int64_t UIComboBoxDefWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgAddLine:
      AddItem(reinterpret_cast<const char*>(v1));
      return 0;
    case kWndMsgChoice:
      if (v1 >= 0 && v1 < GetCount()) Choose(static_cast<int>(v1));
      return 0;
    case kWndMsgLineUp:
      if (GetCount() > 0) Choose(selected_ < 0 ? 0 : std::max(0, selected_ - 1));
      return 0;
    case kWndMsgLineDown:
      if (GetCount() > 0) Choose(selected_ < 0 ? 0 : std::min(GetCount() - 1, selected_ + 1));
      return 0;
    case kWndMsgSelectIndex:
      if (GetCount() > 0) SelectByIndex(static_cast<int>(std::clamp<std::int64_t>(v1, 0, GetCount() - 1)));
      return 0;
    default:
      return UIListBox::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIComboBoxDefWnd::OnLBtnDown(int, int) {
  ComboBoxLink().OpenDropList(this);
}

void UIComboBoxDefWnd::OnLBtnDblClk(int, int) {}

void UIComboBoxDefWnd::OnWheel(int) {}

void UIComboBoxDefWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  const std::uint32_t frame = ColorChipArgb(14, 6);
  DrawRectOutline(0, 0, width_, height_, frame);
  FillRect(1, 1, width_ - 2, height_ - 2, backColour_);
  const int ax = width_ - kArrowWidth;
  FillRect(ax, 1, kArrowWidth - 1, height_ - 2, ColorChipArgb(2, 2));
  DrawRectOutline(ax, 0, kArrowWidth, height_, frame);
  const int my = height_ / 2;
  FillTriangle(ax + 3, my - 2, ax + kArrowWidth - 3, my - 2, ax + kArrowWidth / 2, my + 3,
               SwapRedBlue(frame) & 0xFFFFFFu);
  const std::string shown = FitTextWithEllipsis(GetCurrentText().c_str(), ax - 2 * kTextLeft);
  PrintText(kTextLeft + 1, (height_ - kDefaultFontHeight) / 2, shown.c_str(), 0, 0, kDefaultFontHeight,
            textColour_);
}
