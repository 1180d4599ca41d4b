// The effects built from shape primitives: casting circles laid under the owner, and the rings, walls and
// bursts (explosion disc, bash flash, falcon blitz, wall boxes, cone rings, magnum break, ice burst).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelShapeTest : public VelFixture {
 protected:
  static std::vector<CEffectPrim*> Prims(const CVelEffect* e) {
    return {e->m_primitives.begin(), e->m_primitives.end()};
  }
};

// ---- Casting circles ----

TEST_F(VelShapeTest, CastingCirclesLayTheirKindAndTextureOnceWithTheSound) {
  struct Case {
    int id;
    int kind;
    const char* texture;
    float variant;
    int sounds;
  };
  const Case cases[] = {
      {56, 25, "effect\\Magic_Green.tga", 0.0f, 1},  {57, 23, "effect\\ring_yellow.tga", 0.0f, 1},
      {54, 23, "effect\\ring_blue.tga", 2.0f, 1},    {176, 23, "effect\\ring_jadu.tga", 3.0f, 0},
      {179, 23, "effect\\ring_purple.tga", 3.0f, 0}, {1664, 25, "effect\\ring_yellow.tga", 0.0f, 1},
  };
  for (const Case& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    Step(e, 5);
    ASSERT_EQ(e->m_primitives.size(), 1u) << c.id << ": one circle, on the first update only";
    const CEffectPrim* p = e->m_primitives.front();
    EXPECT_EQ(p->m_kind, c.kind) << c.id;
    EXPECT_TRUE(HasTexture(p, c.texture)) << c.id;
    EXPECT_FLOAT_EQ(p->m_size, c.variant) << c.id;
    EXPECT_EQ(waves_.Count("effect\\EF_BeginSpell.wav"), c.sounds) << c.id;
    EXPECT_GE(e->m_duration, 70) << c.id;
    EXPECT_EQ(p->m_slots[3].arc, 360) << "the closed inner wall";
    EXPECT_EQ(p->m_slots[0].arc, 315);
    EXPECT_EQ(p->m_slots[3].alpha, 70);
    EXPECT_FLOAT_EQ(p->m_slots[2].radius, 5.5f);
  }
}

TEST_F(VelShapeTest, LongLivedCastingArcsShowAllRingsAtOnce) {
  CVelEffect* e = Launch(58);
  e->SetDuration(100);
  Step(e);
  const std::vector<CEffectPrim*> arcs = OfKind(e, 30);
  ASSERT_EQ(arcs.size(), 2u);
  const std::int16_t first[4] = {180, 135, 90, 45}, second[4] = {160, 115, 70, 25};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(arcs[0]->m_slots[k].alpha, first[k]) << k;
    EXPECT_EQ(arcs[1]->m_slots[k].alpha, second[k]) << k;
    EXPECT_EQ(arcs[0]->m_slots[k].age, 0) << k;
  }
  EXPECT_FLOAT_EQ(arcs[0]->m_size, 5.0f) << "variant 0 takes the common size";
}

TEST_F(VelShapeTest, CastingArcsLastAtLeast56UpdatesAndFollowTheOwner) {
  CVelEffect* e = Launch(12);
  e->SetDuration(10);
  Step(e);
  EXPECT_EQ(e->m_duration, 56) << "raised from the short duration";
  const std::vector<CEffectPrim*> arcs = OfKind(e, 30);
  ASSERT_EQ(arcs.size(), 2u) << "the arcs from 45 and from 25 degrees";
  for (const CEffectPrim* p : arcs) EXPECT_TRUE(HasTexture(p, "effect\\ring_yellow.tga"));
  EXPECT_EQ(arcs[0]->m_slots[0].startAngle, 180);
  EXPECT_EQ(arcs[1]->m_slots[3].startAngle, 90);
  // Brief (56 updates): the rings start unseen, one after another.
  EXPECT_EQ(arcs[0]->m_slots[0].alpha, 0);
  EXPECT_EQ(arcs[0]->m_slots[3].age, -15);
  EXPECT_FLOAT_EQ(arcs[0]->m_size, 8.0f) << "variant 1";
  EXPECT_FLOAT_EQ(arcs[0]->m_slots[0].heightMax, 20.0f);
  owner_->m_pos = Vector3(40.0f, 0.0f, -5.0f);
  Update();
  EXPECT_FLOAT_EQ(e->m_pos.x, 40.0f) << "the first kind keeps the effect on its owner";
  EXPECT_EQ(UpdatesUntilGone(e, 100), 54);
  // The second kind moves only on its first update.
  CVelEffect* plain = Launch(174);
  Update();
  owner_->m_pos = Vector3(-8.0f, 0.0f, 3.0f);
  Update();
  EXPECT_FLOAT_EQ(plain->m_pos.x, 40.0f);
}

// ---- Rings, walls and bursts ----

TEST_F(VelShapeTest, ExplosionDiscOnTheFirstUpdate) {
  CVelEffect* e = Launch(63);
  Update(3);
  ASSERT_EQ(e->m_primitives.size(), 1u);
  const CEffectPrim* p = e->m_primitives.front();
  EXPECT_EQ(p->m_kind, 14);
  EXPECT_EQ(p->m_duration, 250);
  EXPECT_FLOAT_EQ(p->m_radius, 13.5f);
  EXPECT_FLOAT_EQ(p->m_anchorOffset.y, -10.0f);
  EXPECT_TRUE(HasTexture(p, "effect\\\xB4\xEB\xC6\xF8\xB9\xDF.tga"));
}

TEST_F(VelShapeTest, BashFlashWithTwentyRaysAndNothingWithMinimalEffects) {
  game_.simplified = true;
  CVelEffect* quiet = Launch(16);
  quiet->m_screenPos = Vector3(7.0f, 8.0f, 0.0f);
  Update();
  EXPECT_TRUE(quiet->m_primitives.empty());
  EXPECT_EQ(waves_.Count("effect\\EF_Bash.wav"), 0);
  EXPECT_FLOAT_EQ(quiet->m_screenPos.x, 7.0f) << "the screen point is left as it was";
  game_.simplified = false;
  CVelEffect* e = Launch(16);
  std::srand(5);
  Step(e);
  EXPECT_EQ(waves_.Count("effect\\EF_Bash.wav"), 1);
  const std::vector<CEffectPrim*> flash = OfKind(e, 4), rays = OfKind(e, 3);
  ASSERT_EQ(flash.size(), 1u);
  EXPECT_FLOAT_EQ(flash[0]->m_alphaSpeed, 170.0f / 6.0f);
  EXPECT_EQ(flash[0]->m_fadeOutFrame, 30);
  ASSERT_EQ(rays.size(), 20u);
  for (const CEffectPrim* r : rays) {
    EXPECT_EQ(r->m_fadeOutFrame, 27);
    EXPECT_GE(r->m_height, 20.0f);
    EXPECT_LT(r->m_height, 60.0f);
    EXPECT_FLOAT_EQ(r->m_angleAccel, r->m_angleSpeed / 40.0f / -1.5f);
    EXPECT_TRUE(HasTexture(r, "EFFECT\\alpha_center.tga"));
  }
  Step(e, 3);
  EXPECT_EQ(e->m_primitives.size(), 21u) << "only on the first update";
}

TEST_F(VelShapeTest, BlitzStreaksAndBoltsCountedAcrossBlitzes) {
  CVelEffect* none = Launch(115);
  none->SetDuration(1000);
  none->m_level = 0;
  Step(none);
  EXPECT_EQ(OfKind(none, 16).size(), 10u);
  for (const CEffectPrim* p : OfKind(none, 16)) {
    EXPECT_FLOAT_EQ(p->m_angle, 90.0f);
    EXPECT_NE(p->m_blend & 0x200, 0);
    EXPECT_EQ(p->m_fadeOutFrame, 18);
  }
  Step(none, 5);
  EXPECT_EQ(waves_.Count("effect\\hunter_blitzbeat_1st.wav"), 1) << "frame 5";
  Step(none, 60);
  EXPECT_TRUE(OfKind(none, 13).empty()) << "level 0: no bolt";
  EXPECT_EQ(waves_.Count("effect\\hunter_blitzbeat.wav"), 1);

  // Two blitzes share one count: the second resets it on its first update, and from then on their
  // bolts together stop at each one's level.
  CVelEffect* a = Launch(115);
  a->SetDuration(1000);
  a->m_level = 3;
  Step(a, 37);  // frames 0..36: a's first bolt on frame 36
  EXPECT_EQ(OfKind(a, 13).size(), 1u);
  CVelEffect* b = Launch(115);
  b->SetDuration(1000);
  b->m_level = 2;
  int boltsA = 0, boltsB = 0;
  for (int i = 0; i < 40; ++i) {
    const std::size_t beforeA = OfKind(a, 13).size(), beforeB = OfKind(b, 13).size();
    Step(a);
    Step(b);
    boltsA += static_cast<int>(OfKind(a, 13).size() > beforeA);
    boltsB += static_cast<int>(OfKind(b, 13).size() > beforeB);
  }
  EXPECT_EQ(boltsA, 3) << "a counts on from the reset to its level 3";
  EXPECT_EQ(boltsB, 0) << "b's frames 36 and on come after a has reached 3";
  const CEffectPrim* bolt = OfKind(a, 13).back();
  EXPECT_EQ(bolt->m_duration, 12);
  EXPECT_FLOAT_EQ(bolt->m_pitch, -90.0f);
  EXPECT_TRUE(HasTexture(bolt, "effect\\magic_green.tga"));
}

TEST_F(VelShapeTest, WallBoxesStandOnFourSidesForTheirLife) {
  owner_->m_angle = 180.0f;  // a0 = 0: no turn
  CVelEffect* e = Launch(114);
  Update();
  EXPECT_EQ(e->m_duration, 9999);
  const std::vector<CEffectPrim*> walls = OfKind(e, 15);
  ASSERT_EQ(walls.size(), 4u);
  const float xs[4] = {0.0f, 5.0f, 0.0f, -5.0f}, zs[4] = {5.0f, 0.0f, -5.0f, 0.0f};
  const float angles[4] = {90.0f, 0.0f, 90.0f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(walls[i]->m_anchorOffset.x, xs[i], 1e-4f) << i;
    EXPECT_NEAR(walls[i]->m_anchorOffset.z, zs[i], 1e-4f) << i;
    EXPECT_FLOAT_EQ(walls[i]->m_angle, angles[i]) << i;
    EXPECT_EQ(walls[i]->m_flags, 0x28);
    EXPECT_FLOAT_EQ(walls[i]->m_alphaSpeed, 30.0f);
    EXPECT_EQ(walls[i]->m_fadeOutFrame, 9964);
    EXPECT_TRUE(HasTexture(walls[i], "effect\\magic_violet.tga"));
  }
  CVelEffect* green = Launch(137);
  Update();
  const std::vector<CEffectPrim*> small = OfKind(green, 15);
  ASSERT_EQ(small.size(), 4u);
  EXPECT_FLOAT_EQ(small[0]->m_alpha, 180.0f) << "shown at once";
  EXPECT_FLOAT_EQ(small[1]->m_width, 2.5f);
}

TEST_F(VelShapeTest, ConeRingsSecondConeIsShorterFainterAndTurned) {
  CVelEffect* e = Launch(73);  // owner facing 90: a0 = 90
  Update();
  ASSERT_EQ(OfKind(e, 13).size(), 1u);
  ASSERT_EQ(OfKind(e, 12).size(), 1u);
  const CEffectPrim* first = OfKind(e, 13)[0];
  EXPECT_EQ(first->m_duration, 20);
  EXPECT_FLOAT_EQ(first->m_alpha, 240.0f);
  EXPECT_FLOAT_EQ(first->m_angle, 90.0f);
  EXPECT_NE(OfKind(e, 12)[0]->m_blend & 0x200, 0);
  Update(5);
  const std::vector<CEffectPrim*> cones = OfKind(e, 13);
  ASSERT_EQ(cones.size(), 2u);
  EXPECT_EQ(cones[1]->m_duration, 15);
  EXPECT_FLOAT_EQ(cones[1]->m_alpha, 205.0f);
  EXPECT_FLOAT_EQ(cones[1]->m_angle, 190.0f);
  EXPECT_EQ(OfKind(e, 12).size(), 1u);
}

TEST_F(VelShapeTest, MagnumBreakRingsOnFrames7And20AndItsOwnEnd) {
  CVelEffect* e = Launch(170);
  e->SetDuration(100000);
  Update(7);
  EXPECT_TRUE(e->m_primitives.empty());
  Update();
  EXPECT_EQ(waves_.Count("effect\\EF_MagnumBreak.wav"), 1);
  EXPECT_EQ(OfKind(e, 12).size(), 1u);
  EXPECT_EQ(OfKind(e, 14).size(), 1u);
  EXPECT_EQ(OfKind(e, 12)[0]->m_fadeOutFrame, 5);
  Update(13);
  EXPECT_EQ(waves_.Count("effect\\EF_MagnumBreak.wav"), 2) << "frame 20";
  EXPECT_EQ(UpdatesUntilGone(e, 1000), 300 - 21 + 1) << "ends on frame 300 without an animation";
}

TEST_F(VelShapeTest, IceBurstShardsAndTwoPuffs) {
  std::srand(11);
  CVelEffect* e = Launch(51);
  Step(e);
  const std::vector<CEffectPrim*> shards = OfKind(e, 2);
  ASSERT_EQ(shards.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    const CEffectPrim* s = shards[static_cast<std::size_t>(i)];
    const bool big = i % 3 == 0;
    EXPECT_FLOAT_EQ(s->m_width, big ? 10.0f : 4.0f) << i;
    EXPECT_GE(s->m_speed, big ? 12.8f : 4.8f) << i;
    EXPECT_LE(s->m_speed, big ? 16.8f : 8.8f) << i;
    EXPECT_FLOAT_EQ(s->m_angle, s->m_spin) << i;
    EXPECT_GE(s->m_angle, 40.0f * static_cast<float>(i) - 15.0f) << i;
    EXPECT_EQ(s->m_fadeOutFrame, 5);
    EXPECT_TRUE(HasTexture(s, "effect\\ice.tga"));
  }
  EXPECT_EQ(OfKind(e, 0).size(), 1u);
  Step(e, 6);
  EXPECT_EQ(OfKind(e, 0).size(), 1u);
  Step(e);
  EXPECT_EQ(OfKind(e, 0).size(), 2u) << "the second puff on frame 7";
  Step(e, 20);
  EXPECT_EQ(e->m_primitives.size(), 11u) << "nothing more";
}

}  // namespace
