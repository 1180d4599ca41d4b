#include "res/ResourceCache.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/api/Clock.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/FileStore.h"

namespace {

constexpr std::size_t kNameBuffer = 260;  // a name is cut to 259 bytes
// Names of failed loads remembered for their boxes; past this many, a new one shows its boxes each try.
constexpr std::size_t kMaxFailedNames = 4096;

std::string LowerTruncated(const char* name) {
  std::string s(name, strnlen(name, kNameBuffer - 1));
  LowerAsciiInPlace(s);
  return s;
}

}  // namespace

CResourceCache& GetResourceCache() {
  static CResourceCache cache;
  return cache;
}

CResourceCache::CResourceCache() = default;

CResourceCache::~CResourceCache() {
  UnloadAll();
}

void CResourceCache::RegisterType(const char* extension, const char* folder, CRes* prototype) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const int index = static_cast<int>(folders_.size());
  extensions_.emplace(extension ? extension : "", index);
  folders_.push_back(folder ? folder : "");
  prototypes_.push_back(prototype);
  loaded_.emplace_back();
}

int CResourceCache::FindType(const char* extension) const {
  if (!extension) return -1;
  auto it = extensions_.find(extension);
  return it == extensions_.end() ? -1 : it->second;
}

std::string CResourceCache::MakePath(const std::string& name, const std::string& folder) {
  if (name.compare(0, folder.size(), folder) == 0) return name;
  return folder + name;
}

CRes* CResourceCache::FindLoaded(int typeIndex, const std::string& path) {
  if (typeIndex < 0 || typeIndex >= static_cast<int>(loaded_.size())) return nullptr;
  LowerNameKey key;
  if (!key.Set(path)) return nullptr;
  auto& map = loaded_[typeIndex];
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

std::string CResourceCache::RemapName(const std::string& name) const {
  auto it = nameTable_.find(name);
  if (it != nameTable_.end()) return it->second;
  const std::size_t p = name.rfind('@');
  if (p != std::string::npos && p >= 4) {
    std::string shorter = name;
    shorter.erase(p - 4, 3);
    it = nameTable_.find(shorter);
    if (it != nameTable_.end()) return it->second;
  }
  return name;
}

void CResourceCache::ReportMissing(const char* name) const {
  // Formatted for a debugger and kept nowhere, as every resource diagnostic.
  char text[kNameBuffer + 64];
  std::snprintf(text, sizeof text, "ResourceError : Can't find file %s\n", name);
}

CRes* CResourceCache::GetRes(const char* name) {
  return Get(name, false);
}

CRes* CResourceCache::GetResLocked(const char* name) {
  return Get(name, true);
}

CRes* CResourceCache::Get(const char* name, bool lock) {
  if (!name) return nullptr;
  const std::string lowered = LowerTruncated(name);
  const std::size_t dot = lowered.rfind('.');
  if (dot == std::string::npos) return nullptr;
  int type = -1;
  std::string path, remapped;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    type = FindType(lowered.c_str() + dot + 1);
    if (type < 0) return nullptr;
    const std::string& folder = folders_[type];
    path = MakePath(lowered, folder);
    remapped = MakePath(RemapName(lowered), folder);
    if (CRes* res = FindLoadedEither(type, path, remapped)) return Held(res, lock);
  }
  // Names too long for a key cannot be stored, so they are not loaded either.
  if (path.size() > LowerNameKey::kMaxLength && remapped.size() > LowerNameKey::kMaxLength) return nullptr;

  // One load at a time, as ever; but the cache's own lock is not held across it, so the other thread's
  // look-ups of loaded resources go on while a long load runs (a map's models load on their own thread).
  std::lock_guard<std::recursive_mutex> loading(loadLock_);
  CRes* res = nullptr;
  bool failedBefore = false;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // The other thread may have loaded it while this one waited.
    if (CRes* loaded = FindLoadedEither(type, path, remapped)) return Held(loaded, lock);
    CRes* prototype = prototypes_[type];
    res = prototype ? prototype->Clone() : nullptr;
    failedBefore = failed_.count(lowered) != 0;
  }
  if (!res) return nullptr;
  // A name whose load failed before has shown its boxes: this try shows none.
  std::optional<ScopedErrorBoxMute> mute;
  if (failedBefore) mute.emplace();
  const std::string* loadedPath = nullptr;
  if (path.size() <= LowerNameKey::kMaxLength && res->Load(path.c_str())) {
    loadedPath = &path;
  } else if (remapped != path && remapped.size() <= LowerNameKey::kMaxLength) {
    res->Reset();  // a failed load may leave parts behind
    if (res->Load(remapped.c_str())) loadedPath = &remapped;
  }
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!loadedPath) {
    res->Reset();
    delete res;
    ReportMissing(lowered.c_str());
    if (failed_.size() < kMaxFailedNames) failed_.insert(lowered);
    return nullptr;
  }
  failed_.erase(lowered);
  res->SetName(loadedPath->c_str(), type, plat::TimeGetTime());
  auto [it, added] = loaded_[type].emplace(res->GetKey(), res);
  if (!added) {
    // The load requested this very name again and stored it first: keep that one.
    res->Reset();
    delete res;
    it->second->SetLastUseTime(plat::TimeGetTime());
    return Held(it->second, lock);
  }
  return Held(res, lock);
}

CRes* CResourceCache::Held(CRes* res, bool lock) {
  // Called with the cache's lock held: no other thread's ReleaseLocked or Unload runs before the lock
  // is taken.
  if (lock) res->Lock();
  return res;
}

CRes* CResourceCache::FindLoadedEither(int type, const std::string& path, const std::string& remapped) {
  const std::uint32_t now = plat::TimeGetTime();
  for (const std::string* p : {&path, &remapped}) {
    if (CRes* res = FindLoaded(type, *p)) {
      res->SetLastUseTime(now);
      return res;
    }
  }
  return nullptr;
}

bool CResourceCache::Exists(const char* name) {
  if (!name) return false;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const std::string lowered = LowerTruncated(name);
  const std::size_t dot = lowered.rfind('.');
  if (dot == std::string::npos) return false;
  const int type = FindType(lowered.c_str() + dot + 1);
  if (type < 0) return false;
  const std::string path = MakePath(lowered, folders_[type]);
  if (CRes* res = FindLoaded(type, path)) {
    res->SetLastUseTime(plat::TimeGetTime());
    return true;
  }
  return FileExists(path.c_str(), false);
}

void CResourceCache::Destroy(CRes* res) {
  res->Reset();
  delete res;
}

void CResourceCache::Unload(CRes* res) {
  if (!res) return;
  // Nothing is destroyed while a load runs: the load may hold resources it asked for.
  std::lock_guard<std::recursive_mutex> loading(loadLock_);
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const int type = res->GetTypeIndex();
  if (type < 0 || type >= static_cast<int>(loaded_.size())) return;
  auto& map = loaded_[type];
  auto it = map.find(res->GetKey());
  if (it == map.end() || it->second != res) return;  // not one of ours
  map.erase(it);
  Destroy(res);
}

void CResourceCache::ReleaseLocked(CRes* res) {
  if (!res) return;
  std::lock_guard<std::recursive_mutex> loading(loadLock_);
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Another thread that holds a lock of its own still uses it: the last one to give its lock back
  // unloads it.
  if (res->Unlock() > 0) return;
  Unload(res);
}

void CResourceCache::UnloadExpired() {
  // Nothing is destroyed while a load runs: the load may hold resources it asked for.
  std::lock_guard<std::recursive_mutex> loading(loadLock_);
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const std::uint32_t now = plat::TimeGetTime();
  for (auto& map : loaded_) {
    for (auto it = map.begin(); it != map.end();) {
      CRes* res = it->second;
      // The idle time in wrapping 32-bit arithmetic, so the counter's wrap unloads nothing early.
      if (res->GetLockCount() == 0 && now - res->GetLastUseTime() > kResourceIdleMs) {
        it = map.erase(it);
        Destroy(res);
      } else {
        ++it;
      }
    }
  }
}

void CResourceCache::UnloadByExtension(const char* extension) {
  // Nothing is destroyed while a load runs: the load may hold resources it asked for.
  std::lock_guard<std::recursive_mutex> loading(loadLock_);
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const int type = FindType(extension);
  if (type < 0) return;
  UnloadUnlockedOf(loaded_[type]);
}

void CResourceCache::UnloadUnlocked() {
  // Nothing is destroyed while a load runs: the load may hold resources it asked for.
  std::lock_guard<std::recursive_mutex> loading(loadLock_);
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (auto& map : loaded_) UnloadUnlockedOf(map);
}

void CResourceCache::UnloadUnlockedOf(std::map<LowerNameKey, CRes*>& map) {
  for (auto it = map.begin(); it != map.end();) {
    CRes* res = it->second;
    if (res->GetLockCount() == 0) {
      it = map.erase(it);
      Destroy(res);
    } else {
      ++it;
    }
  }
}

void CResourceCache::UnloadAll() {
  // Nothing is destroyed while a load runs: the load may hold resources it asked for.
  std::lock_guard<std::recursive_mutex> loading(loadLock_);
  std::lock_guard<std::recursive_mutex> guard(lock_);
  failed_.clear();
  for (auto& map : loaded_) {
    while (!map.empty()) {
      CRes* res = map.begin()->second;
      map.erase(map.begin());
      Destroy(res);
    }
  }
}

std::size_t CResourceCache::GetLoadedCount() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::size_t n = 0;
  for (const auto& map : loaded_) n += map.size();
  return n;
}

void CResourceCache::LoadNameTable() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  nameTable_.clear();
  CFile file;
  if (!file.Open("ResNameTable.txt")) return;
  LoadNameTableFromMemory(reinterpret_cast<const char*>(file.Data()), file.GetSize());
}

void CResourceCache::LoadNameTableFromMemory(const char* bytes, std::size_t size) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  nameTable_.clear();
  if (!bytes) return;
  std::size_t fieldStart = 0;
  std::string pending;
  bool havePending = false;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      fieldStart = i + 1;
    } else if (c == '#') {
      std::string field(bytes + fieldStart, i - fieldStart);
      if (havePending) {
        nameTable_.emplace(pending, field);  // the first pair for a name wins
        havePending = false;
      } else if (!field.empty()) {
        pending = field;
        havePending = true;
      }
      fieldStart = i + 1;
    }
  }
}

bool CResourceCache::DumpNames(const char* path) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  CFile out;
  if (!out.Open(path, CFile::kModeWrite)) return false;
  for (const auto& map : loaded_) {
    for (const auto& [key, res] : map) {
      std::string line = std::string(key.View()) + "\n";
      if (!out.Write(line.data(), static_cast<std::uint32_t>(line.size()))) return false;
    }
  }
  return true;
}

std::string CResourceCache::StripGatName(const char* name) const {
  if (!name) return std::string();
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::string replaced = RemapName(std::string(name) + ".gat");
  const std::size_t at = replaced.find(".gat");
  return at == std::string::npos ? replaced : replaced.substr(0, at);
}
