#pragma once
// What the login mode asks of subsystems that sit beside it: the entry-queue manager (its queue flag
// and value cleared at the mode's start), the mailbox data (reset on entering the character
// selection) and the replay manager and stream (the replay entry's file list, open, server records,
// the recorded account and character). The application installs the real objects or their stand-ins;
// the default answers as if nothing were recorded.
#include <cstdint>
#include <string>
#include <vector>

class ServerRecord;

class ILoginNeighbours {
 public:
  static constexpr int kRecordedCharacterSize = 170;

  virtual ~ILoginNeighbours() = default;
  virtual void ClearEntryQueue() {}
  virtual void ResetMailbox() {}

  // The replay stream bound to the manager (replay start).
  virtual void BindReplayStream() {}
  // The manager's file list, scanned again.
  virtual std::vector<std::string> ListReplayFiles() { return {}; }
  // Opens the chosen listed file (mode 32: playback); 1 on success.
  virtual int OpenReplay(int) { return 0; }
  // The manager's server records: its count (may be above 100) and up to `max` records copied out.
  virtual int GetReplayServers(ServerRecord*, int) { return 0; }
  virtual void SetReplayServers(const ServerRecord*, int) {}
  virtual void GetReplayAccount(std::int32_t& accountId, std::int32_t& sex) {
    accountId = 0;
    sex = 0;
  }
  // The recorded character block of the opened file; false when there is none.
  virtual bool ReadRecordedCharacter(std::uint8_t (&)[kRecordedCharacterSize]) { return false; }
  virtual int RecordedSex() { return 0; }
  // An entry of the game mode's id-keyed value table (the second map-server accept sets entry 11 to
  // {1, 0} before the game mode starts).
  virtual void SetGameModeIdValue(int, std::int32_t, std::int32_t) {}
};

// The link in use; SetLoginNeighbours(nullptr) restores the default. The caller keeps ownership.
ILoginNeighbours& LoginNeighbours();
void SetLoginNeighbours(ILoginNeighbours* neighbours);
