// Scripted sprite motions and moving pyramids: the orbit and figure of eight, the side-facing action,
// the rising picture's fades, the flakes starting again above the owner, the fading puff, the
// pyramid's stop, kept alpha and speed rhythm, and the faces it files.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class ScriptedSpriteTest : public PrimFixture {
 protected:
  ScriptedSpriteTest() { owner_.position = Vector3(); }
};

TEST_F(ScriptedSpriteTest, OrbitVariantTwoTracesAFigureOfEight) {
  CEffectPrim* p = Spawn(84);
  p->m_mode = 1;
  PrimSlot& s = p->m_slots[0];
  s.pointFlags[0] = 10;  // degrees a tick
  s.pointFlags[2] = 2;
  s.radius = 10.0f;
  s.corners[0] = Vector3(5.0f, 0.0f, 5.0f);
  for (int i = 0; i < 30; ++i) {
    p->OnProcess();
    const int t = s.startAngle;
    EXPECT_NEAR(p->m_pos.x, 5.0f + 10.0f * CosDeg(t), 1e-4f) << i;
    EXPECT_NEAR(p->m_pos.z, 5.0f + 10.0f * SinDeg((2 * t) % 360), 1e-4f) << i;
  }
}

TEST_F(ScriptedSpriteTest, OrbitVariantZeroShowsItsSideAction) {
  CEffectPrim* p = Spawn(84);
  p->m_mode = 1;
  p->m_slots[0].pointFlags[0] = 10;
  view_.longitude = 150.0f;
  p->m_slots[0].startAngle = 40;  // 50 after the tick: 200 with the camera
  p->OnProcess();
  EXPECT_EQ(p->m_curAction, 6);
  view_.longitude = 0.0f;
  p->OnProcess();
  EXPECT_EQ(p->m_curAction, 0);
}

TEST_F(ScriptedSpriteTest, RisingPictureFadesInAndOutByVariant) {
  CEffectPrim* p = Spawn(85);
  p->m_mode = 1;
  p->m_alpha = 0.0f;
  p->m_slots[0].pointFlags[0] = 10;
  p->m_duration = 500;
  for (int i = 0; i < 25; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_alpha, 250.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_alpha, 255.0f);
  for (int i = 26; i < 100; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_alpha, 255.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_alpha, 249.0f);
  EXPECT_EQ(p->m_animFrame, 15);  // every fourth tick after 30, at most 15
  EXPECT_LT(p->m_pos.y, 0.0f);    // rising
}

TEST_F(ScriptedSpriteTest, FlakeBelowItsOwnerStartsAgainAboveIt) {
  owner_.position = Vector3(100.0f, 0.0f, 100.0f);
  CEffectPrim* p = Spawn(40);
  p->m_mode = 1;
  p->m_slots[0].heightMax = 5.0f;
  p->m_slots[0].corners[2] = Vector3(100.0f, -2.0f, 100.0f);
  p->OnProcess();
  const Vector3& at = p->m_pos;
  EXPECT_FLOAT_EQ(at.y, -200.0f);
  EXPECT_LE(std::fabs(at.x - 100.0f), 150.0f);
  EXPECT_LE(std::fabs(at.z - 100.0f), 150.0f);
}

TEST_F(ScriptedSpriteTest, RisingPuffIsGoneAfterThirtyTicks) {
  CEffectPrim* p = Spawn(124);
  p->m_mode = 1;
  p->m_alpha = 90.0f;
  p->m_slots[0].heightMax = 1.0f;
  for (int i = 0; i < 29; ++i) p->OnProcess();
  EXPECT_GT(p->m_alpha, 0.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_alpha, 0.0f);
  EXPECT_NEAR(p->m_pos.y, -30.0f, 1e-4f);
}

TEST_F(ScriptedSpriteTest, SpriteOutsideModeOneOnlyStandsAtItsOffset) {
  CEffectPrim* p = Spawn(46);
  p->m_offset = Vector3(1.0f, 2.0f, 3.0f);
  p->m_slots[0].corners[2] = Vector3(9.0f, 9.0f, 9.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_pos.x, 1.0f);
  owner_.position = Vector3(4.0f, 0.0f, 0.0f);
  CEffectPrim* q = Spawn(51);
  q->OnProcess();
  EXPECT_FLOAT_EQ(q->m_pos.x, 4.0f);
}

TEST_F(ScriptedSpriteTest, PyramidStopsDeadAtItsStopFrameAndKeepsItsAlphaWhenAsked) {
  CEffectPrim* p = Spawn(9);
  p->m_flags = CEffectPrim::kFlagStandOnAnchor | CEffectPrim::kFlagStopRates;
  p->m_stopFrame = 20;
  p->m_speed = 1.0f;
  p->m_alphaSpeed = -10.0f;
  p->m_alpha = 100.0f;
  p->m_duration = 200;
  for (int i = 0; i <= 20; ++i) p->OnProcess();
  const float stopped = p->m_pos.z;
  EXPECT_FLOAT_EQ(stopped, 21.0f);
  for (int i = 0; i < 50; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_pos.z, stopped);
  EXPECT_FLOAT_EQ(p->m_alpha, 100.0f);
}

TEST_F(ScriptedSpriteTest, ShardPulsesItsSpeedEveryThreeTicks) {
  CEffectPrim* p = Spawn(117);
  p->m_speedTarget = 0.5f;
  p->m_speedAccelTarget = 0.0f;
  std::vector<float> speeds;
  for (int i = 0; i < 12; ++i) {
    p->OnProcess();
    speeds.push_back(p->m_speed);
  }
  EXPECT_FLOAT_EQ(speeds[2], 0.5f);
  EXPECT_FLOAT_EQ(speeds[4], 0.5f);
  EXPECT_FLOAT_EQ(speeds[5], 1.19f);
  EXPECT_FLOAT_EQ(speeds[8], 0.5f);
  EXPECT_FLOAT_EQ(speeds[11], 1.19f);
}

TEST_F(ScriptedSpriteTest, PyramidFilesFourFacesAndTheGlowBlendsAdditively) {
  CEffectPrim* p = Spawn(9);
  p->m_size = 2.0f;
  p->m_height = 4.0f;
  p->m_argb = 0x80102030u;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 4u);
  EXPECT_FLOAT_EQ(p->m_triangles[3].v[0].u, 0.6f);
  EXPECT_FLOAT_EQ(p->m_triangles[3].v[2].u, 0.8f);
  EXPECT_FLOAT_EQ(p->m_triangles[0].v[1].v, 0.0f);
  EXPECT_EQ(p->m_triangles[0].v[1].diffuse, 0x80102030u);
  renderer_.ResetRenderLists();
  p->m_slots[0].pointFlags[0] = 3;
  p->Render(camera_);
  ASSERT_EQ(Filed(5).size(), 4u);
  EXPECT_EQ(p->m_triangles[0].destBlend, 2u);
  EXPECT_EQ(p->m_argb & 0xFF0000FFu, 0xFF0000FFu);
  EXPECT_GE((p->m_argb >> 16) & 0xFF, 40u);
  EXPECT_LE((p->m_argb >> 16) & 0xFF, 50u);
}

}  // namespace
