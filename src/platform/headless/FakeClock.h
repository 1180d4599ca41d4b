#pragma once
// A millisecond clock that moves only when told to.
#include <cstdint>

#include "platform/api/Clock.h"

namespace plat {

class FakeClock : public IClock {
 public:
  explicit FakeClock(std::uint32_t start = 0) : now_(start) {}
  std::uint32_t NowMs() override { return now_; }
  void Set(std::uint32_t ms) { now_ = ms; }
  void Advance(std::uint32_t ms) { now_ += ms; }

 private:
  std::uint32_t now_;
};

// Installs a fake clock for the lifetime of a scope.
class ScopedFakeClock : public FakeClock {
 public:
  explicit ScopedFakeClock(std::uint32_t start = 0) : FakeClock(start) { SetClock(this); }
  ~ScopedFakeClock() override { SetClock(nullptr); }
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
};

}  // namespace plat
