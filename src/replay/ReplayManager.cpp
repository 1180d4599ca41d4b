#include "replay/ReplayManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/api/FileSystem.h"
#include "replay/ReplayStream.h"

namespace {

constexpr const char* kFolderPattern = "Replay\\*.vrf";
constexpr const char* kExtension = ".vrf";

// Whether the bytes are code page 949 text: ASCII, or a lead byte 0x81 to 0xFE followed by a trail
// byte 0x41 to 0xFE.
bool IsCp949Text(const unsigned char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] < 0x80) continue;
    if (p[i] == 0x80 || p[i] == 0xFF || i + 1 >= n || p[i + 1] < 0x41 || p[i + 1] == 0xFF) return false;
    ++i;
  }
  return true;
}

}  // namespace

bool CReplayManager::SetStream(CReplayStream* stream) {
  if (!stream) return false;
  stream_ = stream;
  return true;
}

bool CReplayManager::RefreshList() {
  selected_ = -1;
  files_.clear();
  std::vector<plat::FolderEntry> entries;
  if (!plat::FindFiles(kFolderPattern, entries)) return true;
  for (const plat::FolderEntry& e : entries) {
    if (e.isFolder || e.name.size() < 4 || e.name.size() >= kPathSize) continue;
    if (e.name.compare(e.name.size() - 4, 4, kExtension) != 0) continue;  // lower case only
    files_.push_back({NumberOf(e.name), e.name});
  }
  return true;
}

std::int32_t CReplayManager::NumberOf(const std::string& name) {
  if (name.size() != 23) return 0;
  std::int32_t n = 0;
  for (std::size_t i = 15; i < 19; ++i) {
    if (name[i] < '0' || name[i] > '9') break;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

bool CReplayManager::Select(int index) {
  if (index < 0) return false;
  selected_ = std::min(index, Count() - 1);
  return true;
}

const char* CReplayManager::GetFileName(int index) const {
  return index >= 0 && index < Count() ? files_[static_cast<std::size_t>(index)].name.c_str() : nullptr;
}

bool CReplayManager::IsValidOwnName(const char* name) {
  if (!name) return false;
  const std::size_t n = std::strlen(name);
  if (n == 0 || n > kMaxOwnName || name[0] == '.') return false;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return IsCp949Text(reinterpret_cast<const unsigned char*>(name), n);
}

const char* CReplayManager::SetName(const char* name) {
  if (!ownNameFlag || !IsValidOwnName(name)) {
    nameBuffer_.clear();
    return nullptr;
  }
  nameBuffer_ = name;
  return nameBuffer_.c_str();
}

bool CReplayManager::NameExists() const {
  const std::string file = nameBuffer_ + kExtension;
  return std::any_of(files_.begin(), files_.end(), [&](const Entry& e) { return e.name == file; });
}

int CReplayManager::MakeFileName() {
  RefreshList();
  if (ownNameFlag) {
    if (!IsValidOwnName(nameBuffer_.c_str()) || (noOverwriteFlag && NameExists())) {
      nameBuffer_.clear();
      return -2;
    }
    nameBuffer_ = "Replay\\" + nameBuffer_ + kExtension;
    return 1;
  }
  std::set<std::int32_t> taken;
  for (const Entry& e : files_) taken.insert(e.number);
  std::int32_t n = 1;
  while (taken.count(n)) ++n;
  char path[kPathSize];
  std::snprintf(path, sizeof path, "Replay\\VelmoriaReplay_%04d.vrf", static_cast<int>(n));
  nameBuffer_ = path;
  return 1;
}

int CReplayManager::Open(ReplayOpenMode mode, int count, const int* windowIds) {
  recordingWindows_.clear();
  if (!stream_) return 0;
  if (mode != ReplayOpenMode::kPlay) {
    const int made = MakeFileName();
    if (made == -2) return -2;
    if (!stream_->OpenFile(nameBuffer_, ReplayOpenMode::kRecord)) return 0;
    if (windowIds && count > 0) recordingWindows_.assign(windowIds, windowIds + count);
    return 1;
  }
  if (selected_ < 0 || files_.empty()) return 0;
  nameBuffer_ = "Replay\\" + files_[static_cast<std::size_t>(selected_)].name;
  return stream_->OpenFile(nameBuffer_, ReplayOpenMode::kPlay) ? 1 : 0;
}

CReplayManager& GetReplayManager() {
  static CReplayManager manager;
  return manager;
}
