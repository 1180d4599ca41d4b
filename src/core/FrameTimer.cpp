#include "core/FrameTimer.h"

#include "platform/api/Clock.h"

FrameTimerState g_frameTimer;

void InitFrameTimer(int ticksPerSecond) {
  g_frameTimer.baseTime = plat::TimeGetTime();
  // A tick rate of 0 or below 0 (or above 1000) would give no usable period: keep one millisecond.
  std::uint32_t period = ticksPerSecond > 0 ? 1000u / static_cast<std::uint32_t>(ticksPerSecond) : 0u;
  g_frameTimer.period = period ? period : 1u;
}

int GetElapsedFrameTicks() {
  const std::uint32_t now = plat::TimeGetTime();
  std::uint32_t elapsed = now - g_frameTimer.baseTime;  // wraps correctly
  if (static_cast<std::int32_t>(elapsed) < 0) {
    // The clock reads before the base (it went back, or jumped further than the signed range tells
    // apart): no period passed, and the count starts again from now rather than waiting for the base.
    g_frameTimer.baseTime = now;
    elapsed = 0;
  }
  std::uint32_t n = elapsed / g_frameTimer.period;
  g_frameTimer.baseTime += n * g_frameTimer.period;
  return g_frameTimer.pacing ? static_cast<int>(n) : 1;
}

int MaxFrameCatchUpTicks() {
  const std::uint32_t period = g_frameTimer.period ? g_frameTimer.period : 1u;
  const std::uint32_t second = 1000u / period;
  return second ? static_cast<int>(second) : 1;
}

void ResetFrameTimer() {
  g_frameTimer.baseTime = plat::TimeGetTime();
}

bool ShouldRenderFrame() {
  return true;
}
