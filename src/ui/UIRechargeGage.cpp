#include "ui/UIRechargeGage.h"

#include <algorithm>

#include "render/DCBitmap.h"

void UIRechargeGage::SetAmount(std::int64_t done, std::int64_t total) {
  if (done == done_ && total == total_) return;
  done_ = done;
  total_ = total;
  Invalidate();
}

int UIRechargeGage::FilledWidth() const {
  if (total_ <= 0) return -1;
  const std::int64_t done = std::clamp<std::int64_t>(done_, 0, total_);
  // In floating point: a total near the 64-bit limit cannot overflow the product.
  return static_cast<int>(static_cast<double>(std::max(0, width_ - 2)) * static_cast<double>(done) /
                          static_cast<double>(total_));
}

bool UIRechargeGage::IsHitTestable() {
  return false;
}

void UIRechargeGage::OnDraw() {
  ClearSurface(kDCColorKey);
  const int filled = FilledWidth();
  if (filled < 0) return;
  FillRect(0, 0, width_, height_, kFrameColour);
  FillRect(1, 1, width_ - 2, height_ - 2, kEmptyColour);
  FillRect(1, 1, filled, height_ - 2, kFillColour);
}
