#pragma once
// The mail text box of the compose and reading windows: the framework's multi-line edit box with a
// thin scroll bar of its own, UITarvoScrollBar, whose 5 drawn pixels stand at the box's right edge.
#include "ui/UIEditCtrl3.h"
#include "ui/UIScrollBar.h"

// A vertical bar drawn 5 pixels wide: a white track, the two small arrows (5 pixels long, also where
// presses and the thumb's track count) and a light grey thumb; with no range nothing shows. Its minimum
// thumb length of 8 pixels holds for the first drawing only.
class UITarvoScrollBar : public UIScrollBar {
 public:
  static constexpr int kDrawnWidth = 5;
  UITarvoScrollBar() { SetArrowSize(kDrawnWidth); }
  void OnDraw() override;
};

class UITarvoEditCtrl3 : public UIEditCtrl3 {
 public:
  // Makes the bar (at the box's width less 5, as long as the box), then the box itself.
  void OnCreate(int width, int height) override;
};
