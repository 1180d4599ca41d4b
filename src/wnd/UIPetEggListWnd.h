#pragma once
// The pet egg list (90): the eggs the player carries. OK hatches the chosen one: the egg is marked
// identified in the inventory at once and kept as the last hatched egg, and mode message 146 asks for
// it; cancel only closes; either closes the list.
#include <cstdint>

#include "wnd/UIItemIdentifyWnd.h"

class UIPetEggListWnd : public UIItemIdentifyWnd {
 public:
  static constexpr int kModeHatch = 146;

  static void Register();

 protected:
  void Answer(int button) override;
  void RestoreState(const std::uint8_t* data, std::uint32_t length) override;
  void UpdateTitle() override;
};
