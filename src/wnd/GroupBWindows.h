#pragma once
// The windows of group B as the game mode and the status-timer primitive ask for them
// (effect/GroupBWindowsLink.h): the status cooldown displays are the cooldown manager's status-icon
// overlays (nothing while no manager exists), each set and removal also in the trace, drawn where the
// primitive asks and dropped instead of filed while the player is blind; the booking registration
// window (164) takes the wanted jobs of the recruitment window (168) when the server accepted the
// registration.
#include "effect/GroupBWindowsLink.h"

class CGroupBWindows : public IGroupBWindowsLink {
 public:
  void SetCooldown(std::int32_t id, std::uint32_t totalMs, std::uint32_t startTime,
                   std::uint32_t elapsedMs) override;
  void RemoveCooldown(std::int32_t id) override;
  void DrawStatusCooldown(std::int32_t id, int x, int y) override;
  void FlushStatusCooldowns() override;
  void CopyBookingFrom() override;
};
