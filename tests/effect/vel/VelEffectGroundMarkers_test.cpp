// The ground markers and the rising water: the lock-on colour by level, the rewind that keeps a marker
// until stopped, and the water's textures and rise.
#include <gtest/gtest.h>

#include "effect/vel/VelFixture.h"

namespace {

class VelGroundMarkerTest : public VelFixture {};

TEST_F(VelGroundMarkerTest, LockOnColourByLevel) {
  const struct {
    int level;
    int red, green, blue;
  } cases[] = {{11, 0, 250, 0}, {0, 250, 250, 250}, {10, 250, 0, 0}, {12, 250, 206, 206}, {50, 250, 24, 24}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(159);
    ASSERT_NE(e, nullptr);
    e->m_level = c.level;
    e->OnProcess();
    ASSERT_EQ(e->m_primitives.size(), 1u) << c.level;
    const CEffectPrim* p = e->m_primitives.front();
    EXPECT_EQ(p->m_kind, 15);
    EXPECT_EQ(p->m_red, c.red) << c.level;
    EXPECT_EQ(p->m_green, c.green) << c.level;
    EXPECT_EQ(p->m_blue, c.blue) << c.level;
    EXPECT_FLOAT_EQ(p->m_angleSpeed, 4.5f);
  }
}

TEST_F(VelGroundMarkerTest, PartyMarkerRewindsAt9998AndSpawnsAgain) {
  CVelEffect* e = Launch(160);
  ASSERT_NE(e, nullptr);
  e->OnProcess();
  ASSERT_EQ(e->m_primitives.size(), 1u);
  EXPECT_EQ(e->m_primitives.front()->m_blue, 253);
  EXPECT_FLOAT_EQ(e->m_primitives.front()->m_spin, 90.0f);
  e->m_frame = 9998;
  EXPECT_TRUE(e->OnProcess()) << "never reaches its duration of 9999";
  EXPECT_EQ(e->m_frame, 1);
  EXPECT_EQ(e->m_primitives.size(), 2u) << "a new quad at the rewind";
}

TEST_F(VelGroundMarkerTest, WaterRisesThroughThreeTextures) {
  CVelEffect* e = Launch(116);
  ASSERT_NE(e, nullptr);
  e->OnProcess();
  e->OnProcess();
  ASSERT_EQ(e->m_primitives.size(), 1u);
  const CEffectPrim* p = e->m_primitives.front();
  EXPECT_EQ(p->m_flags, 0x140);
  EXPECT_EQ(p->m_textures.size(), 3u);
  EXPECT_EQ(p->m_frameDelay, 5);
  EXPECT_FLOAT_EQ(p->m_velocity.y, -25.0f / 250.0f);
  EXPECT_EQ(waves_.Count("effect\\wizard_waterball_chulung.wav"), 1);
}

}  // namespace
