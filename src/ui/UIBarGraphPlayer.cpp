#include "ui/UIBarGraphPlayer.h"

#include <algorithm>

#include "render/DCBitmap.h"
#include "ui/UIFrameWnd.h"

void UIBarGraphPlayer::SetValuePointers(const std::int32_t* current, const std::int32_t* maximum) {
  current_ = current;
  maximum_ = maximum;
  Invalidate();
}

void UIBarGraphPlayer::SetFillColor(std::uint32_t argb) {
  fill_ = argb;
  hasFill_ = true;
  Invalidate();
}

int UIBarGraphPlayer::FilledWidth() const {
  if (!current_ || !maximum_ || *maximum_ <= 0) return -1;
  const std::int64_t current = std::clamp<std::int64_t>(*current_, 0, *maximum_);
  return static_cast<int>(static_cast<std::int64_t>(std::max(0, width_ - 2)) * current / *maximum_);
}

void UIBarGraphPlayer::OnProcess() {
  const std::int32_t current = current_ ? *current_ : 0, maximum = maximum_ ? *maximum_ : 0;
  if (current != drawnCurrent_ || maximum != drawnMaximum_) Invalidate();
}

void UIBarGraphPlayer::OnDraw() {
  ClearSurface(kDCColorKey);
  drawnCurrent_ = current_ ? *current_ : 0;
  drawnMaximum_ = maximum_ ? *maximum_ : 0;
  const int filled = FilledWidth();
  if (filled < 0) return;
  const bool low = static_cast<std::int64_t>(*current_) * 4 < *maximum_;
  FillRect(0, 0, width_, height_, ColorChipArgb(26, 2));
  FillRect(1, 1, width_ - 2, height_ - 2, ColorChipArgb(30, 2));
  FillRect(1, 1, filled, height_ - 2, low ? kLowColour : (hasFill_ ? fill_ : ColorChipArgb(2, 6)));
}
