#pragma once
// What the game mode and the effect primitives ask of the windows of group B beyond making and
// messaging them by id through the window manager: the cooldown displays of the cooldown manager (set
// and removed by the game mode, drawn over a status picture by the status-timer primitive) and the
// booking registration window's settings. The windows install their object when they are built; until
// then the application's stand-in answers, and with nothing installed every call does nothing. Main
// thread only.
#include <cstdint>

class IGroupBWindowsLink {
 public:
  virtual ~IGroupBWindowsLink() = default;
  // Registers or replaces the cooldown display of an id: its total time, its start time and the time
  // already elapsed, all in milliseconds.
  virtual void SetCooldown(std::int32_t id, std::uint32_t totalMs, std::uint32_t startTime,
                           std::uint32_t elapsedMs);
  // Removes the cooldown display of an id (nothing when it has none).
  virtual void RemoveCooldown(std::int32_t id);
  // Queues the cooldown display of an id as a 32 x 32 overlay centred on a screen point (nothing when
  // the id has none).
  virtual void DrawStatusCooldown(std::int32_t id, int x, int y);
  // Files the queued status overlays with the renderer, or drops them where the overlays are not shown.
  virtual void FlushStatusCooldowns();
  // The booking registration window (164) takes over the booking settings the recruit window (168)
  // shows.
  virtual void CopyBookingFrom();
};

// The link in use; SetGroupBWindowsLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IGroupBWindowsLink& GroupBWindowsLink();
void SetGroupBWindowsLink(IGroupBWindowsLink* link);
