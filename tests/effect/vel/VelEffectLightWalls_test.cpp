// The walls of light: the portal and warp columns, the tilted and open rings, the glass walls rising in
// turn, the heal rings with their sparkle series and the heart of twenty double rings.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelLightWallTest : public VelFixture {};

TEST_F(VelLightWallTest, PortalAndWarpColumns) {
  CVelEffect* portal = Launch(344);
  Step(portal, 3);
  const std::vector<CEffectPrim*> p = OfKind(portal, 60);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->m_blend, 5);
  EXPECT_EQ(p[0]->m_duration, portal->m_duration);
  EXPECT_FLOAT_EQ(p[0]->m_size, 4.0f);
  EXPECT_EQ(p[0]->m_textures[0], g_texMgr.GetTexture("effect\\ring_blue.tga", false));
  EXPECT_FLOAT_EQ(p[0]->m_slots[2].heightMax, 4.0f);
  EXPECT_EQ(p[0]->m_slots[3].tilt, 5);
  EXPECT_EQ(p[0]->m_slots[0].param, 1400);
  EXPECT_EQ(p[0]->m_slots[1].pointFlags[20], 2);
  ASSERT_EQ(waves_.placed.size(), 1u);
  EXPECT_EQ(waves_.placed[0].name, "effect\\EF_Portal.wav");
  EXPECT_FLOAT_EQ(waves_.placed[0].y, -150.0f) << "the portal sounds from above";

  waves_.placed.clear();
  CVelEffect* warp = Launch(314);
  Step(warp, 2);
  const std::vector<CEffectPrim*> w = OfKind(warp, 60);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0]->m_textures[0], g_texMgr.GetTexture("effect\\ring_purple.tga", false));
  EXPECT_FLOAT_EQ(w[0]->m_slots[0].heightMax, 180.0f);
  EXPECT_EQ(w[0]->m_slots[0].startAngle, 270);
  EXPECT_EQ(w[0]->m_slots[0].param, 58);
  EXPECT_EQ(w[0]->m_slots[3].tilt, 84);
  EXPECT_EQ(waves_.Count("effect\\EF_Teleportation.wav"), 1);
}

TEST_F(VelLightWallTest, TiltedRingsSpawnBothVariantsInTheFirstFrame) {
  CVelEffect* e = Launch(488);
  Step(e);
  const std::vector<CEffectPrim*> r = OfKind(e, 108);
  ASSERT_EQ(r.size(), 2u);
  for (const CEffectPrim* p : r) {
    EXPECT_FLOAT_EQ(p->m_size, 4.0f);
    for (const PrimSlot& s : p->m_slots) {
      EXPECT_EQ(s.active, 1);
      EXPECT_EQ(s.arc, 315);
      EXPECT_FLOAT_EQ(s.corners[1].x, static_cast<float>(s.tilt));
    }
  }
  EXPECT_EQ(r[0]->m_slots[0].tilt, 85);
  EXPECT_FLOAT_EQ(r[0]->m_slots[3].corners[1].y, 30.0f);
  EXPECT_EQ(r[1]->m_slots[0].tilt, 50);
  EXPECT_FLOAT_EQ(r[1]->m_slots[2].radius, 6.5f);
  Step(e, 10);
  EXPECT_EQ(OfKind(e, 108).size(), 2u);

  CVelEffect* open = Launch(514);
  Step(open, 2);
  const std::vector<CEffectPrim*> o = OfKind(open, 113);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0]->m_slots[0].tilt, 50);
  EXPECT_FLOAT_EQ(o[0]->m_slots[3].radius, 18.5f);
  EXPECT_EQ(o[0]->m_slots[1].arc, 315);
}

TEST_F(VelLightWallTest, GlassWallsRiseInTurn) {
  const struct {
    int id;
    std::vector<int> frames;
    float secondLength;
  } cases[] = {{754, {0, 30, 60}, 34.0f}, {883, {0, 30}, 24.0f}};
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    EXPECT_EQ(SpawnFrames(e, 60, 80), c.frames) << c.id;
    const std::vector<CEffectPrim*> walls = OfKind(e, 60);
    ASSERT_GE(walls.size(), 2u);
    EXPECT_EQ(walls[0]->m_slots[0].tilt, 25);
    EXPECT_EQ(walls[0]->m_slots[3].active, 0);
    EXPECT_EQ(walls[1]->m_slots[0].tilt, 90);
    EXPECT_GE(walls[1]->m_slots[0].heightMax, c.secondLength) << c.id;
    EXPECT_EQ(waves_.Count("effect\\EF_GlassWall.wav"), 1) << c.id;
  }
  CVelEffect* single = Launch(315);
  single->SetDuration(40);
  Step(single);
  const std::vector<CEffectPrim*> s = OfKind(single, 60);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0]->m_slots[0].param, 5500);
  EXPECT_EQ(s[0]->m_slots[3].active, 0);
  EXPECT_EQ(UpdatesUntilGone(single, 100), 39) << "lives out its duration";
}

TEST_F(VelLightWallTest, HealRingSparkleSeriesByVariant) {
  std::vector<int> both;
  for (int f = 1; f <= 50; ++f)
    if (f % 6 == 0 || f % 9 == 2) both.push_back(f);
  const struct {
    int id;
    std::vector<int> sparkleFrames;
    std::size_t walls;
    float drawSize;
    int heals;
  } cases[] = {
      {253, {}, 1, 4.0f, 0},
      {313, {6, 12, 18, 24, 30, 36, 42, 48}, 1, 9.0f, 1},
      {325, both, 2, 9.0f, 1},
      {312, {6, 12, 18, 24, 30, 36, 42, 48}, 1, 9.0f, 1},
      {320, {6, 12, 18, 24}, 1, 5.0f, 1},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    e->SetDuration(100);
    EXPECT_EQ(SpawnFrames(e, 59, 60), c.sparkleFrames) << c.id;
    const std::vector<CEffectPrim*> walls = OfKind(e, 60);
    ASSERT_EQ(walls.size(), c.walls) << c.id;
    EXPECT_FLOAT_EQ(walls[0]->m_size, c.drawSize) << c.id;
    EXPECT_EQ(waves_.Count("_heal_effect.wav"), c.heals) << c.id;
  }
}

TEST_F(VelLightWallTest, SparklesStartAroundTheEffect) {
  CVelEffect* e = Launch(312);
  Step(e, 7);
  const std::vector<CEffectPrim*> s = OfKind(e, 59);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0]->m_frameCount, 1) << "id 312 keeps only the first picture";
  for (const PrimSlot& l : s[0]->m_slots) {
    EXPECT_GE(l.heights[2], 0.3f);
    EXPECT_LT(l.heights[2], 0.7f);
    EXPECT_EQ(l.pointFlags[1], 0);
    EXPECT_EQ(l.pointFlags[2], 11);
  }
  CVelEffect* h = Launch(325);
  Step(h, 7);
  const std::vector<CEffectPrim*> t = OfKind(h, 59);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.back()->m_frameCount, 2);
  EXPECT_EQ(t.back()->m_slots[0].pointFlags[1], 1);
}

TEST_F(VelLightWallTest, HeartOfTwentyRingsFacingTheCamera) {
  CVelEffect* e = Launch(343);
  Step(e, 5);
  const std::vector<CEffectPrim*> h = OfKind(e, 110);
  ASSERT_EQ(h.size(), 20u);
  EXPECT_EQ(waves_.Count("effect\\EF_BeginSpell.wav"), 1);
  EXPECT_FLOAT_EQ(h[0]->m_slots[0].corners[0].z, 9.99f);
  EXPECT_FLOAT_EQ(h[10]->m_slots[1].corners[0].z, -16.2f);
  EXPECT_FLOAT_EQ(h[5]->m_slots[0].corners[0].y, 1234.5f);
  EXPECT_EQ(h[0]->m_slots[0].pointFlags[0], 33);
  EXPECT_EQ(h[0]->m_slots[2].active, 0);
  EXPECT_EQ(h[0]->m_slots[0].param, e->m_duration - 25);

  // A duration from outside far beyond the 16-bit fade frame saturates instead of wrapping.
  CVelEffect* big = Launch(343);
  big->SetDuration(99999999);
  Step(big);
  const std::vector<CEffectPrim*> b = OfKind(big, 110);
  ASSERT_EQ(b.size(), 20u);
  EXPECT_EQ(b[0]->m_slots[0].param, 32767);
}

}  // namespace
