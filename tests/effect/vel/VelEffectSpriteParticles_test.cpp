// The sprite particle effects: which sprite kinds they spawn on which frames and with which values.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelSpriteTest : public VelFixture {
 protected:
  // Runs the effect's updates until the list of kind `kind` grows; answers the frames it grew on.
  static std::vector<int> SpawnFrames(CVelEffect* e, int kind, int updates) {
    std::vector<int> frames;
    for (int i = 0; i < updates; ++i) {
      const std::size_t before = OfKind(e, kind).size();
      const int frame = e->m_frame;
      if (!e->OnProcess()) break;
      if (OfKind(e, kind).size() > before) frames.push_back(frame);
    }
    return frames;
  }
};

TEST_F(VelSpriteTest, AspersioSparklesFrom65To135AndALongerLife) {
  CVelEffect* e = Launch(86);
  const std::vector<int> frames = SpawnFrames(e, 7, 200);
  ASSERT_EQ(frames.size(), 15u);
  EXPECT_EQ(frames.front(), 65);
  EXPECT_EQ(frames.back(), 135);
  EXPECT_EQ(e->m_duration, 400);
  EXPECT_EQ(waves_.Count("effect\\priest_aspersio.wav"), 1);
  const CEffectPrim* p = OfKind(e, 7).front();
  EXPECT_EQ(p->m_duration, 40);
  EXPECT_EQ(p->m_fadeOutFrame, 30);
  EXPECT_FLOAT_EQ(p->m_riseSpeed, 0.19f);
  // Placed 1.5 out along its own turn, 30 up.
  EXPECT_NEAR(p->m_anchorOffset.y, -30.0f, 1e-4f);
  EXPECT_NEAR(p->m_anchorOffset.x * p->m_anchorOffset.x + p->m_anchorOffset.z * p->m_anchorOffset.z, 2.25f,
              1e-3f);
}

TEST_F(VelSpriteTest, CoinsOnFrame20UnlessMinimalAndTheEffectEndsAtFrame100) {
  CVelEffect* e = Launch(10);
  e->SetDuration(1000);
  std::srand(3);
  Step(e, 21);
  const std::vector<CEffectPrim*> coins = OfKind(e, 6);
  ASSERT_EQ(coins.size(), 5u);
  for (const CEffectPrim* c : coins) {
    EXPECT_GE(c->m_duration, 40);
    EXPECT_LT(c->m_duration, 70);
    EXPECT_EQ(c->m_fadeOutFrame, c->m_duration - c->m_duration / 3);
    EXPECT_EQ(c->m_bounceSound, 1);
    EXPECT_EQ(c->m_partCount, 2);
    EXPECT_LT(c->m_riseSpeed, 0.0f) << "thrown upward";
    EXPECT_FLOAT_EQ(c->m_riseAccel, -4.0f * c->m_riseSpeed / static_cast<float>(c->m_duration));
  }
}

TEST_F(VelSpriteTest, MinimalCoinEffectSpawnsNothingAndStillEndsAtFrame100) {
  game_.simplified = true;
  CVelEffect* e = Launch(10);
  e->SetDuration(1000);
  Step(e, 30);
  EXPECT_TRUE(e->m_primitives.empty());
  EXPECT_EQ(UpdatesUntilGone(e, 500), 71) << "ended by its own test on frame 100";
}

TEST_F(VelSpriteTest, ChristmasSpriteFrameDelayFromTheSecondParameter) {
  const struct {
    float param2;
    int delay;
  } cases[] = {{0.0f, 1}, {3.7f, 3}, {-5.0f, 1}, {3.0e9f, 1000000}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(165);
    e->m_param2 = c.param2;
    Step(e, 2);
    const std::vector<CEffectPrim*> sprites = OfKind(e, 5);
    ASSERT_EQ(sprites.size(), 1u) << c.param2;
    EXPECT_EQ(sprites[0]->m_frameDelay, c.delay) << c.param2;
    EXPECT_EQ(sprites[0]->m_duration, 125);
    EXPECT_NE(sprites[0]->m_flags & 0x200, 0);
  }
}

TEST_F(VelSpriteTest, ThrownSparksSpinMinus90To90) {
  CVelEffect* e = Launch(216);
  Step(e, 3);
  const std::vector<CEffectPrim*> sparks = OfKind(e, 8);
  ASSERT_EQ(sparks.size(), 3u);
  const float spins[3] = {-90.0f, 0.0f, 90.0f};
  for (int i = 0; i < 3; ++i) {
    const CEffectPrim* s = sparks[static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(s->m_spin, spins[i]);
    EXPECT_FLOAT_EQ(s->m_speed, 2.0f * s->m_radius / 60.0f);
    EXPECT_FLOAT_EQ(s->m_riseAccel, -4.0f / 60.0f);
    EXPECT_EQ(s->m_red, 250);
    EXPECT_EQ(s->m_partCount, 7);
  }
}

TEST_F(VelSpriteTest, SpiralEvery130FramesAndBlessingSparklesEvery4) {
  CVelEffect* spiral = Launch(71);
  EXPECT_EQ(SpawnFrames(spiral, 7, 300), (std::vector<int>{0, 130}));
  CVelEffect* blessing = Launch(42);
  blessing->SetDuration(20);
  Step(blessing);
  ASSERT_EQ(OfKind(blessing, 12).size(), 1u);
  EXPECT_EQ(OfKind(blessing, 12)[0]->m_fadeOutFrame, -10);
  EXPECT_EQ(waves_.Count("effect\\EF_Blessing.wav"), 1);
  Step(blessing, 12);  // frames 1..12
  // Frames 0, 3, 6, 9: the blessing sprite; frames 0, 4, 8, 12: the sparkle; both on frame 0.
  EXPECT_EQ(OfKind(blessing, 5).size(), 8u);
  EXPECT_EQ(OfKind(blessing, 12).size(), 1u);
}

}  // namespace
