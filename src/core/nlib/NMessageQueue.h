#pragma once
// A locked first-in-first-out queue of small messages (an id and two values) with a counting semaphore
// that its owner waits on: one count per message posted.
#include <cstdint>
#include <deque>

#include "core/nlib/NSemaphore.h"
#include "core/nlib/NSyncObject.h"

struct NMessage {
  std::int32_t id = 0;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct NMessageResult {
  std::int32_t value2 = 0;
  std::int32_t value1 = 0;
  std::int32_t id = 0;
  bool valid = false;
};

class NMessageQueue {
 public:
  NMessageQueue() = default;
  virtual ~NMessageQueue() = default;
  NMessageQueue(const NMessageQueue&) = delete;
  NMessageQueue& operator=(const NMessageQueue&) = delete;

  void Post(std::int32_t id, std::int32_t value1, std::int32_t value2);
  // The front message, removed; all zeros and valid false when the queue is empty.
  NMessageResult Get();
  NSemaphore& GetSemaphore() { return semaphore_; }
  bool IsOk() const { return ok_; }
  std::size_t Size();

 private:
  NCriticalSection lock_;
  std::deque<NMessage> messages_;
  NSemaphore semaphore_;
  bool ok_ = true;
};
