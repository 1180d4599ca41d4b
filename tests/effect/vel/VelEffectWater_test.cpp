// The water effects: waterfalls and their drops, bubble rings and columns, plumes, the spiral, the
// spray and the burst - which primitives the first update spawns, their textures and layer records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelWaterTest : public VelFixture {
 protected:
  // Launches the effect with the parameters of message 46 and runs its first update.
  CVelEffect* Start(int id, float p1 = 0.0f, float p2 = 0.0f, float p3 = 0.0f) {
    CVelEffect* e = Launch(id);
    e->m_param1 = p1;
    e->m_param2 = p2;
    e->m_param3 = p3;
    e->OnProcess();
    return e;
  }
};

TEST_F(VelWaterTest, WaterfallsSpawnTheirSheetAndDrops) {
  const struct {
    int id, drops, mirror, narrow;
    const char* texture;
    float radius0;
  } cases[] = {
      {349, 40, 0, 0, "effect\\waterfall11.tga", 36.0f},
      {352, 20, 1, 1, "effect\\waterfall11.tga", 18.0f},
      {353, 40, 0, 0, "effect\\waterfall31.tga", 36.0f},
      {356, 20, 1, 1, "effect\\waterfall31.tga", 18.0f},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Start(c.id, 3.0f);
    const auto sheets = OfKind(e, 79);
    const auto drops = OfKind(e, 80);
    ASSERT_EQ(sheets.size(), 1u) << c.id;
    EXPECT_EQ(drops.size(), static_cast<std::size_t>(c.drops)) << c.id;
    const CEffectPrim* w = sheets[0];
    EXPECT_EQ(w->m_blend, 5);
    EXPECT_EQ(w->m_duration, e->m_duration);
    ASSERT_EQ(w->m_textures.size(), 3u);
    EXPECT_EQ(w->m_textures[0], Tex(c.texture)) << c.id;
    for (int i = 0; i < 4; ++i) {
      const PrimSlot& s = w->m_slots[i];
      EXPECT_EQ(s.active, 1);
      EXPECT_EQ(s.alpha, 80);
      EXPECT_EQ(s.pointFlags[0], c.mirror);
      EXPECT_EQ(s.pointFlags[2], 3);
      EXPECT_FLOAT_EQ(s.radius, c.radius0 + static_cast<float>(i)) << c.id;
      EXPECT_FLOAT_EQ(s.heightMax, 80.0f - 13.0f * static_cast<float>(i));
      EXPECT_FLOAT_EQ(s.heights[19], 760.0f);
      EXPECT_FLOAT_EQ(s.corners[0].z, static_cast<float>(i - 1));
    }
    // Every drop stays within the spread (x and z exchanged when mirrored).
    const float half = c.narrow ? 11.0f : 22.0f;
    for (const CEffectPrim* d : drops) {
      EXPECT_FLOAT_EQ(d->m_size, 4.0f);
      for (const PrimSlot& s : d->m_slots) {
        EXPECT_EQ(s.pointFlags[0], 2);
        EXPECT_EQ(s.pointFlags[11], c.mirror);
        EXPECT_EQ(s.pointFlags[12], c.narrow);
        for (const Vector3& pt : s.corners) {
          const float across = c.mirror ? pt.z : pt.x, deep = c.mirror ? pt.x : pt.z;
          EXPECT_LE(std::abs(across), half);
          EXPECT_LE(std::abs(deep), 5.0f);
          EXPECT_GE(pt.y, 0.0f);
          EXPECT_LE(pt.y, 29.0f);
        }
      }
    }
    // Frame 0 only: the next update spawns nothing and the effect stays where it began.
    const std::size_t before = e->m_primitives.size();
    owner_->m_pos = Vector3(99.0f, 0.0f, 99.0f);
    e->OnProcess();
    EXPECT_EQ(e->m_primitives.size(), before);
    EXPECT_FLOAT_EQ(e->m_pos.x, 10.0f);
    owner_->m_pos = Vector3(10.0f, 0.0f, 20.0f);
  }
}

TEST_F(VelWaterTest, BubbleRingsRaiseTheDurationBeforeSpawning) {
  CVelEffect* e = Launch(880);
  e->SetDuration(40);
  e->OnProcess();
  const auto rings = OfKind(e, 158);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(e->m_duration, 100);
  EXPECT_EQ(rings[0]->m_duration, 100);
  ASSERT_EQ(rings[0]->m_textures.size(), 27u);
  EXPECT_EQ(rings[0]->m_textures[26], Tex("effect\\W_bubble27.tga"));
  EXPECT_FLOAT_EQ(rings[0]->m_size, 4.0f);
  EXPECT_EQ(rings[0]->m_slots[0].alpha, 45 + 135);
  EXPECT_EQ(rings[1]->m_slots[3].alpha, 25);
  EXPECT_EQ(rings[1]->m_slots[1].startAngle, 270);
  EXPECT_FLOAT_EQ(rings[1]->m_slots[2].heightMax, 28.0f);
  EXPECT_EQ(rings[1]->m_slots[0].param, 1);

  CVelEffect* top = Start(830);
  const auto tops = OfKind(top, 144);
  ASSERT_EQ(tops.size(), 2u);
  EXPECT_FLOAT_EQ(tops[0]->m_size, 4.0f);
  EXPECT_FLOAT_EQ(tops[1]->m_size, 0.0f);
  EXPECT_FLOAT_EQ(tops[1]->m_slots[0].radius, 4.1f);
}

TEST_F(VelWaterTest, BubbleColumnsPlayTheirSoundAndPickTheirTextures) {
  const struct {
    int id, variant;
    std::size_t textures;
    const char* first;
  } cases[] = {
      {831, 0, 27, "effect\\W_bubble01.tga"},
      {842, 5, 27, "effect\\W_bubble01.tga"},
      {1656, 9, 27, "effect\\W_bubble01.tga"},
      {903, 10, 4, "effect\\YBfire_01.bmp"},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Start(c.id);
    EXPECT_GE(e->m_duration, 120);
    const auto cols = OfKind(e, 149);
    ASSERT_EQ(cols.size(), 1u) << c.id;
    ASSERT_EQ(cols[0]->m_textures.size(), c.textures);
    EXPECT_EQ(cols[0]->m_textures[0], Tex(c.first));
    EXPECT_EQ(cols[0]->m_slots[3].tilt, 40);
    EXPECT_EQ(cols[0]->m_slots[2].param, c.variant);
    ASSERT_EQ(waves_.Count("effect\\EF_BeginSpell.wav"), 1) << c.id;
    EXPECT_FLOAT_EQ(waves_.placed[0].y, -100.0f);
  }
}

TEST_F(VelWaterTest, PlumeAndPlaneTakeSaneParameters) {
  const struct {
    float radius, angle, wantRadius;
    int wantAngle;
  } cases[] = {
      {3.0f, 400.0f, 20.0f, 45},
      {30.0f, -1.0f, 30.0f, 45},
      {5.0f, 359.9f, 5.0f, 359},
  };
  for (const auto& c : cases) {
    for (int id : {838, 839}) {
      CVelEffect* e = Start(id, c.radius, c.angle);
      const auto ps = OfKind(e, id == 838 ? 143 : 148);
      ASSERT_EQ(ps.size(), 1u);
      const PrimSlot& s = ps[0]->m_slots[0];
      EXPECT_FLOAT_EQ(s.radius, c.wantRadius) << id;
      EXPECT_EQ(s.startAngle, c.wantAngle) << id;
      EXPECT_EQ(ps[0]->m_slots[1].active, 0);
    }
  }
  CVelEffect* torches = Start(829);
  const auto ts = OfKind(torches, 143);
  ASSERT_EQ(ts.size(), 3u);
  EXPECT_EQ(ts[2]->m_slots[0].startAngle, 240);
  EXPECT_EQ(ts[0]->m_textures.size(), 13u);
  EXPECT_EQ(OfKind(Start(838), 143)[0]->m_textures[50], Tex("effect\\W_c_50.tga"));
}

TEST_F(VelWaterTest, SprayDecodesItsColourAndRaisesItsSize) {
  CVelEffect* e = Start(846, 4.0f, 90.0f, 123456.0f);
  EXPECT_FLOAT_EQ(e->m_param1, 10.0f);
  const auto sprays = OfKind(e, 150);
  ASSERT_EQ(sprays.size(), 40u);
  for (const CEffectPrim* p : sprays) {
    const PrimSlot& s = p->m_slots[0];
    EXPECT_EQ(s.pointFlags[10], 12);
    EXPECT_EQ(s.pointFlags[11], 34);
    EXPECT_EQ(s.pointFlags[12], 56);
    EXPECT_EQ(s.arc, 90);
    EXPECT_EQ(s.tilt, 10);
    // Turned by 90 degrees: the across spread (22) now lies along z.
    for (const Vector3& pt : s.corners) {
      EXPECT_LE(std::abs(pt.x), 5.01f);
      EXPECT_LE(std::abs(pt.z), 22.01f);
    }
  }
  // Huge and negative values saturate instead of overflowing.
  CVelEffect* big = Start(846, 1e12f, -1e12f, -1e12f);
  const PrimSlot& s = OfKind(big, 150)[0]->m_slots[0];
  EXPECT_EQ(s.tilt, 32767);
  EXPECT_GT(s.arc, -360);
  EXPECT_LE(s.arc, 0);
}

TEST_F(VelWaterTest, SpiralFacesItsTargetAndBurstLoadsAllItsFrames) {
  CVelEffect* e = Launch(943);
  e->m_offset = Vector3(10.0f, 0.0f, 30.0f);  // straight along +z from the owner at (10, 20)
  e->OnProcess();
  const auto sp = OfKind(e, 146);
  ASSERT_EQ(sp.size(), 1u);
  EXPECT_EQ(sp[0]->m_textures.size(), 13u);
  EXPECT_EQ(sp[0]->m_textures[12], Tex("effect\\W_bubble26.tga"));
  std::int16_t toward = 0;
  VectorToDegrees(0.0f, 10.0f, toward);
  EXPECT_EQ(sp[0]->m_slots[0].startAngle, (toward + 195) % 360);
  EXPECT_EQ(sp[0]->m_slots[3].age, -24);
  EXPECT_FLOAT_EQ(sp[0]->m_slots[3].corners[3].x, 7.0f);

  CVelEffect* b = Start(821, 5.0f, 500.0f);
  const auto bs = OfKind(b, 142);
  ASSERT_EQ(bs.size(), 1u);
  ASSERT_EQ(bs[0]->m_textures.size(), 117u);
  EXPECT_EQ(bs[0]->m_frameCount, 117);
  EXPECT_EQ(bs[0]->m_textures[60], Tex("effect\\W_bubble01.tga"));
  EXPECT_EQ(bs[0]->m_textures[116], Tex("effect\\W_A_water_29.tga"));
  EXPECT_FLOAT_EQ(bs[0]->m_slots[0].radius, 40.0f);
  EXPECT_EQ(bs[0]->m_slots[0].startAngle, 0);
}

}  // namespace
