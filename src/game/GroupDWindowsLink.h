#pragma once
// What the game and login modes ask of the windows of group D beyond making and messaging them by id
// through the window manager: the entry-queue manager (`CEntryQueueMgr`, the battleground entry queue:
// its queue flag and value cleared at the login mode's start, and the eight queue packets of the map
// server handed to it whole) and the mailbox data (reset on entering the character selection). The
// windows install their objects when they are built; until then the application's stand-in answers,
// and with nothing installed every call does nothing. Main thread only.
#include <cstdint>

class IGroupDWindowsLink {
 public:
  virtual ~IGroupDWindowsLink() = default;
  // ---- The entry-queue manager ----
  virtual void ClearEntryQueue();
  // One of the queue packets (0x08D8, 0x08D9, 0x08DB, 0x08DC, 0x08DE, 0x08DF, 0x08E1, 0x090E), whole:
  // `length` bytes from the id on; a field past them reads as 0.
  virtual void OnEntryQueuePacket(std::uint16_t id, const std::uint8_t* packet, int length);
  // ---- The mailbox data ----
  virtual void ResetMailbox();
};

// The link in use; SetGroupDWindowsLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IGroupDWindowsLink& GroupDWindowsLink();
void SetGroupDWindowsLink(IGroupDWindowsLink* link);
