#pragma once
// A 2048-byte text buffer per calling thread, and the formatters that build short texts in them. A
// returned text stays valid until the same thread's next call of the same formatter. Formats are the
// caller's own literals; a text from data is passed as a "%s" value, never as the format.
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "core/nlib/NSyncObject.h"

constexpr std::size_t kThreadBufferSize = 2048;

class ThreadSafeBuffer {
 public:
  ThreadSafeBuffer() = default;
  virtual ~ThreadSafeBuffer() = default;
  ThreadSafeBuffer(const ThreadSafeBuffer&) = delete;
  ThreadSafeBuffer& operator=(const ThreadSafeBuffer&) = delete;

  // The calling thread's buffer, created zero-filled at its first request; it keeps its address until
  // this object is destroyed.
  char* GetBuffer();
  std::size_t BufferCount();

 private:
  NCriticalSection lock_;
  std::map<std::int32_t, std::unique_ptr<std::array<char, kThreadBufferSize>>> buffers_;
};

// A key unique to the calling thread for the life of the process.
std::int32_t CurrentThreadKey();

// printf-style into the calling thread's buffer, cut to 2047 characters.
char* FormatToThreadBuffer(const char* format, ...) __attribute__((format(printf, 1, 2)));

class NIPAddr;
// The dotted text of the address, in the buffer of its own formatter.
char* FormatAddressToThreadBuffer(const NIPAddr& address);

struct NNumberedRecord {
  std::int32_t number = 0;
  const char* first = "";
  const char* second = "";
};
// "<second>\n<first>(<number>)", in the buffer of its own formatter.
char* FormatRecordToThreadBuffer(const NNumberedRecord& record);
