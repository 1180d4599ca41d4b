#include "ui/UIBarGraph.h"

#include <algorithm>
#include <cstdint>

#include "render/DCBitmap.h"
#include "ui/UIFrameWnd.h"

void UIBarGraph::SetProgress(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == progress_) return;
  progress_ = percent;
  Invalidate();
}

void UIBarGraph::SetColor(std::uint32_t argb) {
  colour_ = argb;
  Invalidate();
}

void UIBarGraph::OnDraw() {
  ClearSurface(kDCColorKey);
  FillRect(0, 0, static_cast<int>(static_cast<std::int64_t>(width_) * progress_ / 100), height_, colour_);
}

void UIBarGraph2::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawRectOutline(0, 0, width_, height_, ColorChipArgb(14, 6));
  FillRect(1, 1, width_ - 2, height_ - 2, ColorChipArgb(30, 2));
  FillRect(1, 1, static_cast<int>(static_cast<std::int64_t>(std::max(0, width_ - 2)) * progress_ / 100),
           height_ - 2, colour_);
}
