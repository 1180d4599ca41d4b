#pragma once
// What the replay windows ask of the replay manager and its stream, which sit in a higher layer: the
// replay files of the "Replay" folder, the selected file opened for its header or its playback, the
// values the playback and recording bars show and set, and the account the login road hands over
// before a playback. The stream's state is the recorder's (ReplayRecorder.h). The replay subsystem
// installs its object at start-up; until one is installed there are no files, nothing opens, and
// every value reads as a stream that never ran.
#include <cstdint>
#include <string>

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

class IReplayControl {
 public:
  virtual ~IReplayControl() = default;

  // ---- The manager ----
  // Empties the file list and lists "Replay\*.vrf" of the working folder.
  virtual void ScanReplayFolder();
  virtual int GetFileCount();
  // The listed name of an index, or null outside the list (valid until the next scan).
  virtual const char* GetFileName(int index);
  // False for a negative index; else selects min(index, count - 1).
  virtual bool SelectFile(int index);
  // 32: opens the selected file for playback and checks it; 31: a new file for recording. 1: success.
  virtual int Open(int mode);
  // Binds the stream to the manager.
  virtual void BindStream();
  // The account id and sex the login mode gets back when the player leaves the replay choice.
  virtual void SetAccount(std::int32_t accountId, std::int32_t sex);
  virtual std::uint8_t GetManagerOption(int index);
  virtual void SetManagerOption(int index, std::uint8_t value);
  // The next recording's file name (up to 260 bytes); ignored unless the ask-for-name option is set.
  virtual void SetRecordFileName(const char* name);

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
  // When the recording began (clock port milliseconds).
  virtual std::uint32_t GetRecordStartTime();
  virtual std::uint8_t GetRecordOption(int index);
  virtual void SetRecordOptions(const std::uint8_t (&flags)[kReplayRecordOptionCount]);
  // The recording bar's place, kept over a map change.
  virtual void GetSavedPosition(std::int32_t& x, std::int32_t& y);
  virtual void SetSavedPosition(std::int32_t x, std::int32_t y);
  virtual void SeekForward(std::uint32_t targetMs);
  virtual void SetSeekTarget(std::uint32_t targetMs);
};

// The object in use; SetReplayControl(nullptr) restores the one without files. The caller keeps
// ownership.
IReplayControl& ReplayControl();
void SetReplayControl(IReplayControl* control);
