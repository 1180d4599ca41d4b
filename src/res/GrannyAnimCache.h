#pragma once
// The one table of skinned-model animations, indexed by model kind (0 to 9, from the model's file
// name) and action slot (0 stand, 1 move, 2 attack, 3 dead, 4 damage). Each entry is loaded from its
// own ".gr2" file on first use and stays until the cache is released at exit. The stand animation of
// a kind comes from the model file of the job listed for that kind; the client state writes those
// file names (SetKindModelName) once it has its job tables. An entry whose file is there but does not
// load is not read again until Release: the actors ask at every change of action, and a damaged file
// would be parsed, and its error box shown, each time.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/ModelRuntime.h"
#include "res/GrannyModelRecord.h"

// An animation of a loaded file.
struct GrannyAnimation {
  const plat::ModelFile* file = nullptr;
  int index = 0;
};

class CGrannyAnimCache {
 public:
  static constexpr int kRows = 100, kColumns = 20;
  static constexpr int kKinds = 10, kSlots = 5;

  CGrannyAnimCache() = default;
  ~CGrannyAnimCache();
  CGrannyAnimCache(const CGrannyAnimCache&) = delete;
  CGrannyAnimCache& operator=(const CGrannyAnimCache&) = delete;

  // Nothing beyond the empty table.
  void Init() {}
  // Reads a file whose single animation goes into (kind, slot). False when (kind, slot) lies outside
  // the table, the file is missing or unreadable (silently), has no animation, or more than one ("This
  // sample only supports single-animation files").
  bool LoadFile(const char* path, int kind, int slot);
  // The entry (kind, slot), loading it from its file the first time. Null for a negative kind or
  // slot, beyond kind 9 or slot 4 unless already filled, for a missing file, for a file whose load
  // failed before (until Release), and for kind 1, which is only ever filled by LoadFile.
  const GrannyAnimation* GetAnimation(int kind, int slot);
  // Frees the model record, every animation's file, the local pose and the last file; the table is
  // empty afterwards, and the entries whose load failed may be tried again.
  void Release();

  // The job whose model file holds a kind's stand animation (-1 beyond the kinds).
  static int KindJob(int kind);
  // The model file name of a kind's job (its display name); empty: the kind has no stand animation.
  void SetKindModelName(int kind, const std::string& name);
  // The path an entry is loaded from (empty for a kind or slot beyond the table's used part).
  std::string SlotPath(int kind, int slot) const;

  float GetTime() const { return time_; }
  int GetLargestBoneCount() const { return sizes_.largestBoneCount; }
  std::size_t GetLargestDeformSize() const { return sizes_.largestDeformSize; }
  int GetDeformFlag() const { return sizes_.largestDeformSize != 0 ? 4 : 0; }
  const std::string& GetLastPath() const { return lastPath_; }
  bool HasModelRecord() const { return record_ != nullptr; }

 private:
  void FreeRecord();

  // A file with the runtime that read it (and frees it).
  struct OwnedFile {
    plat::IModelRuntime* runtime = nullptr;
    plat::ModelFile* file = nullptr;
  };
  static void FreeOwned(OwnedFile& f);

  float time_ = 0;
  OwnedFile lastFile_;
  GrannyRecordSizes sizes_;
  plat::ModelLocalPose localPose_;
  GrannyModelRecord* record_ = nullptr;  // made by lastFile_'s runtime
  std::string lastPath_;
  std::vector<OwnedFile> animationFiles_;  // the files the table's animations live in
  std::array<std::array<std::unique_ptr<GrannyAnimation>, kColumns>, kRows> table_{};
  std::array<std::string, kKinds> kindModelNames_{};
  // The entries whose file exists but failed to load on demand.
  std::array<std::array<bool, kSlots>, kKinds> failed_{};
};

// The process's cache.
CGrannyAnimCache& GetGrannyAnimCache();
