#pragma once
// The clock port: a millisecond counter that wraps at 2^32, like the multimedia timer the game's
// timing code was written for. The real clock reads CLOCK_MONOTONIC; tests install a fake one.
#include <cstdint>

namespace plat {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual std::uint32_t NowMs() = 0;
};

// The clock in use. SetClock(nullptr) restores the real one; the caller keeps ownership.
IClock& Clock();
void SetClock(IClock* clock);

// Milliseconds from the clock in use.
std::uint32_t TimeGetTime();

// Whether the clock reading `now` has reached `time` (the difference read as signed, so a wrapped
// clock still compares right).
inline bool ClockReached(std::uint32_t now, std::uint32_t time) {
  return static_cast<std::int32_t>(now - time) >= 0;
}

}  // namespace plat
