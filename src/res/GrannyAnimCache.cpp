#include "res/GrannyAnimCache.h"

#include <cstdio>

#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/FileStore.h"

namespace {

constexpr int kKindJobs[CGrannyAnimCache::kKinds] = {1288, 722,  1324, 1000, 1000,
                                                     1000, 1000, 1286, 1285, 1287};
constexpr const char* kSlotNames[CGrannyAnimCache::kSlots] = {"stand", "move", "attack", "dead", "damage"};

// Reads a whole file through the runtime in use; null (and nothing read) when it is missing or the
// runtime cannot parse it.
plat::ModelFile* ReadModelFile(const std::string& path, plat::IModelRuntime& runtime, bool& found) {
  CFile file;
  found = file.Open(path.c_str(), CFile::kModeRead, true);
  if (!found) return nullptr;
  std::string error;
  return runtime.ReadFile(file.Data(), file.GetSize(), error);
}

}  // namespace

CGrannyAnimCache::~CGrannyAnimCache() {
  Release();
}

void CGrannyAnimCache::FreeOwned(OwnedFile& f) {
  if (f.file) f.runtime->FreeFile(f.file);
  f = OwnedFile{};
}

void CGrannyAnimCache::FreeRecord() {
  if (record_) FreeGrannyModelRecord(*lastFile_.runtime, record_);
  record_ = nullptr;
}

int CGrannyAnimCache::KindJob(int kind) {
  return kind >= 0 && kind < kKinds ? kKindJobs[kind] : -1;
}

void CGrannyAnimCache::SetKindModelName(int kind, const std::string& name) {
  if (kind < 0 || kind >= kKinds) return;
  std::string& current = kindModelNames_[static_cast<std::size_t>(kind)];
  if (current == name) return;
  current = name;
  failed_[static_cast<std::size_t>(kind)][0] = false;  // another stand file: it may load
}

std::string CGrannyAnimCache::SlotPath(int kind, int slot) const {
  if (kind < 0 || kind >= kKinds || slot < 0 || slot >= kSlots) return {};
  if (slot == 0) return "model\\3dmob\\" + kindModelNames_[static_cast<std::size_t>(kind)];
  char path[64];
  std::snprintf(path, sizeof path, "model\\3dmob_bone\\%d_%s.gr2", kind, kSlotNames[slot]);
  return path;
}

bool CGrannyAnimCache::LoadFile(const char* path, int kind, int slot) {
  if (!path || kind < 0 || kind >= kRows || slot < 0 || slot >= kColumns) return false;
  plat::IModelRuntime& runtime = plat::ModelRuntime();
  bool found = false;
  plat::ModelFile* file = ReadModelFile(path, runtime, found);
  if (!file) return false;
  const plat::ModelFileInfo* info = runtime.GetFileInfo(file);
  if (!info) {
    runtime.FreeFile(file);
    ShowErrorBox("Unable to access file data .gr2");
    return false;
  }
  lastPath_ = path;
  // The new file's model record replaces the last one; the last file goes with it.
  FreeRecord();
  FreeOwned(lastFile_);
  lastFile_ = OwnedFile{&runtime, file};
  record_ = NewGrannyModelRecord(runtime, file, 0, false, {}, sizes_);

  const GrannyAnimation* animation = nullptr;
  GrannyAnimation taken;
  if (!info->animations.empty()) {
    // The animation is taken from the file named by the path up to its first '.', with ".gr2".
    std::string name = lastPath_.substr(0, lastPath_.find('.')) + ".gr2";
    plat::ModelFile* second = ReadModelFile(name, runtime, found);
    const plat::ModelFileInfo* secondInfo = second ? runtime.GetFileInfo(second) : nullptr;
    if (!found) {
      ShowErrorBox(("Cannot find File : " + name).c_str());
    } else if (secondInfo && secondInfo->animations.size() != 1) {
      ShowErrorBox("This sample only supports single-animation files");
    } else if (secondInfo) {
      taken = GrannyAnimation{second, 0};
      animation = &taken;
    }
    if (animation) {
      animationFiles_.push_back(OwnedFile{&runtime, second});
    } else if (second) {
      runtime.FreeFile(second);
    }
  }
  if (animation) {
    table_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)] =
        std::make_unique<GrannyAnimation>(*animation);
  }
  localPose_.bones.resize(static_cast<std::size_t>(sizes_.largestBoneCount));
  time_ = 1920.0f;
  return animation != nullptr;
}

const GrannyAnimation* CGrannyAnimCache::GetAnimation(int kind, int slot) {
  if (kind < 0 || slot < 0) return nullptr;
  if (kind < kRows && slot < kColumns) {
    if (const auto& entry = table_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)])
      return entry.get();
  }
  if (kind >= kKinds || slot >= kSlots) return nullptr;
  // A kind whose job has no model name has no stand file (the path would name the folder only).
  if (slot == 0 && kindModelNames_[static_cast<std::size_t>(kind)].empty()) return nullptr;
  bool& failed = failed_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)];
  if (failed) return nullptr;
  const std::string path = SlotPath(kind, slot);
  if (!FileExists(path.c_str())) return nullptr;
  if (kind != 1 && !LoadFile(path.c_str(), kind, slot)) failed = true;
  return table_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)].get();
}

void CGrannyAnimCache::Release() {
  FreeRecord();
  for (auto& row : table_) {
    for (auto& entry : row) entry.reset();
  }
  failed_ = {};
  for (OwnedFile& f : animationFiles_) FreeOwned(f);
  animationFiles_.clear();
  localPose_.bones.clear();
  FreeOwned(lastFile_);
}

CGrannyAnimCache& GetGrannyAnimCache() {
  // The glTF runtime is made first so that it outlives the cache, which frees its files at exit.
  static plat::IModelRuntime& runtime = plat::GltfModelRuntime();
  static_cast<void>(runtime);
  static CGrannyAnimCache cache;
  return cache;
}
