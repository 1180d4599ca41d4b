#include "ui/ReplayLink.h"

namespace {
IReplayRecorder* g_recorder = nullptr;
}

ReplayState IReplayRecorder::GetState() {
  return ReplayState::kIdle;
}
void IReplayRecorder::SetState(ReplayState) {}
bool IReplayRecorder::WriteRecord(std::uint16_t, const std::uint8_t*, RecordStamp, std::uint32_t) {
  return false;
}

IReplayRecorder& ReplayRecorder() {
  static IReplayRecorder idle;
  return g_recorder ? *g_recorder : idle;
}

void SetReplayRecorder(IReplayRecorder* recorder) {
  g_recorder = recorder;
}

bool IsReplayRecording() {
  return ReplayRecorder().GetState() == ReplayState::kRecording;
}

bool IsReplayPlayingBack() {
  const ReplayState state = ReplayRecorder().GetState();
  return state == ReplayState::kPlayStopped || state == ReplayState::kPlaying ||
         state == ReplayState::kPlayingHeld;
}
