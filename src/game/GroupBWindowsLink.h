#pragma once
// What the game mode asks of the windows of group B beyond making and messaging them by id through the
// window manager: the cooldown displays of the cooldown manager and the booking registration window's
// settings. The windows install their object when they are built; until then the application's
// stand-in answers, and with nothing installed every call does nothing. Main thread only.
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
  // The booking registration window (164) takes over the booking settings the recruit window (168)
  // shows.
  virtual void CopyBookingFrom();
};

// The link in use; SetGroupBWindowsLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IGroupBWindowsLink& GroupBWindowsLink();
void SetGroupBWindowsLink(IGroupBWindowsLink* link);
