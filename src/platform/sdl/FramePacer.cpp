#include "platform/sdl/FramePacer.h"

namespace plat {

void FramePacer::SetRate(int hz) {
  if (hz < 24 || hz > 1000) hz = 60;
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(1000000 / hz));
}

FramePacer::Clock::duration FramePacer::AfterSwap(Clock::time_point swapStart, Clock::time_point now) {
  const bool swapWaited = now - swapStart >= period_ / 4;
  if (!started_ || swapWaited || now >= next_) {
    started_ = true;
    next_ = now + period_;
    return Clock::duration::zero();
  }
  const Clock::duration wait = next_ - now;
  next_ += period_;
  return wait;
}

}  // namespace plat
