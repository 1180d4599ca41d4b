#pragma once
// The resource cache: the only way to get a resource. It lowers the requested name, picks the type
// by the name's extension, puts the type's default folder in front and returns the object it holds
// or clones the type's prototype and loads it. A name table ("ResNameTable.txt") supplies a second
// name to try when a file is missing. Unlocked resources idle for kResourceIdleMs are unloaded by
// UnloadExpired. Two recursive locks (a load may request other resources): the cache's own, held by
// every operation while it reads or changes the cache, and the load lock, held across a load and by
// the unloads. Loads run one at a time and nothing is unloaded during one, while look-ups of loaded
// resources never wait for a load.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "res/LowerNameKey.h"
#include "res/Res.h"

inline constexpr std::uint32_t kResourceIdleMs = 15000;

class CResourceCache {
 public:
  CResourceCache();
  ~CResourceCache();
  CResourceCache(const CResourceCache&) = delete;
  CResourceCache& operator=(const CResourceCache&) = delete;

  // The resource, loaded on first use; null for a null name, a name without extension, an unknown
  // extension, or a file that loads neither under its own name nor under its replacement. A failed
  // load is tried again at the next request, but the boxes of a name that failed once are shown once
  // per run (until UnloadAll): a file missing from every frame's drawing does not stop the program.
  CRes* GetRes(const char* name);
  CRes* GetResByString(const std::string& name) { return GetRes(name.c_str()); }
  // GetRes for a caller that loads a resource, uses it and unloads it again while another thread may
  // do the same with the same name: the resource comes with a lock taken while the cache still guards
  // it, and ReleaseLocked gives the lock back and unloads the resource when no other lock is left. So
  // neither thread can unload it while the other still uses it.
  CRes* GetResLocked(const char* name);
  void ReleaseLocked(CRes* res);
  // True when the resource is loaded (its use time is then stamped) or its file exists.
  bool Exists(const char* name);
  bool ExistsByString(const std::string& name) { return Exists(name.c_str()); }

  void Unload(CRes* res);
  void UnloadExpired();
  void UnloadByExtension(const char* extension);
  void UnloadUnlocked();
  void UnloadAll();

  // (Re)reads "ResNameTable.txt" under the data root.
  void LoadNameTable();
  // The same over the table's bytes: pairs of "#"-ended fields, a name and its replacement.
  void LoadNameTableFromMemory(const char* bytes, std::size_t size);
  // Adds a type; an extension registered before keeps its type. The prototype is not owned.
  void RegisterType(const char* extension, const char* folder, CRes* prototype);

  int FindType(const char* extension) const;
  static std::string MakePath(const std::string& name, const std::string& folder);
  CRes* FindLoaded(int typeIndex, const std::string& path);
  std::string RemapName(const std::string& name) const;

  // Writes the name of every loaded resource, one a line, type by type.
  bool DumpNames(const char* path);
  // The replacement of name + ".gat", cut before its first ".gat".
  std::string StripGatName(const char* name) const;

  int GetTypeCount() const { return static_cast<int>(folders_.size()); }
  const std::string& GetFolder(int typeIndex) const { return folders_.at(typeIndex); }
  std::size_t GetLoadedCount() const;
  std::size_t GetNameTableSize() const { return nameTable_.size(); }

 private:
  CRes* Get(const char* name, bool lock);
  // The resource, locked when asked to (with lock_ held).
  static CRes* Held(CRes* res, bool lock);
  void Destroy(CRes* res);
  // Destroys the resources of one type that nobody holds locked.
  void UnloadUnlockedOf(std::map<LowerNameKey, CRes*>& map);
  void ReportMissing(const char* name) const;

  std::map<std::string, int> extensions_;
  std::vector<std::string> folders_;
  std::vector<CRes*> prototypes_;
  std::vector<std::map<LowerNameKey, CRes*>> loaded_;
  // A loaded resource under either name, its use time stamped; null when neither is loaded.
  CRes* FindLoadedEither(int type, const std::string& path, const std::string& remapped);

  mutable std::recursive_mutex lock_;
  std::recursive_mutex loadLock_;  // taken before lock_, never while holding it
  std::map<std::string, std::string> nameTable_;
  std::set<std::string> failed_;  // the names whose load failed (their boxes were shown)
};

// The cache of the process, made on first use.
CResourceCache& GetResourceCache();
