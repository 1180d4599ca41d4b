#pragma once
// The casting gauge over an actor (created 60 x 6): done / total of its inside filled. Nothing is drawn
// for a total of 0 or below; the mouse passes through it.
#include <cstdint>

#include "ui/UIWindow.h"

class UIRechargeGage : public UIWindow {
 public:
  static constexpr std::uint32_t kFrameColour = 0xFF10182C;
  static constexpr std::uint32_t kEmptyColour = 0xFF424242;
  static constexpr std::uint32_t kFillColour = 0xFFF0C020;

  void SetAmount(std::int64_t done, std::int64_t total);
  int FilledWidth() const;
  std::int64_t Done() const { return done_; }
  std::int64_t Total() const { return total_; }

  bool IsHitTestable() override;
  void OnDraw() override;

 private:
  std::int64_t done_ = 0, total_ = 0;
};
