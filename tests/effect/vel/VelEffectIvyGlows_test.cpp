// The ivy, storm, sparkle and glow effects: how many primitives each id spawns on its first frame and
// none after, the ivy's fanned strands, the storm swirl by style, the lens sparkles' lowered effect, the
// flash turned by the camera, the white orbs by mode and the rising soul.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelIvyGlowTest : public VelFixture {};

TEST_F(VelIvyGlowTest, FirstFrameSpawnsById) {
  const struct {
    int id, kind;
    std::size_t count;
    const char* texture;
    float drawSize;
  } cases[] = {
      {408, 91, 5, "effect\\fire_ivy.bmp", 10.0f},       {346, 77, 5, "effect\\blue_ivy.bmp", 4.0f},
      {394, 77, 5, "effect\\fire_ivy.bmp", 10.0f},       {435, 103, 1, "effect\\storm2.tga", 0.0f},
      {459, 103, 1, "effect\\storm2.tga", 0.0f},         {460, 103, 1, "effect\\storm2.tga", 0.0f},
      {461, 103, 1, "effect\\storm2.tga", 0.0f},         {464, 103, 1, "effect\\storm2.tga", 0.0f},
      {465, 103, 1, "effect\\storm2.tga", 0.0f},         {753, 103, 1, "effect\\storm2.tga", 0.0f},
      {796, 103, 1, "effect\\storm2.tga", 0.0f},         {262, 44, 20, "effect\\alpha_center.tga", 1.0f},
      {266, 44, 24, "effect\\lens1.tga", 1.0f},          {889, 44, 20, "effect\\alpha_center.tga", 1.0f},
      {276, 44, 20, "effect\\lens2.tga", 1.0f},          {264, 45, 5, "effect\\thunder_center.bmp", 0.0f},
      {275, 45, 20, "effect\\thunder_center.bmp", 0.0f}, {410, 93, 1, "effect\\alpha_center.tga", 1.0f},
      {444, 75, 2, "effect\\magic_blue.tga", 4.0f},      {345, 76, 1, "effect\\wing003.bmp", 4.0f},
      {503, 109, 1, "effect\\whitelight.tga", 0.0f},     {506, 111, 1, "effect\\whitelight.tga", 0.0f},
      {850, 111, 1, "effect\\whitelight.tga", 0.0f},     {932, 111, 1, "effect\\whitelight.tga", 0.0f},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    e->OnProcess();
    const auto ps = OfKind(e, c.kind);
    ASSERT_EQ(ps.size(), c.count) << c.id;
    for (const CEffectPrim* p : ps) {
      EXPECT_EQ(p->m_blend, 5) << c.id;
      EXPECT_EQ(p->m_duration, e->m_duration) << c.id;
      ASSERT_EQ(p->m_textures.size(), 1u) << c.id;
      EXPECT_EQ(p->m_textures[0], Tex(c.texture)) << c.id;
      EXPECT_FLOAT_EQ(p->m_size, c.drawSize) << c.id;
    }
    for (int i = 0; i < 3; ++i) e->OnProcess();
    EXPECT_EQ(OfKind(e, c.kind).size(), c.count) << c.id << ": nothing after the first frame";
  }
}

TEST_F(VelIvyGlowTest, IvyStrandsFanOutFromFiveBaseAngles) {
  CVelEffect* fire = Launch(408);
  fire->OnProcess();
  std::multiset<int> tilts;
  for (const CEffectPrim* p : OfKind(fire, 91)) {
    for (const PrimSlot& s : p->m_slots) {
      tilts.insert(s.tilt);
      EXPECT_EQ(s.active, 1);
      EXPECT_GE(s.age, -19);
      EXPECT_LE(s.age, 0);
      EXPECT_GE(s.heightMax, 2.0f);
      EXPECT_LE(s.heightMax, 4.0f + 1e-5f);
      EXPECT_GE(s.arc, 180);
      EXPECT_LE(s.arc, 270);
      EXPECT_FLOAT_EQ(s.heights[0], -10.0f);
      EXPECT_EQ(s.alpha, 0);
    }
  }
  std::multiset<int> expected;
  for (int a = 0; a <= 36; a += 9)
    for (int i = 0; i < 4; ++i) expected.insert(45 * i + a);
  EXPECT_EQ(tilts, expected) << "20 strands from 0 to 171 degrees";
  EXPECT_EQ(waves_.Count("effect\\EF_Blessing.wav"), 1);

  CVelEffect* leaves = Launch(346);
  leaves->OnProcess();
  const PrimSlot& leaf = OfKind(leaves, 77).at(4)->m_slots[3];
  EXPECT_EQ(leaf.tilt, 135 + 36);
  EXPECT_EQ(leaf.age, 0);
  EXPECT_EQ(leaf.alpha, 100);
  EXPECT_FLOAT_EQ(leaf.radius, 14.0f);
  EXPECT_GE(leaf.heightMax, 4.0f);
}

TEST_F(VelIvyGlowTest, StormSwirlByStyle) {
  const struct {
    int id, style, sixth, first;
    float radius, length, segment;
  } cases[] = {
      {435, 0, 0, 10, 2.0f, 40.0f, 50.0f}, {459, 1, 0, 10, 2.0f, 40.0f, 50.0f},
      {460, 6, 0, 10, 2.0f, 40.0f, 50.0f}, {465, 2, 10, 10, 2.0f, 40.0f, 50.0f},
      {753, 8, 0, 10, 2.0f, 40.0f, 50.0f}, {796, 10, 1, 14, 0.0f, 14.0f, 70.0f},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->OnProcess();
    const auto ps = OfKind(e, 103);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    const PrimSlot& s = p->m_slots[0];
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.pointFlags[4], c.style) << c.id;
    EXPECT_EQ(s.pointFlags[5], c.sixth) << c.id;
    EXPECT_EQ(s.pointFlags[0], c.first) << c.id;
    EXPECT_FLOAT_EQ(s.radius, c.radius) << c.id;
    EXPECT_FLOAT_EQ(s.heightMax, c.length) << c.id;
    EXPECT_FLOAT_EQ(s.heights[0], c.segment) << c.id;
    EXPECT_FLOAT_EQ(s.heights[1], 5.0f);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(p->m_slots[i].active, 0) << c.id;
  }
}

TEST_F(VelIvyGlowTest, LensSparklesLowerTheEffectForAFrameLateOnesForGood) {
  CVelEffect* lens = Launch(262);
  lens->OnProcess();
  EXPECT_FLOAT_EQ(lens->m_pos.y, owner_->m_pos.y - 9.0f) << "lowered once, not once a call";
  const PrimSlot& s = OfKind(lens, 44).at(0)->m_slots[2];
  EXPECT_EQ(s.pointFlags[1], 24);
  EXPECT_GE(s.age, -34);
  EXPECT_LE(s.age, -10);
  EXPECT_FLOAT_EQ(s.radius, -10.0f);
  lens->OnProcess();
  EXPECT_FLOAT_EQ(lens->m_pos.y, owner_->m_pos.y) << "following the owner again";

  CVelEffect* late = Launch(276);
  late->OnProcess();
  const PrimSlot& l = OfKind(late, 44).at(19)->m_slots[0];
  EXPECT_EQ(l.pointFlags[0], 2);
  EXPECT_EQ(l.pointFlags[1], 16);
  EXPECT_GE(l.age, -29);
  EXPECT_LE(l.age, -20);
  owner_->m_pos = Vector3(100.0f, -20.0f, 100.0f);
  late->OnProcess();
  EXPECT_FLOAT_EQ(late->m_pos.x, 10.0f) << "placed once at the owner";
  EXPECT_FLOAT_EQ(late->m_pos.y, -9.0f);
}

TEST_F(VelIvyGlowTest, ThunderSparklesStartAtTheTargetPoint) {
  CVelEffect* e = Launch(275);
  e->m_offset = Vector3(30.0f, -5.0f, 40.0f);
  for (int i = 0; i < 21; ++i) e->OnProcess();
  const auto ps = OfKind(e, 45);
  ASSERT_EQ(ps.size(), 20u);
  for (const PrimSlot& s : ps[7]->m_slots) {
    EXPECT_FLOAT_EQ(s.corners[0].x, 30.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, -13.0f);
    EXPECT_FLOAT_EQ(s.corners[0].z, 40.0f);
    EXPECT_GE(s.age, -40);
    EXPECT_LE(s.age, -31);
    EXPECT_GE(s.radius, 0.1f);
    EXPECT_LE(s.radius, 0.85f + 1e-5f);
    EXPECT_GE(s.heights[2], -1.0f);
    EXPECT_LE(s.heights[2], 0.99f + 1e-5f);
    EXPECT_EQ(s.pointFlags[2], 2);
  }
  EXPECT_FLOAT_EQ(ps[0]->m_offset.x, 30.0f);
  EXPECT_EQ(waves_.Count("effect\\rog_back stap.wav"), 1);
}

// A heading that is no number, or far out of range, counts as 0 (its whole part would not fit).
TEST_F(VelIvyGlowTest, FlashTurnsByTheCameraAtItsSpawnOnly) {
  const struct {
    float heading;
    int facing;
  } cases[] = {{90.7f, 270}, {0.0f, 360}, {359.9f, 1}, {NAN, 360}, {1e30f, 360}};
  for (const auto& c : cases) {
    view_.longitude = c.heading;
    CVelEffect* e = Launch(410);
    e->OnProcess();
    view_.longitude = 180.0f;
    e->OnProcess();
    const auto ps = OfKind(e, 93);
    ASSERT_EQ(ps.size(), 1u);
    const PrimSlot& s = ps[0]->m_slots[0];
    EXPECT_EQ(s.param, c.facing) << c.heading;
    EXPECT_EQ(s.tilt, c.facing) << c.heading;
    EXPECT_FLOAT_EQ(s.radius, 50.0f);
    EXPECT_EQ(s.arc, 180);
    EXPECT_EQ(ps[0]->m_slots[1].active, 0);
  }
}

TEST_F(VelIvyGlowTest, BlueQuadsAndWings) {
  CVelEffect* quads = Launch(444);
  quads->OnProcess();
  const auto qs = OfKind(quads, 75);
  ASSERT_EQ(qs.size(), 2u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(qs[0]->m_slots[i].startAngle, 90 * i);
    EXPECT_EQ(qs[1]->m_slots[i].startAngle, 90 * i + 45);
    EXPECT_EQ(qs[1]->m_slots[i].pointFlags[0], 1);
  }

  CVelEffect* wings = Launch(345);
  wings->OnProcess();
  const CEffectPrim* w = OfKind(wings, 76).at(0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->m_slots[i].active, i < 2 ? 1 : 0);
  EXPECT_EQ(w->m_slots[1].alpha, 200);
  EXPECT_FLOAT_EQ(w->m_slots[1].heights[0], -8.0f);
  EXPECT_FLOAT_EQ(w->m_slots[0].heightMax, 10.0f);
}

TEST_F(VelIvyGlowTest, WhiteOrbsByMode) {
  const struct {
    int id;
    float low, high;
  } cases[] = {{506, 0.0f, 0.0f}, {850, 4.0f, 4.0f}, {932, 1.0f, 3.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->m_offset = Vector3(1.0f, -2.0f, 3.0f);
    e->OnProcess();
    const CEffectPrim* p = OfKind(e, 111).at(0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p->m_slots[i].active, i < 2 ? 1 : 0) << c.id;
    for (int i = 0; i < 2; ++i) {
      const PrimSlot& s = p->m_slots[i];
      EXPECT_GE(s.heights[15], c.low) << c.id;
      EXPECT_LE(s.heights[15], c.high) << c.id;
      EXPECT_FLOAT_EQ(s.heightMax, 0.07f);
      EXPECT_FLOAT_EQ(s.corners[0].y, -2.0f);
      EXPECT_FLOAT_EQ(s.corners[2].z, 3.0f);
      EXPECT_FLOAT_EQ(s.corners[3].x, 1.0f);
      for (int k = 0; k < 12; ++k) {
        EXPECT_GE(s.heights[k], 0.0f);
        EXPECT_LT(s.heights[k], 360.0f);
      }
    }
  }
}

TEST_F(VelIvyGlowTest, SoulRisesFromTheOffsetHeightWithItsSounds) {
  CVelEffect* e = Launch(503);
  e->m_offset = Vector3(0.0f, -25.0f, 0.0f);
  for (int i = 0; i < 150; ++i) e->OnProcess();
  const auto ps = OfKind(e, 109);
  ASSERT_EQ(ps.size(), 1u);
  const PrimSlot& s = ps[0]->m_slots[0];
  EXPECT_FLOAT_EQ(s.heights[10], -25.0f);
  EXPECT_FLOAT_EQ(s.radius, 2.5f);
  EXPECT_FLOAT_EQ(s.corners[2].x, -30.0f);
  EXPECT_FLOAT_EQ(s.corners[2].y, -40.0f);
  EXPECT_EQ(ps[0]->m_slots[1].active, 0);
  EXPECT_EQ(waves_.Count("effect\\T_\xC4\xB3\xBD\xBA\xC6\xC3.wav"), 1);  // "effect\T_캐스팅.wav"
  EXPECT_EQ(waves_.Count("effect\\T_\xBF\xB5\xC8\xA5.wav"), 1);          // "effect\T_영혼.wav"
}

}  // namespace
