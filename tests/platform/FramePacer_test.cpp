// The pacing of presented frames to the display's rate: a swap that returns at once is followed by a
// sleep to the next display period; a swap that waited for the display, the first frame and a late
// frame sleep not at all.
#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using plat::FramePacer;
using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

TEST(FramePacer, SleepsToTheDisplaysRateOnlyWhenTheSwapDidNotWait) {
  FramePacer pacer;
  pacer.SetRate(50);  // 20 ms a frame
  ASSERT_EQ(pacer.Period(), milliseconds(20));
  const Clock::time_point t0 = Clock::time_point() + milliseconds(1000);
  struct Step {
    int swapStart, swapEnd;  // ms after t0
    int sleep;               // ms the pacer answers
  };
  const Step steps[] = {
      {0, 1, 0},       // the first frame: next one due at 21
      {3, 4, 17},      // an instant swap 4 ms in: sleep until 21, the next due at 41
      {23, 24, 17},    // on time again: sleep until 41
      {60, 62, 0},     // late (due at 61, ended at 62): no sleep, the next due at 82
      {70, 71, 11},    // early: sleep until 82
      {82, 100, 0},    // the swap waited for the display (18 ms): no sleep of its own
      {101, 102, 18},  // due at 120
  };
  for (const Step& s : steps) {
    const Clock::duration wait =
        pacer.AfterSwap(t0 + milliseconds(s.swapStart), t0 + milliseconds(s.swapEnd));
    EXPECT_EQ(std::chrono::duration_cast<milliseconds>(wait).count(), s.sleep) << s.swapStart;
  }
}

TEST(FramePacer, UnknownOrOddRatesCountAsSixtyHertz) {
  FramePacer pacer;
  for (int hz : {0, -5, 7, 5000}) {
    pacer.SetRate(hz);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(pacer.Period()).count(), 16666) << hz;
  }
  pacer.SetRate(144);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(pacer.Period()).count(), 6944);
}

}  // namespace
