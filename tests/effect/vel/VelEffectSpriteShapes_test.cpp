// The sprite shapes around the owner: the ring's frames and angles, the digital space that starts
// over before its end, the mavka swarm's ten images, the fists and fireball volleys with their fading,
// turns and actions, and the summoned monster images by variant on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "math/AngleTables.h"
#include "res/3dAttr.h"

namespace {

class VelSpriteShapeTest : public VelFixture {};

TEST_F(VelSpriteShapeTest, SpriteRingOnItsFirstTwoFrames) {
  const struct { int id, mode; } cases[] = {{901, 0}, {923, 1}, {941, 4}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    for (int i = 0; i < 5; ++i) e->OnProcess();
    const auto ps = OfKind(e, 167);
    ASSERT_EQ(ps.size(), 2u) << c.id;
    EXPECT_EQ(ps[1]->m_slots[3].startAngle, 135 + 180);
    EXPECT_EQ(ps[0]->m_slots[0].pointFlags[0], c.mode);
    EXPECT_FLOAT_EQ(ps[0]->m_slots[0].corners[0].x, 5.0f);
    EXPECT_FLOAT_EQ(ps[0]->m_slots[0].corners[0].y, -5.0f);
    EXPECT_EQ(ps[0]->m_loop, 0);
    EXPECT_EQ(ps[0]->m_blend, 5);
    EXPECT_EQ(ps[0]->m_duration, e->m_duration);
  }
}

TEST_F(VelSpriteShapeTest, DigitalSpaceNeverEndsByItself) {
  CVelEffect* e = Launch(1240);
  e->SetDuration(5);
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(e->OnProcess()) << i;
  const auto ps = OfKind(e, 168);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_EQ(ps[0]->m_blend, 521);
  EXPECT_EQ(ps[0]->m_frameDelay, 8);
  EXPECT_LT(e->m_frame, 5);
}

TEST_F(VelSpriteShapeTest, MavkaSwarmSpawnsOnFramesZeroToNine) {
  CVelEffect* e = Launch(852);
  e->SetDuration(50);
  for (int i = 0; i < 20; ++i) e->OnProcess();
  const auto ps = OfKind(e, 152);
  ASSERT_EQ(ps.size(), 10u);
  EXPECT_FLOAT_EQ(ps[0]->m_size, 0.3f);
  EXPECT_FLOAT_EQ(ps[0]->m_alpha, 0.0f);
  EXPECT_EQ(ps[0]->m_slots[2].pointFlags[0], 2);
  EXPECT_FLOAT_EQ(ps[0]->m_slots[1].radius, 2.0f);
  EXPECT_NE(ps[0]->m_blend & 0x200, 0);
}

class VelFlyingSpriteTest : public VelSpriteShapeTest {
 protected:
  VelFlyingSpriteTest() { world_.attr = &ground_; }
  ~VelFlyingSpriteTest() override {
    world_.attr = nullptr;
    view_.longitude = 0.0f;
  }
  C3dAttr ground_;  // no cells: the ground is at height 0 everywhere
};

TEST_F(VelFlyingSpriteTest, FistsFourAtEvenFramesEachFainter) {
  const struct {
    int id;
    float alphas[4];
    int blend, red, green;
  } cases[] = {{806, {CEffectPrim().m_alpha, 70.0f, 60.0f, 50.0f}, 1, 255, 255},
               {935, {200.0f, 120.0f, 40.0f, -40.0f}, 5, 105, 255}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id, 30.0f, 0.0f, 40.0f);
    ASSERT_NE(e, nullptr);
    for (int i = 0; i < 8; ++i) e->OnProcess();
    const auto fists = OfKind(e, 5);
    ASSERT_EQ(fists.size(), 4u) << c.id;
    for (std::size_t i = 0; i < 4; ++i) {
      const CEffectPrim* p = fists[i];
      EXPECT_FLOAT_EQ(p->m_alpha, c.alphas[i]) << c.id << " fist " << i;
      EXPECT_EQ(p->m_flags & 0x200, i == 0 ? 0x200 : 0) << c.id;
      EXPECT_EQ(p->m_flags & 0x100, 0x100) << "ends at the target";
      EXPECT_EQ(p->m_duration, 20);
      EXPECT_FLOAT_EQ(p->m_anchorOffset.y, -15.0f);
      EXPECT_NEAR(p->m_speed * -20.0f, std::sqrt(20.0f * 20.0f + 20.0f * 20.0f), 1e-3f)
          << "covers the distance in 20 updates";
      EXPECT_EQ(p->m_blend, c.blend);
      EXPECT_EQ(p->m_red, c.red);
      EXPECT_EQ(p->m_green, c.green);
      EXPECT_GE(p->m_angle, 0.0f);
    }
  }
}

TEST_F(VelFlyingSpriteTest, FistActionByItsDirectionOnTheScreen) {
  // The direction from the target to the effect (the owner at 10, 20) plus the camera's longitude.
  const struct {
    float targetX, longitude;
    int action;
  } cases[] = {{30.0f, 0.0f, 4},    {30.0f, 90.0f, 2},   {-10.0f, 0.0f, 0},
               {-10.0f, 100.0f, 6}, {-10.0f, -30.0f, 2}, {30.0f, 540.0f, 0}};
  for (const auto& c : cases) {
    view_.longitude = c.longitude;
    CVelEffect* e = Launch(806, c.targetX, 0.0f, 20.0f);
    ASSERT_NE(e, nullptr);
    e->OnProcess();
    const auto fists = OfKind(e, 5);
    ASSERT_EQ(fists.size(), 1u);
    EXPECT_EQ(fists[0]->m_curAction, c.action) << c.targetX << " " << c.longitude;
  }
}

TEST_F(VelFlyingSpriteTest, FireballVolleysTurnAndFade) {
  const struct {
    int id;
    int redGreen[3];
  } cases[] = {{891, {55, 30, 5}}, {913, {155, 130, 105}}};
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id, 30.0f, 0.0f, 40.0f);
    ASSERT_NE(e, nullptr);
    std::vector<int> frames;
    for (int f = 0; f < 20; ++f) {
      const std::size_t before = OfKind(e, 5).size();
      e->OnProcess();
      if (OfKind(e, 5).size() > before) frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15})) << c.id;
    const auto balls = OfKind(e, 5);
    ASSERT_EQ(balls.size(), 12u);
    for (std::size_t i = 0; i < balls.size(); ++i) {
      const CEffectPrim* p = balls[i];
      const int volley = static_cast<int>(i / 4), f = frames[i];
      EXPECT_FLOAT_EQ(p->m_alpha, static_cast<float>(200 + 240 * volley - 40 * f)) << c.id << " " << f;
      EXPECT_EQ(p->m_red, c.redGreen[volley]);
      EXPECT_EQ(p->m_green, c.redGreen[volley]);
      EXPECT_EQ(p->m_blue, 255);
      EXPECT_EQ(p->m_blend, 5);
      EXPECT_EQ(p->m_flags & 0x120, 0x120);
    }
    // The second volley is turned 5 degrees one way, the third 5 the other.
    EXPECT_NEAR(std::fmod(balls[4]->m_angle - balls[0]->m_angle + 360.0f, 360.0f), 5.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(balls[0]->m_angle - balls[8]->m_angle + 360.0f, 360.0f), 5.0f, 1e-3f);
    EXPECT_EQ(waves_.Count("effect\\EF_FireBall.wav"), 1) << "at frame 5";
  }
}

TEST_F(VelFlyingSpriteTest, WolvesOnACircleOfFortyOnTheGround) {
  owner_->m_pos.y = -7.0f;
  CVelEffect* e = Launch(866);
  ASSERT_NE(e, nullptr);
  e->SetDuration(100);
  for (int i = 0; i < 15; ++i) e->OnProcess();
  const auto wolves = OfKind(e, 153);
  ASSERT_EQ(wolves.size(), 10u);
  for (std::size_t i = 0; i < wolves.size(); ++i) {
    const CEffectPrim* p = wolves[i];
    const int f = static_cast<int>(i);
    EXPECT_EQ(p->m_duration, 100 - f) << "ends with the effect";
    EXPECT_NEAR(p->m_pos.x - e->m_pos.x, SinDeg(36 * f) * 40.0f, 1e-3f) << f;
    EXPECT_NEAR(p->m_pos.z - e->m_pos.z, CosDeg(36 * f) * 40.0f, 1e-3f) << f;
    EXPECT_FLOAT_EQ(p->m_pos.y, 0.0f) << "on the ground, not at the owner's height";
    EXPECT_FLOAT_EQ(p->m_size, 0.6f);
    EXPECT_FLOAT_EQ(p->m_alpha, 0.0f);
    EXPECT_EQ(p->m_slots[0].active, 1);
    EXPECT_EQ(p->m_slots[1].active, 0);
    EXPECT_EQ(p->m_slots[0].pointFlags[0], 2);
    EXPECT_LE(p->m_slots[1].pointFlags[1], 2);
    EXPECT_GE(p->m_frameDelay, 6);
    EXPECT_LE(p->m_frameDelay, 8);
    EXPECT_GE(p->m_curAction, 0);
    EXPECT_LE(p->m_curAction, 7);
  }
}

TEST_F(VelFlyingSpriteTest, SummonsByVariant) {
  const struct {
    int id, limit, style, mark, firstAction, actionSpan;
  } cases[] = {{853, 50, 0, 0, 0, 1},  {870, 10, 4, 0, 40, 24}, {872, 10, 4, 0, 0, 8},
               {878, 10, 8, 0, 48, 8}, {915, 20, 9, 0, 16, 8},  {916, 20, 4, 0, 32, 8},
               {917, 20, 6, 0, 32, 8}, {918, 20, 8, 0, 32, 8},  {922, 30, 13, 0, 0, 8},
               {927, 30, 8, 0, 0, 1},  {929, 20, 8, 1, 0, 8}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    e->SetDuration(200);
    for (int i = 0; i < c.limit + 5; ++i) e->OnProcess();
    const auto images = OfKind(e, 153);
    ASSERT_EQ(images.size(), static_cast<std::size_t>(c.limit)) << c.id;
    for (const CEffectPrim* p : images) {
      EXPECT_EQ(p->m_slots[0].pointFlags[0], c.style) << c.id;
      EXPECT_EQ(p->m_slots[0].pointFlags[2], c.mark) << c.id;
      EXPECT_GE(p->m_curAction, c.firstAction) << c.id;
      EXPECT_LT(p->m_curAction, c.firstAction + c.actionSpan) << c.id;
    }
  }
}

}  // namespace
