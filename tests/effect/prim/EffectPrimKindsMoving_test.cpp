// Moving shapes: the ribbon's trail of segments, the globe's grid, the flying ring's width cap, the
// cone's turn, closing top and height cap, and the panels' key frame, ground stop, texture scroll,
// colour cycling and homing.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"
#include "res/3dAttr.h"

namespace {

class MovingKindsTest : public PrimFixture {
 protected:
  MovingKindsTest() { owner_.position = Vector3(); }
  ~MovingKindsTest() override { world_.attr = nullptr; }
};

TEST_F(MovingKindsTest, RibbonKeepsOneTurnOfSegments) {
  CEffectPrim* p = Spawn(10);
  p->m_partCount = 20;
  p->m_radius = 10.0f;
  p->m_angleSpeed = 18.0f;
  p->m_heightSpeed = -2.0f;
  p->m_size = 3.0f;
  for (int i = 0; i < 20; ++i) p->OnProcess();
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 40u);
  const PrimPart& oldest = p->m_parts[19];
  const PrimPart& newest = p->m_parts[0];
  EXPECT_NEAR(oldest.points[0].x, 0.0f, 1e-4f);
  EXPECT_NEAR(oldest.points[0].z, -10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(oldest.points[0].y, 0.0f);
  EXPECT_NEAR(newest.points[1].z, -10.0f, 1e-4f);  // 360 degrees: one full turn
  EXPECT_FLOAT_EQ(newest.points[1].y, -40.0f);
  EXPECT_FLOAT_EQ(newest.points[3].y, -43.0f);  // the ribbon's width above it
  EXPECT_LT(oldest.argb >> 24, newest.argb >> 24);
}

TEST_F(MovingKindsTest, GlobeOfThirtySixDegreeStepsHasFiftyCells) {
  CEffectPrim* p = Spawn(14);
  p->m_radius = 5.0f;
  p->m_segmentAngle = 36.0f;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 100u);
  renderer_.ResetRenderLists();
  p->m_segmentAngle = 0.0f;
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
  p->m_radiusSpeed = 1.0f;
  p->m_angleSpeed = 3.0f;
  p->OnProcess();
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_radius, 7.0f);
  EXPECT_FLOAT_EQ(p->m_angle, 6.0f);
}

TEST_F(MovingKindsTest, FlyingRingIsADiscUntilItsWidthCap) {
  CEffectPrim* p = Spawn(12);
  p->m_radiusMax = 5.0f;
  p->m_radiusSpeed = 2.0f;
  p->m_speed = 1.0f;
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_size, p->m_radius);
  for (int i = 0; i < 4; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_radius, 10.0f);
  EXPECT_FLOAT_EQ(p->m_size, 5.0f);
  EXPECT_FLOAT_EQ(p->m_pos.z, 5.0f);  // flying along its local z
  p->m_partCount = 3;
  p->m_blend = 5;
  p->Render(camera_);
  EXPECT_EQ(Filed(5).size(), 3u * 20u);
}

TEST_F(MovingKindsTest, ConeTurnsTwiceItsSpeedClosesItsTopAndCapsItsHeight) {
  CEffectPrim* p = Spawn(13);
  p->m_angleSpeed = 2.0f;
  p->m_flags = CEffectPrim::kFlagStandOnAnchor;
  p->m_topRadius = 30.0f;
  p->m_duration = 60;
  p->m_fadeOutFrame = 40;
  p->m_heightSpeed = 7.0f;
  p->m_heightMax = 20.0f;
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_angle, 4.0f);
  for (int i = 1; i <= 40; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_height, 20.0f);
  EXPECT_FLOAT_EQ(p->m_topRadiusSpeed, -30.0f / 21.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_topRadius, 30.0f - 30.0f / 21.0f);
  p->m_radiusMax = 10.0f;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 20u);
}

TEST_F(MovingKindsTest, PanelKeyFrameAppliesTheSetTargetAndClearsThemAll) {
  CEffectPrim* p = Spawn(15);
  p->m_keyFrame = 2;
  p->m_speedTarget = 3.0f;
  p->m_velocityTarget = Vector3(CEffectPrim::kNoTarget, CEffectPrim::kNoTarget, CEffectPrim::kNoTarget);
  p->m_widthSpeed = 1.0f;
  for (int i = 0; i < 3; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_speed, 3.0f);
  EXPECT_FLOAT_EQ(p->m_widthSpeed, 1.0f);
  EXPECT_EQ(p->m_keyApplied, 1);
  for (float t : {p->m_speedTarget, p->m_widthSpeedTarget, p->m_accelTarget.y, p->m_velocityTarget.x})
    EXPECT_FLOAT_EQ(t, CEffectPrim::kNoTarget);
}

TEST_F(MovingKindsTest, PanelBelowTheGroundEndsTwentyFiveTicksLater) {
  C3dAttr ground;  // height 0 everywhere
  world_.attr = &ground;
  CEffectPrim* p = Spawn(15);
  p->m_flags = CEffectPrim::kFlagAbsoluteAnchor;
  p->m_anchorOffset = Vector3(0.0f, -10.0f, 0.0f);
  p->m_partMatrix.MakeRotationX(DegToRad(-90));  // travelling down
  p->m_speed = 1.0f;
  int ticks = 0;
  while (InWorld(p) && ticks < 200) {
    world_.Process();
    ++ticks;
  }
  EXPECT_EQ(ticks, 11 + 25);  // below the ground on its 11th tick (frame 10)
  EXPECT_EQ(owner_.workFlag, 1);
}

TEST_F(MovingKindsTest, PanelScrollsItsTextureAndCyclesItsColour) {
  CEffectPrim* p = Spawn(15);
  p->m_flags = CEffectPrim::kFlagStopRates | CEffectPrim::kFlagHoldLastFrame;
  p->m_red = 250;
  p->m_redStep = 10;
  std::vector<float> vMin;
  for (int i = 0; i < 11; ++i) {
    p->OnProcess();
    vMin.push_back(p->m_vMin);
    if (i == 0) {
      EXPECT_EQ(p->m_red, 0);
    }
  }
  EXPECT_FLOAT_EQ(vMin[0], 0.0f);
  EXPECT_FLOAT_EQ(vMin[9], 0.9f);
  EXPECT_FLOAT_EQ(p->m_vMax, 1.0f);  // started again
}

TEST_F(MovingKindsTest, HomingPanelStopsAtItsGoalButLivesOn) {
  CEffectPrim* p = Spawn(15);
  p->m_flags = CEffectPrim::kFlagPanelHoming;
  p->m_speed = 1.0f;
  p->m_duration = 20;
  owner_.offset = Vector3(0.0f, 0.0f, 5.0f);
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_EQ(p->m_arrived, 1);
  EXPECT_LE(std::fabs(p->m_pos.z - 5.0f), 3.0f);
  EXPECT_TRUE(InWorld(p));
  p->m_width = 2.0f;
  p->m_height = 2.0f;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u);
  p->m_kind = 16;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 6u);
}

}  // namespace
