#include "res/ContentSerial.h"

#include <atomic>

namespace {
// Images are also made on loading threads.
std::atomic<std::uint64_t> g_nextContentSerial{1};
}  // namespace

std::uint64_t ContentSerial::Next() {
  return g_nextContentSerial.fetch_add(1, std::memory_order_relaxed);
}
