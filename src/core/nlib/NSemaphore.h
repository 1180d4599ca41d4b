#pragma once
// A counting semaphore that a thread can wait on together with another one (the work threads wait for
// either their message queue or the request queue).
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class NSemaphore {
 public:
  static constexpr std::int64_t kMaxCount = 0x7FFFFFFF;

  NSemaphore() = default;
  NSemaphore(const NSemaphore&) = delete;
  NSemaphore& operator=(const NSemaphore&) = delete;

  // Adds n to the count (up to kMaxCount) and wakes the waiters.
  void Release(std::int64_t n = 1);
  // Takes one from the count when it is above 0.
  bool TryAcquire();
  // Waits without time-out until one can be taken, and takes it.
  void Acquire();
  std::int64_t Count() const;

  // Waits without time-out until either semaphore can be taken, and takes one from it; `first` is
  // served first when both can. Answers 0 for `first`, 1 for `second`.
  static int AcquireEither(NSemaphore& first, NSemaphore& second);

 private:
  struct Waiter {
    std::mutex mutex;
    std::condition_variable cv;
    bool signalled = false;
  };
  void AddWaiter(Waiter* w);
  void RemoveWaiter(Waiter* w);

  mutable std::mutex mutex_;
  std::int64_t count_ = 0;
  std::vector<Waiter*> waiters_;
};
