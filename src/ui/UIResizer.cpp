#include "ui/UIResizer.h"

#include <algorithm>

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "res/BitmapRes.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"

void UIResizer::SetDirection(int direction) {
  direction_ = std::clamp(direction, 0, 7);
}

void UIResizer::SetBitmap(const char* name) {
  bitmap_ = name ? name : "";
  Invalidate();
}

void UIResizer::SetColors(std::uint32_t line, std::uint32_t fill) {
  line_ = line;
  fill_ = fill;
  Invalidate();
}

void UIResizer::OnLBtnDown(int x, int y) {
  if (!parent_) return;
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  startX_ = ax + x;
  startY_ = ay + y;
  startWidth_ = lastWidth_ = parent_->Width();
  startHeight_ = lastHeight_ = parent_->Height();
  dragging_ = true;
  SetCaptureWindow(this);
}

void UIResizer::OnMouseMove(int x, int y) {
  SetControlCursor();
  if (!dragging_ || !parent_) return;
  if (GetCaptureWindow() != this) {
    dragging_ = false;
    return;
  }
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  const int dx = ax + x - startX_, dy = ay + y - startY_;
  int w = startWidth_, h = startHeight_;
  const int d = direction_;
  if (d == kLeft || d == kUpperLeft || d == kLowerLeft) w = startWidth_ - dx;
  if (d == kRight || d == kUpperRight || d == kLowerRight) w = startWidth_ + dx;
  if (d == kTop || d == kUpperLeft || d == kUpperRight) h = startHeight_ - dy;
  if (d == kBottom || d == kLowerLeft || d == kLowerRight) h = startHeight_ + dy;
  if (w == lastWidth_ && h == lastHeight_) return;
  lastWidth_ = w;
  lastHeight_ = h;
  parent_->SendMsg(this, kWndMsgResize, direction_, w, h);
}

void UIResizer::OnLBtnUp(int, int) {
  dragging_ = false;
  if (GetCaptureWindow() == this) ReleaseCaptureWindow();
}

void UIResizer::OnDraw() {
  ClearSurface(kDCColorKey);
  if (const CBitmapRes* bitmap = LoadUiBitmap(bitmap_)) {
    DrawBitmap(0, 0, bitmap, true);
    return;
  }
  if (fill_ != kDCColorKey) FillRect(0, 0, width_, height_, fill_);
  if (line_ == kDCColorKey) return;
  // Three diagonal strokes across the lower-right corner: the points where x + y is the same.
  for (int k = 0; k < 3; ++k) {
    const int sum = width_ - 1 + 4 + 4 * k;
    for (int x = 0; x < width_; ++x) {
      const int y = sum - x;
      if (y >= 0 && y < height_) FillRect(x, y, 1, 1, line_);
    }
  }
}
