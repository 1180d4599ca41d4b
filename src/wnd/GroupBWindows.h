#pragma once
// The windows of group B as the game mode asks for them (game/GroupBWindowsLink.h): the status
// cooldown displays are the cooldown manager's status-icon overlays (nothing while no manager exists),
// each set and removal also in the trace; the booking registration window (164) takes the wanted jobs of
// the recruitment window (168) when the server accepted the registration.
#include "game/GroupBWindowsLink.h"

class CGroupBWindows : public IGroupBWindowsLink {
 public:
  void SetCooldown(std::int32_t id, std::uint32_t totalMs, std::uint32_t startTime,
                   std::uint32_t elapsedMs) override;
  void RemoveCooldown(std::int32_t id) override;
  void CopyBookingFrom() override;
};
