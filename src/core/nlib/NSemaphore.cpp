#include "core/nlib/NSemaphore.h"

#include <algorithm>

void NSemaphore::Release(std::int64_t n) {
  std::lock_guard<std::mutex> lock(mutex_);
  count_ = std::min(kMaxCount, count_ + n);
  for (Waiter* w : waiters_) {
    std::lock_guard<std::mutex> wl(w->mutex);
    w->signalled = true;
    w->cv.notify_one();
  }
}

bool NSemaphore::TryAcquire() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (count_ <= 0) return false;
  --count_;
  return true;
}

std::int64_t NSemaphore::Count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return count_;
}

void NSemaphore::AddWaiter(Waiter* w) {
  std::lock_guard<std::mutex> lock(mutex_);
  waiters_.push_back(w);
}

void NSemaphore::RemoveWaiter(Waiter* w) {
  std::lock_guard<std::mutex> lock(mutex_);
  waiters_.erase(std::remove(waiters_.begin(), waiters_.end(), w), waiters_.end());
}

void NSemaphore::Acquire() {
  if (TryAcquire()) return;
  Waiter w;
  AddWaiter(&w);
  for (;;) {
    if (TryAcquire()) break;
    std::unique_lock<std::mutex> wl(w.mutex);
    w.cv.wait(wl, [&] { return w.signalled; });
    w.signalled = false;
  }
  RemoveWaiter(&w);
}

int NSemaphore::AcquireEither(NSemaphore& first, NSemaphore& second) {
  if (first.TryAcquire()) return 0;
  if (second.TryAcquire()) return 1;
  Waiter w;
  first.AddWaiter(&w);
  second.AddWaiter(&w);
  int which;
  for (;;) {
    // Checked after registering, so a release between the check and the wait is not lost.
    if (first.TryAcquire()) {
      which = 0;
      break;
    }
    if (second.TryAcquire()) {
      which = 1;
      break;
    }
    std::unique_lock<std::mutex> wl(w.mutex);
    w.cv.wait(wl, [&] { return w.signalled; });
    w.signalled = false;
  }
  first.RemoveWaiter(&w);
  second.RemoveWaiter(&w);
  return which;
}
