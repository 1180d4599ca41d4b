// Playback: which records a pass delivers at what clock, the speeds and their tables, and seeking
// forward to the last map change before the target.
#include <fstream>
#include <string>

#include "support/replay/ReplayTestBase.h"

namespace {

using ReplayPlaybackTest = ReplayTestBase;

vrf::Fixture Timed(std::vector<std::uint32_t> times, std::uint32_t total = 0) {
  vrf::Fixture f;
  for (std::size_t i = 0; i < times.size(); ++i) {
    std::vector<std::uint8_t> p = vrf::Packet(0x0087, 12);
    p[2] = static_cast<std::uint8_t>(i);  // which record it is
    f.records.push_back({static_cast<std::uint32_t>(i), times[i], p});
  }
  f.totalTime = static_cast<std::int32_t>(total);
  return f;
}

TEST_F(ReplayPlaybackTest, DeliversWhatTheClockHasReached) {
  struct Row {
    const char* what;
    std::vector<std::uint32_t> times;
    std::optional<std::uint32_t> count;
    float speed;
    std::vector<std::uint32_t> steps;      // ms of real time before each pass
    std::vector<std::size_t> deliveredBy;  // records delivered in all after each pass
  };
  const Row rows[] = {
      {"start records at once", {0, 0, 0, 500}, {}, 1, {0, 100}, {3, 3}},
      {"time equal to the clock", {0, 100, 101}, {}, 1, {0, 100, 0, 1, 0}, {1, 1, 2, 2, 3}},
      {"count 3 of 5", {0, 10, 20, 30, 40}, 3u, 1, {0, 100, 0}, {1, 1, 3}},
      {"speed 4", {0, 1000}, {}, 4, {0, 249, 0, 1, 0}, {1, 1, 1, 1, 2}},
      {"speed 0.5", {0, 100}, {}, 0.5f, {0, 199, 0, 2, 0}, {1, 1, 1, 1, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    vrf::Fixture f = Timed(row.times, 100000);
    f.recordCount = row.count;
    ASSERT_TRUE(Load(f));
    stream_.speed = row.speed;
    std::size_t delivered = 0;
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
      clock_.Advance(row.steps[i]);
      std::uint16_t id = 0;
      while (stream_.ReadNextRecord(buffer_, id)) {
        EXPECT_EQ(delivered, buffer_[2]);
        ++delivered;
      }
      stream_.Advance();
      EXPECT_EQ(row.deliveredBy[i], delivered) << "pass " << i;
    }
    stream_.SetState(ReplayState::kIdle);
  }
}

TEST_F(ReplayPlaybackTest, NothingIsDeliveredUnlessPlaying) {
  ASSERT_TRUE(Load(Timed({0, 0})));
  for (ReplayState s : {ReplayState::kPlayStopped, ReplayState::kPlayingHeld, ReplayState::kIdle}) {
    stream_.SetState(s);
    std::uint16_t id;
    EXPECT_FALSE(stream_.ReadNextRecord(buffer_, id)) << static_cast<int>(s);
  }
  stream_.SetState(ReplayState::kPlaying);
  std::uint16_t id;
  std::vector<std::uint8_t> small(100);
  EXPECT_FALSE(stream_.ReadNextRecord(small, id));  // a buffer smaller than any payload may be
  EXPECT_TRUE(stream_.ReadNextRecord(buffer_, id));
  EXPECT_EQ(0x0087, id);
}

TEST_F(ReplayPlaybackTest, SpeedsAndTheirTables) {
  struct Row {
    float speed, up, down;
    int index;
    float delayScale, timeScale;
  };
  const Row rows[] = {
      {0.25f, 0.5f, 0.25f, 1, 1.4f, 4}, {0.5f, 1, 0.25f, 2, 1.2f, 2}, {1, 2, 0.5f, 3, 1, 1},
      {2, 4, 1, 4, 0.8f, 0.5f},         {4, 4, 2, 5, 0.6f, 0.25f},    {8, 8, 8, 6, 0.4f, 0.125f},
      {16, 16, 16, 7, 0.2f, 0.0625f},   {3, 3, 3, 0, 1, 1},
  };
  for (const Row& row : rows) {
    stream_.speed = row.speed;
    EXPECT_EQ(row.index, stream_.GetSpeedIndex()) << row.speed;
    EXPECT_EQ(row.delayScale, stream_.GetSpeedDelayScale()) << row.speed;
    EXPECT_EQ(row.timeScale, stream_.GetSpeedTimeScale()) << row.speed;
    stream_.SpeedUp();
    EXPECT_EQ(row.up, stream_.speed) << row.speed;
    stream_.speed = row.speed;
    stream_.SlowDown();
    EXPECT_EQ(row.down, stream_.speed) << row.speed;
  }
}

TEST_F(ReplayPlaybackTest, SeekStartsFromTheLastMapChangeBeforeTheTarget) {
  vrf::Fixture f = Timed({0, 100, 200, 300, 400, 500}, 1000);
  f.records[1].payload = vrf::Packet(0x0091, 22);
  f.records[3].payload = vrf::Packet(0x0092, 28);
  ASSERT_TRUE(Load(f));
  EXPECT_EQ((std::vector<std::uint16_t>{0x0087}), Pass());
  stream_.SeekForward(stream_.SeekTargetOf(350, 0));  // 350 ms: past the map change at 300
  stream_.SetSeekTarget(350);
  EXPECT_EQ(3u, stream_.RecordIndex());
  EXPECT_EQ((std::vector<std::uint16_t>{0x0092}), Pass());
  EXPECT_EQ(350, stream_.clock);
  clock_.Advance(60);
  stream_.Advance();
  EXPECT_EQ((std::vector<std::uint16_t>{0x0087}), Pass());  // record 4 at 400
}

TEST_F(ReplayPlaybackTest, SeekByThousandthsStartsAtTheLastMapChange) {
  struct Row {
    const char* what;
    std::vector<std::uint16_t> ids;  // one record every 100 ms from 0, the file 1,000 ms long
    int thousandths;
    std::uint32_t index;                  // the record index after the seek
    std::vector<std::uint16_t> atTarget;  // delivered in the pass at the target
  };
  const Row rows[] = {
      {"a 0x0091 before the target comes first",
       {0x0087, 0x0087, 0x0091, 0x0087, 0x0087, 0x0087},
       350,
       2,
       {0x0091, 0x0087}},
      {"a map change after the target is not taken",
       {0x0087, 0x0091, 0x0087, 0x0087, 0x0092, 0x0087},
       250,
       1,
       {0x0091, 0x0087}},
      {"1,000 thousandths seeks to 99 %",
       {0x0087, 0x0091, 0x0087, 0x0087, 0x0087, 0x0087, 0x0087, 0x0087, 0x0087, 0x0092, 0x0087},
       1000,
       9,
       {0x0092}},
  };
  // Once on the file as it was opened, once on a file that grew after it was opened (read through
  // the read-ahead buffer, not in place): the same records either way.
  for (const bool grown : {false, true})
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.what) + (grown ? ", grown" : ""));
      vrf::Fixture f;
      for (std::size_t i = 0; i < row.ids.size(); ++i) {
        const std::size_t n = row.ids[i] == 0x0091 ? 22 : row.ids[i] == 0x0092 ? 28 : 12;
        f.records.push_back(
            {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(100 * i), vrf::Packet(row.ids[i], n)});
      }
      f.totalTime = 1000;
      ASSERT_TRUE(Load(f));
      if (grown) std::ofstream(work_.Host("Replay/f.vrf"), std::ios::binary | std::ios::app) << "more";
      EXPECT_EQ((std::vector<std::uint16_t>{row.ids[0]}), Pass());
      const std::uint32_t target = stream_.SeekTargetOf(row.thousandths, 0);
      EXPECT_EQ(static_cast<std::uint32_t>(row.thousandths >= 990 ? 990 : row.thousandths), target);
      stream_.SeekForward(target);
      stream_.SetSeekTarget(target);
      EXPECT_EQ(row.index, stream_.RecordIndex());
      EXPECT_EQ(row.atTarget, Pass());
      EXPECT_EQ(static_cast<std::int32_t>(target), stream_.clock);
      stream_.SetState(ReplayState::kIdle);
    }
}

TEST_F(ReplayPlaybackTest, SeekWithoutMapChangeKeepsThePosition) {
  ASSERT_TRUE(Load(Timed({0, 100, 200, 300}, 1000)));
  Pass();
  const std::uint32_t at = stream_.Position();
  stream_.SeekForward(250);
  stream_.SetSeekTarget(250);
  EXPECT_EQ(at, stream_.Position());
  EXPECT_EQ((std::vector<std::uint16_t>{0x0087, 0x0087}), Pass());
}

// A seek's pass catches up record by record: before each record made later than the last, the game's
// time moves on by the span as the playback at its speed would have taken it, and the record meets the
// clock it was made at; records of one time come in one step; the end of the pass puts the clock on
// the target and the game's time with it.
TEST_F(ReplayPlaybackTest, ASeekCatchesUpRecordByRecord) {
  struct Step {
    std::uint32_t span;   // what the catch-up answered before the record
    std::int32_t clock;   // the clock while the record is delivered
    std::uint32_t moved;  // the game's time moved so far
  };
  struct Row {
    const char* what;
    float speed;
    std::vector<Step> steps;
    std::uint32_t movedAtEnd;
  };
  // Records at 0, 100, 200, 200, 400 and 600; the seek from 0 to 450.
  const Row rows[] = {
      {"speed 1", 1, {{100, 100, 100}, {100, 200, 200}, {0, 200, 200}, {200, 400, 400}}, 450},
      {"speed 4", 4, {{100, 100, 25}, {100, 200, 50}, {0, 200, 50}, {200, 400, 100}}, 112},
      {"speed 0.5", 0.5f, {{100, 100, 200}, {100, 200, 400}, {0, 200, 400}, {200, 400, 800}}, 900},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(Load(Timed({0, 100, 200, 200, 400, 600}, 1000)));
    stream_.speed = row.speed;
    EXPECT_EQ((std::vector<std::uint16_t>{0x0087}), Pass());
    const std::uint32_t start = plat::TimeGetTime() - clock_.NowMs();
    stream_.SeekForward(450);
    stream_.SetSeekTarget(450);
    std::uint16_t id = 0;
    for (const Step& step : row.steps) {
      EXPECT_EQ(step.span, stream_.CatchUpToNextRecord());
      ASSERT_TRUE(stream_.ReadNextRecord(buffer_, id));
      EXPECT_EQ(step.clock, stream_.clock);
      EXPECT_EQ(step.moved, plat::TimeGetTime() - clock_.NowMs() - start);
    }
    // The record at 600 lies past the target: nothing moves and nothing comes.
    EXPECT_EQ(0u, stream_.CatchUpToNextRecord());
    EXPECT_FALSE(stream_.ReadNextRecord(buffer_, id));
    stream_.ApplySeek();
    EXPECT_FALSE(stream_.SeekHold());
    EXPECT_EQ(450, stream_.clock);
    EXPECT_EQ(row.movedAtEnd, plat::TimeGetTime() - clock_.NowMs() - start);
    // The playback goes on from the target at the game's time.
    clock_.Advance(100);
    EXPECT_EQ((std::vector<std::uint16_t>{}), Pass());
    EXPECT_EQ(450 + static_cast<std::int32_t>(100 * row.speed), stream_.clock);
    stream_.SetState(ReplayState::kIdle);
  }
}

// A map change met while a seek catches up holds the playback: the seek stays held (no clock step,
// the time at the map change) and goes on catching up in the next map's passes.
TEST_F(ReplayPlaybackTest, ASeekCatchesUpOverAMapChange) {
  vrf::Fixture f = Timed({0, 100, 200, 300}, 1000);
  f.records[1].payload = vrf::Packet(0x0091, 22);
  ASSERT_TRUE(Load(f));
  EXPECT_EQ((std::vector<std::uint16_t>{0x0087}), Pass());
  stream_.SeekForward(250);
  stream_.SetSeekTarget(250);
  EXPECT_EQ(100u, stream_.CatchUpToNextRecord());
  std::uint16_t id = 0;
  ASSERT_TRUE(stream_.ReadNextRecord(buffer_, id));
  EXPECT_EQ(0x0091, id);
  stream_.SetState(ReplayState::kPlayingHeld);  // as the map change's handler does
  EXPECT_EQ(0u, stream_.CatchUpToNextRecord());
  EXPECT_FALSE(stream_.ReadNextRecord(buffer_, id));
  stream_.ApplySeek();
  clock_.Advance(500);  // the next map loads
  EXPECT_TRUE(stream_.Advance());
  EXPECT_TRUE(stream_.SeekHold());
  EXPECT_EQ(100, stream_.clock);
  stream_.SetState(ReplayState::kPlaying);  // the map is entered
  EXPECT_EQ(100u, stream_.CatchUpToNextRecord());
  ASSERT_TRUE(stream_.ReadNextRecord(buffer_, id));
  EXPECT_EQ(200, stream_.clock);
  EXPECT_FALSE(stream_.ReadNextRecord(buffer_, id));
  stream_.ApplySeek();
  EXPECT_FALSE(stream_.SeekHold());
  EXPECT_EQ(250, stream_.clock);
  EXPECT_EQ(250u, plat::TimeGetTime() - clock_.NowMs());
}

TEST_F(ReplayPlaybackTest, SeekTargets) {
  struct Row {
    std::int32_t total;
    int newPos, curPos;
    std::uint32_t target;
  };
  for (const Row& row : {Row{100000, 1000, 0, 99000}, Row{100000, 990, 0, 99000}, Row{100000, 500, 500, 0},
                         Row{100000, 400, 500, 0}, Row{100000, 1, 0, 100}, Row{3333, 500, 0, 1666},
                         Row{0, 500, 0, 0}, Row{-1, 500, 0, 0}}) {
    stream_.info.totalTime = row.total;
    EXPECT_EQ(row.target, stream_.SeekTargetOf(row.newPos, row.curPos)) << row.total << " " << row.newPos;
  }
}

}  // namespace
