#include "ui/ReplayLink.h"

namespace {
IReplayLink* g_replayLink = nullptr;
}

ReplayState IReplayLink::GetState() {
  return ReplayState::kIdle;
}
void IReplayLink::SetState(ReplayState) {}
bool IReplayLink::WriteRecord(std::uint16_t, const std::uint8_t*, RecordStamp, std::uint32_t) {
  return false;
}
bool IReplayLink::IsPlayingBack() {
  return false;
}
std::uint8_t IReplayLink::StorageOption() {
  return 0;
}
void IReplayLink::WritePeriodicHeader() {}
void IReplayLink::KeepLatestPacket(std::uint16_t, std::uint16_t, const std::uint8_t*) {}
bool IReplayLink::ReadNextRecord(std::uint8_t*, std::size_t, std::uint16_t&, std::uint16_t&) {
  return false;
}
std::uint32_t IReplayLink::CatchUpToNextRecord() {
  return 0;
}
void IReplayLink::FinishPacketPass() {}

void IReplayLink::ScanReplayFolder() {}
int IReplayLink::GetFileCount() {
  return 0;
}
const char* IReplayLink::GetFileName(int) {
  return nullptr;
}
bool IReplayLink::SelectFile(int) {
  return false;
}
int IReplayLink::Open(int, int, const int*) {
  return 0;
}
void IReplayLink::BindStream() {}
void IReplayLink::SetAccount(std::int32_t, std::int32_t) {}
std::uint8_t IReplayLink::GetManagerOption(int) {
  return 0;
}
void IReplayLink::SetManagerOption(int, std::uint8_t) {}
void IReplayLink::SetRecordFileName(const char*) {}
int IReplayLink::GetReplayServers(ServerRecord*, int) {
  return 0;
}
void IReplayLink::SetReplayServers(const ServerRecord*, int) {}
void IReplayLink::GetReplayAccount(std::int32_t& accountId, std::int32_t& sex) {
  accountId = 0;
  sex = 0;
}
int IReplayLink::RecordedSex() {
  return 0;
}

void IReplayLink::Close() {}
ReplayHeader IReplayLink::GetHeader() {
  return ReplayHeader();
}
std::uint32_t IReplayLink::GetTotalTimeHms() {
  return 0;
}
std::uint32_t IReplayLink::GetPlaybackClock() {
  return 0;
}
std::uint32_t IReplayLink::GetTotalLength() {
  return 0;
}
float IReplayLink::GetSpeed() {
  return 1.0f;
}
void IReplayLink::SetSpeed(float) {}
float IReplayLink::GetSpeedDelayScale() {
  return SpeedDelayScale(GetSpeed());
}
float IReplayLink::GetTimeScale() {
  return TimeScale(GetSpeed());
}
std::uint32_t IReplayLink::GetRecordStartTime() {
  return 0;
}
std::uint8_t IReplayLink::GetRecordOption(int) {
  return 0;
}
void IReplayLink::SetRecordOptions(const std::uint8_t (&)[kReplayRecordOptionCount]) {}
void IReplayLink::GetSavedPosition(std::int32_t& x, std::int32_t& y) {
  x = 0;
  y = 0;
}
void IReplayLink::SetSavedPosition(std::int32_t, std::int32_t) {}
void IReplayLink::SeekForward(std::uint32_t) {}
void IReplayLink::SetSeekTarget(std::uint32_t) {}
std::vector<std::uint8_t> IReplayLink::ReadChunk(std::uint16_t) {
  return {};
}
bool IReplayLink::Advance() {
  return true;
}
void IReplayLink::ResetPlayCounters() {}
bool IReplayLink::IsSeeking() {
  return false;
}
void IReplayLink::SeekToRecords() {}
void IReplayLink::ResetHeader() {}
bool IReplayLink::SetHeaderInfo(const ReplayHeaderInfo&) {
  return false;
}
bool IReplayLink::WriteChunk(std::uint16_t, const std::vector<std::uint8_t>&) {
  return false;
}
void IReplayLink::WriteStartHeader() {}
void IReplayLink::MarkRecordStreamStart() {}
void IReplayLink::WriteStartPackets() {}
void IReplayLink::StartClocks() {}
void IReplayLink::StoreTotalTime() {}
void IReplayLink::MoveClockStart(std::uint32_t) {}
void IReplayLink::SpeedUp() {}
void IReplayLink::SlowDown() {}
std::string IReplayLink::CurrentFilePath() {
  return {};
}

IReplayLink& ReplayLink() {
  static IReplayLink none;
  return g_replayLink ? *g_replayLink : none;
}

void SetReplayLink(IReplayLink* link) {
  g_replayLink = link;
}

bool IsReplayRecording() {
  return ReplayLink().GetState() == ReplayState::kRecording;
}

float SpeedDelayScale(float speed) {
  static constexpr struct {
    float speed, scale;
  } kScales[] = {{0.25f, 1.4f}, {0.5f, 1.2f}, {1.0f, 1.0f}, {2.0f, 0.8f},
                 {4.0f, 0.6f},  {8.0f, 0.4f}, {16.0f, 0.2f}};
  for (const auto& s : kScales)
    if (speed == s.speed) return s.scale;
  return 1.0f;
}

float TimeScale(float speed) {
  static constexpr float kSpeeds[] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 16.0f};
  for (float s : kSpeeds)
    if (speed == s) return 1.0f / s;
  return 1.0f;
}

bool IsReplayPlayingBack() {
  const ReplayState state = ReplayLink().GetState();
  return state == ReplayState::kPlayStopped || state == ReplayState::kPlaying ||
         state == ReplayState::kPlayingHeld;
}
