#pragma once
// What the game and login modes and the client state's replay snapshots ask of the windows of group D
// beyond making and messaging them by id through the window manager: the entry-queue manager
// (`CEntryQueueMgr`, the battleground entry queue: its queue flag and value cleared at the login mode's
// start, the eight queue packets of the map server handed to it whole, and the current entry, queued
// flag and names a snapshot saves and restores) with its entry window (157) and stand-by window (209),
// the memorial dungeon window (137), and the mail windows' own operations (the mail data they show is
// the game's g_tarvoSystemMgr). The windows install their object when they are built; until then the
// application's stand-in answers, and with nothing installed there is no queue entry, no such window
// is open and every other call does nothing. Main thread only.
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
  // The id of the current entry; false when none is current.
  virtual bool GetCurrentEntryId(std::int32_t& id);
  // Makes the entry of the id current (the battleground table walked in its order); false when no
  // entry has the id, and the current entry stays.
  virtual bool SelectEntryById(std::int32_t id);
  virtual std::uint8_t GetQueuedFlag();
  virtual void SetQueuedFlag(std::uint8_t flag);
  virtual std::string GetQueueName();
  virtual std::string GetReadyName();
  virtual void SetQueueName(const std::string& name);
  virtual void SetReadyName(const std::string& name);
  // ---- The entry window (157) and the stand-by window (209) ----
  // The entry window's selected line (-1 for none); false when that window is not open.
  virtual bool GetEntryWindowLine(std::int32_t& line);
  // The line chosen in the entry window (its message 135); false when it is not open.
  virtual bool ChooseEntryWindowLine(std::int32_t line);
  // The stand-by window's values; false when it is not open.
  virtual bool GetStandByInfo(std::int32_t& persons, std::int32_t& waiting, std::string& queueName);
  virtual bool SetStandByInfo(const std::string& queueName, std::int32_t persons, std::int32_t waiting);
  // ---- The memorial dungeon window (137) ----
  virtual void OpenMemorialDungeonWindow();
  // ---- The mail windows: the inbox (263), the compose window (264) and the contents window (265).
  // An operation of a closed window does nothing, but the contents window's opening ----
  // The inbox builds its list again from its first page and redraws.
  virtual void RebuildMailInbox();
  // The inbox takes a further page of its box: its buttons work again and it shows its next page.
  virtual void NextMailInboxPage();
  // The inbox takes the current box's new contents (the caller rebuilds it next).
  virtual void UpdateMailInbox();
  // The contents window opens and fills itself from the mail being read (its window message 23).
  virtual void OpenMailContents();
  // The server answered the contents window's request for the items, or for the money.
  virtual void EndMailItemsRequest();
  virtual void EndMailMoneyRequest();
  // The server handed over the contents window's items (flag 4) or money (flag 2): that receive
  // button goes (the money shown with it too).
  virtual void MailAttachmentReceived(std::uint8_t flag);
  // The compose window's recipient field.
  virtual void SetMailRecipient(const std::string& name);
  // The compose window shows the recipient the server found: the level text, the job's name and the
  // character's id code; the mail goes to the character's id under the server's spelling of the name.
  virtual void ShowMailRecipient(std::uint32_t characterId, const std::string& level, const std::string& job,
                                 const std::string& idCode, const std::string& name);
};

// The link in use; SetGroupDWindowsLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IGroupDWindowsLink& GroupDWindowsLink();
void SetGroupDWindowsLink(IGroupDWindowsLink* link);
