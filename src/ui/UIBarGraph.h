#pragma once
// A progress bar: the first progress percent (0 to 100) of its width filled in its colour (ARGB), the
// rest clear. UIBarGraph2, the loading bar, adds a frame in the skin's colour chip (14, 6) around an
// inside in chip (30, 2).
#include <cstdint>

#include "ui/UIWindow.h"

class UIBarGraph : public UIWindow {
 public:
  // Progress in percent, held to 0 .. 100.
  void SetProgress(int percent);
  int Progress() const { return progress_; }
  void SetColor(std::uint32_t argb);
  std::uint32_t Color() const { return colour_; }

  void OnDraw() override;

 protected:
  int progress_ = 0;
  std::uint32_t colour_ = 0xFF3070D0;
};

class UIBarGraph2 : public UIBarGraph {
 public:
  void OnDraw() override;
};
