#pragma once
// What the client state's replay snapshots ask of windows that live above it: the entry-queue manager
// (its current entry, queued flag and names, an entry made current by id) with its entry window (157)
// and stand-by window (209), and the memorial dungeon window (137). The windows install their link;
// until one is installed there is no queue entry and no such window is open.
#include <cstdint>
#include <string>

class ISnapshotWindowLink {
 public:
  virtual ~ISnapshotWindowLink() = default;

  // ---- The entry-queue manager ----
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
};

// The link in use; SetSnapshotWindowLink(nullptr) restores the one without entries or windows. The
// caller keeps ownership.
ISnapshotWindowLink& SnapshotWindowLink();
void SetSnapshotWindowLink(ISnapshotWindowLink* link);
