#pragma once
// Work items for the asynchronous work manager, the handles that own them and the two queues between
// the owner thread and the workers. Items come from pools of an NRecycleObjectPoolMgr; a handle gives
// its item back to the pool it came from when released. Handles move, never copy.
#include <cstdint>
#include <list>
#include <string>
#include <utility>

#include "core/nlib/NRecycleObjectPoolMgr.h"
#include "core/nlib/NSemaphore.h"
#include "core/nlib/NSyncObject.h"

struct NAsyncWorkKey {
  std::int32_t first = 0;
  std::int32_t second = 0;
  bool operator==(const NAsyncWorkKey& o) const { return first == o.first && second == o.second; }
};

// The interface of every item offered to the manager. Two items with equal keys never run at the same
// time.
class NAsyncWork : public NRecycleObject {
 public:
  // Runs on a worker thread; true means the item is not finished and is to run again later.
  virtual bool Execute() = 0;
  // Runs on the thread that calls NAsyncWorkMgr::ProcessResponses.
  virtual void OnComplete() = 0;

  const NAsyncWorkKey& GetKey() const { return key_; }
  void SetKey(std::int32_t first, std::int32_t second) { key_ = NAsyncWorkKey{first, second}; }
  const std::string& GetTypeName() const { return typeName_; }
  void SetTypeName(const std::string& name) { typeName_ = name; }

 private:
  NAsyncWorkKey key_;
  std::string typeName_;
};

class NAsyncWorkPtr {
 public:
  NAsyncWorkPtr() = default;
  // An item from the named pool (empty when the manager is null, no pool has that name, or the pool's
  // objects are not work items).
  NAsyncWorkPtr(NRecycleObjectPoolMgr* pools, const std::string& typeName);
  virtual ~NAsyncWorkPtr();
  NAsyncWorkPtr(NAsyncWorkPtr&& other) noexcept;
  NAsyncWorkPtr& operator=(NAsyncWorkPtr&& other) noexcept;
  NAsyncWorkPtr(const NAsyncWorkPtr&) = delete;
  NAsyncWorkPtr& operator=(const NAsyncWorkPtr&) = delete;

  NAsyncWork* Get() const { return object_; }
  NAsyncWork* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // Gives the item back to its pool; the handle is empty afterwards.
  void Release();

 private:
  NRecycleObjectPoolMgr* pools_ = nullptr;
  NAsyncWork* object_ = nullptr;
};

class NAsyncWorkRequestQueue {
 public:
  static constexpr int kMaxExamined = 40;

  NAsyncWorkRequestQueue() = default;
  virtual ~NAsyncWorkRequestQueue() = default;

  void Push(NAsyncWorkPtr handle);
  // The first pending item (among the first 40) whose key is not running, its key now running; an
  // empty handle when there is none (a deferred wake-up is recorded when items were pending).
  NAsyncWorkPtr Pop();
  // The item of this key has finished running; hands back one deferred wake-up.
  void Done(const NAsyncWorkKey& key);

  NSemaphore& GetSemaphore() { return semaphore_; }
  bool IsOk() const { return ok_; }
  std::size_t PendingCount();
  std::size_t RunningCount();
  std::int32_t DeferredWakeUps();

 private:
  std::list<NAsyncWorkPtr> pending_;
  std::list<NAsyncWorkKey> running_;
  std::int32_t deferred_ = 0;
  NSemaphore semaphore_;
  NCriticalSection lock_;
  bool ok_ = true;
};

class NAsyncWorkResponseQueue {
 public:
  NAsyncWorkResponseQueue() = default;
  virtual ~NAsyncWorkResponseQueue() = default;

  void Push(NAsyncWorkPtr handle);
  // (true, the front handle) or (false, an empty handle).
  std::pair<bool, NAsyncWorkPtr> Pop();
  bool IsOk() const { return ok_; }
  std::size_t Count();

 private:
  std::list<NAsyncWorkPtr> finished_;
  NCriticalSection lock_;
  bool ok_ = true;
};
