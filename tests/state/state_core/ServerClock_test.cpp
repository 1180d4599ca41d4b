#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/api/Clock.h"
#include "platform/headless/FakeClock.h"
#include "state/ClientState.h"

namespace {

struct ClockFixture {
  plat::ScopedFakeClock clock{100000};
  std::unique_ptr<CClientState> state = std::make_unique<CClientState>();
  // The estimate without its lead: now - base.
  std::uint32_t Local() { return clock.NowMs() - state->m_serverTickBase; }
};

}  // namespace

// Stamps from the server correct the estimate: at once when the client is behind, by a fixed step
// after four late stamps in a row, not at all within the band.
TEST(ServerClock, CorrectionByStamp) {
  const struct {
    const char* what;
    std::vector<std::uint32_t> ticks;  // stamps received with the local estimate at 1000
    std::uint32_t local;               // the local estimate after them
    std::int32_t late;
  } rows[] = {
      {"behind: jump to the stamp", {1500}, 1500, 0},
      {"ahead by 100: within the band", {900}, 1000, 0},
      {"exactly 144 ahead: within the band", {856}, 1000, 0},
      {"145 ahead: late", {855}, 1000, 1},
      {"three late stamps only count", {800, 800, 800}, 1000, 3},
      {"the fourth moves the base 144 later", {800, 800, 800, 800}, 856, 0},
      {"an in-band stamp restarts the count", {800, 800, 900, 800, 800, 800}, 1000, 3},
      {"the count restarts after a move", {800, 800, 800, 800, 600}, 856, 1},
  };
  for (const auto& row : rows) {
    ClockFixture f;
    f.state->m_serverTickBase = f.clock.NowMs() - 1000;
    f.state->m_lateTickCount = 0;
    for (std::uint32_t t : row.ticks) f.state->CorrectServerTick(t);
    EXPECT_EQ(f.Local(), row.local) << row.what;
    EXPECT_EQ(f.state->m_lateTickCount, row.late) << row.what;
  }
}

TEST(ServerClock, EstimateRunsBehindTheLastSynchronisedCounter) {
  ClockFixture f;
  f.state->m_serverTickBase = f.clock.NowMs() - 1000;
  f.state->CorrectServerTick(1500);
  EXPECT_EQ(f.state->GetTicksSinceStamp(), 1428u);
  f.clock.Advance(30);
  EXPECT_EQ(f.state->GetTicksSinceStamp(), 1458u);

  f.state->m_lateTickCount = 3;
  f.state->SetServerTick(50);
  EXPECT_EQ(f.state->m_lateTickCount, 0);
  EXPECT_EQ(f.Local(), 50u);
  // Unsigned arithmetic wraps: a tick beyond the local timer still gives a base.
  f.state->SetServerTick(0xFFFFFF00u);
  EXPECT_EQ(f.state->GetTicksSinceStamp(), 0xFFFFFF00u - 72u);
}

// The average of the last three round trips, in unsigned integer division.
TEST(ServerClock, PingAverageOfTheLastThreeSamples) {
  const struct {
    std::vector<std::uint32_t> samples;
    std::vector<std::uint32_t> kept;
    std::uint32_t average;
  } rows[] = {
      {{10, 20, 30, 40, 50}, {30, 40, 50}, 40},
      {{10, 11}, {10, 11}, 10},
      {{7}, {7}, 7},
  };
  for (const auto& row : rows) {
    auto state = std::make_unique<CClientState>();
    for (std::uint32_t s : row.samples) state->AddPingSample(s);
    EXPECT_EQ(std::vector<std::uint32_t>(state->m_pingSamples.begin(), state->m_pingSamples.end()), row.kept);
    EXPECT_EQ(state->m_pingAverage, row.average);
  }
}

// Near the wrap of the server's counter the stamps correct the estimate as anywhere else: the
// differences between estimate and stamp are read as signed.
TEST(ServerClock, CorrectionAcrossTheCounterWrap) {
  const struct {
    const char* what;
    std::uint32_t local;  // the local estimate before the stamps
    std::vector<std::uint32_t> ticks;
    std::uint32_t after;  // the local estimate after them
    std::int32_t late;
  } rows[] = {
      {"behind a stamp past the wrap: jump to it", 0xFFFFFFF0u, {0x10}, 0x10, 0},
      {"behind before the wrap", 0xFFFFFF00u, {0xFFFFFF80u}, 0xFFFFFF80u, 0},
      {"ahead past the wrap, within the band", 0x10, {0xFFFFFFF0u}, 0x10, 0},
      {"ahead of a stamp whose band wraps: within it", 0xFFFFFFF5u, {0xFFFFFFF0u}, 0xFFFFFFF5u, 0},
      {"ahead by 144 across the wrap: within the band", 0x50, {0x50u - 144u}, 0x50, 0},
      {"ahead by 145 across the wrap: late", 0x50, {0x50u - 145u}, 0x50, 1},
      {"four late stamps across the wrap move the base",
       0x50,
       {0xFFFFFF00u, 0xFFFFFF00u, 0xFFFFFF00u, 0xFFFFFF00u},
       0x50u - 144u,
       0},
  };
  for (const auto& row : rows) {
    ClockFixture f;
    f.clock.Set(0xFFFFFF40u);  // the local clock near its own wrap too
    f.state->m_serverTickBase = f.clock.NowMs() - row.local;
    f.state->m_lateTickCount = 0;
    for (std::uint32_t t : row.ticks) f.state->CorrectServerTick(t);
    EXPECT_EQ(f.Local(), row.after) << row.what;
    EXPECT_EQ(f.state->m_lateTickCount, row.late) << row.what;
  }
}
