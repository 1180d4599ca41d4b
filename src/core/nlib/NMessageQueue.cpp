#include "core/nlib/NMessageQueue.h"

void NMessageQueue::Post(std::int32_t id, std::int32_t value1, std::int32_t value2) {
  NSyncObject sync(lock_);
  messages_.push_back(NMessage{id, value1, value2});
  semaphore_.Release(1);
}

NMessageResult NMessageQueue::Get() {
  NSyncObject sync(lock_);
  NMessageResult r;
  if (messages_.empty()) return r;
  const NMessage& m = messages_.front();
  r.value2 = m.value2;
  r.value1 = m.value1;
  r.id = m.id;
  r.valid = true;
  messages_.pop_front();
  return r;
}

std::size_t NMessageQueue::Size() {
  NSyncObject sync(lock_);
  return messages_.size();
}
