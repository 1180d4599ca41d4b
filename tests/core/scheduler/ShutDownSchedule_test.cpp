#include "core/ShutDownSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "platform/api/LocalTime.h"
#include "support/ScopedValue.h"
#include "support/platform/FakeWallClock.h"

namespace {

// Local time is fixed to UTC+9 (no daylight saving) so that local dates differ from UTC ones.
class ShutDownTest : public testing::Test {
 protected:
  ShutDownTest() {
    plat::SetTimeZone("KST-9");
    SchedulerIdAllocator().Reset();
    texts_.assign(2400, nullptr);
    texts_[kMsgYouthShutDownNotice] = " youth limit";
    texts_[kMsgShutDownEndNotice] = "ends %1.2d-%1.2d-%1.2d %1.2d:%1.2d:%1.2d";
    texts_[kMsgShutDownRemainingNotice] = "left %1.2dh %1.2dm";
    InstallTexts();
    NoticeSink().isGameModeCurrent = [this] { return gameMode_; };
    NoticeSink().addChatLine = [this](const std::string& text, std::uint32_t colour) {
      lines_.push_back(text);
      times_.push_back(clock_.NowUnixMs() / 1000 - base_);
      colours_.push_back(colour);
    };
    EXPECT_TRUE(CTimeScheduler::CreateInstance());
  }
  ~ShutDownTest() override {
    CTimeScheduler::DestroyInstance();
    NoticeSink() = ScheduleNoticeSink();
    SetBuiltinMessageTable(nullptr, 0);
    ResetMessageTable();
    ResetClientInfo();
    plat::SetTimeZone("");
  }
  void InstallTexts() {
    SetBuiltinMessageTable(texts_.data(), texts_.size());
    LoadMessageTable();
  }
  // Sets the clock to a local time and makes it the base of the recorded notice times.
  std::int32_t StartAt(int y, int mo, int d, int h, int mi, int s) {
    base_ = plat::FromLocal(y, mo, d, h, mi, s);
    clock_.SetSeconds(base_);
    return static_cast<std::int32_t>(base_);
  }
  void TickThrough(std::int64_t lastOffset, std::int64_t firstOffset = 1) {
    for (std::int64_t t = firstOffset; t <= lastOffset; ++t) {
      clock_.SetSeconds(base_ + t);
      CTimeScheduler::GetInstance()->Tick();
    }
  }

  ScopedValue<int> service_{ServiceType, 0};
  plat::ScopedFakeWallClock clock_;
  std::vector<const char*> texts_;
  bool gameMode_ = true;
  std::int64_t base_ = 0;
  std::vector<std::string> lines_;
  std::vector<std::int64_t> times_;
  std::vector<std::uint32_t> colours_;
};

TEST_F(ShutDownTest, SetupAroundSixInTheMorning) {
  struct Case {
    int hour, minute;
    bool computes;
  };
  const Case cases[] = {{5, 59, false}, {6, 0, true}, {0, 0, false}, {23, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
    std::int32_t now = StartAt(2024, 3, 5, c.hour, c.minute, 0);
    CShutDownSchedule s(now, 77, CSchedule::kFixed);
    s.Setup(now);
    EXPECT_EQ(s.IsBeforeSix(), !c.computes);
    if (c.computes) {
      std::int32_t midnight = static_cast<std::int32_t>(plat::FromLocal(2024, 3, 6, 0, 0, 0));
      EXPECT_EQ(s.NextMidnight(), midnight);
      EXPECT_EQ(s.Remaining(), midnight - now);
      EXPECT_EQ(s.GetInterval(), midnight - now - 1800);
    } else {
      EXPECT_EQ(s.Remaining(), 0);
      EXPECT_EQ(s.GetInterval(), 77);
    }
  }
}

TEST_F(ShutDownTest, MidnightNoticesAtTheirThresholdsThenFinishes) {
  std::int32_t now = StartAt(2024, 12, 31, 23, 0, 0);  // the next midnight is in the next year
  auto* s = new CShutDownSchedule(now, 0, CSchedule::kFixed);
  s->Setup(now);
  CTimeScheduler::GetInstance()->AddSchedule(s);
  TickThrough(3541);
  const std::vector<std::int64_t> expected = {1801, 2701, 3001, 3301, 3421, 3541};
  EXPECT_EQ(times_, expected);
  ASSERT_EQ(lines_.size(), 6u);
  EXPECT_EQ(lines_[0], " youth limit");
  EXPECT_EQ(colours_[0], kShutDownNoticeColour);
  TickThrough(3542, 3542);  // the run after the sixth notice finishes it
  EXPECT_FALSE(s->IsActive());
  EXPECT_EQ(CTimeScheduler::GetInstance()->Count(), 1u);
  TickThrough(3543, 3543);
  EXPECT_EQ(CTimeScheduler::GetInstance()->Count(), 0u);
  EXPECT_EQ(lines_.size(), 6u);
}

TEST_F(ShutDownTest, NoticesOnlyInTheGameMode) {
  std::int32_t now = StartAt(2024, 3, 5, 23, 0, 0);
  auto* s = new CShutDownSchedule(now, 0, CSchedule::kFixed);
  s->Setup(now);
  CTimeScheduler::GetInstance()->AddSchedule(s);
  gameMode_ = false;
  TickThrough(1900);
  EXPECT_TRUE(lines_.empty());
  EXPECT_EQ(s->NoticesShown(), 0);  // skipped, not counted
  gameMode_ = true;
  TickThrough(1901, 1901);
  ASSERT_EQ(times_.size(), 1u);
  EXPECT_EQ(times_[0], 1901);
  EXPECT_EQ(s->NoticesShown(), 1);
}

TEST_F(ShutDownTest, PartialPeriodSetsTheFirstInterval) {
  struct Case {
    std::int32_t period;
    std::int32_t interval;
    std::int32_t remaining;
    std::int32_t shown;
  };
  const Case cases[] = {
      {0, 500, 0, 0},       {-10, 500, 0, 0},     {3600, 600, 3600, 0}, {7199, 4199, 7199, 0},
      {7200, 500, 7200, 0}, {1000, 100, 1000, 1}, {50, 500, 50, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "period " << c.period);
    CPartialShutDownSchedule s(1000, 500, CSchedule::kFixed);
    s.SetPeriod(1000 + c.period, 1000);
    EXPECT_EQ(s.GetInterval(), c.interval);
    EXPECT_EQ(s.Remaining(), c.remaining);
    EXPECT_EQ(s.NoticesShown(), c.shown);
    EXPECT_EQ(s.IsEmptyPeriod(), c.period <= 0);
  }
}

TEST_F(ShutDownTest, PartialUnderAnHourAnnouncesTheEnd) {
  std::int32_t now = StartAt(2024, 3, 5, 21, 0, 0);
  auto* s = new CPartialShutDownSchedule(now, 0, CSchedule::kFixed);
  s->SetPeriod(now + 1000, now);  // ends 21:16:40 local
  CTimeScheduler::GetInstance()->AddSchedule(s);
  TickThrough(1000);
  // 15, 10, 5, 3 and 1 minutes before the end (the half-hour mark had passed already).
  const std::vector<std::int64_t> expected = {101, 401, 701, 821, 941};
  EXPECT_EQ(times_, expected);
  ASSERT_FALSE(lines_.empty());
  EXPECT_EQ(lines_[0], "ends 2024-03-05 21:16:40");
}

TEST_F(ShutDownTest, PartialLongPeriodAnnouncesRemainingTimeInAnyMode) {
  std::int32_t now = StartAt(2024, 3, 5, 12, 0, 0);
  auto* s = new CPartialShutDownSchedule(now, 600, CSchedule::kFixed);
  s->SetPeriod(now + 3 * 3600 + 1800, now);
  CTimeScheduler::GetInstance()->AddSchedule(s);
  gameMode_ = false;
  TickThrough(601);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "left 03h 19m");  // 11999 seconds left
  EXPECT_EQ(s->NoticesShown(), 0);
}

TEST_F(ShutDownTest, NoticeTextsAreDataTemplatesAndCut) {
  std::string longText(400, 'x');
  texts_[kMsgShutDownRemainingNotice] = "left %s %n";  // conversions that do not fit: kept verbatim
  texts_[kMsgYouthShutDownNotice] = longText.c_str();
  InstallTexts();
  std::int32_t now = StartAt(2024, 3, 5, 12, 0, 0);
  auto* p = new CPartialShutDownSchedule(now, 10, CSchedule::kFixed);
  p->SetPeriod(now + 7200, now);
  CTimeScheduler::GetInstance()->AddSchedule(p);
  p->SetInterval(10);
  auto* y = new CShutDownSchedule(now, 0, CSchedule::kFixed);
  y->SetInterval(5);
  CTimeScheduler::GetInstance()->AddSchedule(y);
  TickThrough(11);
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_EQ(lines_[0], std::string(255, 'x'));
  EXPECT_EQ(lines_[1], "left %s %n");
}

}  // namespace
