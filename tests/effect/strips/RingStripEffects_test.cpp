// The ring-strip effect classes that no effect id launches (flower and saint casting, volcano, red
// line, rainbow, map magic zone), registered here under test ids and run through the manager's lists:
// particles taken and given back once, their end, the strip's joined edges, what each frame files,
// and each class's own colours, alphas and geometry over its ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "effect/classes/FlowerCastingEffect.h"
#include "effect/classes/MapMagicZoneEffect.h"
#include "effect/classes/RainbowEffect.h"
#include "effect/classes/RedLineEffect.h"
#include "effect/classes/RingStripUnregistered.h"
#include "effect/classes/RotateBgEffect.h"
#include "effect/classes/SaintCastingEffect.h"
#include "effect/classes/SphereWind2Effect.h"
#include "effect/classes/VolcanoEffect.h"
#include "effect/strips/StripFixture.h"
#include "math/AngleTables.h"

namespace {

using ringstrip::kRing;
using ringstrip::kSegment;
using ringstrip::kSetFlag;

// How each class is launched, how many particles it takes, how long it runs, the run of strip
// segments whose edges join, and the quads it draws beside them.
struct StripCase {
  const char* name;
  int id;
  std::function<CEffect*(RingStripTest&, int)> launch;
  std::function<std::vector<CParticle*>(CEffect*)> particles;
  std::function<std::vector<CParticle*>(CEffect*)> strip;
  std::size_t count;
  int lastTick;  // still running after this many updates, gone after one more
  std::size_t extraQuads;
};

template <class T>
std::vector<CParticle*> ListOf(CEffect* e) {
  return dynamic_cast<T*>(e)->particles;
}

std::vector<CParticle*> RotateBgAll(CEffect* e) {
  std::vector<CParticle*> all = dynamic_cast<CRotateBgEffect*>(e)->storms;
  const std::vector<CParticle*>& clouds = dynamic_cast<CRotateBgEffect*>(e)->clouds;
  all.insert(all.end(), clouds.begin(), clouds.end());
  return all;
}

std::vector<CParticle*> RotateBgClouds(CEffect* e) {
  return dynamic_cast<CRotateBgEffect*>(e)->clouds;
}

}  // namespace

class RingStripCases : public RingStripTest {
 protected:
  template <class T>
  static StripCase Case(const char* name, int id, std::size_t count, int lastTick) {
    return {name, id, &LaunchAs<T>, &ListOf<T>, &ListOf<T>, count, lastTick, 0};
  }
  template <class T>
  static CEffect* LaunchAs(RingStripTest& t, int id) {
    return t.Launch<T>(id);
  }
  std::vector<StripCase> Cases() {
    return {
        Case<CFlowerCastingEffect>("flower", 9001, 168, 400),
        Case<CSaintCastingEffect>("saint 12", 12, 168, 56),
        Case<CSaintCastingEffect>("saint 342", 342, 168, 1000),
        Case<CSaintCastingEffect>("saint outside its table", 999, 0, 60),
        Case<CVolcanoEffect>("volcano 223", 223, 88, 39),
        Case<CVolcanoEffect>("volcano outside its list", 5, 0, 0),
        Case<CRedLineEffect>("red line", CRedLineEffect::kDefaultId, 176, 999),
        Case<CRainbowEffect>("rainbow", CRainbowEffect::kDefaultId, 147, 300),
        {"rotate bg", 9002, &LaunchAs<CRotateBgEffect>, &RotateBgAll, &RotateBgClouds, 104, 60, 20},
        Case<CSphereWind2Effect>("sphere wind 2", CSphereWind2Effect::kDefaultId, 420, 200),
    };
  }
};

TEST_F(RingStripCases, TakeTheirParticlesEndOnTimeAndGiveEachBackOnce) {
  for (const StripCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    CEffect* e = c.launch(*this, c.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(c.particles(e).size(), c.count);
    EXPECT_EQ(Pool()->MadeCount() - Pool()->FreeCount(), c.count) << "held by the effect";
    Run(c.lastTick);
    EXPECT_TRUE(Running(c.id) || c.lastTick == 0);
    Run(1);
    EXPECT_FALSE(Running(c.id));
    DrawFrame();
    EXPECT_EQ(manager_->ReleasedCount(), 0u);
    EXPECT_EQ(Pool()->FreeCount(), Pool()->MadeCount()) << "every particle back, none twice";
  }
}

TEST_F(RingStripCases, SegmentsJoinThePreviousEdgeAndSegmentZeroIsNeverDrawn) {
  for (const StripCase& c : Cases()) {
    if (c.count == 0) continue;
    SCOPED_TRACE(c.name);
    CEffect* e = c.launch(*this, c.id);
    Run(c.id == CRedLineEffect::kDefaultId ? 110 : 30);  // the pillars stand from age 100
    const std::vector<CParticle*> ps = c.strip(e);
    const bool rainbow = c.id == CRainbowEffect::kDefaultId;
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < ps.size(); ++i) {
      const int j = ps[i]->userData[kSegment].i;
      if (j == 0) continue;
      ++drawn;
      const CParticle* prev = ps[i - 1];
      ASSERT_EQ(prev->userData[kSegment].i, j - 1);
      ASSERT_EQ(prev->userData[kRing].i, ps[i]->userData[kRing].i);
      if (rainbow) {
        if (j == 1) continue;  // segment 0 keeps its default corners: its edge is only remembered
        EXPECT_TRUE(Same(ps[i]->corners[2], prev->corners[0])) << i;
        EXPECT_TRUE(Same(ps[i]->corners[3], prev->corners[1])) << i;
      } else {
        EXPECT_TRUE(Same(ps[i]->corners[0], prev->corners[1])) << i;
        EXPECT_TRUE(Same(ps[i]->corners[2], prev->corners[3])) << i;
      }
    }
    const std::vector<const RenderPrimitive*> quads = Frame();
    ASSERT_EQ(quads.size(), drawn + c.extraQuads);
    // Texture coordinates run along the ring for the strips and across the band for the rainbow.
    const int j = ps[5]->userData[kSegment].i;
    const float along =
        rainbow ? quads[c.extraQuads + 4]->vertices[0].v : quads[c.extraQuads + 4]->vertices[0].u;
    EXPECT_FLOAT_EQ(along, static_cast<float>(j - 1) / 21.0f);
    EXPECT_FLOAT_EQ(rainbow ? quads[c.extraQuads + 4]->vertices[3].v : quads[c.extraQuads + 4]->vertices[3].u,
                    static_cast<float>(j) / 21.0f);
    manager_->Clear();
    renderer_.ResetRenderLists();
  }
}

TEST_F(RingStripTest, ReleaseGivesEachParticleBackOnce) {
  CFlowerCastingEffect flower;
  flower.Init();
  ASSERT_EQ(flower.particles.size(), 168u);
  flower.Release();
  flower.Release();
  EXPECT_TRUE(flower.particles.empty());
  EXPECT_EQ(Pool()->FreeCount(), 168u);
  CMapMagicZoneEffect zone;
  zone.Init();
  EXPECT_EQ(zone.circles.size() + zone.sparkles.size() + zone.rings.size(), 70u);
  EXPECT_EQ(Pool()->FreeCount(), 98u) << "the zone reuses the flower's particles";
  zone.Release();
  zone.Release();
  EXPECT_EQ(Pool()->FreeCount(), Pool()->MadeCount());
}

TEST_F(RingStripTest, SkipsTheParticlesThePoolCannotGive) {
  Pool()->SetLimit(30);
  CFlowerCastingEffect* e = Launch<CFlowerCastingEffect>(9001);
  ASSERT_EQ(e->particles.size(), 30u);
  EXPECT_EQ(e->particles[21]->userData[kSegment].i, 0) << "the second ring starts after the first";
  Run(5);
  manager_->Clear();
  DrawFrame();
  EXPECT_EQ(Pool()->FreeCount(), 30u);
}

TEST_F(RingStripTest, FlowerPlaysItsWaveFadesInToNinetyFiveAndOutFromAge111) {
  CFlowerCastingEffect* e = Launch<CFlowerCastingEffect>(9001);
  EXPECT_EQ(sound_.waves,
            (std::vector<std::string>{
                "effect\\T_\xBE\xC8\xB6\xF4\xC7\xD1\xB8\xB6\xB9\xFD.wav"}));  // "effect\T_안락한마법.wav"
  CParticle* p = e->particles[30];
  const TLVertex untouched = p->corners[1];
  Run(1);
  EXPECT_EQ(p->alpha, 0);
  EXPECT_TRUE(Same(p->corners[1], untouched)) << "no geometry at age 0";
  Run(19);
  EXPECT_EQ(p->alpha, 95);
  Run(91);
  EXPECT_EQ(p->alpha, 95) << "ages 20 to 110 hold it";
  Run(9);
  EXPECT_EQ(p->alpha, 86);
  for (CParticle* q : e->particles) EXPECT_EQ(q->red, 100);
}

TEST_F(RingStripTest, FlowerPetalOuterPointFollowsTheSegmentGeometry) {
  CFlowerCastingEffect* e = Launch<CFlowerCastingEffect>(9001);
  Run(11);  // the last step ran at age 10
  // Set 0 ring 1: size 5, tilt 80, radius 28, phase 90; segment 4: θ = 15 × 4 + 90 = 150.
  const CParticle* p = e->particles[21 + 4];
  const float radius = 28.0f + 2.5f * SinDeg(40);
  const float extent = radius * SinDeg(36) * SinDeg(10);
  EXPECT_NEAR(p->corners[1].x, 5.0f * CosDeg(150) + extent * CosDeg(150) * CosDeg(80), 1e-4f);
  EXPECT_NEAR(p->corners[1].y, -extent * SinDeg(80), 1e-4f);
  EXPECT_NEAR(p->corners[3].z, 5.0f * SinDeg(150), 1e-4f);
}

TEST_F(RingStripTest, SaintCastingFollowsItsId) {
  CSaintCastingEffect* red = Launch<CSaintCastingEffect>(342);
  EXPECT_EQ(red->duration, 1000);
  EXPECT_EQ(sound_.waves.size(), 1u);
  const int starts[8] = {180, 135, 90, 45, 160, 115, 70, 25};
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(red->particles[static_cast<std::size_t>(21 * r)]->alpha, starts[r]) << r;
    EXPECT_EQ(red->particles[static_cast<std::size_t>(21 * r)]->age, 0);
  }
  EXPECT_EQ(red->particles[0]->red, 255);
  EXPECT_EQ(red->particles[0]->green, 89);

  CSaintCastingEffect* white = Launch<CSaintCastingEffect>(367);
  EXPECT_EQ(sound_.waves.size(), 1u) << "367 plays no wave";
  EXPECT_EQ(white->duration, 60);
  EXPECT_EQ(white->particles[21 * 3]->age, -15) << "ring 3 starts 15 ticks late";
  EXPECT_FLOAT_EQ(white->particles[21 * 2]->userData[ringstrip::kRadius].f, 13.0f);
  // Its first step at age 1: size 4.17 spends the alpha and starts the ring over at tilt 64; then it
  // fades in by 5 while the size stays below 4.
  Run(2);
  CParticle* p = white->particles[0];
  EXPECT_FLOAT_EQ(p->size, 3.37f);
  EXPECT_EQ(p->userData[ringstrip::kTilt].i, 64);
  Run(1);
  EXPECT_EQ(p->alpha, 5);
  EXPECT_EQ(white->particles[21 * 3]->alpha, 0) << "a late ring waits";

  CSaintCastingEffect* black = Launch<CSaintCastingEffect>(826);
  EXPECT_EQ(sound_.waves.size(), 1u);
  Frame();
  EXPECT_EQ(black->particles[0]->destBlend, 6);
  EXPECT_EQ(white->particles[0]->destBlend, 2);
}

TEST_F(RingStripTest, SaintCastingStopsRestartingThirtyTicksBeforeItsEnd) {
  CSaintCastingEffect* e = Launch<CSaintCastingEffect>(12);
  Run(56);
  bool anyVisible = false;
  for (CParticle* p : e->particles) anyVisible |= p->alpha > 0;
  EXPECT_FALSE(anyVisible) << "rings spent after age 26 stay out";
}

TEST_F(RingStripTest, VolcanoGrowthAndFadeFollowTheId) {
  CVolcanoEffect* slow = Launch<CVolcanoEffect>(261);
  CVolcanoEffect* fast = Launch<CVolcanoEffect>(263);
  CVolcanoEffect* blue = Launch<CVolcanoEffect>(886);
  EXPECT_EQ(blue->particles[0]->red, 0);
  EXPECT_EQ(blue->particles[0]->blue, 255);
  Run(20);
  EXPECT_NEAR(slow->particles[0]->size, 1.0f + 20 * 0.1f, 1e-4f);
  EXPECT_NEAR(fast->particles[0]->size, 1.0f + 20 * 0.3f, 1e-4f);
  EXPECT_EQ(slow->particles[0]->userData[ringstrip::kTilt].i, 60);
  EXPECT_FLOAT_EQ(slow->particles[0]->userData[ringstrip::kPhase].f, 60.0f);
  EXPECT_FLOAT_EQ(fast->particles[0]->userData[ringstrip::kPhase].f, 100.0f);
  // Eleven young steps then nine older ones: 1 + 11 × 20 - 9 × 2, and 1 + 11 × 10 - 9 × 2.
  EXPECT_EQ(slow->particles[0]->alpha, 203);
  EXPECT_EQ(fast->particles[0]->alpha, 93);
  EXPECT_EQ(blue->particles[0]->alpha, 221 - 45);
  Run(40);
  EXPECT_EQ(fast->particles[0]->userData[ringstrip::kTilt].i, 40);
  EXPECT_EQ(slow->particles[0]->userData[ringstrip::kTilt].i, 30);
  Frame();
  EXPECT_EQ(fast->particles[1]->destBlend, 6);
}

TEST_F(RingStripTest, RedLinePillarsRiseStandAndFadeBySet) {
  std::srand(5);
  struct Pillar {
    int start;
    float width;
    int d;
  };
  std::vector<Pillar> expected;
  for (int i = 0; i < 8; ++i) {
    Pillar p;
    p.start = 60 + std::rand() % 40;
    p.width = 0.15f + 0.015f * static_cast<float>(std::rand() % 11);
    p.d = std::rand() % 360;
    expected.push_back(p);
  }
  std::srand(5);
  CRedLineEffect* e = Launch<CRedLineEffect>(CRedLineEffect::kDefaultId);
  ASSERT_EQ(e->particles.size(), 176u);
  for (std::size_t i = 0; i < 8; ++i) {
    const CParticle* p = e->particles[22 * i + 3];
    EXPECT_EQ(p->age, expected[i].start) << i;
    EXPECT_FLOAT_EQ(p->size, expected[i].width);
    EXPECT_NEAR(p->offset.x, 5.0f * CosDeg(expected[i].d), 1e-5f);
    EXPECT_EQ(p->userData[kSetFlag].i, i < 4 ? 0 : 1);
  }
  // Pillar 4 (set 1, 1.5 times as wide): flat until age 100, full height 120 from 116.
  CParticle* p = e->particles[22 * 4 + 2];
  const int start = expected[4].start;
  Run(100 - start);
  EXPECT_NEAR(p->corners[1].y, 0.0f, 1e-5f);
  Run(17);
  EXPECT_NEAR(p->corners[1].y, -120.0f, 1e-3f);
  const float dx = p->corners[3].x - p->offset.x, dz = p->corners[3].z - p->offset.z;
  EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), 1.5f * expected[4].width, 1e-4f);
  Run(10);  // steps at ages 117 to 126: two of them from age 125
  EXPECT_EQ(p->alpha, 120);
  EXPECT_NEAR(p->corners[1].y, -110.0f, 1e-3f);
  Frame();
  EXPECT_EQ(p->destBlend, 2);
  EXPECT_EQ(p->green, 100);
  EXPECT_EQ(e->particles[1]->destBlend, 6);
  EXPECT_EQ(e->particles[1]->green, 10);
}

TEST_F(RingStripTest, RainbowStandsWhereTheCameraLookedAndFadesInAndOut) {
  view_.longitude = 90.0f;  // arch direction 270: the bands lie in the x = 0 plane
  CRainbowEffect* e = Launch<CRainbowEffect>(CRainbowEffect::kDefaultId);
  const int colours[7][3] = {{255, 0, 0}, {255, 126, 0},  {255, 255, 0}, {0, 255, 0},
                             {0, 0, 255}, {115, 50, 200}, {255, 0, 255}};
  Run(1);
  for (int k = 0; k < 7; ++k) {
    const CParticle* p = e->particles[static_cast<std::size_t>(21 * k + 7)];
    EXPECT_EQ(p->red, colours[k][0]);
    EXPECT_EQ(p->green, colours[k][1]);
    EXPECT_EQ(p->blue, colours[k][2]);
  }
  view_.longitude = 30.0f;  // turning the camera later moves nothing
  Run(180);
  const CParticle* p = e->particles[21 * 2 + 7];
  EXPECT_EQ(p->alpha, 181);
  for (int c : {0, 1, 3}) EXPECT_NEAR(p->corners[c].x, 0.0f, 1e-4f);
  // Band 2 outer point at θ = 9 × 7 + 181 = 244: 50 × 0.9 × (sin 244) × 2 up.
  EXPECT_NEAR(p->corners[1].y, 2.0f * 0.9f * 50.0f * SinDeg(244), 1e-3f);
  EXPECT_NEAR(p->transform.m[2], -std::sin(-30.0f * 3.141592f / 180.0f), 1e-4f);
  Run(100);
  EXPECT_EQ(p->alpha, 81);
}

TEST_F(RingStripTest, MapMagicZoneTurnsFlatAndEndsWithItsOwner) {
  AddActorAt(42, Vector3(3.0f, 0.0f, 4.0f));
  CMapMagicZoneEffect* e = Launch<CMapMagicZoneEffect>(CMapMagicZoneEffect::kDefaultId, 42);
  ASSERT_EQ(e->circles.size(), 2u);
  ASSERT_EQ(e->sparkles.size(), 2u);
  ASSERT_EQ(e->rings.size(), 66u);
  Run(10);
  const CParticle* inner = e->circles[1];
  EXPECT_EQ(inner->age, 10);
  EXPECT_EQ(inner->alpha, 50);
  for (const TLVertex& c : inner->corners) EXPECT_FLOAT_EQ(c.y, -0.4f);
  EXPECT_NEAR(inner->corners[0].x, 27.0f * CosDeg(55), 1e-4f) << "turned from 45 by a degree a tick";
  EXPECT_NEAR(inner->corners[3].z, 27.0f * SinDeg(235), 1e-4f);
  EXPECT_NEAR(inner->position.x, 3.0f, 1e-5f);
  const CParticle* sparkle = e->sparkles[1];
  EXPECT_NEAR(sparkle->corners[1].x, 46.0f * (0.8f + 0.1f * (SinDeg(210) + 1.0f)) * CosDeg(113), 1e-4f);
  // Ring k turns k + 3 degrees a tick.
  EXPECT_FLOAT_EQ(e->rings[22 * 2]->userData[ringstrip::kPhase].f, 180.0f + 50.0f);
  const std::vector<const RenderPrimitive*> quads = Frame();
  EXPECT_EQ(quads.size(), 2u + 2u + 3u * 21u);
  EXPECT_EQ(e->circles[0]->destBlend, 6);
  EXPECT_EQ(e->sparkles[0]->destBlend, 2);
  Run(500);
  EXPECT_FLOAT_EQ(e->rings[22 * 2]->userData[ringstrip::kPhase].f, static_cast<float>((180 + 5 * 510) % 360))
      << "kept below 360 however long the zone runs";
  EXPECT_TRUE(Running(CMapMagicZoneEffect::kDefaultId, 42));
  world_.RemoveActor(42);
  Run(1);
  EXPECT_FALSE(Running(CMapMagicZoneEffect::kDefaultId, 42));
  DrawFrame();
  EXPECT_EQ(Pool()->FreeCount(), Pool()->MadeCount());
}
