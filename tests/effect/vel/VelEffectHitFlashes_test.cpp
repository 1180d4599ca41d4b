// The hit flashes: lens rings, sparks, star bursts and crosses on the first update, with their sounds.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelHitTest : public VelFixture {};

TEST_F(VelHitTest, RingAndSparksByIdAndMinimalEffects) {
  const struct {
    int id;
    bool minimal;
    std::size_t sparks5, sparks6;
    int colour;
  } cases[] = {
      {0, false, 2, 2, 255},
      {0, true, 0, 0, 255},
      {180, true, 2, 2, 20},
      {184, false, 2, 2, 20},
  };
  for (const auto& c : cases) {
    game_.simplified = c.minimal;
    CVelEffect* e = Launch(c.id);
    Step(e, 3);
    const std::vector<CEffectPrim*> rings = OfKind(e, 13);
    ASSERT_EQ(rings.size(), 1u) << c.id;
    EXPECT_TRUE(HasTexture(rings[0], "effect\\ring_blue.tga"));
    EXPECT_EQ(rings[0]->m_fadeOutFrame, 5);
    EXPECT_FLOAT_EQ(rings[0]->m_topRadius, 10.0f);
    ASSERT_EQ(OfKind(e, 5).size(), c.sparks5) << c.id << " " << c.minimal;
    ASSERT_EQ(OfKind(e, 6).size(), c.sparks6) << c.id << " " << c.minimal;
    for (const CEffectPrim* s : OfKind(e, 6)) {
      EXPECT_EQ(s->m_red, c.colour);
      EXPECT_LT(s->m_riseSpeed, 0.0f);
      EXPECT_EQ(s->m_partCount, 3);
    }
  }
}

TEST_F(VelHitTest, RingFacesAwayFromTheOwnersFacing) {
  const struct {
    float facing;
    float a;
  } cases[] = {{190.0f, 350.0f}, {180.0f, 0.0f}, {90.0f, 90.0f}};
  for (const auto& c : cases) {
    owner_->m_angle = c.facing;
    CVelEffect* e = Launch(0);
    Step(e);
    EXPECT_FLOAT_EQ(OfKind(e, 13)[0]->m_angle, c.a) << c.facing;
    for (const CEffectPrim* s : OfKind(e, 5)) {
      EXPECT_GE(s->m_angle, c.a - 40.0f);
      EXPECT_LT(s->m_angle, c.a + 40.0f);
    }
  }
}

TEST_F(VelHitTest, HitSoundsAndShapesOnTheFirstUpdateOnly) {
  const struct {
    int id;
    const char* sound;
    int kind;
    std::size_t count;
  } cases[] = {
      {1, "effect\\EF_hit2.wav", 0, 8}, {2, "effect\\EF_hit3.wav", 13, 2}, {3, "effect\\EF_hit4.wav", 13, 1},
      {4, "effect\\EF_hit5.wav", 0, 2}, {5, "effect\\EF_hit6.wav", 0, 2},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    Step(e, 4);
    EXPECT_EQ(waves_.Count(c.sound), 1) << c.id;
    EXPECT_EQ(OfKind(e, c.kind).size(), c.count) << c.id;
  }
}

TEST_F(VelHitTest, StarBurstFlaresFadeInWithAlternatingLenses) {
  CVelEffect* e = Launch(1);
  Step(e);
  const std::vector<CEffectPrim*> flares = OfKind(e, 0);
  ASSERT_EQ(flares.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const CEffectPrim* f = flares[static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(f->m_alpha, 0.0f);
    EXPECT_FLOAT_EQ(f->m_alphaSpeed, f->m_alphaMax * 0.125f);
    EXPECT_FLOAT_EQ(f->m_angle, f->m_spin);
    EXPECT_GE(f->m_angle, 45.0f * static_cast<float>(i) - 15.0f);
    EXPECT_LT(f->m_angle, 45.0f * static_cast<float>(i) + 15.0f);
    EXPECT_TRUE(HasTexture(f, i % 2 == 0 ? "effect\\lens1.tga" : "effect\\lens2.tga")) << i;
  }
}

TEST_F(VelHitTest, CrossFlaresAtRightAngles) {
  CVelEffect* e = Launch(5);
  Step(e);
  const std::vector<CEffectPrim*> flares = OfKind(e, 0);
  ASSERT_EQ(flares.size(), 2u);
  EXPECT_FLOAT_EQ(flares[1]->m_spin - flares[0]->m_spin, 90.0f);
  for (const CEffectPrim* f : flares) {
    EXPECT_EQ(f->m_duration, 17);
    EXPECT_EQ(f->m_fadeOutFrame, 9);
    EXPECT_FLOAT_EQ(f->m_heightSpeed, 1.7f);
    EXPECT_GE(f->m_width, 10.0f);
    EXPECT_LT(f->m_width, 15.0f);
  }
}

TEST_F(VelHitTest, NapalmBeatsPlayFiveTimesAndSpawnNothing) {
  CVelEffect* e = Launch(401);
  e->SetDuration(100);
  Step(e, 80);
  EXPECT_EQ(waves_.Count("effect\\EF_NapalmBeat.wav"), 5);
  EXPECT_TRUE(e->m_primitives.empty()) << "the star burst spawns only on frame 0, which 401 never passes";
}

}  // namespace
