#include "core/nlib/ThreadSafeBuffer.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

#include "core/nlib/NIPAddr.h"

std::int32_t CurrentThreadKey() {
  static std::atomic<std::int32_t> last{0};
  thread_local std::int32_t key = ++last;
  return key;
}

char* ThreadSafeBuffer::GetBuffer() {
  NSyncObject sync(lock_);
  auto& slot = buffers_[CurrentThreadKey()];
  if (!slot) slot = std::make_unique<std::array<char, kThreadBufferSize>>();  // zero-filled
  return slot->data();
}

std::size_t ThreadSafeBuffer::BufferCount() {
  NSyncObject sync(lock_);
  return buffers_.size();
}

char* FormatToThreadBuffer(const char* format, ...) {
  static ThreadSafeBuffer buffers;
  char* buf = buffers.GetBuffer();
  va_list args;
  va_start(args, format);
  std::vsnprintf(buf, kThreadBufferSize, format, args);
  va_end(args);
  return buf;
}

char* FormatAddressToThreadBuffer(const NIPAddr& address) {
  static ThreadSafeBuffer buffers;
  char* buf = buffers.GetBuffer();
  std::snprintf(buf, kThreadBufferSize, "%s", NIPAddr::ToText(address.GetAddress()));
  return buf;
}

char* FormatRecordToThreadBuffer(const NNumberedRecord& record) {
  static ThreadSafeBuffer buffers;
  char* buf = buffers.GetBuffer();
  std::snprintf(buf, kThreadBufferSize, "%s\n%s(%d)", record.second ? record.second : "",
                record.first ? record.first : "", record.number);
  return buf;
}
