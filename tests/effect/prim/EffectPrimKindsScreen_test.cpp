// The screen-space primitives (kinds 0 to 4): placement from the effect's screen point, travel, colour
// steps, the end of a played-out picture, the wedge's bounce and the ring's growth, and the triangles
// each draws (pre-transformed, in front of the scene, alpha-blended).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PrimFixture.h"
#include "effect/GroupBWindowsLink.h"

namespace {

// A game mode with a timed-status list, and the group-B windows that note the overlays asked of them.
struct StatusListGameMode : RecordingActorGameMode {
  std::vector<ActiveStatus> ActiveStatuses() override { return statuses; }
  std::vector<ActiveStatus> statuses;
};
struct CooldownWindows : IGroupBWindowsLink {
  struct Draw {
    int id, x, y;
    bool operator==(const Draw&) const = default;
  };
  void DrawStatusCooldown(std::int32_t id, int x, int y) override { draws.push_back({id, x, y}); }
  void FlushStatusCooldowns() override { ++flushes; }
  std::vector<Draw> draws;
  int flushes = 0;
};

class ScreenKindsTest : public PrimFixture {
 protected:
  const PrimTriangle& Tri(const CEffectPrim* p, int i) const { return p->m_triangles[i]; }
};

TEST_F(ScreenKindsTest, AbsoluteAnchorIgnoresTheEffectsScreenPoint) {
  CEffectPrim* p = Spawn(0);
  p->m_flags = CEffectPrim::kFlagAbsoluteAnchor;
  p->m_anchorOffset = Vector3(100.0f, 50.0f, 0.0f);
  p->m_angle = 90.0f;  // to the right
  p->m_speed = 2.0f;
  ASSERT_TRUE(p->OnProcess());
  ASSERT_TRUE(p->OnProcess());
  EXPECT_FLOAT_EQ(p->m_pos.x, 100.0f + 4.0f);
  EXPECT_NEAR(p->m_pos.y, 50.0f, 1e-4f);

  CEffectPrim* q = Spawn(0);
  q->m_anchorOffset = Vector3(10.0f, -20.0f, 0.0f);
  q->m_speed = 3.0f;  // angle 0: up the screen
  q->OnProcess();
  EXPECT_NEAR(q->m_pos.x, 330.0f, 1e-4f);
  EXPECT_FLOAT_EQ(q->m_pos.y, 220.0f - 3.0f);
}

TEST_F(ScreenKindsTest, ColourStepsStopAtTheirBounds) {
  CEffectPrim* p = Spawn(0);
  p->m_red = 250;
  p->m_redStep = 10;
  p->m_green = 5;
  p->m_greenStep = -10;
  p->OnProcess();
  p->OnProcess();
  EXPECT_EQ(p->m_red, 255);
  EXPECT_EQ(p->m_green, 0);
  EXPECT_EQ((p->m_argb >> 16) & 0xFF, 255u);
}

TEST_F(ScreenKindsTest, PictureWithoutLoopEndsWhenItsFramesHavePlayed) {
  CEffectPrim* p = Spawn(0);
  p->m_loop = 0;
  p->m_frameCount = 3;
  p->m_frameDelay = 4;
  int ticks = 0;
  while (InWorld(p) && ticks < 50) {
    world_.Process();
    ++ticks;
  }
  // The frame steps at frames 0, 4 and 8 (every multiple of the delay, 0 included); the third reaches
  // the count and ends it.
  EXPECT_EQ(ticks, 9);
  EXPECT_EQ(owner_.messages.size(), 1u);
}

TEST_F(ScreenKindsTest, StopFrameHaltsTheGrowth) {
  CEffectPrim* p = Spawn(2);
  p->m_flags = CEffectPrim::kFlagStopRates;
  p->m_stopFrame = 2;
  p->m_widthSpeed = 1.0f;
  p->m_heightAccel = 1.0f;
  for (int i = 0; i < 5; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_width, 2.0f);
  EXPECT_FLOAT_EQ(p->m_height, 1.0f + 2.0f);
}

TEST_F(ScreenKindsTest, KeyFrameAppliesOnlySetTargets) {
  CEffectPrim* p = Spawn(0);
  p->m_keyFrame = 1;
  p->m_widthSpeed = 2.0f;
  p->m_heightSpeedTarget = 5.0f;
  p->OnProcess();
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_widthSpeed, 2.0f);
  EXPECT_FLOAT_EQ(p->m_heightSpeed, 5.0f);
  EXPECT_FLOAT_EQ(p->m_heightSpeedTarget, 5.0f);  // kept
}

TEST_F(ScreenKindsTest, CirclingPictureRunsRoundItsPoint) {
  CEffectPrim* p = Spawn(1);
  p->m_radius = 20.0f;
  p->m_angleSpeed = 90.0f;
  p->OnProcess();  // angle 90: right of the point
  EXPECT_NEAR(p->m_pos.x, 340.0f, 1e-3f);
  EXPECT_NEAR(p->m_pos.y, 240.0f, 1e-3f);
  p->OnProcess();  // 180: below it
  EXPECT_NEAR(p->m_pos.y, 260.0f, 1e-3f);
}

TEST_F(ScreenKindsTest, WedgeBouncesOffZeroHeight) {
  CEffectPrim* p = Spawn(3);
  p->m_height = 3.0f;
  p->m_heightSpeed = -5.0f;
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_height, -2.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_height, 5.0f);
  EXPECT_FLOAT_EQ(p->m_heightSpeed, 5.0f);
}

TEST_F(ScreenKindsTest, RingThicknessStopsAtItsCapUnlessUncapped) {
  CEffectPrim* capped = Spawn(4);
  CEffectPrim* free = Spawn(4);
  free->m_flags = CEffectPrim::kFlagStandOnAnchor;
  for (CEffectPrim* p : {capped, free}) {
    p->m_radiusSpeed = 4.0f;
    p->m_radiusMax = 10.0f;
    for (int i = 0; i < 5; ++i) p->OnProcess();
  }
  EXPECT_FLOAT_EQ(capped->m_size, 10.0f);
  EXPECT_FLOAT_EQ(free->m_size, 20.0f);
}

TEST_F(ScreenKindsTest, RingDrawsOneSegmentPerStepWithRepeatingTexture) {
  CEffectPrim* p = Spawn(4);
  p->m_pos = Vector3(100.0f, 100.0f, 0.0f);
  p->m_radius = 50.0f;
  p->m_size = 10.0f;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 20u);
  renderer_.ResetRenderLists();
  p->m_segmentAngle = 90.0f;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 8u);
  // Segment k maps u k/4 .. (k+1)/4.
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(Tri(p, 2 * k).v[0].u, 0.25f * static_cast<float>(k)) << k;
    EXPECT_FLOAT_EQ(Tri(p, 2 * k).v[1].u, 0.25f * static_cast<float>(k + 1)) << k;
  }
  // Inner point of segment 0 at angle 0, outer of its end at 90 (above the centre on the screen).
  EXPECT_FLOAT_EQ(Tri(p, 0).v[0].x, 140.0f);
  EXPECT_NEAR(Tri(p, 0).v[1].y, 50.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Tri(p, 0).v[0].z, 0.000001f);
  EXPECT_FLOAT_EQ(Tri(p, 0).v[0].rhw, 0.999999f);
  renderer_.ResetRenderLists();
  p->m_segmentAngle = 400.0f;
  p->Render(camera_);
  p->m_segmentAngle = 0.0f;
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(ScreenKindsTest, PictureIsARectangleTurnedByItsSpin) {
  CEffectPrim* p = Spawn(0);
  p->m_pos = Vector3(100.0f, 100.0f, 0.0f);
  p->m_width = 10.0f;
  p->m_height = 5.0f;
  p->m_argb = 0x80FF0000u;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  // (bottom-left, top-left, bottom-right), half a pixel up-left.
  EXPECT_FLOAT_EQ(Tri(p, 0).v[0].x, 89.5f);
  EXPECT_FLOAT_EQ(Tri(p, 0).v[0].y, 104.5f);
  EXPECT_FLOAT_EQ(Tri(p, 0).v[1].y, 94.5f);
  EXPECT_FLOAT_EQ(Tri(p, 1).v[2].x, 109.5f);
  EXPECT_EQ(Tri(p, 0).v[0].diffuse, 0x80FF0000u);
  EXPECT_EQ(Tri(p, 0).srcBlend, 5u);
  EXPECT_EQ(Tri(p, 0).destBlend, 6u);
  renderer_.ResetRenderLists();
  // Standing on its point and turned by 90 degrees: the picture lies to the left of the point.
  p->m_flags = CEffectPrim::kFlagStandOnAnchor;
  p->m_spin = 90.0f;
  p->Render(camera_);
  EXPECT_NEAR(Tri(p, 0).v[1].x, 100.0f + 10.0f - 0.5f, 1e-3f);  // top-left (-10, -10) turned
  EXPECT_NEAR(Tri(p, 0).v[1].y, 100.0f - 10.0f - 0.5f, 1e-3f);
}

TEST_F(ScreenKindsTest, KiteHasAWhiteCentreLine) {
  CEffectPrim* p = Spawn(2);
  p->m_pos = Vector3(50.0f, 60.0f, 0.0f);
  p->m_width = 20.0f;
  p->m_height = 24.0f;
  p->m_argb = 0x40112233u;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_FLOAT_EQ(Tri(p, 0).v[0].x, 40.0f);
  EXPECT_FLOAT_EQ(Tri(p, 0).v[0].y, 60.0f + (10.0f - 12.0f));
  EXPECT_EQ(Tri(p, 0).v[1].diffuse, 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(Tri(p, 0).v[1].y, 72.0f);
  EXPECT_EQ(Tri(p, 1).v[0].diffuse, 0x40112233u);
  EXPECT_FLOAT_EQ(Tri(p, 1).v[0].y, 62.0f);
}

TEST_F(ScreenKindsTest, WedgeOpensOnBothSidesOfItsAngle) {
  CEffectPrim* p = Spawn(3);
  p->m_pos = Vector3(100.0f, 100.0f, 0.0f);
  p->m_angle = 90.0f;
  p->m_segmentAngle = 90.0f;
  p->m_height = 10.0f;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 1u);
  EXPECT_FLOAT_EQ(Tri(p, 0).v[0].x, 100.0f);
  EXPECT_NEAR(Tri(p, 0).v[1].x, 110.0f, 1e-3f);  // angle 0
  EXPECT_NEAR(Tri(p, 0).v[2].x, 90.0f, 1e-3f);   // angle 180
}

class StatusTimerTest : public ScreenKindsTest {
 protected:
  StatusTimerTest() {
    mode_.ticks = 1;
    SetGameModeLink(&mode_);
    SetGroupBWindowsLink(&windows_);
  }
  ~StatusTimerTest() override {
    SetGroupBWindowsLink(nullptr);
    SetGameModeLink(&game_);
  }
  // A status-timer picture of status 46 at the screen point (330.7, 219.2), drawn once.
  CEffectPrim* DrawTimer(int mode = 98) {
    CEffectPrim* p = Spawn(0);
    p->m_mode = static_cast<std::int8_t>(mode);
    p->m_statusId = 46;
    p->m_anchorOffset = Vector3(10.7f, -20.8f, 0.0f);
    p->OnProcess();
    p->Render(camera_);
    return p;
  }
  StatusListGameMode mode_;
  CooldownWindows windows_;
};

TEST_F(StatusTimerTest, EachRunningEntryOfTheStatusDrawsItsOverlayThenTheQueueIsFiled) {
  // The clock reads 100000.
  mode_.statuses = {{46, 0, 100500}, {46, 0, 999999}, {12, 0, 200000}, {46, 0, 0},
                    {46, 0, 100000}, {46, 0, 99000},  {46, 0, 150000}};
  CEffectPrim* p = DrawTimer();
  const std::vector<CooldownWindows::Draw> expected = {{46, 330, 219}, {46, 330, 219}};
  EXPECT_EQ(windows_.draws, expected) << "the two later end times; no end, other ids and past ones draw none";
  EXPECT_EQ(windows_.flushes, 1);
  EXPECT_EQ(Filed(1).size(), 2u) << "the picture itself as ever";
  EXPECT_EQ(p->m_animFrame, 0);

  // Past the clock's wrap a later end time is still later.
  windows_.draws.clear();
  clock_.Set(0xFFFFFF00u);
  mode_.statuses = {{46, 0, 0x100}, {46, 0, 0xFFFFFE00u}};
  DrawTimer();
  EXPECT_EQ(windows_.draws.size(), 1u);
}

TEST_F(StatusTimerTest, ReplayPlaybackComparesWithTheReplayClock) {
  mode_.statuses = {{46, 0, 100500}, {46, 0, 150000}};
  replay_.playingBack = true;
  replay_.clock = 120000;
  DrawTimer();
  EXPECT_EQ(windows_.draws.size(), 1u) << "only the status that outlasts the replay clock";
}

TEST_F(StatusTimerTest, OtherModesAndKindsAskNothingOfTheWindows) {
  mode_.statuses = {{46, 0, 150000}};
  DrawTimer(0);
  CEffectPrim* kite = Spawn(2);
  kite->m_mode = 98;
  kite->m_statusId = 46;
  kite->Render(camera_);
  EXPECT_TRUE(windows_.draws.empty());
  EXPECT_EQ(windows_.flushes, 0);
  // With no status running the queue is still filed (the windows drop what they hold).
  DrawTimer();
  mode_.statuses.clear();
  DrawTimer();
  EXPECT_EQ(windows_.draws.size(), 1u);
  EXPECT_EQ(windows_.flushes, 2);
}

}  // namespace
