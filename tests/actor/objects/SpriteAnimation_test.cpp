// Sprite animation: the frame delay SetAction chooses, looping and play-once frames by the 24 ms
// clock, the hold and sequence programs, and the frame sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/RenderObject.h"
#include "support/actor/SpriteFixture.h"
#include "ui/ReplayLink.h"

namespace {

class SpriteAnimationTest : public SpriteFixture {
 protected:
  // An object on the action file made from `shape`, its motion starting now.
  std::unique_ptr<CRenderObject> Object(const ActShape& shape, const std::string& name = "t\\mob.act") {
    AddFile(name, MakeAct(shape));
    MountFiles();
    auto o = std::make_unique<CRenderObject>();
    o->LoadActRes(name.c_str());
    EXPECT_NE(o->GetActRes(), nullptr);
    o->m_motionStartTime = clock_.NowMs();
    return o;
  }
  // Moves the clock to `ms` after the motion start and steps the animation once.
  void StepAt(CRenderObject& o, std::uint32_t ms) {
    clock_.Set(o.m_motionStartTime + ms);
    o.ProcessMotion();
  }
};

TEST_F(SpriteAnimationTest, SetActionTakesTheFileDelayScaledBySpeedAndReplay) {
  struct Case {
    const char* what;
    float actDelay, speedFactor;
    bool replay;
    float replaySpeed, expected;
  } cases[] = {
      {"the file's delay", 4.0f, 1.0f, false, 1.0f, 4.0f},
      {"a speed factor of 0.5", 4.0f, 0.5f, false, 1.0f, 2.0f},
      {"replay at 4 scales twice", 5.0f, 1.0f, true, 4.0f, 1.8f},
      {"replay at 0.25 slows", 2.0f, 1.0f, true, 0.25f, 3.92f},
      {"a delay below 1 becomes 1", 0.5f, 1.0f, false, 1.0f, 1.0f},
      {"below 1 in a replay becomes the scale", 0.5f, 1.0f, true, 4.0f, 0.36f},
      {"a zero delay keeps the old one", 0.0f, 1.0f, false, 1.0f, 1.0f},
      {"a negative factor is ignored", 4.0f, -1.0f, false, 1.0f, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEmptyResources fresh;
    ActShape shape;
    shape.delay = c.actDelay;
    auto o = Object(shape);
    replay_.playingBack = c.replay;
    replay_.speed = c.replaySpeed;
    o->m_speedFactor = c.speedFactor;
    o->m_finishPlays = 3.0f;
    o->m_motionFinished = 1;
    o->PlayFixedMotion(8, 0, 1, 0, 0, true, 100, false);
    o->SetAction(8, 0, 1);
    EXPECT_NEAR(o->m_frameDelay, c.expected, 1e-5f);
    EXPECT_FLOAT_EQ(o->m_speedFactor, 1.0f);
    EXPECT_FLOAT_EQ(o->m_finishPlays, 1.0f);
    EXPECT_EQ(o->m_motionFinished, 0);
    EXPECT_EQ(o->m_fixedMotion.holdActive, 0u);
    EXPECT_EQ(o->m_baseAction, 8);
    EXPECT_EQ(o->m_curAction, 8);
    EXPECT_EQ(o->m_curFrame, 0);
    EXPECT_EQ(o->m_motionType, 1);
  }
}

TEST(ReplayDelayScale, EachPlaybackSpeedHasItsFrameDelayScale) {
  const struct {
    float speed, scale;
  } cases[] = {{0.25f, 1.4f}, {0.5f, 1.2f},  {1.0f, 1.0f}, {2.0f, 0.8f}, {4.0f, 0.6f},
               {8.0f, 0.4f},  {16.0f, 0.2f}, {3.0f, 1.0f}, {0.0f, 1.0f}, {-2.0f, 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SpeedDelayScale(c.speed), c.scale) << c.speed;
}

TEST_F(SpriteAnimationTest, SetFrameDelayIgnoresResultsThatAreNotPositive) {
  auto o = Object({});
  o->SetAction(0, 0, 0);
  o->SetFrameDelay(3.0f);
  EXPECT_FLOAT_EQ(o->m_frameDelay, 3.0f);
  o->SetFrameDelay(0.0f);
  o->SetFrameDelay(-2.0f);
  EXPECT_FLOAT_EQ(o->m_frameDelay, 3.0f);
  replay_.playingBack = true;
  replay_.speed = 2.0f;
  o->SetFrameDelay(5.0f);
  EXPECT_FLOAT_EQ(o->m_frameDelay, 4.0f);
  replay_.playingBack = false;
  o->SetFrameDelayFromAct(0.5f);  // the file's 4.0
  EXPECT_FLOAT_EQ(o->m_frameDelay, 2.0f);
}

TEST_F(SpriteAnimationTest, LoopingActionsCountFramesByTheClockAndDirection) {
  ActShape shape;
  shape.frames = {8};
  shape.delay = 2.0f;
  auto o = Object(shape);
  o->SetAction(8, 0, 0);
  struct Case {
    std::uint32_t ms;
    float angle;
    int action, frame;
  } cases[] = {
      {0, 0.0f, 8, 0},     {100, 0.0f, 8, 2},    // t = 4.17
      {47, 0.0f, 8, 0},    {48, 0.0f, 8, 1},     // t = 2
      {384, 0.0f, 8, 0},   {400, 22.0f, 15, 0},  // wraps after 8 frames of 2 ticks; direction 7
      {500, 90.0f, 14, 2},
  };
  for (const Case& c : cases) {
    o->m_angle = c.angle;
    StepAt(*o, c.ms);
    EXPECT_EQ(o->m_curAction, c.action) << c.ms;
    EXPECT_EQ(o->m_curFrame, c.frame) << c.ms;
  }
}

TEST_F(SpriteAnimationTest, PlayOnceHoldsTheLastFrameAndFinishesAfterItsPlays) {
  ActShape shape;
  shape.frames = {4};
  shape.delay = 1.0f;
  struct Case {
    float finishPlays;
    std::uint32_t ms;
    int frame;
    bool finished;
  } cases[] = {
      {1.0f, 48, 2, false}, {1.0f, 72, 3, false}, {1.0f, 95, 3, false},  {1.0f, 96, 3, true},
      {1.0f, 500, 3, true}, {2.0f, 96, 3, false}, {2.0f, 191, 3, false}, {2.0f, 192, 3, true},
      {0.5f, 48, 2, false}, {0.5f, 96, 3, true},  // fewer than one play counts as one
  };
  auto o = Object(shape);
  for (const Case& c : cases) {
    o->SetAction(0, 0, 1);
    o->m_finishPlays = c.finishPlays;
    StepAt(*o, c.ms);
    EXPECT_EQ(o->m_curFrame, c.frame) << c.finishPlays << " " << c.ms;
    EXPECT_EQ(o->m_motionFinished, c.finished ? 1 : 0) << c.finishPlays << " " << c.ms;
  }
  // Finished, the frame stays where it is clamped, whatever the clock says.
  o->m_curFrame = 9;
  StepAt(*o, 10);
  EXPECT_EQ(o->m_curFrame, 3);
}

TEST_F(SpriteAnimationTest, ActionsOutsideTheFileOrWithoutFramesAreNotAdvanced) {
  ActShape shape;
  shape.actions = 9;
  shape.frames = {4, 4, 4, 4, 4, 4, 4, 4, 0};  // action 8 has no frames
  auto o = Object(shape);
  for (int action : {8, 40, 200, -8}) {
    o->SetAction(action, 0, 0);
    o->m_curFrame = 1;
    StepAt(*o, 1000);
    EXPECT_EQ(o->m_curFrame, 1) << action;
  }
  // A delay of zero written straight into the field does not divide by zero.
  o->SetAction(0, 0, 0);
  o->m_frameDelay = 0.0f;
  StepAt(*o, 48);
  EXPECT_EQ(o->m_curFrame, 2);
  // Without an action file nothing happens at all.
  CRenderObject bare;
  bare.m_curFrame = 5;
  bare.ProcessMotion();
  EXPECT_EQ(bare.m_curFrame, 5);
}

TEST_F(SpriteAnimationTest, ATimedHoldShowsItsFrameForItsTimeThenFinishes) {
  ActShape shape;
  shape.actions = 104;
  auto o = Object(shape);
  o->SetAction(0, 0, 0);
  o->PlayFixedMotion(96, 2, 2, 96, 2, true, 3000, false);
  const std::uint32_t start = clock_.NowMs();
  for (std::uint32_t ms = 0; ms < 3000; ms += 17) {
    clock_.Set(start + ms);
    o->ProcessMotion();
    ASSERT_EQ(o->m_curAction, 96) << ms;
    ASSERT_EQ(o->m_curFrame, 2) << ms;
    ASSERT_EQ(o->m_motionFinished, 0) << ms;
  }
  clock_.Set(start + 3000);
  o->ProcessMotion();
  EXPECT_EQ(o->m_motionFinished, 1);
  EXPECT_EQ(o->m_fixedMotion.holdActive, 0u);
  EXPECT_EQ(o->m_motionType, 1);
  EXPECT_EQ(o->m_baseAction, 96);
}

// A timed hold started near the clock's wrap lasts its time: an end that falls on the wrap's 0 is not
// taken for no end, and a time beyond what a signed clock difference tells apart is held there rather
// than ending at once.
TEST_F(SpriteAnimationTest, ATimedHoldLastsItsTimeAcrossTheClockWrap) {
  ActShape shape;
  shape.actions = 104;
  const struct {
    std::uint32_t start, ms;
    std::uint32_t endsAt;  // ms after the start at which it has finished (0: not within the check)
  } rows[] = {
      {0xFFFFFF00u, 3000, 3000}, {0xFFFFFF00u, 0x100, 0x101},  // the end moves on from 0 to 1
      {0xFFFFFFFFu, 1, 2},       {0xFFFFF000u, 0xFFFFFFFFu, 0}, {0x00001000u, 0x80000000u, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.start) + " for " + std::to_string(row.ms));
    ScopedEmptyResources fresh;
    clock_.Set(row.start);
    auto o = Object(shape);
    o->SetAction(0, 0, 0);
    o->PlayFixedMotion(96, 2, 2, 96, 2, true, row.ms, false);
    const std::uint32_t last = row.endsAt ? row.endsAt : 5000;
    for (std::uint32_t ms = 0; ms < last; ms += 17) {
      clock_.Set(row.start + ms);
      o->ProcessMotion();
      ASSERT_EQ(o->m_fixedMotion.holdActive, 1u) << ms;
      ASSERT_EQ(o->m_curFrame, 2) << ms;
      ASSERT_EQ(o->m_motionFinished, 0) << ms;
    }
    if (!row.endsAt) continue;
    clock_.Set(row.start + row.endsAt);
    o->ProcessMotion();
    EXPECT_EQ(o->m_motionFinished, 1);
    EXPECT_EQ(o->m_fixedMotion.holdActive, 0u);
  }
}

TEST_F(SpriteAnimationTest, HoldProgramsStepSwingAndStayUntimed) {
  ActShape shape;
  shape.actions = 16;
  struct Case {
    const char* what;
    int start, last, endAction, endFrame;
    bool timed, loop;
    int ticksPerFrame;
    std::vector<int> frames;  // the frame shown at each tick
  } cases[] = {
      {"steps and stops at the end pose", 1, 3, 8, 5, true, false, 2, {1, 1, 2, 2, 3, 3, 5, 5}},
      {"loops back to the start", 1, 2, 8, 5, true, true, 1, {1, 2, 1, 2, 1}},
      {"swings between two frames", 1, 2, 0, 0, true, true, 1, {1, 2, 2, 1, 2, 2, 1}},
      {"untimed shows its first pose", 1, 3, 8, 5, false, false, 1, {1, 1, 1, 1}},
      {"a rate of zero steps every tick", 0, 2, 8, 6, true, false, 0, {0, 1, 2, 6, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEmptyResources fresh;
    auto o = Object(shape);
    o->SetTicksPerFrame(c.ticksPerFrame);
    o->PlayFixedMotion(8, c.start, c.last, c.endAction, c.endFrame, c.timed, 100000, c.loop);
    std::vector<int> shown;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      o->ProcessMotion();
      shown.push_back(o->m_curFrame);
    }
    EXPECT_EQ(shown, c.frames);
  }
}

TEST_F(SpriteAnimationTest, SequencesPlayFivePosesOnceOrInALoop) {
  ActShape shape;
  shape.actions = 48;
  const int actions[5] = {8, 16, 24, 32, 40};
  const int frames[5] = {0, 1, 2, 3, 4};
  struct Case {
    bool loop;
    std::vector<int> bases;
  } cases[] = {
      {false, {8, 8, 16, 16, 24, 24, 32, 32, 40, 40, 40, 40}},
      {true, {8, 8, 16, 16, 24, 24, 32, 32, 40, 40, 8, 8, 16}},
  };
  for (const Case& c : cases) {
    ScopedEmptyResources fresh;
    auto o = Object(shape);
    o->SetTicksPerFrame(2);
    o->PlayMotionSequence(actions, frames, true, 100000, c.loop);
    std::vector<int> bases;
    for (std::size_t i = 0; i < c.bases.size(); ++i) {
      o->ProcessMotion();
      bases.push_back(o->m_baseAction);
      EXPECT_EQ(o->m_curFrame, (o->m_baseAction - 8) / 8) << i;
    }
    EXPECT_EQ(bases, c.bases) << c.loop;
  }
  // A timed sequence ends at its time with the object finished.
  ScopedEmptyResources fresh;
  auto o = Object(shape);
  o->PlayMotionSequence(actions, frames, true, 500, false);
  clock_.Advance(500);
  o->ProcessMotion();
  EXPECT_EQ(o->m_fixedMotion.sequenceActive, 0u);
  EXPECT_EQ(o->m_motionFinished, 1);
  // Any SetAction cancels a program.
  o->PlayMotionSequence(actions, frames, false, 0, false);
  o->SetAction(0, 0, 0);
  EXPECT_EQ(o->m_fixedMotion.sequenceActive, 0u);
}

TEST_F(SpriteAnimationTest, FrameSoundsPlayTheWaveEventsOfFramesPassed) {
  ActShape shape;
  shape.actions = 16;
  shape.frames = {4};
  shape.events = {"step.wav", "atk", "swing.wav"};
  shape.eventIds.assign(16, {-1, -1, -1, -1});
  shape.eventIds[8] = {0, 1, 2, -1};
  auto o = Object(shape);
  o->SetAction(8, 0, 0);
  struct Case {
    int frame;
    std::vector<std::string> waves;  // played at this step
  } cases[] = {
      {0, {}},             // a new action at frame 0 plays nothing
      {0, {}},             // nor again
      {2, {"swing.wav"}},  // frame 1's event is not a wave
      {3, {}},
      {1, {"step.wav"}},               // wrapped: frame 0 plays
      {0, {"swing.wav", "step.wav"}},  // wrapped from 1: frames 2 and 3, then 0
  };
  for (const Case& c : cases) {
    sound_.waves.clear();
    o->m_curFrame = c.frame;
    o->PlayFrameSounds();
    EXPECT_EQ(sound_.waves, c.waves) << c.frame;
  }
  // A sound frame past a shorter action's end is clamped before the wrap.
  o->SetAction(0, 0, 0);
  o->m_curFrame = 0;
  o->PlayFrameSounds();
  o->m_soundFrame = 50;
  o->m_curFrame = 1;
  sound_.waves.clear();
  o->PlayFrameSounds();
  EXPECT_TRUE(sound_.waves.empty());
}

}  // namespace
