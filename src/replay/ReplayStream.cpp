#include "replay/ReplayStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "core/Trace.h"
#include "net/PacketLengthMap.h"
#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayRecords.h"
#include "ui/UIWindowMgr.h"

using namespace replayfmt;

namespace {

bool g_playbackFlag = false;

constexpr std::uint16_t kKeptIds[] = {0x01D6, 0x099B};
constexpr std::uint16_t kChatIds[] = {0x008D, 0x008E, 0x0097, 0x0109, 0x017F, 0x02DC};
constexpr int kChatOption = 6;
constexpr std::size_t kReadAheadSize = 64 * 1024;
constexpr std::size_t kRecordBufferLimit = 256 * 1024;

std::uint32_t Now() {
  return plat::TimeGetTime();
}

// Total sizes of the event kinds whose size is fixed; 0 for the kinds of varying size.
std::uint16_t EventKindSize(std::uint16_t kind) {
  switch (kind) {
    case kReplayEventWindow:
      return kReplayWindowEventLength;
    case kReplayEventItem:
      return static_cast<std::uint16_t>(kItemDropEventLength);
    case 903:  // the game mode's trade amount
      return 10;
    case 905:  // the game mode's skill use
      return 22;
    case 906:  // the game mode's whisper
      return 254;
    case kReplayEventOpenWindow:
    case kReplayEventCloseWindow:
      return kReplayWindowIdEventLength;
    case kReplayEventWindowMessage:
      return kReplayWindowMessageEventLength;
    default:
      return 0;
  }
}

void PutRecord(std::vector<std::uint8_t>& out, std::uint16_t id, const void* data, std::uint32_t length) {
  AppendBytes(out, MakeReplayRecord(id, data, length));
}
void PutRecord32(std::vector<std::uint8_t>& out, std::uint16_t id, std::uint32_t value) {
  std::uint8_t b[4];
  Put32(b, value);
  PutRecord(out, id, b, 4);
}

// A map name names a world file: it must not be empty nor leave the world folder.
bool SafeMapName(const char* map) {
  if (!*map) return false;
  if (std::strstr(map, "..")) return false;
  for (const char* p = map; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

}  // namespace

CReplayStream::CReplayStream() {
  std::fill(std::begin(info.options), std::end(info.options), std::uint8_t{1});
  ResetHeader();
  lastTime_ = Now();
}

CReplayStream::~CReplayStream() {
  Close();
}

// ---- State and clocks ----

bool CReplayStream::SetState(ReplayState state) {
  if (state != state_ && TraceOn()) {
    static constexpr const char* kNames[] = {"", "Idle",        "Recording", "RecordingHeld", "",
                                             "", "PlayStopped", "Playing",   "PlayingHeld"};
    const auto n = static_cast<std::size_t>(state);
    Trace(std::string("replay state ") + (n < std::size(kNames) && *kNames[n] ? kNames[n] : "unknown"));
  }
  state_ = state;
  const bool wasPlayback = g_playbackFlag;
  g_playbackFlag = state == ReplayState::kPlayStopped || state == ReplayState::kPlaying ||
                   state == ReplayState::kPlayingHeld;
  // The snapshots a playback restores carry some of the player's own switches (options the options
  // file keeps): the player's values are kept aside as a playback begins and come back as it ends
  // (the replay closed, or left for the server list), before anything can save them.
  // The window manager's saved rectangles and values the same way.
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (g_playbackFlag && !wasPlayback) {
    g_clientState.KeepPlayerSwitchesForReplay();
    if (windows) windows->KeepPlayerRecordsForReplay();
  }
  if (!g_playbackFlag && wasPlayback) {
    g_clientState.RestorePlayerSwitchesAfterReplay();
    if (windows) windows->RestorePlayerRecordsAfterReplay();
    RestorePlayerOptions();
  }
  return true;
}

bool CReplayStream::Advance() {
  const std::uint32_t now = Now();
  if (!g_playbackFlag) {
    ++frameCounter_;
    return true;
  }
  if (state_ == ReplayState::kPlayStopped) {
    lastTime_ = now;
    return true;
  }
  ++frameCounter_;
  if (seekHold_) return true;
  // A clock that went backwards moves nothing (the signed difference is negative).
  const std::int32_t elapsed = static_cast<std::int32_t>(now - lastTime_);
  if (elapsed > 0) {
    const float step = std::trunc(static_cast<float>(static_cast<std::uint32_t>(elapsed)) * speed);
    const double sum = static_cast<double>(clock) + static_cast<double>(step);
    clock = sum >= static_cast<double>(std::numeric_limits<std::int32_t>::max())
                ? std::numeric_limits<std::int32_t>::max()
                : static_cast<std::int32_t>(sum);
  }
  lastTime_ = now;
  if (clock >= info.totalTime) {
    clock = info.totalTime;
    SetState(ReplayState::kPlayStopped);
    return false;
  }
  return true;
}

void CReplayStream::ResetPlayCounters() {
  if (state_ == ReplayState::kRecordingHeld || state_ == ReplayState::kPlayingHeld) return;
  recordIndex_ = 0;
  frameCounter_ = 0;
  clock = 0;
  pending_.valid = false;
}

void CReplayStream::StartClocks() {
  if (state_ == ReplayState::kRecordingHeld || state_ == ReplayState::kPlayingHeld) return;
  startFrame_ = frameCounter_;
  startTime_ = lastTime_ = Now();
}

void CReplayStream::SetTotalTime() {
  info.totalTime = static_cast<std::int32_t>(Now() - startTime_);
}

std::uint32_t CReplayStream::GetTotalTimeHms() const {
  const std::uint32_t s = info.totalTime > 0 ? static_cast<std::uint32_t>(info.totalTime) / 1000 : 0;
  const std::uint32_t hours = std::min<std::uint32_t>(s / 3600, 0xFFFF);
  return hours | (s / 60 % 60) << 16 | (s % 60) << 24;
}

// ---- Header and options ----

void CReplayStream::ResetHeader() {
  Close();
  header = {};
  std::uint8_t options[kOptionCount];
  std::memcpy(options, info.options, kOptionCount);
  info = ReplayInfo();
  std::memcpy(info.options, options, kOptionCount);
  header[0] = kMagic;
  info.magicCopy = kMagic;
  recordIndex_ = 0;
  openMode_ = ReplayOpenMode::kNone;
  position_ = 0;
}

bool CReplayStream::SetHeaderInfo(std::uint32_t dateWord, std::uint32_t timeWord, const char* name,
                                  const char* map, std::int32_t mapType, std::int32_t cellX,
                                  std::int32_t cellY, std::int32_t direction, std::int32_t serviceType,
                                  std::int32_t serverType, std::int32_t sex) {
  if (!name || !map) return false;
  header[1] = dateWord;
  header[2] = timeWord;
  std::strncpy(info.name, name, kNameSize - 1);
  info.name[kNameSize - 1] = 0;
  std::strncpy(info.map, map, kMapSize);
  info.map[kMapSize] = 0;
  info.mapType = mapType;
  info.cellX = cellX;
  info.cellY = cellY;
  info.direction = direction;
  info.serviceType = serviceType;
  info.serverType = serverType;
  info.sex = sex;
  header[0] = info.magicCopy = kMagic;
  return true;
}

bool CReplayStream::SetOptions(const std::uint8_t* bytes, int count) {
  if (!bytes) return true;
  count = std::clamp(count, 0, static_cast<int>(kOptionCount));
  std::memcpy(info.options, bytes, static_cast<std::size_t>(count));
  return true;
}

// ---- File ----

void CReplayStream::CloseFile() {
  FlushRecords();
  file_.reset();
  recordBuffer_.clear();
  fileSize_ = 0;
  readAhead_.clear();
  pending_.valid = false;
}

void CReplayStream::ClearLoaded() {
  header = {};
  info = ReplayInfo();
  directory = {};
}

bool CReplayStream::OpenFile(const std::string& path, ReplayOpenMode mode) {
  if (path.empty()) return false;
  Close();
  openMode_ = mode;
  skipped_ = 0;
  timingReads_ = 0;
  if (mode == ReplayOpenMode::kRecord) {
    // The old file (or a symbolic link in its place) is removed, not written through.
    plat::DeleteFile(path);
    file_ = plat::CreateNewForWrite(path);
    if (!file_) return false;
    position_ = kDataOffset;
    return true;
  }
  if (mode != ReplayOpenMode::kPlay) return false;
  return OpenForPlay(plat::OpenForRead(path));
}

bool CReplayStream::OpenHostFile(const std::string& hostPath) {
  Close();
  openMode_ = ReplayOpenMode::kPlay;
  skipped_ = 0;
  timingReads_ = 0;
  return OpenForPlay(plat::OpenForReadHost(hostPath));
}

bool CReplayStream::OpenForPlay(std::unique_ptr<plat::IFile> file) {
  error_ = "";
  KeepPlayerOptions();
  file_ = std::move(file);
  if (!file_) {
    error_ = "cannot open the file";
    ClearLoaded();
    RestorePlayerOptions();
    return false;
  }
  fileSize_ = file_->Size();
  if (!ReadDirectory()) {
    CloseFile();
    ClearLoaded();
    RestorePlayerOptions();
    return false;
  }
  return true;
}

void CReplayStream::KeepPlayerOptions() {
  if (playerOptions_) return;  // a file opened again while one is loaded: the player's stay kept
  playerOptions_.emplace();
  std::copy(std::begin(info.options), std::end(info.options), playerOptions_->begin());
}

void CReplayStream::RestorePlayerOptions() {
  if (!playerOptions_) return;
  std::copy(playerOptions_->begin(), playerOptions_->end(), std::begin(info.options));
  playerOptions_.reset();
}

void CReplayStream::Close() {
  if (!file_) return;
  // A recording nobody stopped (the run ends, or the stream goes) is stopped here as the player's stop
  // does, so that its total time covers its records and the file plays to its end.
  if (openMode_ == ReplayOpenMode::kRecord &&
      (state_ == ReplayState::kRecording || state_ == ReplayState::kRecordingHeld)) {
    SetState(ReplayState::kIdle);
    SetTotalTime();
  }
  if (openMode_ == ReplayOpenMode::kRecord) WriteHeader(HeaderWrite::kFinal);
  CloseFile();
  // A played file's options go with it (a playback left to be played again reads them anew).
  RestorePlayerOptions();
}

bool CReplayStream::FlushRecords() {
  if (recordBuffer_.empty() || !file_) return true;
  const bool ok =
      file_->Seek(recordBufferAt_, 0) >= 0 && file_->Write(recordBuffer_.data(), recordBuffer_.size());
  recordBuffer_.clear();
  return ok;
}

// Every other write first puts the gathered records into the file, so that the directory and the
// information block never count records that are not there yet.
bool CReplayStream::WriteAt(std::uint64_t offset, const void* bytes, std::size_t count) {
  if (!file_ || openMode_ != ReplayOpenMode::kRecord) return false;
  if (!FlushRecords()) return false;
  if (file_->Seek(static_cast<std::int64_t>(offset), 0) < 0) return false;
  return file_->Write(bytes, count);
}

bool CReplayStream::WriteChunk(std::uint16_t id, std::vector<std::uint8_t>& bytes, ChunkWrite kind) {
  if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) return false;
  return WriteChunkBytes(id, static_cast<std::uint32_t>(bytes.size()), bytes.data(), kind);
}

bool CReplayStream::WriteChunkBytes(std::uint16_t id, std::uint32_t length, std::uint8_t* bytes,
                                    ChunkWrite kind) {
  if (id < 1 || id > kLastChunkId || length == 0 || !bytes) return false;
  ChunkEntry& entry = directory[id];
  if (kind == ChunkWrite::kAppend) {
    if (length > std::numeric_limits<std::uint32_t>::max() - position_) return false;
    entry = {id, length, position_};
    position_ += length;
  } else {
    // A rewrite passes exactly as many bytes as were first written: never fewer (the scrambling
    // would run past the caller's buffer), and a chunk never appended has nothing to rewrite.
    if (entry.id != id || entry.length == 0 || length < entry.length) return false;
  }
  ScrambleRecord(entry.length, bytes);
  return WriteAt(entry.offset, bytes, entry.length);
}

bool CReplayStream::WriteDirectory() {
  std::uint8_t bytes[kDirectorySize];
  for (int i = 0; i < kDirectoryEntries; ++i) {
    std::uint8_t* e = bytes + kEntrySize * static_cast<std::size_t>(i);
    Put16(e, directory[static_cast<std::size_t>(i)].id);
    Put32(e + 2, directory[static_cast<std::size_t>(i)].length);
    Put32(e + 6, directory[static_cast<std::size_t>(i)].offset);
  }
  return WriteAt(kDirectoryOffset, bytes, sizeof bytes);
}

bool CReplayStream::WriteHeader(HeaderWrite kind) {
  info.recordCount = recordIndex_;
  info.endOffset = position_;
  header[0] = info.magicCopy = kMagic;
  switch (kind) {
    case HeaderWrite::kStart: {
      directory[kLastChunkId].id = kDirectoryEndMark;
      std::vector<std::uint8_t> block = BuildInfoBlock();
      if (!WriteChunk(kChunkInfo, block, ChunkWrite::kAppend)) return false;
      const auto banner = MakeBanner();
      std::uint8_t head[kHeaderSize];
      for (int i = 0; i < 3; ++i) Put32(head + 4 * i, header[static_cast<std::size_t>(i)]);
      return WriteAt(0, banner.data(), banner.size()) && WriteAt(kHeaderOffset, head, sizeof head);
    }
    case HeaderWrite::kPeriodic: {
      if (++periodicCalls_ < kPeriodicCalls) return true;
      header[0] = info.magicCopy = kUnfinishedMagic;
      std::vector<std::uint8_t> block = BuildInfoBlock();
      if (!WriteChunk(kChunkInfo, block, ChunkWrite::kRewrite) || !WriteDirectory()) return false;
      periodicCalls_ = 0;
      return true;
    }
    case HeaderWrite::kFinal: {
      std::vector<std::uint8_t> block = BuildInfoBlock();
      return WriteChunk(kChunkInfo, block, ChunkWrite::kRewrite) && WriteDirectory();
    }
  }
  return false;
}

std::vector<std::uint8_t> CReplayStream::BuildInfoBlock() const {
  std::vector<std::uint8_t> out;
  out.reserve(kInfoBlockSize);
  PutRecord(out, kInfoBegin, nullptr, 0);
  PutRecord32(out, kInfoServiceType, static_cast<std::uint32_t>(info.serviceType));
  PutRecord32(out, kInfoServerType, static_cast<std::uint32_t>(info.serverType));
  PutRecord32(out, kInfoSex, static_cast<std::uint32_t>(info.sex));
  PutRecord(out, kInfoName, info.name, kNameSize);
  PutRecord(out, kInfoMap, info.map, kMapSize);
  PutRecord32(out, kInfoMapType, static_cast<std::uint32_t>(info.mapType));
  PutRecord32(out, kInfoCellX, static_cast<std::uint32_t>(info.cellX));
  PutRecord32(out, kInfoCellY, static_cast<std::uint32_t>(info.cellY));
  PutRecord32(out, kInfoDirection, static_cast<std::uint32_t>(info.direction));
  PutRecord32(out, kInfoTotalTime, static_cast<std::uint32_t>(info.totalTime));
  PutRecord32(out, kInfoRecordCount, info.recordCount);
  PutRecord32(out, kInfoEndOffset, info.endOffset);
  PutRecord(out, kInfoOptions, info.options, kOptionCount);
  PutRecord32(out, kInfoMagic, info.magicCopy);
  PutRecord(out, kInfoEnd, nullptr, 0);
  return out;
}

bool CReplayStream::ParseInfoBlock(const std::vector<std::uint8_t>& block) {
  if (block.size() < 6 || Get16(block.data()) != kInfoBegin) return false;
  // A copy of the magic that differs from the header's times the file by its records, with the count
  // read so far; a total time read after it counts instead. The records are walked once, when the block
  // ends, however often the block repeats the copy.
  bool timeByRecords = false;
  std::uint32_t countForTime = 0;
  const auto finish = [&] {
    if (timeByRecords) info.totalTime = ScanLastRecordTime(countForTime);
    return true;
  };
  std::size_t at = 0;
  while (block.size() - at >= 6) {
    const std::uint16_t id = Get16(&block[at]);
    const std::uint32_t length = Get32(&block[at + 2]);
    at += 6;
    if (length > block.size() - at) break;  // a record cut by the chunk's end
    const std::uint8_t* data = &block[at];
    auto copy = [&](void* field, std::size_t size) {
      std::memcpy(field, data, std::min<std::size_t>(size, length));
    };
    auto copy32 = [&](auto& field) { copy(&field, 4); };
    switch (id) {
      case kInfoEnd:
        return finish();
      case kInfoServiceType:
        copy32(info.serviceType);
        break;
      case kInfoServerType:
        copy32(info.serverType);
        break;
      case kInfoSex:
        copy32(info.sex);
        break;
      case kInfoName:
        copy(info.name, kNameSize);
        info.name[kNameSize - 1] = 0;
        break;
      case kInfoMap:
        copy(info.map, kMapSize);
        info.map[kMapSize] = 0;
        break;
      case kInfoMapType:
        copy32(info.mapType);
        break;
      case kInfoCellX:
        copy32(info.cellX);
        break;
      case kInfoCellY:
        copy32(info.cellY);
        break;
      case kInfoDirection:
        copy32(info.direction);
        break;
      case kInfoTotalTime:
        copy32(info.totalTime);
        timeByRecords = false;
        break;
      case kInfoRecordCount:
        copy32(info.recordCount);
        break;
      case kInfoEndOffset:
        copy32(info.endOffset);
        break;
      case kInfoOptions:
        copy(info.options, kOptionCount);
        break;
      case kInfoMagic:
        copy32(info.magicCopy);
        if (info.magicCopy != header[0]) {
          timeByRecords = true;
          countForTime = info.recordCount;
        }
        break;
      default:
        break;
    }
    at += length;
  }
  return finish();
}

bool CReplayStream::ReadAt(std::uint64_t offset, void* dest, std::size_t count) {
  if (!file_ || offset > fileSize_ || count > fileSize_ - offset) return false;
  if (count > kReadAheadSize) return file_->ReadAt(offset, dest, count);
  const std::uint8_t* bytes = Peek(offset, count);
  if (!bytes) return false;
  std::memcpy(dest, bytes, count);
  return true;
}

const std::uint8_t* CReplayStream::Peek(std::uint64_t offset, std::size_t count) {
  if (!file_ || offset > fileSize_ || count > fileSize_ - offset || count > kReadAheadSize) return nullptr;
  if (offset < readAheadAt_ || offset + count > readAheadAt_ + readAhead_.size()) {
    const std::size_t take =
        static_cast<std::size_t>(std::min<std::uint64_t>(kReadAheadSize, fileSize_ - offset));
    readAhead_.resize(take);
    if (!file_->ReadAt(offset, readAhead_.data(), take)) {
      readAhead_.clear();
      return nullptr;
    }
    readAheadAt_ = offset;
  }
  return readAhead_.data() + (offset - readAheadAt_);
}

bool CReplayStream::ReadDirectory() {
  if (!file_) return false;
  header = {};
  std::uint8_t head[kHeaderSize];
  if (!ReadAt(kHeaderOffset, head, sizeof head)) {
    error_ = "shorter than its header";
    return false;
  }
  for (int i = 0; i < 3; ++i) header[static_cast<std::size_t>(i)] = Get32(head + 4 * i);
  if (header[0] != kMagic && header[0] != kUnfinishedMagic) {
    error_ = "not a replay file (wrong magic)";
    ClearLoaded();
    return false;
  }
  directory = {};
  std::uint8_t dir[kDirectorySize];
  if (ReadAt(kDirectoryOffset, dir, sizeof dir)) {
    for (int i = 0; i < kDirectoryEntries; ++i) {
      const std::uint8_t* e = dir + kEntrySize * static_cast<std::size_t>(i);
      ChunkEntry entry{Get16(e), Get32(e + 2), Get32(e + 6)};
      if (entry.id > kLastChunkId) break;
      // An entry counts only when its bytes lie inside the file, after the directory.
      if (entry.offset < kDataOffset || static_cast<std::uint64_t>(entry.offset) + entry.length > fileSize_)
        continue;
      directory[entry.id] = entry;
    }
  }
  const std::vector<std::uint8_t> block = ReadChunk(kChunkInfo);
  info = ReplayInfo();
  if (block.empty()) {
    error_ = "no information block";
  } else if (!ParseInfoBlock(block)) {
    error_ = "the information block does not open with record 950";
  } else if (!SafeMapName(info.map)) {
    error_ = "the map name is empty or names a path";
  } else {
    return true;
  }
  ClearLoaded();
  return false;
}

int CReplayStream::FindChunkEntry(std::uint16_t id) const {
  if (id < 1 || id > kLastChunkId) return -1;
  if (directory[id].id == id) return id;
  for (int i = 0; i < kDirectoryEntries; ++i)
    if (directory[static_cast<std::size_t>(i)].id == id) return i;
  return -1;
}

std::vector<std::uint8_t> CReplayStream::ReadChunk(std::uint16_t id) {
  const int index = FindChunkEntry(id);
  if (index < 0) return {};
  const ChunkEntry& entry = directory[static_cast<std::size_t>(index)];
  if (entry.offset == 0 || entry.length == 0) return {};
  if (!file_) return {};
  const std::uint64_t size = openMode_ == ReplayOpenMode::kRecord ? file_->Size() : fileSize_;
  if (entry.offset > size || entry.length > size - entry.offset) return {};
  std::vector<std::uint8_t> bytes(entry.length);
  if (openMode_ == ReplayOpenMode::kRecord) FlushRecords();
  const bool read = openMode_ == ReplayOpenMode::kRecord
                        ? file_->ReadAt(entry.offset, bytes.data(), bytes.size())
                        : ReadAt(entry.offset, bytes.data(), bytes.size());
  if (!read) return {};
  ScrambleRecord(entry.length, bytes.data());
  return bytes;
}

bool CReplayStream::ScrambleRecord(std::uint32_t length, std::uint8_t* bytes) const {
  return Scramble(header[1], header[2], bytes, length);
}

// The time of the last counted record: every header is found from the one before by its payload length,
// and the walk stops at the first one cut off by the end of the file.
std::int32_t CReplayStream::ScanLastRecordTime(std::uint32_t count) {
  const int index = FindChunkEntry(kChunkRecords);
  if (index < 0) return 0;
  std::uint64_t at = directory[static_cast<std::size_t>(index)].offset;
  std::uint32_t time = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t head[kRecordHeaderSize];
    if (!ReadAt(at, head, sizeof head)) break;
    ++timingReads_;
    const std::uint16_t length = Get16(head + 8);
    if (at + kRecordHeaderSize + length > fileSize_) break;
    time = Get32(head + 4);
    at += kRecordHeaderSize + length;
  }
  return static_cast<std::int32_t>(std::min<std::uint32_t>(time, std::numeric_limits<std::int32_t>::max()));
}

// ---- Recording ----

bool CReplayStream::IsRecordable(std::uint16_t id) const {
  if (id == kReplayEventPacketId) return true;
  if (PacketLengthMap().GetFlag(id) == 0) return false;
  for (std::uint16_t chat : kChatIds)
    if (id == chat) return info.options[kChatOption] != 0;
  return true;
}

void CReplayStream::KeepLatestPacket(std::uint16_t id, std::uint16_t length, const std::uint8_t* bytes) {
  if (length == 0 || id >= kKeptPacketIds || !bytes) return;
  if (std::find(std::begin(kKeptIds), std::end(kKeptIds), id) == std::end(kKeptIds)) return;
  kept_[id].assign(bytes, bytes + length);
}

const std::vector<std::uint8_t>& CReplayStream::KeptPacket(std::uint16_t id) const {
  static const std::vector<std::uint8_t> none;
  return id < kKeptPacketIds ? kept_[id] : none;
}

bool CReplayStream::WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp,
                                std::uint32_t extraMs) {
  // A payload holds at least its 16-bit packet id.
  if (length < 2 || !bytes || !file_ || openMode_ != ReplayOpenMode::kRecord) return false;
  const std::uint16_t id = Get16(bytes);
  if (!IsRecordable(id)) return false;
  const std::uint32_t total = kRecordHeaderSize + length;
  if (total > std::numeric_limits<std::uint32_t>::max() - position_) return false;
  std::uint32_t frames = 0, time = 0;
  if (stamp == RecordStamp::kElapsed || stamp == RecordStamp::kElapsedPlus) {
    frames = frameCounter_ - startFrame_;
    time = Now() - startTime_;
    if (stamp == RecordStamp::kElapsedPlus) time += extraMs;
  }
  // Records are gathered and written in larger pieces; they follow one another, so the buffer always
  // ends at the position.
  if (recordBuffer_.empty()) recordBufferAt_ = position_;
  const std::size_t at = recordBuffer_.size();
  recordBuffer_.resize(at + total);
  std::uint8_t* record = recordBuffer_.data() + at;
  Put32(record, frames);
  Put32(record + 4, time);
  Put16(record + 8, length);
  std::memcpy(record + kRecordHeaderSize, bytes, length);
  ScrambleRecord(length, record + kRecordHeaderSize);
  if (recordBuffer_.size() >= kRecordBufferLimit && !FlushRecords()) return false;
  ++recordIndex_;
  position_ += total;
  return true;
}

bool CReplayStream::MarkRecordStreamStart() {
  if (recordIndex_ == 0) directory[kChunkRecords] = {kChunkRecords, 0, position_};
  return true;
}

void CReplayStream::WriteStartPackets(const CClientState& state) {
  auto write = [this](const std::vector<std::uint8_t>& packet) {
    if (packet.empty() || packet.size() > kMaxPayload) return;
    WriteRecord(static_cast<std::uint16_t>(packet.size()), packet.data(), RecordStamp::kNone, 0);
  };
  write(kept_[0x099B]);
  write(kept_[0x01D6]);
  for (std::uint16_t id : {std::uint16_t{0x010F}, std::uint16_t{0x0235}, std::uint16_t{0x029D}})
    write(state.MakeSkillListPacket(id));
  if (state.m_cartState != 0) write(state.MakeCartStatusPacket());
}

// ---- Playback ----

void CReplayStream::SeekToRecords() {
  recordIndex_ = 0;
  pending_.valid = false;
  const int index = FindChunkEntry(kChunkRecords);
  position_ = index < 0 ? 0 : directory[static_cast<std::size_t>(index)].offset;
}

bool CReplayStream::PayloadFits(const std::uint8_t* payload, std::size_t n) {
  if (n < 2) return false;
  const std::uint16_t id = Get16(payload);
  if (id == kReplayEventPacketId) {
    if (n < 6 || Get16(payload + 4) != n) return false;
    const std::uint16_t size = EventKindSize(Get16(payload + 2));
    return size == 0 || size == n;
  }
  const CPacketLengthMap& table = PacketLengthMap();
  if (table.GetFlag(id) == 0) return false;
  const auto [kind, size] = table.GetInfo(id);
  if (kind == CPacketLengthMap::kFixed) return static_cast<std::size_t>(size) == n;
  if (kind == CPacketLengthMap::kVariable)
    return n >= 4 && Get16(payload + 2) == n && n >= static_cast<std::size_t>(size);
  return false;
}

bool CReplayStream::PeekNextRecord() {
  // Records stand after the directory; a position before it means the file enters no record stream.
  if (recordIndex_ >= info.recordCount || position_ < kDataOffset) return false;
  if (pending_.valid) return true;
  std::uint8_t head[kRecordHeaderSize];
  if (!ReadAt(position_, head, sizeof head)) return false;
  pending_ = {true, Get32(head), Get32(head + 4), Get16(head + 8)};
  return true;
}

bool CReplayStream::ReadNextRecord(std::span<std::uint8_t> buffer, std::uint16_t& id) {
  if (state_ != ReplayState::kPlaying || !file_ || buffer.size() < kMaxPayload) return false;
  for (;;) {
    if (!PeekNextRecord()) return false;
    // A seek's pass delivers everything up to its target.
    const std::int32_t due = seekHold_ ? pendingClock_ : clock;
    if (due < 0 || static_cast<std::uint32_t>(due) < pending_.time) return false;
    const std::uint16_t n = pending_.length;
    if (n != 0 && !ReadAt(static_cast<std::uint64_t>(position_) + kRecordHeaderSize, buffer.data(), n))
      return false;
    ScrambleRecord(n, buffer.data());
    pending_.valid = false;
    position_ += kRecordHeaderSize + n;
    ++recordIndex_;
    if (!PayloadFits(buffer.data(), n)) {
      ++skipped_;
      Trace("replay: record " + std::to_string(recordIndex_ - 1) + " skipped (" + std::to_string(skipped_) +
            " so far)");
      continue;
    }
    id = Get16(buffer.data());
    deliveredFrames_ = pending_.frames;
    deliveredTime_ = pending_.time;
    // While a seek catches up, the record meets the clock it was made at.
    if (seekHold_) clock = static_cast<std::int32_t>(pending_.time);
    return true;
  }
}

void CReplayStream::SeekForward(std::uint32_t targetMs) {
  if (targetMs == 0 || !file_ || position_ < kDataOffset) return;
  std::uint64_t at = position_;
  std::uint32_t index = recordIndex_;
  bool found = false;
  std::uint32_t candidate = 0, candidateIndex = 0;
  // A file opened for playback is read in place when it can be mapped and still has the size it had
  // when it was opened.
  const std::uint8_t* whole = nullptr;
  if (openMode_ == ReplayOpenMode::kPlay && file_->Size() == fileSize_) whole = file_->MapAll();
  while (index < info.recordCount) {
    // Only the record's header and its payload's first word are looked at, in place; the rest of the
    // payload is skipped by its length.
    const std::uint64_t left = at < fileSize_ ? fileSize_ - at : 0;
    if (left < kRecordHeaderSize) break;
    const std::uint8_t* head =
        whole ? whole + at
              : Peek(at, static_cast<std::size_t>(std::min<std::uint64_t>(left, kRecordHeaderSize + 4)));
    if (!head) break;
    const std::uint32_t time = Get32(head + 4);
    const std::uint16_t n = Get16(head + 8);
    if (n == 0 || kRecordHeaderSize + n > left) break;
    const std::uint8_t* payload = head + kRecordHeaderSize;
    std::uint16_t packetId;
    if (n >= 4) {
      packetId = static_cast<std::uint16_t>(UnscrambleFirstWord(header[1], header[2], Get32(payload)));
    } else {
      packetId = n >= 2 ? Get16(payload) : payload[0];
    }
    if (packetId == kMapChangeId || packetId == kMapChangeServerId) {
      found = true;
      candidate = static_cast<std::uint32_t>(at);
      candidateIndex = index;
    }
    at += kRecordHeaderSize + n;
    ++index;
    if (time >= targetMs) break;
  }
  if (found) {
    position_ = candidate;
    recordIndex_ = candidateIndex;
    pending_.valid = false;
  }
}

std::uint32_t CReplayStream::SeekTargetOf(int newPosition, int currentPosition) const {
  if (newPosition <= currentPosition || info.totalTime <= 0) return 0;
  const double target = static_cast<double>(info.totalTime) / 1000.0 * std::min(newPosition, 990);
  return static_cast<std::uint32_t>(target);
}

void CReplayStream::SetSeekTarget(std::uint32_t targetMs) {
  // The catch-up starts where the playback stands (a second press before the pass keeps that start).
  if (!seekHold_) catchUpAt_ = std::max(clock, 0);
  seekHold_ = true;
  clock = pendingClock_ =
      static_cast<std::int32_t>(std::min<std::uint32_t>(targetMs, std::numeric_limits<std::int32_t>::max()));
}

std::uint32_t CReplayStream::MoveGameTimeTo(std::int32_t to) {
  if (to <= catchUpAt_) return 0;
  const auto span = static_cast<std::uint32_t>(to - catchUpAt_);
  catchUpAt_ = to;
  // The playback at this speed would have taken span / speed of the clock port's time; one move stays
  // within half the clock's range so that every signed time comparison still holds.
  const double ms = std::trunc(static_cast<double>(span) * TimeScale(speed));
  plat::AdvanceTime(static_cast<std::uint32_t>(std::clamp(ms, 0.0, 2147483647.0)));
  return span;
}

std::uint32_t CReplayStream::CatchUpToNextRecord() {
  if (!seekHold_ || state_ != ReplayState::kPlaying || !file_ || !PeekNextRecord()) return 0;
  if (pendingClock_ < 0 || static_cast<std::uint32_t>(pendingClock_) < pending_.time) return 0;
  const auto at = static_cast<std::int32_t>(
      std::min<std::uint32_t>(pending_.time, std::numeric_limits<std::int32_t>::max()));
  const std::uint32_t span = MoveGameTimeTo(at);
  if (span) clock = at;
  return span;
}

void CReplayStream::ApplySeek() {
  if (!seekHold_ || state_ == ReplayState::kPlayingHeld) return;
  MoveGameTimeTo(pendingClock_);
  clock = pendingClock_;
  pendingClock_ = 0;
  lastTime_ = Now();
  seekHold_ = false;
}

void CReplayStream::SpeedUp() {
  if (speed == 0.25f)
    speed = 0.5f;
  else if (speed == 0.5f)
    speed = 1.0f;
  else if (speed == 1.0f)
    speed = 2.0f;
  else if (speed == 2.0f)
    speed = 4.0f;
}

void CReplayStream::SlowDown() {
  if (speed == 4.0f)
    speed = 2.0f;
  else if (speed == 2.0f)
    speed = 1.0f;
  else if (speed == 1.0f)
    speed = 0.5f;
  else if (speed == 0.5f)
    speed = 0.25f;
}

int CReplayStream::GetSpeedIndex() const {
  constexpr float kSpeeds[] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 16.0f};
  for (int i = 0; i < 7; ++i)
    if (speed == kSpeeds[i]) return i + 1;
  return 0;
}

// ---- The program's stream ----

CReplayStream& GetReplayStream() {
  static CReplayStream stream;
  return stream;
}

bool ReplayPlaybackFlag() {
  return g_playbackFlag;
}
