#pragma once
// A directory of object pools by type name (compared exactly, case-sensitive). A pool hands out
// objects of its type and takes them back for reuse instead of freeing them. The manager does not own
// its pools and takes no lock of its own.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// The base of every pooled object.
class NRecycleObject {
 public:
  virtual ~NRecycleObject() = default;
};

class NRecycleObjectPool {
 public:
  virtual NRecycleObject* Alloc() = 0;
  virtual void Free(NRecycleObject* object) = 0;
  virtual ~NRecycleObjectPool() = default;
};

class NRecycleObjectPoolMgr {
 public:
  NRecycleObjectPoolMgr() = default;
  virtual ~NRecycleObjectPoolMgr() = default;
  NRecycleObjectPoolMgr(const NRecycleObjectPoolMgr&) = delete;
  NRecycleObjectPoolMgr& operator=(const NRecycleObjectPoolMgr&) = delete;

  // False (keeping the first pool) when the name is taken already.
  bool RegisterPool(const std::string& typeName, NRecycleObjectPool* pool);
  void UnregisterPool(const std::string& typeName);
  // The named pool's object, or null when no pool has that name.
  NRecycleObject* Alloc(const std::string& typeName);
  // Gives the object back to the named pool; nothing when no pool has that name.
  void Free(const std::string& typeName, NRecycleObject* object);
  bool IsOk() const { return ok_; }

 private:
  bool ok_ = true;
  std::unordered_map<std::string, NRecycleObjectPool*> pools_;
};

// A pool of one default-constructible type: objects given back wait on a free list and are handed out
// again (most recently freed first). It owns every object it made and ignores objects it did not make
// or that are already back. Safe to use from several threads.
template <class T>
class TRecycleObjectPool : public NRecycleObjectPool {
 public:
  NRecycleObject* Alloc() override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!free_.empty()) {
      T* t = free_.back();
      free_.pop_back();
      return t;
    }
    all_.push_back(std::make_unique<T>());
    return all_.back().get();
  }
  void Free(NRecycleObject* object) override {
    if (!object) return;
    std::lock_guard<std::mutex> lock(mutex_);
    for (T* idle : free_)
      if (idle == object) return;  // given back twice: it must not be handed out twice
    for (const auto& owned : all_) {
      if (owned.get() == object) {
        free_.push_back(owned.get());
        return;
      }
    }
  }
  std::size_t Created() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return all_.size();
  }
  std::size_t Idle() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return free_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<T>> all_;
  std::vector<T*> free_;
};
