// The stream's clock step: frames and playback milliseconds by state, speed, wrap-around, the end of
// the recording and the seek hold, on the fake clock.
#include "support/replay/ReplayTestBase.h"

namespace {

using ReplayClockTest = ReplayTestBase;

TEST_F(ReplayClockTest, StepsByState) {
  struct Row {
    const char* what;
    ReplayState state;
    float speed;
    std::uint32_t start;  // the clock port when the last step was taken
    std::uint32_t step;   // ms until this step
    bool hold;
    std::int32_t clock;  // the playback clock afterwards (from 1000)
    std::uint32_t frames;
    bool result;
  };
  const Row rows[] = {
      {"idle counts frames only", ReplayState::kIdle, 1, 1000, 100, false, 1000, 1, true},
      {"recording counts frames only", ReplayState::kRecording, 1, 1000, 100, false, 1000, 1, true},
      {"stopped counts nothing", ReplayState::kPlayStopped, 1, 1000, 100, false, 1000, 0, true},
      {"speed 1", ReplayState::kPlaying, 1, 1000, 100, false, 1100, 1, true},
      {"speed 2", ReplayState::kPlaying, 2, 1000, 100, false, 1200, 1, true},
      {"speed 0.25 cuts toward zero", ReplayState::kPlaying, 0.25f, 1000, 103, false, 1025, 1, true},
      {"held over a map change", ReplayState::kPlayingHeld, 1, 1000, 100, false, 1100, 1, true},
      {"wrap-around", ReplayState::kPlaying, 1, 0xFFFFFF00u, 0x200, false, 1512, 1, true},
      {"a seek hold stops it", ReplayState::kPlaying, 1, 1000, 100, true, 1000, 1, true},
      {"the end", ReplayState::kPlaying, 1, 1000, 9500, false, 10000, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    clock_.Set(row.start);
    CReplayStream stream;
    stream.info.totalTime = 10000;
    stream.SetState(ReplayState::kPlayStopped);
    stream.Advance();  // takes the last time
    if (row.hold) stream.SetSeekTarget(1000);
    stream.clock = 1000;
    stream.speed = row.speed;
    stream.SetState(row.state);
    clock_.Advance(row.step);
    EXPECT_EQ(row.result, stream.Advance());
    EXPECT_EQ(row.clock, stream.clock);
    EXPECT_EQ(row.frames, stream.FrameCounter());
    stream.SetState(ReplayState::kIdle);
  }
}

TEST_F(ReplayClockTest, TheEndGivesFalseOnce) {
  stream_.info.totalTime = 1000;
  stream_.SetState(ReplayState::kPlayStopped);
  stream_.Advance();
  stream_.SetState(ReplayState::kPlaying);
  clock_.Advance(999);
  EXPECT_TRUE(stream_.Advance());
  clock_.Advance(5);
  EXPECT_FALSE(stream_.Advance());
  EXPECT_EQ(1000, stream_.clock);
  EXPECT_EQ(ReplayState::kPlayStopped, stream_.GetState());
  EXPECT_TRUE(ReplayPlaybackFlag());
  clock_.Advance(100);
  EXPECT_TRUE(stream_.Advance());
  // Play again at the end: the next step stops it again.
  stream_.SetState(ReplayState::kPlaying);
  clock_.Advance(10);
  EXPECT_FALSE(stream_.Advance());
}

TEST_F(ReplayClockTest, SeekHoldReleasesAtTheTarget) {
  stream_.info.totalTime = 100000;
  stream_.SetState(ReplayState::kPlaying);
  stream_.Advance();
  stream_.SetSeekTarget(5000);
  EXPECT_EQ(5000, stream_.clock);
  clock_.Advance(300);
  EXPECT_TRUE(stream_.Advance());
  EXPECT_EQ(5000, stream_.clock);
  stream_.ApplySeek();
  EXPECT_FALSE(stream_.SeekHold());
  clock_.Advance(40);
  stream_.Advance();
  EXPECT_EQ(5040, stream_.clock);
}

TEST_F(ReplayClockTest, ABackwardClockMovesNothing) {
  stream_.info.totalTime = 100000;
  stream_.SetState(ReplayState::kPlaying);
  stream_.Advance();
  clock_.Set(900);
  EXPECT_TRUE(stream_.Advance());
  EXPECT_EQ(0, stream_.clock);
  clock_.Set(950);
  stream_.Advance();
  EXPECT_EQ(50, stream_.clock);
}

TEST_F(ReplayClockTest, TheFlagFollowsTheState) {
  struct Row {
    ReplayState state;
    bool flag;
  };
  for (const Row& row : {Row{ReplayState::kPlaying, true}, Row{ReplayState::kRecording, false},
                         Row{ReplayState::kPlayStopped, true}, Row{ReplayState::kRecordingHeld, false},
                         Row{ReplayState::kPlayingHeld, true}, Row{ReplayState::kIdle, false}}) {
    stream_.SetState(row.state);
    EXPECT_EQ(row.flag, ReplayPlaybackFlag()) << static_cast<int>(row.state);
  }
}

}  // namespace
