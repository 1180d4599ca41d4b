#include "ui/UIScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"
#include "ui/UiState.h"
#include "ui/UiText.h"

void UIScrollBar::Create(int x, int y, int orientation, int length) {
  orientation_ = orientation == kHorizontal ? kHorizontal : kVertical;
  Move(x, y);
  if (IsVertical()) {
    UIWindow::Create(kThickness, length);
  } else {
    UIWindow::Create(length, kThickness);
  }
}

void UIScrollBar::SetLength(int length) {
  if (IsVertical()) {
    Resize(width_ > 0 ? width_ : kThickness, length);
  } else {
    Resize(length, height_ > 0 ? height_ : kThickness);
  }
}

int UIScrollBar::TrackLength() const {
  return std::max(0, Length() - 2 * arrowSize_);
}

int UIScrollBar::GetThumbLength() {
  const int track = TrackLength();
  int thumb = track;
  if (total_ > 0) {
    const std::int64_t page = std::clamp(page_, 0, total_);
    thumb = static_cast<int>(static_cast<std::int64_t>(track) * page / total_);
  }
  if (minThumb_) thumb = std::max(thumb, std::min(kMinThumbLength, track));
  return thumb;
}

int UIScrollBar::ThumbStart() {
  const int range = TrackLength() - GetThumbLength();
  if (max_ <= 0 || range <= 0) return arrowSize_;
  return arrowSize_ + static_cast<int>(static_cast<std::int64_t>(range) * pos_ / max_);
}

void UIScrollBar::SetRange(int maximum, int page, int total) {
  max_ = std::max(maximum, 0);
  page_ = page;
  total_ = total;
  pos_ = std::clamp(pos_, 0, max_);
  Invalidate();
}

void UIScrollBar::SetPos(int pos) {
  pos_ = std::clamp(pos, 0, max_);
  Invalidate();
}

void UIScrollBar::SetMinThumbLength(bool on) {
  minThumb_ = on;
  Invalidate();
}

UIScrollBar::Part UIScrollBar::PartAt(int along) {
  const int length = Length();
  if (along < std::min(arrowSize_, length / 2)) return Part::kBackArrow;
  if (along >= std::max(length - arrowSize_, length / 2)) return Part::kForwardArrow;
  const int start = ThumbStart();
  if (along < start) return Part::kTrackBefore;
  if (along >= start + GetThumbLength()) return Part::kTrackAfter;
  return Part::kThumb;
}

void UIScrollBar::Notify(int message, int value) {
  if (!parent_) return;
  const int old = pos_;
  const std::int64_t change = parent_->SendMsg(this, message, value);
  const std::int64_t moved = std::clamp<std::int64_t>(old + change, 0, max_);
  pos_ = static_cast<int>(moved);
  Invalidate();
}

void UIScrollBar::Step(int direction) {
  if (IsVertical()) {
    Notify(kWndMsgScrollRows, direction);
  } else {
    Notify(direction < 0 ? kWndMsgStepBack : kWndMsgStepForward, direction);
  }
}

void UIScrollBar::OnLBtnDown(int x, int y) {
  const int along = IsVertical() ? y : x;
  switch (PartAt(along)) {
    case Part::kBackArrow:
      Step(-1);
      break;
    case Part::kForwardArrow:
      Step(+1);
      break;
    case Part::kTrackBefore:
      Notify(kWndMsgPageUp, 0);
      break;
    case Part::kTrackAfter:
      Notify(kWndMsgPageDown, 0);
      break;
    case Part::kThumb:
      dragging_ = true;
      grab_ = along - ThumbStart();
      SetCaptureWindow(this);
      break;
  }
}

void UIScrollBar::OnMouseMove(int x, int y) {
  SetControlCursor();
  if (!dragging_) return;
  if (GetCaptureWindow() != this) {
    dragging_ = false;
    return;
  }
  const int range = TrackLength() - GetThumbLength();
  if (range <= 0 || max_ <= 0) return;
  const int start = std::clamp((IsVertical() ? y : x) - grab_, arrowSize_, arrowSize_ + range);
  // The nearest position to the thumb's new place.
  const std::int64_t scaled = static_cast<std::int64_t>(start - arrowSize_) * max_;
  const int wanted = static_cast<int>((2 * scaled + range) / (2 * range));
  const int change = std::clamp(wanted, 0, max_) - pos_;
  if (change != 0) Notify(IsVertical() ? kWndMsgScrollRows : kWndMsgDragDelta, change);
}

void UIScrollBar::OnLBtnUp(int, int) {
  if (!dragging_) return;
  dragging_ = false;
  if (GetCaptureWindow() == this) ReleaseCaptureWindow();
}

void UIScrollBar::OnWheel(int delta) {
  if (delta != 0) Step(delta > 0 ? -1 : +1);
}

void UIScrollBar::OnDraw() {
  ClearSurface(kDCColorKey);
  const std::uint32_t frame = ColorChipArgb(14, 6), face = ColorChipArgb(2, 2);
  const std::uint32_t arrow = SwapRedBlue(frame) & 0xFFFFFFu;
  FillRect(0, 0, width_, height_, ColorChipArgb(26, 2));
  const int length = Length();
  const int a = std::min(arrowSize_, length / 2);
  const int t = IsVertical() ? width_ : height_;
  auto box = [&](int along, int size, std::uint32_t fill) {
    if (size <= 0) return;
    if (IsVertical()) {
      DrawRoundBox(0, along, t, size, frame);
      DrawRoundBox(1, along + 1, t - 2, size - 2, fill);
    } else {
      DrawRoundBox(along, 0, size, t, frame);
      DrawRoundBox(along + 1, 1, size - 2, t - 2, fill);
    }
  };
  if (TrackLength() > 0) {
    if (IsVertical()) {
      FillRect(1, arrowSize_, t - 2, TrackLength(), ColorChipArgb(30, 2));
    } else {
      FillRect(arrowSize_, 1, TrackLength(), t - 2, ColorChipArgb(30, 2));
    }
    box(ThumbStart(), GetThumbLength(), ColorChipArgb(2, 6));
  }
  box(0, a, face);
  box(length - a, a, face);
  // The arrows' triangles point away from the track.
  const int m = t / 2;
  if (IsVertical()) {
    FillTriangle(m, 3, 3, a - 4, t - 3, a - 4, arrow);
    FillTriangle(3, length - a + 3, t - 3, length - a + 3, m, length - 4, arrow);
  } else {
    FillTriangle(3, m, a - 4, 3, a - 4, t - 3, arrow);
    FillTriangle(length - a + 3, 3, length - a + 3, t - 3, length - 4, m, arrow);
  }
}
