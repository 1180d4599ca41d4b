#include "ui/UITab.h"

#include <algorithm>
#include <cstdio>

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"

void UITab::SetTabs(int count, const char* pictureFormat) {
  count_ = std::max(count, 0);
  picture_ = pictureFormat ? pictureFormat : "";
  state_ = std::clamp(state_, 0, std::max(count_ - 1, 0));
  Invalidate();
}

std::string UITab::PictureName(int selected) const {
  // Only a format with one "%02d" (or "%d") and no other conversion is used.
  const std::size_t at = picture_.find('%');
  if (at == std::string::npos || picture_.find('%', at + 1) != std::string::npos) return picture_;
  const std::string spec = picture_.substr(at, picture_.compare(at, 4, "%02d") == 0 ? 4 : 2);
  if (spec != "%02d" && spec != "%d") return picture_;
  char number[16];
  std::snprintf(number, sizeof number, spec == "%02d" ? "%02d" : "%d", selected + 1);
  return picture_.substr(0, at) + number + picture_.substr(at + spec.size());
}

int UITab::TabAt(int x, int y) const {
  if (count_ <= 0 || !InsideWindow(this, x, y)) return -1;
  const int cell = std::max(1, (Vertical() ? height_ : width_) / count_);
  return std::min((Vertical() ? y : x) / cell, count_ - 1);
}

std::int64_t UITab::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                            std::int64_t v4) {
  if (message == kWndMsgSelect) {
    if (count_ > 0) SetStateAndRedraw(static_cast<int>(std::clamp<std::int64_t>(v1, 0, count_ - 1)));
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

void UITab::OnLBtnDown(int x, int y) {
  const int tab = TabAt(x, y);
  if (tab < 0) return;
  SetStateAndRedraw(tab);
  if (parent_) parent_->SendMsg(this, kWndMsgTabSelected, tab);
}

void UITab::OnMouseMove(int, int) {
  SetControlCursor();
}

void UITab::OnDraw() {
  ClearSurface(kDCColorKey);
  if (count_ <= 0) return;
  if (const CBitmapRes* picture = LoadUiBitmap(PictureName(state_))) {
    DrawBitmap(0, 0, picture, true);
    return;
  }
  const int cell = std::max(1, (Vertical() ? height_ : width_) / count_);
  for (int i = 0; i < count_; ++i) {
    const int x = Vertical() ? 0 : i * cell, y = Vertical() ? i * cell : 0;
    const int w = Vertical() ? width_ : cell, h = Vertical() ? cell : height_;
    DrawRoundBox(x, y, w, h, ColorChipArgb(14, 6));
    DrawRoundBox(x + 1, y + 1, w - 2, h - 2, i == state_ ? ColorChipArgb(2, 2) : ColorChipArgb(30, 2));
  }
}
