#pragma once
// Keeps presented frames at the display's rate. Where the driver's swap interval works, a swap waits
// for the display and nothing more is needed; where it does not (software drivers, virtual displays), a
// swap returns at once and the frame would be followed by the next straight away: the pacer answers
// how long to sleep so that frames follow one display period apart. The game's logic runs on its own
// clock (the frame timer's ticks) and is not slowed by it.
#include <chrono>

namespace plat {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The display's refresh rate in Hz; 0 (unknown) or a rate outside 24 to 1000 Hz counts as 60.
  void SetRate(int hz);
  Clock::duration Period() const { return period_; }
  // After a swap that started at swapStart and ended at now: the time to sleep before the next frame.
  // Zero when the swap waited for the display (it took a quarter of a period or more), for the first
  // frame, and for a frame that is late already.
  Clock::duration AfterSwap(Clock::time_point swapStart, Clock::time_point now);

 private:
  Clock::duration period_ = std::chrono::microseconds(16667);
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace plat
