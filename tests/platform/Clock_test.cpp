// The clock port's arithmetic: readings compared as signed differences and delays added within the
// range those differences tell apart, at the counter's start and around its wrap after 2^32 ms.
#include "platform/api/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(ClockArithmetic, ReachedReadsTheDifferenceAsSigned) {
  const struct {
    std::uint32_t now, time;
    bool reached;
  } rows[] = {
      {1000, 1000, true},
      {1000, 1001, false},
      {0xFFFFFF00u, 0xFFFFFF00u, true},
      {0xFFFFFF00u, 0x00000010u, false},  // a time past the wrap is ahead of a clock before it
      {0x00000010u, 0xFFFFFF00u, true},   // and behind one that wrapped already
      {0x7FFFFFFFu, 0x00000000u, true},
      {0x80000000u, 0x00000001u, true},
  };
  for (const auto& r : rows)
    EXPECT_EQ(plat::ClockReached(r.now, r.time), r.reached) << std::hex << r.now << " " << r.time;
}

TEST(ClockArithmetic, AfterHoldsTheDelayWithinWhatReachedTells) {
  const struct {
    std::uint32_t now;
    std::int64_t ms;
    std::uint32_t after;
  } rows[] = {
      {1000, 500, 1500},
      {0xFFFFFF00u, 0x100, 0x00000000u},  // wraps with the clock
      {0xFFFFFF00u, 1000, 0x000002E8u},
      {0xFFFFFF00u, 0xFFFFFFFFll, 0x7FFFFEFFu},  // held at 2^31 - 1
      {1000, -5, 1000},                          // nothing below 0
      {1000, INT64_MAX, 1000u + 0x7FFFFFFFu},
  };
  for (const auto& r : rows) {
    const std::uint32_t after = plat::ClockAfter(r.now, r.ms);
    EXPECT_EQ(after, r.after) << std::hex << r.now << " + " << r.ms;
    // However long the delay, the time is not reached before it (unless it is none) and is reached at it.
    EXPECT_EQ(plat::ClockReached(r.now, after), r.ms <= 0) << std::hex << r.now << " + " << r.ms;
    EXPECT_TRUE(plat::ClockReached(after, after));
  }
}
