// The ring and cylinder effects: their rings, columns, globe and sparks on their frames with their
// fields, their sounds, the repeat cycles of the yellow rings and the loop of the blue rings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelRingCylinderTest : public VelFixture {};

TEST_F(VelRingCylinderTest, YellowRingsRepeatOnlyForTheRepeatCount) {
  CVelEffect* once = Launch(81);
  ASSERT_NE(once, nullptr);
  Run(once, 60);
  ASSERT_EQ(once->m_primitives.size(), 1u) << "one ring at frame 0 and no sparks";
  EXPECT_EQ(once->m_primitives.front()->m_kind, 13);
  EXPECT_FLOAT_EQ(once->m_primitives.front()->m_angle, 90.0f) << "180 - the owner's facing of 90";

  CVelEffect* thrice = Launch(81);
  ASSERT_NE(thrice, nullptr);
  thrice->m_repeatCount = 3;
  Run(thrice, 80);
  const auto rings = OfKind(thrice, 13);
  ASSERT_EQ(rings.size(), 3u);
  EXPECT_FLOAT_EQ(rings[1]->m_topRadius, rings[0]->m_topRadius + 2.0f);
  EXPECT_FLOAT_EQ(rings[2]->m_radiusMax, rings[0]->m_radiusMax + 4.0f);
  EXPECT_EQ(OfKind(thrice, 5).size(), 8u) << "four of each kind at frames 20 and 40";
  EXPECT_EQ(OfKind(thrice, 6).size(), 8u);
  for (const CEffectPrim* p : OfKind(thrice, 5)) {
    EXPECT_GE(p->m_duration, 6);
    EXPECT_LT(p->m_duration, 30);
    EXPECT_EQ(p->m_partCount, 3);
  }
}

TEST_F(VelRingCylinderTest, OwnerAngleWrapsBelowZero) {
  owner_->m_angle = 270.0f;
  CVelEffect* e = Launch(122);
  ASSERT_NE(e, nullptr);
  Run(e, 1);
  ASSERT_EQ(e->m_primitives.size(), 1u);
  EXPECT_FLOAT_EQ(e->m_primitives.front()->m_angle, 270.0f) << "180 - 270 + 360";
}

TEST_F(VelRingCylinderTest, SonicBlowDrawsThreeRandomValuesAndUsesTwo) {
  std::srand(11);
  const int r1 = std::rand() % 10 + 1;
  const int r2 = std::rand() % 20;
  std::rand();
  const int next = std::rand();
  std::srand(11);
  CVelEffect* e = Launch(122);
  ASSERT_NE(e, nullptr);
  Run(e, 3);
  EXPECT_EQ(std::rand(), next);
  ASSERT_EQ(e->m_primitives.size(), 1u);
  const CEffectPrim* p = e->m_primitives.front();
  EXPECT_FLOAT_EQ(p->m_anchorOffset.x, static_cast<float>(r1 / 4));
  EXPECT_FLOAT_EQ(p->m_anchorOffset.y, static_cast<float>((r2 + 1) / 2 - 11));
  EXPECT_EQ(p->m_duration, 12);
  EXPECT_EQ(waves_.Count("effect\\assasin_sonicblow.wav"), 1);
}

TEST_F(VelRingCylinderTest, PortalRingsEvery14FramesWithTheirSound) {
  CVelEffect* ready = Launch(35);
  ASSERT_NE(ready, nullptr);
  Run(ready, 43);
  EXPECT_EQ(OfKind(ready, 12).size(), 4u) << "frames 0, 14, 28 and 42";
  EXPECT_EQ(waves_.Count("effect\\EF_ReadyPortal.wav"), 4);

  CVelEffect* columns = Launch(36);
  ASSERT_NE(columns, nullptr);
  Run(columns, 15);
  const auto c = OfKind(columns, 13);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_FLOAT_EQ(c[0]->m_height, 40.0f);
  EXPECT_FLOAT_EQ(c[1]->m_angleSpeed, 5.0f);
  EXPECT_EQ(c[0]->m_duration, columns->GetDuration());
  EXPECT_EQ(OfKind(columns, 12).size(), 2u);
}

TEST_F(VelRingCylinderTest, FirstShrinkingColumnStandsTheLaterOnesShrink) {
  CVelEffect* e = Launch(140);
  ASSERT_NE(e, nullptr);
  Run(e, 26);
  const auto c = OfKind(e, 13);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0]->m_duration, 250);
  EXPECT_FLOAT_EQ(c[0]->m_radiusMaxSpeed, 0.0f);
  EXPECT_FLOAT_EQ(c[0]->m_topRadius, 11.0f);
  EXPECT_EQ(c[0]->m_fadeOutFrame, 225);
  // Every column, the standing one too, spins up from 1.5 degrees a frame.
  for (const CEffectPrim* p : c) {
    EXPECT_FLOAT_EQ(p->m_angleSpeed, 1.5f);
    EXPECT_FLOAT_EQ(p->m_angleAccel, 0.03f);
  }
  EXPECT_EQ(c[1]->m_duration, 60);
  EXPECT_FLOAT_EQ(c[1]->m_radiusMaxSpeed, -0.12f);
  EXPECT_FLOAT_EQ(c[1]->m_topRadiusAccel, 0.003f);
}

TEST_F(VelRingCylinderTest, BlueRingsLoopAt145) {
  CVelEffect* e = Launch(61);
  ASSERT_NE(e, nullptr);
  Update(400);
  EXPECT_TRUE(InWorld(e)) << "its counter goes back to 0 at 145, before its duration of 250";
  EXPECT_LT(e->m_frame, 146);
}

TEST_F(VelRingCylinderTest, OrbitingSparksEveryEvenFrameAndRingsEvery20) {
  CVelEffect* e = Launch(8);
  ASSERT_NE(e, nullptr);
  Run(e, 21);
  EXPECT_EQ(OfKind(e, 12).size(), 2u);
  const auto sparks = OfKind(e, 7);
  ASSERT_EQ(sparks.size(), 11u);
  for (const CEffectPrim* p : sparks) {
    EXPECT_TRUE(p->m_radius == 1.0f || p->m_radius == 1.7f) << p->m_radius;
    EXPECT_FLOAT_EQ(p->m_size, 0.2f);
  }
  EXPECT_EQ(OfKind(e, 12)[0]->m_blend, 1 + 512);
}

TEST_F(VelRingCylinderTest, WaterSplashAndTeleportOnFrameZero) {
  CVelEffect* splash = Launch(942);
  ASSERT_NE(splash, nullptr);
  Run(splash, 5);
  const auto rings = OfKind(splash, 12);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0]->m_duration, 30);
  EXPECT_EQ(rings[1]->m_duration, 20);
  EXPECT_EQ(OfKind(splash, 14).size(), 1u);
  ASSERT_EQ(waves_.Count("effect\\wizard_waterball_chulung.wav"), 1);
  EXPECT_FLOAT_EQ(waves_.placed.back().x, 0.0f);

  CVelEffect* teleport = Launch(34);
  ASSERT_NE(teleport, nullptr);
  Run(teleport, 5);
  ASSERT_EQ(teleport->m_primitives.size(), 1u);
  EXPECT_FLOAT_EQ(teleport->m_primitives.front()->m_heightSpeed, 5.0f);
  EXPECT_EQ(waves_.Count("effect\\EF_Teleportation.wav"), 1);
}

}  // namespace
