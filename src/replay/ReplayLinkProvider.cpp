#include "replay/ReplayLinkProvider.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "net/PacketLengthMap.h"
#include "net/ServerRecord.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "state/ClientState.h"

ReplayState CReplayLinkProvider::GetState() {
  return stream_.GetState();
}
void CReplayLinkProvider::SetState(ReplayState state) {
  stream_.SetState(state);
}
bool CReplayLinkProvider::WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp,
                                      std::uint32_t extraMs) {
  return stream_.WriteRecord(length, bytes, stamp, extraMs);
}
bool CReplayLinkProvider::IsPlayingBack() {
  return ReplayPlaybackFlag();
}
void CReplayLinkProvider::WritePeriodicHeader() {
  stream_.WriteHeader(HeaderWrite::kPeriodic);
}
void CReplayLinkProvider::KeepLatestPacket(std::uint16_t id, std::uint16_t length,
                                           const std::uint8_t* bytes) {
  stream_.KeepLatestPacket(id, length, bytes);
}
bool CReplayLinkProvider::ReadNextRecord(std::uint8_t* buffer, std::size_t size, std::uint16_t& id,
                                         std::uint16_t& length) {
  if (!buffer || !stream_.ReadNextRecord(std::span<std::uint8_t>(buffer, size), id)) return false;
  // A delivered record keeps its length rule: a window event's length at offset 4, a packet's fixed
  // length, or the length at offset 2.
  const auto [kind, fixed] = PacketLengthMap().GetInfo(id);
  if (id == kReplayEventPacketId) {
    length = static_cast<std::uint16_t>(buffer[4] | buffer[5] << 8);
  } else if (kind == CPacketLengthMap::kFixed) {
    length = static_cast<std::uint16_t>(fixed);
  } else {
    length = static_cast<std::uint16_t>(buffer[2] | buffer[3] << 8);
  }
  return true;
}
std::uint32_t CReplayLinkProvider::CatchUpToNextRecord() {
  return stream_.CatchUpToNextRecord();
}
void CReplayLinkProvider::FinishPacketPass() {
  stream_.ApplySeek();
}

void CReplayLinkProvider::ScanReplayFolder() {
  manager_.RefreshList();
}
int CReplayLinkProvider::GetFileCount() {
  return manager_.Count();
}
const char* CReplayLinkProvider::GetFileName(int index) {
  return manager_.GetFileName(index);
}
bool CReplayLinkProvider::SelectFile(int index) {
  return manager_.Select(index);
}
int CReplayLinkProvider::Open(int mode, int count, const int* windowIds) {
  if (mode == kReplayOpenPlayback) return manager_.Open(ReplayOpenMode::kPlay);
  return manager_.Open(ReplayOpenMode::kRecord, count, windowIds);
}
void CReplayLinkProvider::BindStream() {
  manager_.SetStream(&stream_);
}
void CReplayLinkProvider::SetAccount(std::int32_t accountId, std::int32_t sex) {
  manager_.savedAccountId = accountId;
  manager_.savedSex = sex;
}
std::uint8_t CReplayLinkProvider::GetManagerOption(int index) {
  if (index == kReplayOptionAskName) return manager_.ownNameFlag;
  if (index == kReplayOptionSecond) return manager_.noOverwriteFlag;
  return 0;
}
void CReplayLinkProvider::SetManagerOption(int index, std::uint8_t value) {
  if (index == kReplayOptionAskName) manager_.ownNameFlag = value;
  if (index == kReplayOptionSecond) manager_.noOverwriteFlag = value;
}
void CReplayLinkProvider::SetRecordFileName(const char* name) {
  manager_.SetName(name);
}
int CReplayLinkProvider::GetReplayServers(ServerRecord* records, int max) {
  const int count = manager_.savedServerCount;
  if (records && count >= 0 && count <= CReplayManager::kMaxServers)
    std::copy_n(manager_.savedServers.begin(),
                std::clamp(std::min(count, max), 0, CReplayManager::kMaxServers), records);
  return count;
}
void CReplayLinkProvider::SetReplayServers(const ServerRecord* records, int count) {
  // A count above the list's room is taken as none.
  if (!records || count < 0 || count > CReplayManager::kMaxServers) count = 0;
  manager_.savedServerCount = count;
  std::copy_n(records ? records : manager_.savedServers.data(), count, manager_.savedServers.begin());
}
void CReplayLinkProvider::GetReplayAccount(std::int32_t& accountId, std::int32_t& sex) {
  accountId = manager_.savedAccountId;
  sex = manager_.savedSex;
}
int CReplayLinkProvider::RecordedSex() {
  return stream_.info.sex;
}

void CReplayLinkProvider::Close() {
  stream_.Close();
}
ReplayHeader CReplayLinkProvider::GetHeader() {
  ReplayHeader h;
  h.serverType = stream_.info.serverType;
  const std::uint32_t date = stream_.header[1], time = stream_.header[2];
  h.year = static_cast<std::uint16_t>(date);
  h.month = static_cast<std::uint8_t>(date >> 16);
  h.day = static_cast<std::uint8_t>(date >> 24);
  h.hour = static_cast<std::uint8_t>(time >> 8);
  h.minute = static_cast<std::uint8_t>(time >> 16);
  h.second = static_cast<std::uint8_t>(time >> 24);
  std::memcpy(h.characterName, stream_.info.name, sizeof stream_.info.name);
  std::memcpy(h.mapName, stream_.info.map, sizeof stream_.info.map);
  h.sex = stream_.info.sex;
  return h;
}
std::uint32_t CReplayLinkProvider::GetTotalTimeHms() {
  return stream_.GetTotalTimeHms();
}
std::uint32_t CReplayLinkProvider::GetPlaybackClock() {
  return stream_.clock > 0 ? static_cast<std::uint32_t>(stream_.clock) : 0;
}
std::uint32_t CReplayLinkProvider::GetTotalLength() {
  return stream_.info.totalTime > 0 ? static_cast<std::uint32_t>(stream_.info.totalTime) : 0;
}
float CReplayLinkProvider::GetSpeed() {
  return stream_.speed;
}
void CReplayLinkProvider::SetSpeed(float speed) {
  stream_.speed = speed;
}
std::uint32_t CReplayLinkProvider::GetRecordStartTime() {
  return stream_.StartTime();
}
std::uint8_t CReplayLinkProvider::GetRecordOption(int index) {
  return index >= 0 && index < static_cast<int>(replayfmt::kOptionCount) ? stream_.info.options[index] : 0;
}
void CReplayLinkProvider::SetRecordOptions(const std::uint8_t (&flags)[kReplayRecordOptionCount]) {
  stream_.SetOptions(flags, kReplayRecordOptionCount);
}
void CReplayLinkProvider::GetSavedPosition(std::int32_t& x, std::int32_t& y) {
  x = stream_.windowX;
  y = stream_.windowY;
}
void CReplayLinkProvider::SetSavedPosition(std::int32_t x, std::int32_t y) {
  stream_.windowX = x;
  stream_.windowY = y;
}
void CReplayLinkProvider::SeekForward(std::uint32_t targetMs) {
  stream_.SeekForward(targetMs);
}
void CReplayLinkProvider::SetSeekTarget(std::uint32_t targetMs) {
  stream_.SetSeekTarget(targetMs);
}
std::vector<std::uint8_t> CReplayLinkProvider::ReadChunk(std::uint16_t id) {
  return stream_.ReadChunk(id);
}
bool CReplayLinkProvider::Advance() {
  return stream_.Advance();
}
void CReplayLinkProvider::ResetPlayCounters() {
  stream_.ResetPlayCounters();
}
bool CReplayLinkProvider::IsSeeking() {
  return stream_.SeekHold();
}
void CReplayLinkProvider::SeekToRecords() {
  stream_.SeekToRecords();
}
void CReplayLinkProvider::ResetHeader() {
  stream_.ResetHeader();
}
bool CReplayLinkProvider::SetHeaderInfo(const ReplayHeaderInfo& info) {
  return stream_.SetHeaderInfo(info.dateWord, info.timeWord, info.name, info.map, info.mapType, info.cellX,
                               info.cellY, info.direction, info.serviceType, info.serverType, info.sex);
}
bool CReplayLinkProvider::WriteChunk(std::uint16_t id, const std::vector<std::uint8_t>& bytes) {
  // The stream scrambles the bytes it writes in place: it gets a copy.
  std::vector<std::uint8_t> copy = bytes;
  return stream_.WriteChunk(id, copy, ChunkWrite::kAppend);
}
void CReplayLinkProvider::WriteStartHeader() {
  stream_.WriteHeader(HeaderWrite::kStart);
}
void CReplayLinkProvider::MarkRecordStreamStart() {
  stream_.MarkRecordStreamStart();
}
void CReplayLinkProvider::WriteStartPackets() {
  stream_.WriteStartPackets(g_clientState);
}
void CReplayLinkProvider::StartClocks() {
  stream_.StartClocks();
}
void CReplayLinkProvider::StoreTotalTime() {
  stream_.SetTotalTime();
}
void CReplayLinkProvider::MoveClockStart(std::uint32_t ms) {
  stream_.MoveClockStart(ms);
}
void CReplayLinkProvider::SpeedUp() {
  stream_.SpeedUp();
}
void CReplayLinkProvider::SlowDown() {
  stream_.SlowDown();
}
std::string CReplayLinkProvider::CurrentFilePath() {
  return manager_.NameBuffer();
}
