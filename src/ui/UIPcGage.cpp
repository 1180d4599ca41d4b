#include "ui/UIPcGage.h"

#include <algorithm>

#include "render/DCBitmap.h"

void UIPcGage::SetHp(std::int32_t current, std::int32_t maximum) {
  if (current == hp_ && maximum == maxHp_) return;
  hp_ = current;
  maxHp_ = maximum;
  Invalidate();
}

void UIPcGage::SetSp(std::int32_t current, std::int32_t maximum) {
  if (current == sp_ && maximum == maxSp_) return;
  sp_ = current;
  maxSp_ = maximum;
  Invalidate();
}

int UIPcGage::FilledWidth(std::int32_t current, std::int32_t maximum) const {
  if (maximum <= 0) return -1;
  const std::int64_t c = std::clamp<std::int64_t>(current, 0, maximum);
  return static_cast<int>(static_cast<std::int64_t>(std::max(0, width_ - 2)) * c / maximum);
}

bool UIPcGage::IsHitTestable() {
  return false;
}

void UIPcGage::DrawBar(int top, std::int32_t current, std::int32_t maximum, std::uint32_t colour) {
  const int filled = FilledWidth(current, maximum);
  if (filled < 0) return;
  FillRect(0, top, width_, kBarHeight, kFrameColour);
  FillRect(1, top + 1, width_ - 2, kBarHeight - 2, kEmptyColour);
  FillRect(1, top + 1, filled, kBarHeight - 2, colour);
}

void UIPcGage::OnDraw() {
  ClearSurface(kDCColorKey);
  if (FilledWidth(hp_, maxHp_) < 0) return;
  const bool low = static_cast<std::int64_t>(hp_) * 4 < maxHp_;
  DrawBar(0, hp_, maxHp_, low ? kHpLowColour : kHpColour);
  if (maxSp_ > 0 && height_ >= 2 * kBarHeight - 1) DrawBar(kBarHeight - 1, sp_, maxSp_, kSpColour);
}
