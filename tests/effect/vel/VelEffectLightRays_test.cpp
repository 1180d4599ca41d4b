// Light rays, orbs, swirls and sparks: the frame windows of the ray bundles, the heal flash's sound,
// the aimed rays, the orbs' height and the eighty swirls.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelLightRayTest : public VelFixture {};

TEST_F(VelLightRayTest, RayWindowsByVariant) {
  const struct {
    int id, kind;
    std::vector<int> frames;
  } cases[] = {{428, 100, {}},           {434, 100, {0, 1}},    {431, 100, {0, 1, 2, 3, 4}},
               {429, 100, {6, 7, 8, 9}}, {430, 100, {0, 1, 2}}, {330, 70, {0, 1, 2, 3}},
               {887, 70, {0, 1, 2, 3}}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->SetDuration(100);
    EXPECT_EQ(SpawnFrames(e, c.kind, 15), c.frames) << c.id;
  }
}

TEST_F(VelLightRayTest, RaysStartDelayedAndRunAhead) {
  CVelEffect* e = Launch(434);
  Step(e);
  const std::vector<CEffectPrim*> r = OfKind(e, 100);
  ASSERT_EQ(r.size(), 1u);
  for (const PrimSlot& s : r[0]->m_slots) {
    EXPECT_LE(s.age, 0);
    EXPECT_GE(s.age, -10);
    EXPECT_FLOAT_EQ(s.heights[0], 60.0f) << "ten steps of 6";
    EXPECT_FLOAT_EQ(s.heights[1], 60.0f);
    EXPECT_FLOAT_EQ(s.corners[1].y, 3.0f);
    EXPECT_EQ(s.param, 1);
  }
  CVelEffect* aimed = Launch(430);
  aimed->m_offset = Vector3(owner_->m_pos.x - 50.0f, 0.0f, owner_->m_pos.z);
  Step(aimed);
  const std::vector<CEffectPrim*> a = OfKind(aimed, 100);
  ASSERT_EQ(a.size(), 1u);
  for (const PrimSlot& s : a[0]->m_slots) {
    // Away from the target point along +x: within 60 degrees of 0.
    EXPECT_TRUE(s.tilt <= 60 || s.tilt >= 300) << s.tilt;
    EXPECT_LE(s.age, -25);
  }
}

TEST_F(VelLightRayTest, HealFlashSoundsFromBelowAndOrbsStayHigh) {
  CVelEffect* e = Launch(309);
  Step(e, 2);
  ASSERT_EQ(OfKind(e, 58).size(), 1u);
  ASSERT_EQ(waves_.placed.size(), 1u);
  EXPECT_EQ(waves_.placed[0].name, "_heal_effect.wav");
  EXPECT_FLOAT_EQ(waves_.placed[0].y, 150.0f);
  EXPECT_FLOAT_EQ(OfKind(e, 58)[0]->m_slots[0].corners[0].y, owner_->m_pos.y - 12.0f);

  CVelEffect* orbs = Launch(810);
  Step(orbs, 3);
  const std::vector<CEffectPrim*> o = OfKind(orbs, 43);
  ASSERT_EQ(o.size(), 10u);
  EXPECT_EQ(o[0]->m_textures[0], g_texMgr.GetTexture("effect\\white03.bmp", false));
  EXPECT_FLOAT_EQ(orbs->m_pos.y, owner_->m_pos.y - 9.0f);
  EXPECT_GE(o[0]->m_slots[0].pointFlags[0], 3);
  EXPECT_LE(o[0]->m_slots[0].pointFlags[0], 5);
}

TEST_F(VelLightRayTest, EightySwirlsWithBothTexturesFilled) {
  CVelEffect* e = Launch(348);
  Step(e, 2);
  const std::vector<CEffectPrim*> s = OfKind(e, 81);
  ASSERT_EQ(s.size(), 80u);
  CVelEffect* also = Launch(381);
  Step(also, 2);
  EXPECT_EQ(OfKind(also, 81).size(), 80u);
  CVelEffect* burst = Launch(376);
  burst->SetDuration(100);
  Step(burst, 6);
  EXPECT_EQ(OfKind(burst, 70).size(), 4u);
  EXPECT_EQ(s[0]->m_frameCount, 2);
  EXPECT_EQ(s[0]->m_textures[1], s[0]->m_textures[0]);
  const float red = s[0]->m_slots[0].heights[2];
  EXPECT_TRUE(red == 225.0f || red == 255.0f);

  CVelEffect* sparks = Launch(310);
  Step(sparks);
  // Twenty spark clusters, all laid on the first update.
  const std::vector<CEffectPrim*> t = OfKind(sparks, 59);
  ASSERT_EQ(t.size(), 20u);
  Step(sparks, 2);
  EXPECT_EQ(OfKind(sparks, 59).size(), 20u);
  EXPECT_EQ(t[0]->m_slots[3].pointFlags[2], 10);
  EXPECT_LT(t[0]->m_slots[0].age, 0);
}

TEST_F(VelLightRayTest, OrbBundlesAreLaidByTheCountOnTheFirstUpdateOnly) {
  const struct {
    int id;
    std::size_t bundles;
  } cases[] = {{227, 20}, {798, 16}, {807, 20}, {810, 10}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->SetDuration(100);
    Step(e);
    EXPECT_EQ(OfKind(e, 43).size(), c.bundles) << c.id;
    Step(e, 3);
    EXPECT_EQ(OfKind(e, 43).size(), c.bundles) << c.id;
  }
}

}  // namespace

namespace {

class VelBeamTest : public VelFixture {};

TEST_F(VelBeamTest, BeamsReachOnlyAnActorOfTheWorld) {
  const struct {
    float id;
    bool drawn;
  } cases[] = {{0.0f, false}, {-5.0f, false}, {4242.0f, false}, {1.0f, true}, {1e12f, false}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(819);
    e->m_offset.y = c.id;
    e->OnProcess();
    CEffectPrim* beam = nullptr;
    for (CEffectPrim* p : e->m_primitives)
      if (p->m_kind == 38) beam = p;
    ASSERT_NE(beam, nullptr) << c.id;
    EXPECT_EQ(beam->m_slots[0].active == 1, c.drawn) << c.id;
    EXPECT_FLOAT_EQ(beam->m_slots[0].heights[4], 4.0f);
    EXPECT_EQ(beam->m_duration, e->m_duration) << "the primitive lives on either way";
  }
  for (const int id : {232, 384, 395, 1210}) {
    CVelEffect* e = Launch(id);
    e->m_offset.y = 1.0f;
    e->OnProcess();
    int beams = 0;
    for (const CEffectPrim* p : e->m_primitives) beams += p->m_kind == 38 && p->m_slots[0].active == 1;
    EXPECT_EQ(beams, 1) << id;
  }
}

}  // namespace
