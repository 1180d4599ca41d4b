#pragma once
// A wall clock that moves only when told to.
#include <cstdint>

#include "platform/api/LocalTime.h"

namespace plat {

class FakeWallClock : public IWallClock {
 public:
  explicit FakeWallClock(std::int64_t unixMs = 0) : now_(unixMs) {}
  std::int64_t NowUnixMs() override { return now_; }
  void SetMs(std::int64_t unixMs) { now_ = unixMs; }
  void SetSeconds(std::int64_t unixSeconds) { now_ = unixSeconds * 1000; }
  void AdvanceSeconds(std::int64_t seconds) { now_ += seconds * 1000; }
  void AdvanceMs(std::int64_t ms) { now_ += ms; }

 private:
  std::int64_t now_;
};

// Installs a fake wall clock for the lifetime of a scope.
class ScopedFakeWallClock : public FakeWallClock {
 public:
  explicit ScopedFakeWallClock(std::int64_t unixMs = 0) : FakeWallClock(unixMs) { SetWallClock(this); }
  ~ScopedFakeWallClock() override { SetWallClock(nullptr); }
  ScopedFakeWallClock(const ScopedFakeWallClock&) = delete;
  ScopedFakeWallClock& operator=(const ScopedFakeWallClock&) = delete;
};

}  // namespace plat
