#pragma once
// What the windows ask of the replay stream, which sits in a higher layer: its state and the writing of
// one packet record. The replay subsystem installs its stream at start-up; until one is installed the
// stream is Idle and writes nothing.
#include <cstdint>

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
  kReplayEventWindow = 900,     // u32 window id and four u32 values; 26 bytes in all
  kReplayEventItem = 901,       // an item dropped on a window (401 bytes; fields not fixed yet)
  kReplayEventEditTexts = 902,  // u32 window id, u16 count, then u16 length and the bytes of each text
  kReplayEventList = 907,       // window events whose fields are not fixed yet: nothing is written
  kReplayEventIgnored = 908,
  kReplayEventFixed = 913,
  kReplayEventOpenWindow = 909,   // u32 window id: playback makes that window; 10 bytes
  kReplayEventCloseWindow = 914,  // u32 window id: playback closes that window; 10 bytes
};
constexpr std::uint16_t kReplayWindowEventLength = 26;
constexpr std::uint16_t kReplayWindowIdEventLength = 10;

class IReplayRecorder {
 public:
  virtual ~IReplayRecorder() = default;
  virtual ReplayState GetState();
  virtual void SetState(ReplayState state);
  // Appends one packet record (the bytes begin with their 16-bit packet id); false when nothing was
  // written.
  virtual bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp,
                           std::uint32_t extraMs);
};

// The stream in use; SetReplayRecorder(nullptr) restores the one that never records. The caller keeps
// ownership.
IReplayRecorder& ReplayRecorder();
void SetReplayRecorder(IReplayRecorder* recorder);

// Whether the stream records now (replay events are written only then).
bool IsReplayRecording();
// Whether a replay is loaded for playback (stopped, playing or held over a map change): the controls
// ignore the player's presses then.
bool IsReplayPlayingBack();
