#pragma once
// The windows of group B as the game mode asks for them (game/GroupBWindowsLink.h): the status
// cooldown displays are the cooldown manager's status-icon overlays (nothing while no manager exists),
// each set and removal also in the trace. The booking registration window is not built here: its hand-over
// does nothing, and the application answers it where it stands in for that window.
#include "game/GroupBWindowsLink.h"

class CGroupBWindows : public IGroupBWindowsLink {
 public:
  void SetCooldown(std::int32_t id, std::uint32_t totalMs, std::uint32_t startTime,
                   std::uint32_t elapsedMs) override;
  void RemoveCooldown(std::int32_t id) override;
};
