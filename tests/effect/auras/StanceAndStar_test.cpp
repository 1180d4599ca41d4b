// The stance emblems (1214-1217) and the star emperor effects (1202, 1203): emblem pictures by id, their
// circle above the owner and its pause while culled; the star's sphere and ring growing and collapsing,
// their alphas, texture windows, durations and sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuraFixture.h"
#include "effect/classes/StarEmperorEffect.h"
#include "effect/classes/SunStanceEffect.h"
#include "math/FloatMath.h"

namespace {

using SunStanceTest = AuraFixture;

TEST_F(SunStanceTest, IdChoosesTheEmblems) {
  const std::string sun = "effect\\sun_stance\\sun_stance.tga", moon = "effect\\sun_stance\\lunar_stance.tga",
                    star = "effect\\sun_stance\\star_stance.tga";
  const struct {
    int id;
    std::string pictures[3];
  } cases[] = {
      {1214, {sun, sun, sun}},
      {1215, {moon, moon, moon}},
      {1216, {star, star, star}},
      {1217, {sun, moon, star}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    CSunStanceEffect* e = Launch<CSunStanceEffect>(c.id);
    ASSERT_EQ(e->particles.size(), 3u);
    int j = 0;
    for (const CParticle* p : e->particles) {
      EXPECT_EQ(p->texture, Texture(c.pictures[j++].c_str()));
      EXPECT_EQ(p->alpha, 255);
      EXPECT_EQ(p->size, 3.0f);
    }
  }
}

TEST_F(SunStanceTest, EmblemsCircleTheOwnerAThirdOfATurnApartAndStopWhileCulled) {
  CSunStanceEffect* e = Launch<CSunStanceEffect>(1217);
  Tick(10);
  int j = 0;
  for (const CParticle* p : e->particles) {
    const float a = static_cast<float>(j++) * 2.0943947f + 10.0f * 0.02f;
    ExpectNear(p->position,
               Vector3(kOwnerAt.x + 8.0f * FloatSin(a), kOwnerAt.y - 10.0f, kOwnerAt.z + 8.0f * FloatCos(a)),
               1e-3f);
    EXPECT_EQ(p->age, 0) << "ages are not advanced";
    EXPECT_NEAR(p->transform.m[0], 3.0f, 1e-6f);
  }
  DrawOnly();
  EXPECT_EQ(Filed(kListCustomBlend), 3u);
  renderer_.DrawScene();
  const Vector3 before = e->particles.front()->position;
  player_->MoveTo(Vector3(0.0f, 0.0f, 400.0f));
  Tick(50);
  ExpectNear(e->particles.front()->position, before);
  // A whole turn in about 314 ticks, for as long as the owner stays.
  player_->MoveTo(Vector3());
  Tick(3000);
  ASSERT_NE(manager_->FindEffect(kOwner, 1217), nullptr);
  const Vector3 offset = e->particles.front()->position - kOwnerAt;
  EXPECT_NEAR(offset.x * offset.x + offset.z * offset.z, 64.0f, 1e-2f);
}

using StarEmperorTest = AuraFixture;

float SphereScale(const CParticle& p) {
  return p.transform.Row(0).Length();
}

TEST_F(StarEmperorTest, Id1202ExpandsForThirtyTicksWithoutSound) {
  CStarEmperorEffect* e = Launch<CStarEmperorEffect>(1202);
  ASSERT_EQ(e->sphereQuads.size(), 72u);
  ASSERT_EQ(e->ringQuads.size(), 10u);
  EXPECT_EQ(e->duration, 30);
  Tick();
  EXPECT_NEAR(SphereScale(*e->sphereQuads[0]), 1.13f, 0.01f);
  EXPECT_NEAR(CornerAt(*e->ringQuads[0], 0).x, 1.72f, 0.01f);
  ExpectNear(CornerAt(*e->ringQuads[0], 2), Vector3());  // inner radius 0: a full disc
  EXPECT_EQ(e->sphereQuads[0]->alpha, 17);
  Tick(13);
  EXPECT_EQ(e->ringQuads[3]->alpha, 238);
  Tick();
  EXPECT_EQ(e->ringQuads[3]->alpha, 255) << "the peak at age 14";
  Tick();
  EXPECT_EQ(e->ringQuads[3]->alpha, 238);
  Tick(14);  // age 29, t 30
  EXPECT_NEAR(SphereScale(*e->sphereQuads[5]), 25.59f, 0.01f);
  const CParticle& ring = *e->ringQuads[2];
  const Vector3 outer = CornerAt(ring, 0), inner = CornerAt(ring, 2);
  EXPECT_NEAR(outer.Length(), 38.94f, 0.01f);
  EXPECT_NEAR(outer.Length() - inner.Length(), 12.0f, 1e-3f) << "12 units wide once past 12";
  EXPECT_EQ(ring.alpha, 0);
  EXPECT_NE(manager_->FindEffect(kOwner, 1202), nullptr);
  Tick();
  EXPECT_EQ(manager_->FindEffect(kOwner, 1202), nullptr) << "30 ticks";
  EXPECT_TRUE(sound_.waves.empty());
}

TEST_F(StarEmperorTest, Id1203CollapsesToTheCentreAndBurstsOutWithTwoSounds) {
  CStarEmperorEffect* e = Launch<CStarEmperorEffect>(1203);
  EXPECT_EQ(e->duration, 60);
  std::vector<float> scale;
  for (int tick = 0; tick < 60; ++tick) {
    Tick();
    scale.push_back(SphereScale(*e->sphereQuads[0]));
    for (const CParticle* p : e->sphereQuads) {
      EXPECT_GE(p->alpha, 0);
      EXPECT_LE(p->alpha, 255) << tick;
    }
    EXPECT_GE(e->ringQuads[0]->alpha, 0);
    EXPECT_LE(e->ringQuads[0]->alpha, 255);
    if (tick == 30) {
      DrawOnly();
      EXPECT_EQ(Filed(kListScreen), 0u) << "the ring shrunk to its centre draws nothing";
      EXPECT_EQ(Filed(kListSortedBlend), 72u);
      renderer_.DrawScene();
    }
  }
  EXPECT_NEAR(scale[0], 30.04f, 0.01f);
  EXPECT_NEAR(scale[15], 16.10f, 0.01f);
  EXPECT_EQ(scale[30], 0.0f);
  EXPECT_NEAR(scale[59], SphereScale(*e->sphereQuads[0]), 1e-6f);
  EXPECT_GT(scale[59], scale[45]);
  EXPECT_EQ(e->ringQuads[0]->alpha, 17 * 1) << "t 29: fading out";
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"effect\\wizard_fire_pillar_a.wav",
                                                    "effect\\wizard_fire_pillar_b.wav"}));
  Tick();
  EXPECT_EQ(manager_->FindEffect(kOwner, 1203), nullptr);
}

TEST_F(StarEmperorTest, SphereQuadsDrawTheirTileAndRingSegmentsTheLeftQuarter) {
  CStarEmperorEffect* e = Launch<CStarEmperorEffect>(1202);
  // Band 0 holds the top of the unit sphere.
  ExpectNear(CornerAt(*e->sphereQuads[0], 0), Vector3(0.0f, -1.0f, 0.0f));
  ExpectNear(CornerAt(*e->sphereQuads[71], 3), Vector3(0.0f, 1.0f, 0.0f));
  Tick(5);
  DrawOnly();
  const RenderQuad& tile = e->sphereQuads[2 * 12 + 7]->quad;  // band 2, column 7
  EXPECT_FLOAT_EQ(tile.quad[0].u, 7.0f / 12.0f);
  EXPECT_FLOAT_EQ(tile.quad[3].u, 8.0f / 12.0f);
  EXPECT_FLOAT_EQ(tile.quad[0].v, 2.0f / 6.0f);
  EXPECT_FLOAT_EQ(tile.quad[3].v, 3.0f / 6.0f);
  EXPECT_EQ(tile.texture, Texture("effect\\star_emperor\\boom.tga"));
  const RenderQuad& segment = e->ringQuads[4]->quad;
  EXPECT_EQ(segment.quad[1].u, 0.25f);
  EXPECT_EQ(segment.quad[3].v, 1.0f);
  EXPECT_EQ(segment.texture, Texture("effect\\star_emperor\\ring_white.tga"));
  EXPECT_EQ(Filed(kListScreen), 10u);
}

}  // namespace
