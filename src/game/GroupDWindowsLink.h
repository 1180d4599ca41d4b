#pragma once
// What the game and login modes ask of the windows of group D beyond making and messaging them by id
// through the window manager: the entry-queue manager (`CEntryQueueMgr`, the battleground entry queue:
// its queue flag and value cleared at the login mode's start, and the eight queue packets of the map
// server handed to it whole) and the mail windows' own operations (the mail data they show is
// g_tarvoSystemMgr). The windows install their objects when they are built; until then the
// application's stand-in answers, and with nothing installed every call does nothing. Main thread only.
#include <cstdint>
#include <string>

class IGroupDWindowsLink {
 public:
  virtual ~IGroupDWindowsLink() = default;
  // ---- The entry-queue manager ----
  virtual void ClearEntryQueue();
  // One of the queue packets (0x08D8, 0x08D9, 0x08DB, 0x08DC, 0x08DE, 0x08DF, 0x08E1, 0x090E), whole:
  // `length` bytes from the id on; a field past them reads as 0.
  virtual void OnEntryQueuePacket(std::uint16_t id, const std::uint8_t* packet, int length);
  // ---- The mail windows: the inbox (263), the compose window (264) and the contents window (265).
  // An operation of a closed window does nothing, but the contents window's opening ----
  // The inbox builds its list again from its first page and redraws.
  virtual void RebuildMailInbox();
  // The inbox takes the current box's new contents (the caller rebuilds it next).
  virtual void UpdateMailInbox();
  // The contents window opens and fills itself from the mail being read (its window message 23).
  virtual void OpenMailContents();
  // The server answered the contents window's request for the items, or for the money.
  virtual void EndMailItemsRequest();
  virtual void EndMailMoneyRequest();
  // The contents window's buttons follow the mail's attachments.
  virtual void UpdateMailContentsButtons();
  // The compose window's recipient field.
  virtual void SetMailRecipient(const std::string& name);
  // The compose window shows the recipient the server found: the level text, the job's name and the
  // character's id code.
  virtual void ShowMailRecipient(const std::string& level, const std::string& job, const std::string& idCode);
};

// The link in use; SetGroupDWindowsLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IGroupDWindowsLink& GroupDWindowsLink();
void SetGroupDWindowsLink(IGroupDWindowsLink* link);
