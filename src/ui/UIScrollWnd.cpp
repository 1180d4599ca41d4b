#include "ui/UIScrollWnd.h"

#include <algorithm>

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UIScrollBar.h"

int UIScrollWnd::ViewWidth() const {
  return std::max(0, width_ - UIScrollBar::kThickness);
}

int UIScrollWnd::ViewHeight() const {
  return std::max(0, height_ - UIScrollBar::kThickness);
}

void UIScrollWnd::OnCreate(int, int) {
  if (!vBar_) {
    vBar_ = new UIScrollBar;
    vBar_->Create(0, 0, UIScrollBar::kVertical, 1);
    AddChild(vBar_);
  }
  if (!hBar_) {
    hBar_ = new UIScrollBar;
    hBar_->Create(0, 0, UIScrollBar::kHorizontal, 1);
    AddChild(hBar_);
  }
  PlaceBars();
  UpdateScroll();
}

void UIScrollWnd::PlaceBars() {
  if (vBar_) {
    vBar_->Move(ViewWidth(), 0);
    vBar_->SetLength(std::max(1, ViewHeight()));
  }
  if (hBar_) {
    hBar_->Move(0, ViewHeight());
    hBar_->SetLength(std::max(1, ViewWidth()));
  }
}

void UIScrollWnd::Resize(int width, int height) {
  UIWindow::Resize(width, height);
  PlaceBars();
  UpdateScroll();
}

void UIScrollWnd::SetContent(UIWindow* content) {
  if (content_ == content) return;
  if (content_) RemoveChild(content_, true);
  content_ = content;
  if (!content) return;
  AddChild(content);
  // Under the bars: first in the child list, drawn before them.
  auto it = std::find(children_.begin(), children_.end(), content);
  if (it != children_.end()) std::rotate(children_.begin(), it, it + 1);
  scrollX_ = scrollY_ = 0;
  UpdateScroll();
}

void UIScrollWnd::UpdateScroll() {
  const int cw = content_ ? content_->Width() : 0, ch = content_ ? content_->Height() : 0;
  const int vw = ViewWidth(), vh = ViewHeight();
  scrollX_ = std::clamp(scrollX_, 0, std::max(0, cw - vw));
  scrollY_ = std::clamp(scrollY_, 0, std::max(0, ch - vh));
  if (vBar_) {
    vBar_->SetRange(std::max(0, ch - vh), vh, ch);
    vBar_->SetPos(scrollY_);
  }
  if (hBar_) {
    hBar_->SetRange(std::max(0, cw - vw), vw, cw);
    hBar_->SetPos(scrollX_);
  }
  if (content_) content_->Move(-scrollX_, -scrollY_);
  Invalidate();
}

int UIScrollWnd::ScrollBy(bool vertical, int pixels) {
  int& pos = vertical ? scrollY_ : scrollX_;
  const int old = pos;
  pos = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(pos) + pixels, 0, 1 << 30));
  UpdateScroll();
  return pos - old;
}

std::int64_t UIScrollWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                  std::int64_t v3, std::int64_t v4) {
  const int delta = static_cast<int>(std::clamp<std::int64_t>(v1, -(1 << 24), 1 << 24));
  const bool horizontalSender = sender && sender == hBar_;
  switch (message) {
    case kWndMsgScrollRows:
      return ScrollBy(!horizontalSender, delta);
    case kWndMsgDragDelta:
    case kWndMsgStepBack:
    case kWndMsgStepForward:
      return ScrollBy(false, delta);
    case kWndMsgPageUp:
      return ScrollBy(!horizontalSender, -(horizontalSender ? ViewWidth() : ViewHeight()));
    case kWndMsgPageDown:
      return ScrollBy(!horizontalSender, horizontalSender ? ViewWidth() : ViewHeight());
    default:
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIScrollWnd::OnWheel(int delta) {
  if (delta != 0) ScrollBy(true, delta > 0 ? -kWheelStep : kWheelStep);
}

void UIScrollWnd::OnDraw() {
  ClearSurface(kDCColorKey);
}
