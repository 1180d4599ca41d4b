#pragma once
// The library's critical section and the scoped lock every guarded block takes: one NSyncObject on the
// stack for the span of the block.
#include <mutex>

using NCriticalSection = std::mutex;

class NSyncObject {
 public:
  explicit NSyncObject(NCriticalSection& section) : section_(section) { section_.lock(); }
  virtual ~NSyncObject() { section_.unlock(); }
  NSyncObject(const NSyncObject&) = delete;
  NSyncObject& operator=(const NSyncObject&) = delete;

 private:
  NCriticalSection& section_;
};
