#pragma once
// CReplayStream: the one object that records play into a replay file and plays one back. It keeps the
// state (ReplayState), the clocks (frames and milliseconds from the clock port), the header, the
// information fields and the directory of the open file, writes chunks, packet records and the
// information block while recording, and delivers due packet records, changes speed and seeks while
// playing. Main thread only.
//
// What a file from outside may hold is checked before it is used: a directory entry counts only when
// it lies inside the file, the record count bounds nothing alone (every read stops at the first short
// one), each delivered payload agrees with the packet table's length rule, and the name and map name
// are held terminated (a map name that could name a file outside the world folder is refused).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "replay/ReplayFormat.h"
#include "ui/ReplayLink.h"

namespace plat {
class IFile;
}
class CClientState;

enum class ReplayOpenMode : std::int32_t { kNone = -1, kRecord = 31, kPlay = 32 };
enum class ChunkWrite : std::int32_t { kAppend = 14, kRewrite = 15 };
enum class HeaderWrite : std::int32_t { kStart = 11, kPeriodic = 12, kFinal = 13 };

// The information block's fields (the records 961 to 973 and 960).
struct ReplayInfo {
  std::int32_t serviceType = 0;
  std::int32_t serverType = 0;
  std::int32_t sex = 0;
  char name[replayfmt::kNameSize] = {};    // always terminated
  char map[replayfmt::kMapSize + 1] = {};  // always terminated
  std::int32_t mapType = 0;
  std::int32_t cellX = 0, cellY = 0, direction = 0;
  std::int32_t totalTime = 0;  // ms
  std::uint32_t recordCount = 0;
  std::uint32_t endOffset = 0;
  std::uint8_t options[replayfmt::kOptionCount] = {};
  std::uint32_t magicCopy = 0;
};

class CReplayStream {
 public:
  static constexpr int kKeptPacketIds = 2959;
  static constexpr std::uint32_t kPeriodicCalls = 1200;

  CReplayStream();
  ~CReplayStream();
  CReplayStream(const CReplayStream&) = delete;
  CReplayStream& operator=(const CReplayStream&) = delete;

  // ---- State and clocks ----
  ReplayState GetState() const { return state_; }
  // Stores the state; the playback flag follows it (on for PlayStopped, Playing and PlayingHeld). As
  // the flag turns on the client state keeps the player's own switches aside, as it turns off it puts
  // them back (the snapshots show the recorder's meanwhile); the player's recording options come back
  // then too.
  bool SetState(ReplayState state);
  // One game-mode update pass: counts the frame and, while playing, moves the clock by the time since
  // the last pass times the speed. False once, on the pass that reaches the total time.
  bool Advance();
  void ResetPlayCounters();
  void StartClocks();
  // The clock start moves forward by the span (a paused span does not count in the recorded time).
  void MoveClockStart(std::uint32_t ms) { startTime_ += ms; }
  void SetTotalTime();
  std::uint32_t GetTotalTimeHms() const;

  // ---- Header and options ----
  void ResetHeader();
  bool SetHeaderInfo(std::uint32_t dateWord, std::uint32_t timeWord, const char* name, const char* map,
                     std::int32_t mapType, std::int32_t cellX, std::int32_t cellY, std::int32_t direction,
                     std::int32_t serviceType, std::int32_t serverType, std::int32_t sex);
  bool SetOptions(const std::uint8_t* bytes, int count);

  // ---- File ----
  // A file opened for playback brings its recorder's options (the information block's) into `info`,
  // where the player's own recording options live: the player's are kept aside first and come back
  // when the file is closed, when opening it fails, or when the playback ends.
  bool OpenFile(const std::string& path, ReplayOpenMode mode);
  // Opens a file named by a host path for playback (the tools' way in).
  bool OpenHostFile(const std::string& hostPath);
  // Why the last open for playback failed ("" after success).
  const char* LastError() const { return error_; }
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  ReplayOpenMode GetOpenMode() const { return openMode_; }
  // Scrambles the bytes and writes them; the caller's bytes are left scrambled.
  bool WriteChunk(std::uint16_t id, std::vector<std::uint8_t>& bytes, ChunkWrite kind);
  bool WriteChunkBytes(std::uint16_t id, std::uint32_t length, std::uint8_t* bytes, ChunkWrite kind);
  bool WriteHeader(HeaderWrite kind);
  bool ReadDirectory();
  std::vector<std::uint8_t> ReadChunk(std::uint16_t id);
  int FindChunkEntry(std::uint16_t id) const;
  bool ScrambleRecord(std::uint32_t length, std::uint8_t* bytes) const;

  // ---- Recording ----
  bool IsRecordable(std::uint16_t id) const;
  void KeepLatestPacket(std::uint16_t id, std::uint16_t length, const std::uint8_t* bytes);
  const std::vector<std::uint8_t>& KeptPacket(std::uint16_t id) const;
  bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp, std::uint32_t extraMs);
  bool MarkRecordStreamStart();
  // The start records: the kept 0x099B and 0x01D6, the three skill lists and, with a cart, its status.
  void WriteStartPackets(const CClientState& state);

  // ---- Playback ----
  void SeekToRecords();
  // Delivers the next record when it is due: its payload into the buffer (65,536 bytes at least) and
  // its packet id. Records whose payload breaks the packet table's length rule are skipped.
  bool ReadNextRecord(std::span<std::uint8_t> buffer, std::uint16_t& id);
  // The time a press on the progress bar seeks to: new and current position in thousandths of the
  // recording; 0 (no seek) unless the new one lies ahead; 990 thousandths at most.
  std::uint32_t SeekTargetOf(int newPosition, int currentPosition) const;
  void SeekForward(std::uint32_t targetMs);
  // Holds the clock for a seek: the pass delivers every record up to the target (the clock reading
  // each one's own time while it is delivered), and ApplySeek then puts the clock on the target.
  void SetSeekTarget(std::uint32_t targetMs);
  // While a seek catches up: when the next record due before the target was made later than the game
  // has been brought to, the game's time (the clock port) moves on by that span as the playback at this
  // speed would have taken it, and the span in replay milliseconds is answered (0 when nothing moved).
  // The caller then processes the world as the passes between the two records would have.
  std::uint32_t CatchUpToNextRecord();
  // The end of a seek's pass: the game's time moves on to the target and the clock stands there. A
  // playback held over a map change of the catch-up stays held and catches up in the next map.
  void ApplySeek();
  void SpeedUp();
  void SlowDown();
  int GetSpeedIndex() const;
  float GetSpeedDelayScale() const { return SpeedDelayScale(speed); }
  float GetSpeedTimeScale() const { return TimeScale(speed); }

  // ---- Values read and written directly by the callers ----
  float speed = 1.0f;
  std::int32_t clock = 0;                 // playback clock, ms
  std::array<std::uint32_t, 3> header{};  // magic, key word 1, key word 2
  ReplayInfo info;
  std::array<replayfmt::ChunkEntry, replayfmt::kDirectoryEntries> directory{};
  std::int32_t windowX = 0, windowY = 0;  // the recording bar's place over a map change

  std::uint32_t StartTime() const { return startTime_; }
  std::uint32_t StartFrame() const { return startFrame_; }
  std::uint32_t FrameCounter() const { return frameCounter_; }
  std::uint32_t Position() const { return position_; }
  std::uint32_t RecordIndex() const { return recordIndex_; }
  bool SeekHold() const { return seekHold_; }
  // Records skipped by ReadNextRecord since the file was opened (their payload broke the length rule).
  std::uint32_t SkippedRecords() const { return skipped_; }
  // Record headers read since the file was opened to time an unfinished file by its records.
  std::uint32_t TimingReads() const { return timingReads_; }
  // The frames and time of the record ReadNextRecord delivered last.
  std::uint32_t DeliveredFrames() const { return deliveredFrames_; }
  std::uint32_t DeliveredTime() const { return deliveredTime_; }

  // The information block as written (254 bytes), built from the current fields.
  std::vector<std::uint8_t> BuildInfoBlock() const;
  bool ParseInfoBlock(const std::vector<std::uint8_t>& block);

 private:
  void CloseFile();
  bool OpenForPlay(std::unique_ptr<plat::IFile> file);
  // The player's recording options, kept while a file opened for playback has put its own in `info`.
  void KeepPlayerOptions();
  void RestorePlayerOptions();
  void ClearLoaded();
  bool WriteAt(std::uint64_t offset, const void* bytes, std::size_t count);
  // Writes the packet records gathered since the last write.
  bool FlushRecords();
  bool WriteDirectory();
  // Reads at an offset through the read-ahead buffer; false when fewer bytes are there.
  bool ReadAt(std::uint64_t offset, void* dest, std::size_t count);
  // The bytes at an offset inside the read-ahead buffer (count at most its size), or null when fewer
  // bytes are there; valid until the next read.
  const std::uint8_t* Peek(std::uint64_t offset, std::size_t count);
  // The time of the last of the first `count` records (0 without records).
  std::int32_t ScanLastRecordTime(std::uint32_t count);
  // Whether a payload agrees with the packet table's length rule for its id.
  static bool PayloadFits(const std::uint8_t* payload, std::size_t n);
  // Reads the header of the next record into pending_ unless it is there; false when there is none.
  bool PeekNextRecord();
  // During a seek: the game's time moves on from catchUpAt_ to the replay time `to` at this speed.
  std::uint32_t MoveGameTimeTo(std::int32_t to);

  struct Pending {
    bool valid = false;
    std::uint32_t frames = 0, time = 0;
    std::uint16_t length = 0;
  };

  std::array<std::vector<std::uint8_t>, kKeptPacketIds> kept_;
  std::optional<std::array<std::uint8_t, replayfmt::kOptionCount>> playerOptions_;
  ReplayState state_ = ReplayState::kIdle;
  std::uint32_t startFrame_ = 0, startTime_ = 0, lastTime_ = 0, frameCounter_ = 0;
  ReplayOpenMode openMode_ = ReplayOpenMode::kNone;
  std::unique_ptr<plat::IFile> file_;
  std::uint64_t fileSize_ = 0;
  std::uint32_t position_ = 0;
  std::uint32_t recordIndex_ = 0;
  bool seekHold_ = false;
  std::int32_t pendingClock_ = 0;
  std::int32_t catchUpAt_ = 0;  // during a seek: the replay time the game's time has been brought to
  std::uint32_t periodicCalls_ = 0;
  std::uint32_t skipped_ = 0;
  std::uint32_t timingReads_ = 0;
  const char* error_ = "";
  std::uint32_t deliveredFrames_ = 0, deliveredTime_ = 0;
  Pending pending_;  // the header of the next record, read while it was not due yet
  std::vector<std::uint8_t> readAhead_;
  std::vector<std::uint8_t> recordBuffer_;  // packet records not written yet, from recordBufferAt_
  std::uint32_t recordBufferAt_ = 0;
  std::uint64_t readAheadAt_ = 0;
};

// The program's stream, made on first use; a recording still open when it goes is finished.
CReplayStream& GetReplayStream();
// The playback flag: set while a replay is loaded or playing.
bool ReplayPlaybackFlag();
