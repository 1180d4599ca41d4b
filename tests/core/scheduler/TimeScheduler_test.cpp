#include "core/TimeScheduler.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/api/LocalTime.h"
#include "support/platform/FakeWallClock.h"

namespace {

constexpr std::int64_t kT0 = 1700000000;  // seconds

class SchedulerTest : public testing::Test {
 protected:
  SchedulerTest() : clock_(kT0 * 1000) {
    SchedulerIdAllocator().Reset();
    EXPECT_TRUE(CTimeScheduler::CreateInstance());
  }
  ~SchedulerTest() override { CTimeScheduler::DestroyInstance(); }
  CTimeScheduler& S() { return *CTimeScheduler::GetInstance(); }
  void At(std::int64_t secondsAfterT0) { clock_.SetSeconds(kT0 + secondsAfterT0); }
  plat::ScopedFakeWallClock clock_;
};

// Counts its runs; deletion is seen through a flag the test owns.
class CountingSchedule : public CSchedule {
 public:
  CountingSchedule(std::int32_t interval, std::int32_t mode, int* runs, bool* deleted)
      : CSchedule(0, interval, mode, SchedulerIdAllocator().Next(), 7), runs_(runs), deleted_(deleted) {}
  ~CountingSchedule() override { *deleted_ = true; }
  void Process(std::int32_t now) override {
    ++*runs_;
    CSchedule::Process(now);
  }

 private:
  int* runs_;
  bool* deleted_;
};

TEST_F(SchedulerTest, SingleInstanceAndEmptyTick) {
  CTimeScheduler* first = CTimeScheduler::GetInstance();
  EXPECT_FALSE(CTimeScheduler::CreateInstance());
  EXPECT_EQ(CTimeScheduler::GetInstance(), first);
  EXPECT_TRUE(first->IsInitialised());
  EXPECT_FALSE(first->IsPaused());
  S().Tick();
  EXPECT_EQ(S().Count(), 0u);
  EXPECT_EQ(S().AddSchedule(nullptr), nullptr);
}

TEST_F(SchedulerTest, IntervalRunsOnlyAfterMoreThanItsLength) {
  struct Case {
    std::int32_t interval;
    std::int64_t tickAt;
    bool runs;
  };
  const Case cases[] = {{10, 10, false}, {10, 11, true}, {10, 500, true}, {0, 500, false}, {-5, 500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "interval " << c.interval << " tick at +" << c.tickAt);
    At(0);
    int runs = 0;
    bool deleted = false;
    S().AddSchedule(new CountingSchedule(c.interval, CSchedule::kFixed, &runs, &deleted));
    At(c.tickAt);
    S().Tick();
    EXPECT_EQ(runs, c.runs ? 1 : 0);
    EXPECT_EQ(S().Count(), 1u);  // still listed either way
    S().RemoveAll();
    EXPECT_TRUE(deleted);
  }
}

TEST_F(SchedulerTest, FixedIntervalCountsFromTheLastRun) {
  int runs = 0;
  bool deleted = false;
  CSchedule* s = S().AddSchedule(new CountingSchedule(10, CSchedule::kFixed, &runs, &deleted));
  EXPECT_EQ(s->GetLastRunTime(), kT0);  // added now, whatever its creation time
  At(11);
  S().Tick();
  At(21);
  S().Tick();  // last run at +11: +21 is not yet past the interval
  EXPECT_EQ(runs, 1);
  At(22);
  S().Tick();
  EXPECT_EQ(runs, 2);
  S().RemoveAll();  // while the counters it writes to still exist
  EXPECT_TRUE(deleted);
}

TEST_F(SchedulerTest, RunOnceIsDeletedAtTheFollowingTick) {
  int runs = 0;
  bool deleted = false;
  S().AddSchedule(new CountingSchedule(1, CSchedule::kOnce, &runs, &deleted));
  At(5);
  S().Tick();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(deleted);  // finished during the tick, still listed
  EXPECT_EQ(S().Count(), 1u);
  S().Tick();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(S().Count(), 0u);
}

TEST_F(SchedulerTest, FinishedScheduleIsRemovedWithoutRunning) {
  int runs = 0;
  bool deleted = false;
  CSchedule* s = S().AddSchedule(new CountingSchedule(1, CSchedule::kFixed, &runs, &deleted));
  s->Finish();
  At(100);
  S().Tick();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(deleted);
}

TEST_F(SchedulerTest, HeldScheduleNeverRunsNorLeaves) {
  int runs = 0;
  bool deleted = false;
  CSchedule* s = S().AddSchedule(new CountingSchedule(1, CSchedule::kOnce, &runs, &deleted));
  s->SetHeld(true);
  for (int t = 2; t < 50; t += 7) {
    At(t);
    S().Tick();
  }
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(deleted);
  S().RemoveAll();  // while the counters it writes to still exist
  EXPECT_TRUE(deleted);
}

TEST_F(SchedulerTest, RandomIntervalStaysWithinItsRange) {
  CSchedule* s = S().AddNewSchedule(1, CSchedule::kRandom);
  std::int64_t t = 0;
  for (int i = 0; i < 300; ++i) {
    t += s->GetInterval() + 1;
    At(t);
    S().Tick();
    ASSERT_GE(s->GetInterval(), 30);
    ASSERT_LE(s->GetInterval(), 330);
    ASSERT_EQ(s->GetLastRunTime(), kT0 + t);
  }
}

TEST_F(SchedulerTest, IdsCountUpAndLookUps) {
  CSchedule* a = S().AddNewSchedule(5, CSchedule::kFixed);
  CSchedule* b = S().AddNewSchedule(5, CSchedule::kOnce);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetId(), 1);
  EXPECT_EQ(b->GetId(), 2);
  EXPECT_EQ(S().FindSchedule(2), b);
  EXPECT_EQ(S().FindSchedule(3), nullptr);
  EXPECT_TRUE(S().HasScheduleOfKind(0));
  EXPECT_FALSE(S().HasScheduleOfKind(7));
}

}  // namespace
