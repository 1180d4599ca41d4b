#include "platform/api/Clock.h"

#include <time.h>

#include <atomic>

namespace plat {
namespace {

class MonotonicClock : public IClock {
 public:
  std::uint32_t NowMs() override {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::uint64_t ms =
        static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
  }
};

MonotonicClock g_monotonic;
IClock* g_clock = &g_monotonic;
// The forward moves of AdvanceTime (wraps with the clock); read by any thread that reads the time.
std::atomic<std::uint32_t> g_timeMoved{0};

}  // namespace

IClock& Clock() {
  return *g_clock;
}
void SetClock(IClock* clock) {
  g_clock = clock ? clock : &g_monotonic;
  g_timeMoved.store(0, std::memory_order_relaxed);
}
std::uint32_t TimeGetTime() {
  return g_clock->NowMs() + g_timeMoved.load(std::memory_order_relaxed);
}
void AdvanceTime(std::uint32_t ms) {
  g_timeMoved.fetch_add(ms, std::memory_order_relaxed);
}

}  // namespace plat
