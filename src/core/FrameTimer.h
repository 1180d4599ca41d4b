#pragma once
// The frame timer: how many whole logic periods passed since the previous frame. The period is 1000
// divided by the ticks per second in whole milliseconds (16 ms for 60), and the remainder of a frame
// carries over to the next one.
#include <cstdint>

struct FrameTimerState {
  std::uint32_t baseTime = 0;
  std::uint32_t period = 16;
  std::int32_t pacing = 1;  // 0: every frame counts exactly one tick
};
extern FrameTimerState g_frameTimer;

void InitFrameTimer(int ticksPerSecond);
// The whole periods since the previous call (0 while the clock reads before the base, which then moves
// to now).
int GetElapsedFrameTicks();
// The most logic ticks one frame of the game runs: a second's worth. After a longer stall (a slow disk,
// a debugger, a machine under load) the frame runs this many and leaves the rest of the time behind, so
// that the catch-up does not freeze the client further.
int MaxFrameCatchUpTicks();
void ResetFrameTimer();
bool ShouldRenderFrame();
