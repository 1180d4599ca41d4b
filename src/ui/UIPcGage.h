#pragma once
// The HP gauge over a character (created 60 x 5 with one bar): the upper bar shows HP, green, red under
// 25 %; with an SP maximum above 0 and room for it (9 pixels or more) a blue SP bar lies under it,
// sharing the frame line between them. A bar with a maximum of 0 or below draws nothing (the whole gauge
// nothing when the HP bar does not draw). The mouse passes through it.
#include <cstdint>

#include "ui/UIWindow.h"

class UIPcGage : public UIWindow {
 public:
  static constexpr std::uint32_t kFrameColour = 0xFF10182C;
  static constexpr std::uint32_t kEmptyColour = 0xFF424242;
  static constexpr std::uint32_t kHpColour = 0xFF10EF21;
  static constexpr std::uint32_t kHpLowColour = 0xFFFF0000;
  static constexpr std::uint32_t kSpColour = 0xFF1863DE;
  static constexpr int kBarHeight = 5;  // with its frame

  void SetHp(std::int32_t current, std::int32_t maximum);
  void SetSp(std::int32_t current, std::int32_t maximum);
  std::int32_t Hp() const { return hp_; }
  std::int32_t MaxHp() const { return maxHp_; }
  // The filled width of a bar for values (-1 when it draws nothing).
  int FilledWidth(std::int32_t current, std::int32_t maximum) const;

  bool IsHitTestable() override;
  void OnDraw() override;

 protected:
  std::int32_t hp_ = 0, maxHp_ = 0, sp_ = 0, maxSp_ = 0;

 private:
  void DrawBar(int top, std::int32_t current, std::int32_t maximum, std::uint32_t colour);
};
