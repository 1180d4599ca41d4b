#pragma once
// The HP or SP bar of the basic-information and companion windows: current and maximum values read
// through two pointers at every draw (redrawn when they change). Nothing is drawn while a pointer is
// missing or the maximum is 0 or below. The bar is framed in the skin's colour chip (26, 2) with its
// inside in chip (30, 2); current / maximum of the inside (held to 0 .. 1) is filled in its fill colour
// (ARGB; chip (2, 6) until one is set), red under 25 %.
#include <cstdint>

#include "ui/UIWindow.h"

class UIBarGraphPlayer : public UIWindow {
 public:
  static constexpr std::uint32_t kLowColour = 0xFFFF0000;

  void SetValuePointers(const std::int32_t* current, const std::int32_t* maximum);
  void SetFillColor(std::uint32_t argb);
  // The filled width for the values now (-1 when nothing is drawn).
  int FilledWidth() const;

  void OnProcess() override;
  void OnDraw() override;

 private:
  const std::int32_t* current_ = nullptr;
  const std::int32_t* maximum_ = nullptr;
  std::int32_t drawnCurrent_ = 0, drawnMaximum_ = 0;
  std::uint32_t fill_ = 0;
  bool hasFill_ = false;
};
