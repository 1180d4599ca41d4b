// The screen-space pillars and bursts, and the healing columns and light rings: what they spawn on which
// frames, with which values, and how the minimal-effects switch thins them.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelColumnTest : public VelFixture {
 protected:
  // Runs all the effect's updates (its whole duration) without the world's.
  static void RunOut(CVelEffect* e, int limit) {
    for (int i = 0; i < limit; ++i)
      if (!e->OnProcess()) return;
  }
};

// ---- Aura pillars and screen bursts ----

TEST_F(VelColumnTest, AgilityPillarsAndTheirSparkles) {
  const struct {
    int id;
    const char* sound;
    const char* texture;
    int mode;
    float height;
  } cases[] = {
      {37, "effect\\EF_IncAgility.wav", "effect\\agi_up.bmp", 99, 20.0f},
      {43, "effect\\EF_IncAgiDex.wav", "effect\\dex_agi_up.bmp", 0, 20.0f},
      {38, "effect\\EF_DecAgility.wav", "effect\\slow.bmp", 0, 10.0f},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    e->SetDuration(100);
    Step(e, 100);
    EXPECT_EQ(waves_.Count(c.sound), 1) << c.id;
    const std::vector<CEffectPrim*> pillar = OfKind(e, 0);
    ASSERT_EQ(pillar.size(), 1u) << c.id;
    EXPECT_TRUE(HasTexture(pillar[0], c.texture)) << c.id;
    EXPECT_EQ(pillar[0]->m_mode, c.mode) << c.id;
    EXPECT_FLOAT_EQ(pillar[0]->m_height, c.height) << c.id;
    EXPECT_EQ(pillar[0]->m_fadeOutFrame, 85);
    const std::vector<CEffectPrim*> sparkles = OfKind(e, 16);
    EXPECT_EQ(sparkles.size(), 50u) << c.id << ": frames 0, 2, ..., 98";
    EXPECT_EQ(sparkles[0]->m_mode, c.mode);
    if (c.id == 38) {
      EXPECT_FLOAT_EQ(sparkles[0]->m_speedAccel, 0.015f);
      EXPECT_FLOAT_EQ(pillar[0]->m_angle, 180.0f);
    }
  }
}

TEST_F(VelColumnTest, EnduranceRingSparksOnFrames0To49) {
  CVelEffect* e = Launch(11);
  e->SetDuration(100);
  Step(e, 80);
  EXPECT_EQ(waves_.Count("effect\\EF_Endure.wav"), 1);
  const std::vector<CEffectPrim*> all = OfKind(e, 0);
  ASSERT_EQ(all.size(), 51u) << "the ring and 50 sparks";
  const CEffectPrim* ring = all[0];
  EXPECT_EQ(ring->m_stopFrame, 65);
  EXPECT_FLOAT_EQ(ring->m_widthAccel, 5.0f / 65.0f);
  EXPECT_TRUE(HasTexture(ring, "effect\\endure.tga"));
  EXPECT_FLOAT_EQ(all[1]->m_angle, all[1]->m_spin);
  EXPECT_FLOAT_EQ(all[1]->m_speed, -4.0f);
  // A life too short for the shrinking to slow.
  CVelEffect* brief = Launch(11);
  brief->SetDuration(20);
  Step(brief);
  EXPECT_FLOAT_EQ(OfKind(brief, 0)[0]->m_widthAccel, 0.0f);
}

TEST_F(VelColumnTest, ExplosionClusterAndFireRing) {
  CVelEffect* e = Launch(32);
  e->SetDuration(100);
  Step(e, 30);
  const std::vector<CEffectPrim*> blasts = OfKind(e, 0);
  ASSERT_EQ(blasts.size(), 15u);
  EXPECT_EQ(blasts[0]->m_frameCount, 8);
  EXPECT_EQ(blasts[0]->m_textures[7], g_texMgr.GetTexture("effect\\\xC6\xF8\xB9\xDF"
                                                          "8.TGA",
                                                          false));
  EXPECT_FLOAT_EQ(blasts[3]->m_width, blasts[3]->m_height);
  EXPECT_EQ(waves_.Count("effect\\EF_NapalmBeat.wav"), 1);
  CVelEffect* ring = Launch(50);
  Step(ring, 5);
  ASSERT_EQ(OfKind(ring, 0).size(), 1u);
  EXPECT_FLOAT_EQ(OfKind(ring, 0)[0]->m_spinAccel, -18.0f / 30.0f / -2.5f);
  EXPECT_TRUE(waves_.placed.size() == 1u) << "the fire ring plays no sound";
}

// ---- Healing columns and light rings ----

TEST_F(VelColumnTest, HealingLightColumnAndMotes) {
  CVelEffect* e = Launch(7);
  RunOut(e, 200);
  EXPECT_EQ(e->m_duration, 100);
  ASSERT_EQ(OfKind(e, 13).size(), 1u);
  EXPECT_EQ(OfKind(e, 7).size(), 12u) << "frames 0, 9, ..., 99";
  EXPECT_EQ(waves_.Count("_heal_effect.wav"), 1);
  game_.simplified = true;
  CVelEffect* quiet = Launch(7);
  RunOut(quiet, 200);
  EXPECT_EQ(quiet->m_primitives.size(), 1u) << "only its column";
  CVelEffect* great = Launch(14);
  RunOut(great, 200);
  const std::vector<CEffectPrim*> columns = OfKind(great, 13);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_FLOAT_EQ(columns[2]->m_alphaMax, 64.0f);
  EXPECT_EQ(columns[1]->m_green, 176);
  EXPECT_EQ(OfKind(great, 7).size(), 50u) << "motes on every even frame whatever the switch says";
}

TEST_F(VelColumnTest, YellowBlessingMotesEvery5Or15Frames) {
  CVelEffect* e = Launch(9);
  e->SetDuration(60);
  RunOut(e, 100);
  EXPECT_EQ(OfKind(e, 12).size(), 1u);
  EXPECT_EQ(OfKind(e, 13).size(), 1u);
  EXPECT_EQ(OfKind(e, 16).size(), 12u);
  game_.simplified = true;
  CVelEffect* quiet = Launch(9);
  quiet->SetDuration(60);
  RunOut(quiet, 100);
  EXPECT_EQ(OfKind(quiet, 16).size(), 4u);
}

TEST_F(VelColumnTest, BlueAndStackedRings) {
  CVelEffect* blue = Launch(6);
  Step(blue, 3);
  const std::vector<CEffectPrim*> rings = OfKind(blue, 13);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0]->m_fadeOutFrame, 44);
  EXPECT_EQ(rings[1]->m_fadeOutFrame, 37);
  CVelEffect* stacked = Launch(138);
  Step(stacked, 3);
  const std::vector<CEffectPrim*> s = OfKind(stacked, 13);
  ASSERT_EQ(s.size(), 3u);
  const float heights[3] = {27.5f, 15.5f, 7.5f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(s[static_cast<std::size_t>(i)]->m_height, heights[i]);
    EXPECT_FLOAT_EQ(s[static_cast<std::size_t>(i)]->m_topRadius, static_cast<float>(i + 4));
    EXPECT_TRUE(HasTexture(s[static_cast<std::size_t>(i)], "effect\\magic_red.tga"));
  }
}

}  // namespace
