#pragma once
// What the layers below the replay manager and its stream ask of them: the stream's state and the
// writing of one packet record (the windows' replay events); the replay files of the "Replay" folder,
// the selected file opened for its header or its playback, the values the playback and recording bars
// show and set, and the account the login road hands over before a playback (the replay windows); the
// playback flag and the storage option (the client state); the recorded server list, account and
// character (the login mode's replay entry). The replay subsystem installs its object at start-up;
// until one is installed the stream is Idle and writes nothing, there are no files, nothing opens, and
// every value reads as a stream that never ran.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ServerRecord;

// The replay stream's states (4 and 5 are not states).
enum class ReplayState : std::int32_t {
  kIdle = 1,
  kRecording = 2,
  kRecordingHeld = 3,
  kPlayStopped = 6,
  kPlaying = 7,
  kPlayingHeld = 8,
};

// How a packet record is time-stamped: Elapsed stamps the frames and milliseconds since recording
// began, ElapsedPlus adds the extra milliseconds to the time, None writes 0 for both.
enum class RecordStamp : std::int32_t {
  kNone = 41,
  kElapsed = 42,
  kElapsedPlus = 43,
};

// The packet id that carries the interface's replay events, and the event kinds the framework writes.
constexpr std::uint16_t kReplayEventPacketId = 0x08AE;
enum : std::uint16_t {
  kReplayEventWindow = 900,         // u32 window id and four u32 values; 26 bytes in all
  kReplayEventItem = 901,           // an item dropped on a window (401 bytes: ui/ItemDragObject.h)
  kReplayEventEditTexts = 902,      // u32 window id, u16 count, then u16 length and the bytes of each text
  kReplayEventText = 907,           // u32 window id, u32 value, a text (ui/ItemDragObject.h)
  kReplayEventFields = 908,         // u32 window id, then a window's own fields; playback passes it over
  kReplayEventWindowMessage = 913,  // u32 window id, four u32 values, u32 message id; 30 bytes in all
  kReplayEventOpenWindow = 909,     // u32 window id: playback makes that window; 10 bytes
  kReplayEventCloseWindow = 914,    // u32 window id: playback closes that window; 10 bytes
};
constexpr std::uint16_t kReplayWindowEventLength = 26;
constexpr std::uint16_t kReplayWindowIdEventLength = 10;
constexpr std::uint16_t kReplayWindowMessageEventLength = 30;

// Open modes of the replay manager.
constexpr int kReplayOpenRecord = 31;
constexpr int kReplayOpenPlayback = 32;
// Open answers success with 1.
constexpr int kReplayOpenOk = 1;

constexpr int kReplayRecordOptionCount = 10;
constexpr int kReplayManagerOptionCount = 2;
// The manager's option bytes: ask for a file name before recording; a second option.
enum : int { kReplayOptionAskName = 0, kReplayOptionSecond = 1 };

// The header of an opened replay file.
struct ReplayHeader {
  std::int32_t serverType = 0;
  std::uint16_t year = 0;
  std::uint8_t month = 0, day = 0;
  std::uint8_t hour = 0, minute = 0, second = 0;
  char characterName[64] = {};  // not always terminated
  char mapName[64] = {};        // not always terminated
  std::int32_t sex = 0;
};

// The header a new recording starts with: the date as two words (u16 year, u8 month, u8 day; u8 0, u8
// hour, u8 minute, u8 second), the character, the map and where and how the player stands.
struct ReplayHeaderInfo {
  std::uint32_t dateWord = 0, timeWord = 0;
  const char* name = nullptr;
  const char* map = nullptr;
  std::int32_t mapType = 0, cellX = 0, cellY = 0, direction = 0;
  std::int32_t serviceType = 0, serverType = 0, sex = 0;
};

class IReplayLink {
 public:
  virtual ~IReplayLink() = default;

  // ---- The stream's state and records ----
  virtual ReplayState GetState();
  virtual void SetState(ReplayState state);
  // Appends one packet record (the bytes begin with their 16-bit packet id); false when nothing was
  // written.
  virtual bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp,
                           std::uint32_t extraMs);
  // The replay manager's playback flag (a replay is being played back).
  virtual bool IsPlayingBack();
  // The stream's storage option byte (0: off; storage items are kept during playback only while on).
  virtual std::uint8_t StorageOption();

  // ---- The game mode's packet loop ----
  // The recorder's periodic rewrite of the file's header and directory.
  virtual void WritePeriodicHeader();
  // Offers a received packet to the recorder, which keeps the latest one of each id its snapshot wants.
  virtual void KeepLatestPacket(std::uint16_t id, std::uint16_t length, const std::uint8_t* bytes);
  // While playing: copies the next recorded packet whose time has come into the buffer (`size` bytes,
  // 65,536 at least) and gives its id and length; false when none is due.
  virtual bool ReadNextRecord(std::uint8_t* buffer, std::size_t size, std::uint16_t& id,
                              std::uint16_t& length);
  // While a seek catches up, before the next record is read: when that record was made later than the
  // game has been brought to, the game's time moves on to it and the span (replay ms) is answered; the
  // game mode then processes its world as the passes between the records would have. 0: nothing moved.
  virtual std::uint32_t CatchUpToNextRecord();
  // Once at the end of every packet-loop pass: a clock value held back by a seek becomes the current one.
  virtual void FinishPacketPass();

  // ---- The manager ----
  // Empties the file list and lists "Replay\*.vrf" of the working folder.
  virtual void ScanReplayFolder();
  virtual int GetFileCount();
  // The listed name of an index, or null outside the list (valid until the next scan).
  virtual const char* GetFileName(int index);
  // False for a negative index; else selects min(index, count - 1).
  virtual bool SelectFile(int index);
  // 32: opens the selected file for playback and checks it; 31: a new file for recording, given the ids
  // of the windows open as it begins (`count` of them). 1: success.
  virtual int Open(int mode, int count = 0, const int* windowIds = nullptr);
  // Binds the stream to the manager.
  virtual void BindStream();
  // The account id and sex the login mode gets back when the player leaves the replay choice.
  virtual void SetAccount(std::int32_t accountId, std::int32_t sex);
  virtual std::uint8_t GetManagerOption(int index);
  virtual void SetManagerOption(int index, std::uint8_t value);
  // The next recording's file name (up to 260 bytes); ignored unless the ask-for-name option is set.
  virtual void SetRecordFileName(const char* name);
  // The manager's server records: its count (may be above 100) and up to `max` records copied out; the
  // records given back.
  virtual int GetReplayServers(ServerRecord* records, int max);
  virtual void SetReplayServers(const ServerRecord* records, int count);
  // The recorded account id and sex.
  virtual void GetReplayAccount(std::int32_t& accountId, std::int32_t& sex);
  virtual int RecordedSex();

  // ---- The stream ----
  virtual void Close();
  // The header of the file opened last.
  virtual ReplayHeader GetHeader();
  // The total length packed as hours | minutes << 16 | seconds << 24.
  virtual std::uint32_t GetTotalTimeHms();
  // Playback clock and total length, in milliseconds.
  virtual std::uint32_t GetPlaybackClock();
  virtual std::uint32_t GetTotalLength();
  virtual float GetSpeed();
  virtual void SetSpeed(float speed);
  // The frame-delay scale of the playback speed (SpeedDelayScale of GetSpeed()).
  virtual float GetSpeedDelayScale();
  // The time scale of the playback speed, 1 / speed (TimeScale of GetSpeed()): walking speeds are
  // planned by it.
  virtual float GetTimeScale();
  // When the recording began (clock port milliseconds).
  virtual std::uint32_t GetRecordStartTime();
  virtual std::uint8_t GetRecordOption(int index);
  virtual void SetRecordOptions(const std::uint8_t (&flags)[kReplayRecordOptionCount]);
  // The recording bar's place, kept over a map change.
  virtual void GetSavedPosition(std::int32_t& x, std::int32_t& y);
  virtual void SetSavedPosition(std::int32_t x, std::int32_t y);
  virtual void SeekForward(std::uint32_t targetMs);
  virtual void SetSeekTarget(std::uint32_t targetMs);

  // ---- What the game mode asks of the stream ----
  // The bytes of a chunk of the open file (empty when the file has none).
  virtual std::vector<std::uint8_t> ReadChunk(std::uint16_t id);
  // One game-mode pass: the frame count and, while playing, the playback clock; false on the pass that
  // reaches the end of the playback.
  virtual bool Advance();
  // The per-map counters start again (not while recording or playing is held over a map change).
  virtual void ResetPlayCounters();
  // Whether playback is jumping to a time (no loading window is shown then).
  virtual bool IsSeeking();
  // The next record read is the first packet record again.
  virtual void SeekToRecords();

  // ---- Starting, ending and timing a recording (the game mode's replay messages) ----
  // Forgets the header, the information fields and the file of the last recording.
  virtual void ResetHeader();
  // The new recording's header: false when the name or the map name is missing.
  virtual bool SetHeaderInfo(const ReplayHeaderInfo& info);
  // Appends a chunk of snapshot records and enters it in the file's directory.
  virtual bool WriteChunk(std::uint16_t id, const std::vector<std::uint8_t>& bytes);
  // The file's banner and header at the start of a recording.
  virtual void WriteStartHeader();
  // The packet records begin here.
  virtual void MarkRecordStreamStart();
  // The packets every recording opens with (the kept ones and the rebuilt skill lists).
  virtual void WriteStartPackets();
  // Unless held over a map change: the clock and the frame count start now.
  virtual void StartClocks();
  // The recorded length := now - clock start.
  virtual void StoreTotalTime();
  // The clock start moves forward (a paused span does not count).
  virtual void MoveClockStart(std::uint32_t ms);
  // The playback speed one step up (0.25 to 4) or down.
  virtual void SpeedUp();
  virtual void SlowDown();
  // The path of the file the manager opened last ("" when none).
  virtual std::string CurrentFilePath();
};

// The replay object in use; SetReplayLink(nullptr) restores the one that never records and has no
// files. The caller keeps ownership.
IReplayLink& ReplayLink();
void SetReplayLink(IReplayLink* link);

// The frame-delay scale of a playback speed: 0.25 -> 1.4, 0.5 -> 1.2, 1 -> 1, 2 -> 0.8, 4 -> 0.6,
// 8 -> 0.4, 16 -> 0.2; 1 for any other speed.
float SpeedDelayScale(float speed);
// The time scale of a playback speed: 0.25 -> 4, 0.5 -> 2, 1 -> 1, 2 -> 0.5, 4 -> 0.25, 8 -> 0.125,
// 16 -> 0.0625; 1 for any other speed.
float TimeScale(float speed);

// Whether the stream records now (replay events are written only then).
bool IsReplayRecording();
// Whether a replay is loaded for playback (stopped, playing or held over a map change): the controls
// ignore the player's presses then.
bool IsReplayPlayingBack();
