// The ground markers and the rising water: the lock-on colour by level, the rewind that keeps a marker
// until stopped, the water's textures and rise, and the shock-wave trap's quads flying to the target.
#include <gtest/gtest.h>

#include <cmath>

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

TEST_F(VelGroundMarkerTest, PondQuadsRipplesAndRings) {
  CVelEffect* e = Launch(48);
  ASSERT_NE(e, nullptr);
  e->OnProcess();
  ASSERT_EQ(e->m_primitives.size(), 17u) << "8 water quads, 8 ripples and a ring";
  const CEffectPrim* first = e->m_primitives.front();
  EXPECT_EQ(first->m_duration, 130);
  EXPECT_NEAR(std::hypot(first->m_anchorOffset.x, first->m_anchorOffset.z), 12.2f, 0.01f);
  EXPECT_FLOAT_EQ(first->m_anchorOffset.y, -2.0f);
  for (int i = 0; i < 10; ++i) e->OnProcess();
  EXPECT_EQ(e->m_primitives.size(), 25u) << "8 more ripples at frame 10";
  for (int i = 0; i < 10; ++i) e->OnProcess();
  EXPECT_EQ(e->m_primitives.size(), 34u) << "8 ripples and a ring at frame 20";
}

TEST_F(VelGroundMarkerTest, StormGustShardsAtTheirFramesUnlessSimplified) {
  for (const bool simplified : {false, true}) {
    game_.simplified = simplified;
    waves_.placed.clear();
    CVelEffect* e = Launch(89);
    ASSERT_NE(e, nullptr);
    int shards = 0;
    for (int f = 0; f < 160; ++f) {
      const std::size_t before = e->m_primitives.size();
      e->m_frame = f;
      e->OnProcess();
      const std::size_t added = e->m_primitives.size() - before;
      if (added == 0) continue;
      EXPECT_TRUE(f == 58 || f == 87 || f == 116 || f == 145) << f;
      EXPECT_EQ(e->m_primitives.back()->m_duration, 215 - f);
      shards += static_cast<int>(added);
    }
    EXPECT_EQ(shards, simplified ? 0 : 8);
    EXPECT_EQ(waves_.Count("effect\\wizard_stormgust.wav"), 1);
  }
}

TEST_F(VelGroundMarkerTest, ThunderBallFlashesEvery20FramesAndTurnsItsBallFromFrame10) {
  for (const int id : {94, 452}) {
    CVelEffect* e = Launch(id);
    ASSERT_NE(e, nullptr);
    for (int i = 0; i < 41; ++i) e->OnProcess();
    ASSERT_EQ(e->m_primitives.size(), 4u) << id << ": flashes at 0, 20 and 40, the ball at 10";
    auto it = e->m_primitives.begin();
    EXPECT_EQ((*it)->m_duration, 10);
    EXPECT_EQ((*it)->m_fadeOutFrame, 1);
    ++it;
    EXPECT_EQ((*it)->m_duration, 300) << id;
    EXPECT_EQ((*it)->m_textures.size(), 5u) << id;
    EXPECT_EQ((*it)->m_blend, 1 + 512 + 2);
  }
}

TEST_F(VelGroundMarkerTest, ShockWaveTrapSendsItsCentreAndBallToTheTarget) {
  CVelEffect* e = Launch(93, 30.0f, 0.0f, 40.0f);
  ASSERT_NE(e, nullptr);
  for (int i = 0; i < 3; ++i) e->OnProcess();
  ASSERT_EQ(e->m_primitives.size(), 2u) << "frame 0 only";
  const CEffectPrim* centre = e->m_primitives.front();
  const CEffectPrim* ball = e->m_primitives.back();
  for (const CEffectPrim* p : {centre, ball}) {
    EXPECT_EQ(p->m_kind, 15);
    EXPECT_EQ(p->m_duration, 20);
    EXPECT_EQ(p->m_flags, 0x440) << "faces the camera and flies home";
    EXPECT_EQ(p->m_blend, 3);
    EXPECT_FLOAT_EQ(p->m_anchorOffset.y, -5.0f);
    EXPECT_NEAR(p->m_speed * -20.0f, std::sqrt(800.0f), 1e-3f);
    EXPECT_GE(p->m_angle, 0.0f);
    EXPECT_LT(p->m_angle, 360.0f);
  }
  EXPECT_FLOAT_EQ(centre->m_width, 3.5f);
  EXPECT_FLOAT_EQ(centre->m_alpha, 170.0f);
  EXPECT_EQ(centre->m_textures.size(), 1u);
  EXPECT_FLOAT_EQ(ball->m_width, 4.5f);
  EXPECT_EQ(ball->m_frameCount, 6);
  EXPECT_EQ(ball->m_textures.size(), 6u);
  EXPECT_EQ(ball->m_frameDelay, 1);
  EXPECT_EQ(waves_.Count("effect\\hunter_shockwavetrap.wav"), 1);
}

}  // namespace
