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

// Milliseconds from the clock in use, plus every forward move AdvanceTime made since it was installed.
std::uint32_t TimeGetTime();
// Moves the time TimeGetTime() reads forward by `ms` for good (it never goes back): a replay's seek
// brings the game's time as far as playing up to the target would have. Installing a clock with
// SetClock starts again from that clock's own reading.
void AdvanceTime(std::uint32_t ms);

// Whether the clock reading `now` has reached `time` (the difference read as signed, so a wrapped
// clock still compares right).
inline bool ClockReached(std::uint32_t now, std::uint32_t time) {
  return static_cast<std::int32_t>(now - time) >= 0;
}

// The clock reading `ms` after `now`. A delay from a packet, a file or a script may be any value: it is
// held within 0 to 2^31 - 1 ms (about 24.8 days), the longest distance ClockReached tells apart from a
// time already past, so that a long delay is a long wait rather than none.
inline std::uint32_t ClockAfter(std::uint32_t now, std::int64_t ms) {
  constexpr std::int64_t kLongest = 0x7FFFFFFF;
  return now + static_cast<std::uint32_t>(ms < 0 ? 0 : ms > kLongest ? kLongest : ms);
}

}  // namespace plat
