#include "ui/ReplayControl.h"

namespace {
IReplayControl* g_control = nullptr;
}

void IReplayControl::ScanReplayFolder() {}
int IReplayControl::GetFileCount() {
  return 0;
}
const char* IReplayControl::GetFileName(int) {
  return nullptr;
}
bool IReplayControl::SelectFile(int) {
  return false;
}
int IReplayControl::Open(int) {
  return 0;
}
void IReplayControl::BindStream() {}
void IReplayControl::SetAccount(std::int32_t, std::int32_t) {}
std::uint8_t IReplayControl::GetManagerOption(int) {
  return 0;
}
void IReplayControl::SetManagerOption(int, std::uint8_t) {}
void IReplayControl::SetRecordFileName(const char*) {}
void IReplayControl::Close() {}
ReplayHeader IReplayControl::GetHeader() {
  return ReplayHeader();
}
std::uint32_t IReplayControl::GetTotalTimeHms() {
  return 0;
}
std::uint32_t IReplayControl::GetPlaybackClock() {
  return 0;
}
std::uint32_t IReplayControl::GetTotalLength() {
  return 0;
}
float IReplayControl::GetSpeed() {
  return 1.0f;
}
void IReplayControl::SetSpeed(float) {}
std::uint32_t IReplayControl::GetRecordStartTime() {
  return 0;
}
std::uint8_t IReplayControl::GetRecordOption(int) {
  return 0;
}
void IReplayControl::SetRecordOptions(const std::uint8_t (&)[kReplayRecordOptionCount]) {}
void IReplayControl::GetSavedPosition(std::int32_t& x, std::int32_t& y) {
  x = 0;
  y = 0;
}
void IReplayControl::SetSavedPosition(std::int32_t, std::int32_t) {}
void IReplayControl::SeekForward(std::uint32_t) {}
void IReplayControl::SetSeekTarget(std::uint32_t) {}

IReplayControl& ReplayControl() {
  static IReplayControl none;
  return g_control ? *g_control : none;
}

void SetReplayControl(IReplayControl* control) {
  g_control = control;
}
