#include "state/SnapshotWindowLink.h"

namespace {

ISnapshotWindowLink* g_snapshotWindowLink = nullptr;

}  // namespace

bool ISnapshotWindowLink::GetCurrentEntryId(std::int32_t&) {
  return false;
}
bool ISnapshotWindowLink::SelectEntryById(std::int32_t) {
  return false;
}
std::uint8_t ISnapshotWindowLink::GetQueuedFlag() {
  return 0;
}
void ISnapshotWindowLink::SetQueuedFlag(std::uint8_t) {}
std::string ISnapshotWindowLink::GetQueueName() {
  return std::string();
}
std::string ISnapshotWindowLink::GetReadyName() {
  return std::string();
}
void ISnapshotWindowLink::SetQueueName(const std::string&) {}
void ISnapshotWindowLink::SetReadyName(const std::string&) {}
bool ISnapshotWindowLink::GetEntryWindowLine(std::int32_t&) {
  return false;
}
bool ISnapshotWindowLink::ChooseEntryWindowLine(std::int32_t) {
  return false;
}
bool ISnapshotWindowLink::GetStandByInfo(std::int32_t&, std::int32_t&, std::string&) {
  return false;
}
bool ISnapshotWindowLink::SetStandByInfo(const std::string&, std::int32_t, std::int32_t) {
  return false;
}
void ISnapshotWindowLink::OpenMemorialDungeonWindow() {}

ISnapshotWindowLink& SnapshotWindowLink() {
  static ISnapshotWindowLink none;
  return g_snapshotWindowLink ? *g_snapshotWindowLink : none;
}

void SetSnapshotWindowLink(ISnapshotWindowLink* link) {
  g_snapshotWindowLink = link;
}
