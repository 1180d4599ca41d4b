#include "ui/UIBarGraph3.h"

#include "render/DCBitmap.h"
#include "ui/UIFrameWnd.h"

void UIBarGraph3::SetValuePointers(const std::int32_t* current, const std::int32_t* maximum) {
  current_ = current;
  maximum_ = maximum;
  Invalidate();
}

bool UIBarGraph3::Readable() const {
  return current_ && maximum_ && *maximum_ > 0 && *maximum_ >= *current_;
}

int UIBarGraph3::FilledWidth() const {
  if (!Readable()) return -1;
  const std::int64_t current = *current_ < 0 ? 0 : *current_;
  return static_cast<int>(static_cast<std::int64_t>(width_ > 2 ? width_ - 2 : 0) * current / *maximum_);
}

std::uint32_t UIBarGraph3::FillColour() const {
  return ColorChipArgb(2, 6);
}

void UIBarGraph3::OnProcess() {
  const std::int32_t current = current_ ? *current_ : 0, maximum = maximum_ ? *maximum_ : 0;
  if (current != drawnCurrent_ || maximum != drawnMaximum_) Invalidate();
}

void UIBarGraph3::OnDraw() {
  ClearSurface(kDCColorKey);
  drawnCurrent_ = current_ ? *current_ : 0;
  drawnMaximum_ = maximum_ ? *maximum_ : 0;
  const int filled = FilledWidth();
  if (filled < 0) return;
  FillRect(0, 0, width_, height_, ColorChipArgb(26, 2));
  FillRect(1, 1, width_ - 2, height_ - 2, ColorChipArgb(30, 2));
  FillRect(1, 1, filled, height_ - 2, FillColour());
}

void UIBarGraph4::SetNoWarning(bool on) {
  noWarning_ = on;
  Invalidate();
}

std::uint32_t UIBarGraph4::FillColour() const {
  // Under a quarter: current / maximum < 1 / 4.
  if (!noWarning_ && Readable() && static_cast<std::int64_t>(*current_) * 4 < *maximum_) return kLowColour;
  return UIBarGraph3::FillColour();
}
