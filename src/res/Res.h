#pragma once
// The base of every resource: an object of one file format, loaded once by name through the
// resource cache and shared by all users. Subclasses implement Clone (a new, empty object of the
// same class) and Load (parse the file of a path, read through CFile).
#include <atomic>
#include <cstdint>

#include "res/LowerNameKey.h"

class CRes {
 public:
  CRes() = default;
  virtual ~CRes() = default;
  CRes(const CRes&) = delete;
  CRes& operator=(const CRes&) = delete;

  virtual bool DefaultFalse(int, int, int) { return false; }
  virtual CRes* Clone() = 0;
  virtual bool Load(const char* path) = 0;
  // Frees what was loaded.
  virtual void Reset() {}
  // A diagnostic hook for a file that did not load.
  virtual void OnLoadError(const char* path);

  // Locked resources survive the bulk unloading operations. The count and the use time are atomic:
  // the model loader thread locks and unlocks models while the main thread unloads.
  int Lock() { return ++lockCount_; }
  int Unlock();
  void Touch();
  // The full path (default folder and name), lower-cased.
  const char* GetName() const { return name_.Text(); }
  const LowerNameKey& GetKey() const { return name_; }
  int GetLockCount() const { return lockCount_; }
  std::uint32_t GetLastUseTime() const { return lastUse_; }
  int GetTypeIndex() const { return typeIndex_; }

  // Set by the cache when the resource is stored.
  void SetName(const char* path, int typeIndex, std::uint32_t now);
  void SetLastUseTime(std::uint32_t now) { lastUse_ = now; }

 private:
  std::atomic<int> lockCount_{0};
  std::atomic<std::uint32_t> lastUse_{0};
  int typeIndex_ = -1;
  LowerNameKey name_;
};
