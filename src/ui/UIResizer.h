#pragma once
// A resize grip (16 x 16 by its creator). While it is dragged it sends its parent message 14 with its
// direction and the size the parent would have after the drag; the parent decides the size (and usually
// moves the grip). Directions: 0 left edge, 1 right edge, 2 top edge, 3 bottom edge, 4 upper-left, 5
// upper-right, 6 lower-left and 7 lower-right corner. Drawn from its bitmap, or without one as three
// diagonal lines in the line colour over the fill colour (ARGB; the colour key draws nothing).
#include <string>

#include "ui/UIWindow.h"

class UIResizer : public UIWindow {
 public:
  static constexpr int kLeft = 0, kRight = 1, kTop = 2, kBottom = 3;
  static constexpr int kUpperLeft = 4, kUpperRight = 5, kLowerLeft = 6, kLowerRight = 7;

  void SetDirection(int direction);
  int Direction() const { return direction_; }
  void SetBitmap(const char* name);
  void SetColors(std::uint32_t line, std::uint32_t fill);
  bool IsDragging() const { return dragging_; }

  void OnLBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnDraw() override;

 private:
  int direction_ = kLowerRight;
  std::string bitmap_;
  std::uint32_t line_ = 0xFF000000, fill_ = 0xFFFF00FF;
  bool dragging_ = false;
  int startX_ = 0, startY_ = 0;           // screen point of the press
  int startWidth_ = 0, startHeight_ = 0;  // the parent's size then
  int lastWidth_ = 0, lastHeight_ = 0;
};
