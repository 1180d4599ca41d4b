#pragma once
// A bar that reads its current and maximum values through two pointers at every draw (and redraws when
// they change). Nothing is drawn while a pointer is missing, the maximum is 0 or below, or the maximum is
// below the current value. Otherwise the whole bar is filled in the skin's colour chip (26, 2), the inside
// (inset one pixel) in chip (30, 2), and (width - 2) x current / maximum of it in chip (2, 6).
// UIBarGraph4 (the experience bars) fills a bar under 25 % red instead, unless its no-warning flag is set.
#include <cstdint>

#include "ui/UIWindow.h"

class UIBarGraph3 : public UIWindow {
 public:
  static constexpr std::uint32_t kLowColour = 0xFFFF0000;

  void SetValuePointers(const std::int32_t* current, const std::int32_t* maximum);
  // The filled width for the values now (-1 when nothing is drawn).
  int FilledWidth() const;

  void OnProcess() override;
  void OnDraw() override;

 protected:
  bool Readable() const;
  virtual std::uint32_t FillColour() const;

  const std::int32_t* current_ = nullptr;
  const std::int32_t* maximum_ = nullptr;
  std::int32_t drawnCurrent_ = 0, drawnMaximum_ = 0;
};

class UIBarGraph4 : public UIBarGraph3 {
 public:
  void SetNoWarning(bool on);
  bool NoWarning() const { return noWarning_; }

 protected:
  std::uint32_t FillColour() const override;

 private:
  bool noWarning_ = false;
};
