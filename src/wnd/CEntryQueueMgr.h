#pragma once
// The battleground entry queue: the table of battlegrounds the player can apply for (filled once at
// start-up by the data script "Lua Files\EntryQueue\EntryQueueList", whose function ReadEntryQueueList
// calls the script function AddEntryQueue once per battleground), the entry that is current and whether
// the player stands in a queue; the four queue requests (apply 0x08D7, cancel 0x08DA, ready reply 0x08E0,
// queue query 0x090A) and the eight queue packets of the map server, which open and close the stand-by
// window (209) and the entry request window (210), close the entry window (157), show message boxes,
// write chat lines and play the queue's sounds. A start-up singleton; main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct lua_State;

// One battleground. Texts are NUL-terminated byte strings of at most 259 bytes.
struct EntryQueueRecord {
  static constexpr std::size_t kTextSize = 260;
  std::int32_t id = 0;
  char name[kTextSize] = {};         // as the server knows it: carried by the requests
  char displayName[kTextSize] = {};  // the list line, the info value, the chat lines' bracketed name
  std::int32_t teamSize1 = 0;
  std::int32_t teamSize2 = 0;
  std::uint8_t values[4] = {};  // stored; nothing reads them
  std::uint8_t levelRule = 0;
  std::int32_t level1 = 0;
  std::int32_t level2 = 0;
  char winReward[kTextSize] = {};
  char drawReward[kTextSize] = {};
  char loseReward[kTextSize] = {};
  char goal[kTextSize] = {};
  char imageName[kTextSize] = {};  // under "유저인터페이스\battle_field\"
};

// The battlegrounds by id, the id taken as unsigned (so a negative id comes after the others). Only
// AddEntryQueue adds to it; the manager's destructor empties it.
using EntryQueueTableType = std::map<std::uint32_t, std::unique_ptr<EntryQueueRecord>>;
EntryQueueTableType& EntryQueueTable();

// The script function "AddEntryQueue" (17 arguments, Lua 5.1 conversions, no results). A duplicate id
// keeps the first record; numbers saturate at the bounds of their fields; texts are cut to 259 bytes
// and nil stands for an empty text. Each call is charged to the running script's budget, and the table
// holds at most kMaxEntries battlegrounds (further ones are ignored).
int AddEntryQueue(lua_State* L);
// Makes the script host's states take AddEntryQueue (the one open now too); RemoveEntryQueueScript
// hands the name back to the stand-in.
void InstallEntryQueueScript();
void RemoveEntryQueueScript();

class CEntryQueueMgr {
 public:
  static constexpr std::size_t kMaxEntries = 4096;
  static constexpr std::size_t kNameSize = 24;
  // The application kinds of the apply request.
  enum : int { kApplyIndividual = 1, kApplyParty = 2, kApplyGuild = 4 };
  enum : int { kReplyAccept = 1, kReplyDecline = 2 };

  virtual ~CEntryQueueMgr();
  CEntryQueueMgr(const CEntryQueueMgr&) = delete;
  CEntryQueueMgr& operator=(const CEntryQueueMgr&) = delete;

  // False when the instance exists already (it stays); the constructor runs ReadEntryQueueList.
  static bool CreateInstance();
  static void DestroyInstance();
  static CEntryQueueMgr* GetInstance();

  // ---- Requests ----
  void SendApply(int kind, const char* entryName);
  void SendCancel();
  void SendReadyReply(int choice);
  void SendQueueQuery();

  // ---- The eight queue packets, whole. A field past `length` reads as 0 ----
  // Dispatches by the id at the packet's start; false for an id that is no queue packet.
  bool HandlePacket(const std::uint8_t* packet, int length);
  void OnApplyResult(const std::uint8_t* packet);       // 0x08D8, 27 bytes
  void OnQueueStatus(const std::uint8_t* packet);       // 0x08D9, 30 bytes
  void OnCancelResult(const std::uint8_t* packet);      // 0x08DB, 27 bytes
  void OnQueueError(const std::uint8_t* packet);        // 0x08DE, 27 bytes
  void OnEntryReady(const std::uint8_t* packet);        // 0x08DF, 50 bytes
  void OnReadyReplyResult(const std::uint8_t* packet);  // 0x08E1, 51 bytes
  void OnQueueCleared();                                // 0x090E, 2 bytes

  // The login mode's start: no entry is current and the player is not queued.
  void Clear();

  // The queue state (the windows and the replay snapshot read and write it).
  void SetQueueName(const char* name);  // at most 23 bytes are kept
  void SetReadyName(const char* name);
  std::string QueueName() const;
  std::string ReadyName() const;
  // The record of an id; null when the table has none.
  static const EntryQueueRecord* FindEntry(std::int32_t id);
  // The first record of the table; null when it is empty.
  static const EntryQueueRecord* FirstEntry();

  const EntryQueueRecord* currentEntry = nullptr;  // not owned; a record of EntryQueueTable
  bool queued = false;

 private:
  CEntryQueueMgr();
  void ChatLine(int textNumber, std::uint32_t colour) const;
  const char* CurrentName() const;

  char queueName_[kNameSize] = {};
  char readyName_[kNameSize] = {};
};
