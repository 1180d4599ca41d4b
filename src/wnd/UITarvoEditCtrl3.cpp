#include "wnd/UITarvoEditCtrl3.h"

#include <algorithm>

#include "render/DC.h"
#include "ui/UiResources.h"
#include "wnd/MailWindowsLink.h"

namespace {

constexpr std::uint32_t kTarvoBarTrack = 0xFFFFFFFF, kTarvoBarThumb = 0xFFE9E9E9;

}  // namespace

void UITarvoScrollBar::OnDraw() {
  ClearSurface(kDCColorKey);
  if (GetMax() != 0 && IsVertical()) {
    const int h = height_;
    FillRect(0, 0, kDrawnWidth, h, kTarvoBarTrack);
    DrawBitmap(0, 0, LoadUiBitmap(UiPath(mailwnd::Folder("scrollbar_arrow_upper.bmp"))), false);
    int length = GetThumbLength();
    if (h - 2 * kDrawnWidth < length) length = 1;
    const std::int64_t travel = std::max(h - 2 * kDrawnWidth - length, 0);
    const int top =
        std::max(kDrawnWidth, kDrawnWidth + static_cast<int>(travel * GetPos() / std::max(GetMax(), 1)));
    FillRect(0, top, kDrawnWidth, length, kTarvoBarThumb);
    DrawBitmap(0, h - kDrawnWidth, LoadUiBitmap(UiPath(mailwnd::Folder("scrollbar_arrow_down.bmp"))), false);
  }
  SetMinThumbLength(false);
}

void UITarvoEditCtrl3::OnCreate(int width, int height) {
  auto* bar = new UITarvoScrollBar;
  bar->Create(width - UITarvoScrollBar::kDrawnWidth, 0, UIScrollBar::kVertical, height);
  SetScrollBar(bar);
  AddChild(bar);
  UIEditCtrl3::OnCreate(width, height);
}
