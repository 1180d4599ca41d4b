#include "core/nlib/NAsyncWork.h"

#include <algorithm>

NAsyncWorkPtr::NAsyncWorkPtr(NRecycleObjectPoolMgr* pools, const std::string& typeName) : pools_(pools) {
  if (!pools_) return;
  NRecycleObject* raw = pools_->Alloc(typeName);
  object_ = dynamic_cast<NAsyncWork*>(raw);
  if (!object_) {
    if (raw) pools_->Free(typeName, raw);
    return;
  }
  object_->SetTypeName(typeName);
}

NAsyncWorkPtr::~NAsyncWorkPtr() {
  Release();
}

NAsyncWorkPtr::NAsyncWorkPtr(NAsyncWorkPtr&& other) noexcept
    : pools_(std::exchange(other.pools_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}

NAsyncWorkPtr& NAsyncWorkPtr::operator=(NAsyncWorkPtr&& other) noexcept {
  if (this != &other) {
    Release();
    pools_ = std::exchange(other.pools_, nullptr);
    object_ = std::exchange(other.object_, nullptr);
  }
  return *this;
}

void NAsyncWorkPtr::Release() {
  if (object_ && pools_) pools_->Free(object_->GetTypeName(), object_);
  object_ = nullptr;
}

void NAsyncWorkRequestQueue::Push(NAsyncWorkPtr handle) {
  if (!handle) return;  // nothing to run
  NSyncObject sync(lock_);
  pending_.push_back(std::move(handle));
  semaphore_.Release(1);
}

NAsyncWorkPtr NAsyncWorkRequestQueue::Pop() {
  NSyncObject sync(lock_);
  if (pending_.empty()) return NAsyncWorkPtr();
  int examined = 0;
  for (auto it = pending_.begin();; ++it) {
    ++examined;
    if (it == pending_.end() || examined > kMaxExamined) {
      ++deferred_;
      return NAsyncWorkPtr();
    }
    const NAsyncWorkKey key = (*it)->GetKey();
    if (std::find(running_.begin(), running_.end(), key) != running_.end()) continue;
    running_.push_back(key);
    NAsyncWorkPtr taken = std::move(*it);
    pending_.erase(it);
    return taken;
  }
}

void NAsyncWorkRequestQueue::Done(const NAsyncWorkKey& key) {
  NSyncObject sync(lock_);
  auto it = std::find(running_.begin(), running_.end(), key);
  if (it != running_.end()) running_.erase(it);
  if (deferred_ > 0) {
    --deferred_;
    semaphore_.Release(1);
  }
}

std::size_t NAsyncWorkRequestQueue::PendingCount() {
  NSyncObject sync(lock_);
  return pending_.size();
}

std::size_t NAsyncWorkRequestQueue::RunningCount() {
  NSyncObject sync(lock_);
  return running_.size();
}

std::int32_t NAsyncWorkRequestQueue::DeferredWakeUps() {
  NSyncObject sync(lock_);
  return deferred_;
}

void NAsyncWorkResponseQueue::Push(NAsyncWorkPtr handle) {
  if (!handle) return;
  NSyncObject sync(lock_);
  finished_.push_back(std::move(handle));
}

std::pair<bool, NAsyncWorkPtr> NAsyncWorkResponseQueue::Pop() {
  NSyncObject sync(lock_);
  if (finished_.empty()) return {false, NAsyncWorkPtr()};
  NAsyncWorkPtr h = std::move(finished_.front());
  finished_.pop_front();
  return {true, std::move(h)};
}

std::size_t NAsyncWorkResponseQueue::Count() {
  NSyncObject sync(lock_);
  return finished_.size();
}
