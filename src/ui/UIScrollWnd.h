#pragma once
// A scrolling area: a content window seen through the area less its two scroll bars (a vertical one
// along the right edge, a horizontal one along the bottom), which are drawn over it. Positions are
// pixels: the vertical bar's messages 7 (rows are pixels here), 9 and 10 and the horizontal bar's 8, 11,
// 12, 9 and 10 move the content and answer the change; the wheel scrolls 12 pixels a notch.
#include "ui/UIWindow.h"

class UIScrollBar;

class UIScrollWnd : public UIWindow {
 public:
  static constexpr int kWheelStep = 12;

  // Makes the area's content (owned by it; a previous content is deleted), placed under the bars.
  void SetContent(UIWindow* content);
  UIWindow* Content() const { return content_; }
  UIScrollBar* VerticalBar() const { return vBar_; }
  UIScrollBar* HorizontalBar() const { return hBar_; }
  int ScrollX() const { return scrollX_; }
  int ScrollY() const { return scrollY_; }
  int ViewWidth() const;
  int ViewHeight() const;
  // Fits the bars to the content's size and puts the content at the scroll position.
  void UpdateScroll();
  int ScrollBy(bool vertical, int pixels);

  void OnCreate(int width, int height) override;
  void Resize(int width, int height) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnWheel(int delta) override;
  void OnDraw() override;

 private:
  void PlaceBars();

  UIWindow* content_ = nullptr;
  UIScrollBar* vBar_ = nullptr;
  UIScrollBar* hBar_ = nullptr;
  int scrollX_ = 0, scrollY_ = 0;
};
