#pragma once
// The clock port: a millisecond counter that wraps at 2^32, like the multimedia timer the game's
// timing code was written for. The real clock reads CLOCK_MONOTONIC; tests install a FakeClock.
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

// A clock that moves only when told to.
class FakeClock : public IClock {
 public:
  explicit FakeClock(std::uint32_t start = 0) : now_(start) {}
  std::uint32_t NowMs() override { return now_; }
  void Set(std::uint32_t ms) { now_ = ms; }
  void Advance(std::uint32_t ms) { now_ += ms; }

 private:
  std::uint32_t now_;
};

// Installs a fake clock for the lifetime of a scope (tests).
class ScopedFakeClock : public FakeClock {
 public:
  explicit ScopedFakeClock(std::uint32_t start = 0) : FakeClock(start) { SetClock(this); }
  ~ScopedFakeClock() override { SetClock(nullptr); }
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
};

}  // namespace plat
