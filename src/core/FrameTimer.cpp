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
  std::uint32_t elapsed = plat::TimeGetTime() - g_frameTimer.baseTime;  // wraps correctly
  std::uint32_t n = elapsed / g_frameTimer.period;
  g_frameTimer.baseTime += n * g_frameTimer.period;
  return g_frameTimer.pacing ? static_cast<int>(n) : 1;
}

void ResetFrameTimer() {
  g_frameTimer.baseTime = plat::TimeGetTime();
}

bool ShouldRenderFrame() {
  return true;
}
