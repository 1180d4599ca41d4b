// The bolt volleys, fireballs and sweeping streams: frames, counts, fields and sounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelBoltTest : public VelFixture {
 protected:
  static std::vector<int> SpawnFrames(CVelEffect* e, int kind, int updates) {
    std::vector<int> frames;
    for (int i = 0; i < updates; ++i) {
      const std::size_t before = OfKind(e, kind).size();
      const int frame = e->m_frame;
      e->OnProcess();
      if (OfKind(e, kind).size() > before) frames.push_back(frame);
    }
    return frames;
  }
  int VolleySounds(const char* format) const {
    int n = 0;
    for (int i = 1; i <= 3; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, format, i);
      n += waves_.Count(name);
    }
    return n;
  }
};

TEST_F(VelBoltTest, VolleyFiresLevelBoltsTenFramesApart) {
  const struct {
    int id, level;
    std::vector<int> frames;
  } cases[] = {{31, 3, {12, 22, 32}}, {26, 1, {12}}, {26, 0, {}}};
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    e->SetDuration(1000);
    e->m_level = c.level;
    EXPECT_EQ(SpawnFrames(e, 16, 80), c.frames) << c.id << " level " << c.level;
    EXPECT_EQ(e->m_level, 10 * c.level);
    EXPECT_EQ(VolleySounds(c.id == 31 ? "effect\\EF_FireArrow%d.wav" : "effect\\EF_IceArrow%d.wav"), 1)
        << "the volley sound plays on frame 12 even without bolts";
    EXPECT_TRUE(OfKind(e, 12).empty()) << "no ring before a bolt lands";
  }
}

TEST_F(VelBoltTest, NegativeLevelFromMessageFiresNoBolt) {
  // A level message far below zero: the volley length saturates at frame 12 rather than wrapping
  // round to a huge positive length that would fire bolts for the rest of the effect's life.
  for (const int id : {31, 26}) {
    CVelEffect* e = Launch(id);
    e->SetDuration(1000);
    e->SendMsg(owner_.get(), CVelEffect::kMsgLevel, -300000000, 0, 0, 0);
    EXPECT_TRUE(SpawnFrames(e, 16, 80).empty()) << id;
    EXPECT_EQ(e->m_level, std::numeric_limits<std::int32_t>::min()) << id;
  }
}

TEST_F(VelBoltTest, BoltFieldsAndTexturesByVolley) {
  CVelEffect* fire = Launch(31);
  fire->SetDuration(1000);
  fire->m_level = 1;
  Step(fire, 13);
  const std::vector<CEffectPrim*> bolts = OfKind(fire, 16);
  ASSERT_EQ(bolts.size(), 1u);
  const CEffectPrim* b = bolts[0];
  EXPECT_EQ(b->m_flags, 0x14);
  EXPECT_EQ(b->m_fadeOutFrame, 50);
  EXPECT_FLOAT_EQ(b->m_width, 14.0f);
  EXPECT_FLOAT_EQ(b->m_speed, -2.75f);
  EXPECT_FLOAT_EQ(b->m_anchorOffset.y, -60.0f);
  EXPECT_GE(b->m_anchorOffset.x, 25.0f);
  EXPECT_LT(b->m_anchorOffset.x, 35.0f);
  EXPECT_FLOAT_EQ(fire->m_angle, b->m_angle) << "the effect keeps the last bolt's heading";
  ASSERT_EQ(b->m_frameCount, 6);
  ASSERT_EQ(b->m_textures.size(), 6u);
  EXPECT_EQ(b->m_textures[5], g_texMgr.GetTexture("effect\\\xBA\xD2\xC8\xAD\xBB\xEC"
                                                  "6.tga",
                                                  false));
  // Trailing sparks on frames 4, 8 and 12 (none on frame 0).
  EXPECT_EQ(OfKind(fire, 5).size(), 3u);

  CVelEffect* ice = Launch(26);
  ice->SetDuration(1000);
  ice->m_level = 1;
  Step(ice, 30);
  const std::vector<CEffectPrim*> iceBolts = OfKind(ice, 16);
  ASSERT_EQ(iceBolts.size(), 1u);
  EXPECT_FLOAT_EQ(iceBolts[0]->m_height, 3.8f);
  EXPECT_EQ(iceBolts[0]->m_textures[0], g_texMgr.GetTexture("effect\\icearrow.tga", false));
  EXPECT_TRUE(OfKind(ice, 5).empty()) << "ice bolts trail no sparks";
}

TEST_F(VelBoltTest, LandingSignalBringsOneImpactRing) {
  CVelEffect* e = Launch(26);
  e->SetDuration(1000);
  Step(e, 3);
  e->m_workFlag = 1;  // two bolts landing on one tick raise the same flag
  e->m_workFlag = 1;
  Step(e);
  const std::vector<CEffectPrim*> rings = OfKind(e, 12);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(e->m_workFlag, 0);
  EXPECT_EQ(rings[0]->m_fadeOutFrame, 20);
  EXPECT_FLOAT_EQ(rings[0]->m_radiusAccel, -2.4f / 70.0f);
  EXPECT_EQ(rings[0]->m_textures[0], g_texMgr.GetTexture("effect\\ring_blue.tga", false));
  Step(e);
  EXPECT_EQ(OfKind(e, 12).size(), 1u);
}

TEST_F(VelBoltTest, FireballsTintOnlyTheLastThree) {
  CVelEffect* e = Launch(24);
  e->SetDuration(100);
  e->m_offset = Vector3(30.0f, 0.0f, 20.0f);
  EXPECT_EQ(SpawnFrames(e, 5, 40), (std::vector<int>{20, 24, 28, 32}));
  EXPECT_EQ(waves_.Count("effect\\EF_FireBall.wav"), 4);
  const std::vector<CEffectPrim*> balls = OfKind(e, 5);
  EXPECT_EQ(balls[0]->m_red, 255) << "the first keeps the default colour";
  const float alphas[3] = {180.0f, 130.0f, 80.0f};
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(balls[static_cast<std::size_t>(i)]->m_green, 199);
    EXPECT_FLOAT_EQ(balls[static_cast<std::size_t>(i)]->m_alpha, alphas[i - 1]);
    EXPECT_FLOAT_EQ(balls[static_cast<std::size_t>(i)]->m_size, 1.3f);
    EXPECT_EQ(balls[static_cast<std::size_t>(i)]->m_flags & 0x120, 0x120);
  }
}

TEST_F(VelBoltTest, FireballFanInThreeColouredGroups) {
  CVelEffect* e = Launch(751);
  e->SetDuration(100);
  e->m_offset = Vector3(0.0f, 0.0f, 50.0f);
  EXPECT_EQ(SpawnFrames(e, 5, 20), (std::vector<int>{0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15}));
  ASSERT_EQ(waves_.Count("effect\\EF_FireBall.wav"), 1);
  EXPECT_FLOAT_EQ(waves_.placed[0].x, 0.0f) << "at the listener";
  const std::vector<CEffectPrim*> balls = OfKind(e, 5);
  EXPECT_EQ(balls[0]->m_blue, 255);
  EXPECT_EQ(balls[4]->m_green, 255);
  EXPECT_EQ(balls[8]->m_red, 255);
  const float alphas[4] = {200.0f, 160.0f, 120.0f, 80.0f};
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 4; ++i)
      EXPECT_FLOAT_EQ(balls[static_cast<std::size_t>(4 * g + i)]->m_alpha, alphas[i]) << g << " " << i;
  EXPECT_FLOAT_EQ(balls[0]->m_size, 1.0f);
}

TEST_F(VelBoltTest, ThreeStreamsOnTheFirstUpdate) {
  CVelEffect* e = Launch(217);
  e->m_offset = Vector3(-20.0f, 0.0f, 20.0f);
  Step(e, 4);
  const std::vector<CEffectPrim*> streams = OfKind(e, 8);
  ASSERT_EQ(streams.size(), 3u);
  const float spins[3] = {-90.0f, 0.0f, 90.0f};
  for (int i = 0; i < 3; ++i) {
    const CEffectPrim* s = streams[static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(s->m_spin, spins[i]);
    EXPECT_EQ(s->m_blue, 250);
    EXPECT_GT(s->m_radius, 0.0f);
    EXPECT_FLOAT_EQ(s->m_speed, 2.0f * s->m_radius / 60.0f);
    EXPECT_FLOAT_EQ(s->m_drift.x, s->m_spinAxis.x);
  }
}

}  // namespace
