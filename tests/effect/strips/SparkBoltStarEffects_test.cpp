// The lightning arches, the firework sparks, the twinkling stars and the ice shards, registered under
// test ids and run through the manager: when the bolts appear and what their tubes file, the sparks'
// wait, rise, burst, flash and restart with their trail squares, the stars' fade, drift, pulse and
// rebirth, the shards' throw and the minimised-effects switch, and that each gives its particles back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "effect/EffectFunctions.h"
#include "effect/classes/ElectricEffect.h"
#include "effect/classes/PokJukEffect.h"
#include "effect/classes/RingStripUnregistered.h"
#include "effect/classes/StarEffect.h"
#include "effect/classes/StormGustEffect.h"
#include "effect/strips/StripFixture.h"
#include "math/AngleTables.h"

class SparkBoltStarTest : public RingStripTest {
 protected:
  static bool SameCorner(const TLVertex& a, const TLVertex& b) { return Same(a, b); }
  static int AlphaOf(const RenderPrimitive* q) { return static_cast<int>(q->vertices[0].diffuse >> 24); }
};

TEST_F(SparkBoltStarTest, OwnerBoundClassesTakeTheirParticlesAndEndWithTheirOwner) {
  struct Case {
    const char* name;
    int id;
    std::size_t count;
    std::function<CEffect*(SparkBoltStarTest&)> launch;
    std::function<std::size_t(CEffect*)> held;
  };
  const std::vector<Case> cases = {
      {"pok juk", CPokJukEffect::kDefaultId, 640,
       [](SparkBoltStarTest& t) -> CEffect* { return t.Launch<CPokJukEffect>(CPokJukEffect::kDefaultId, 7); },
       [](CEffect* e) { return dynamic_cast<CPokJukEffect*>(e)->particles.size(); }},
      {"star", CStarEffect::kDefaultId, 260,
       [](SparkBoltStarTest& t) -> CEffect* { return t.Launch<CStarEffect>(CStarEffect::kDefaultId, 7); },
       [](CEffect* e) { return dynamic_cast<CStarEffect*>(e)->particles.size(); }},
      {"storm gust", CStormGustEffect::kDefaultId, 2,
       [](SparkBoltStarTest& t) -> CEffect* {
         return t.Launch<CStormGustEffect>(CStormGustEffect::kDefaultId, 7);
       },
       [](CEffect* e) { return dynamic_cast<CStormGustEffect*>(e)->particles.size(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddActorAt(7, Vector3(2.0f, 0.0f, 2.0f));
    CEffect* e = c.launch(*this);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(c.held(e), c.count);
    Run(700);
    DrawFrame();
    EXPECT_TRUE(Running(c.id, 7)) << "never ends by itself";
    world_.RemoveActor(7);
    Run(1);
    EXPECT_FALSE(Running(c.id, 7));
    DrawFrame();
    EXPECT_EQ(Pool()->FreeCount(), Pool()->MadeCount()) << "every particle back, none twice";
  }
}

TEST_F(SparkBoltStarTest, BoltsAppearInTicksTwentyToTwentyThreeAndCrackleAtTwentyFive) {
  CElectricEffect* e = Launch<CElectricEffect>(9003);
  EXPECT_EQ(e->duration, 300);
  Run(20);
  EXPECT_TRUE(e->particles.empty());
  Run(1);
  EXPECT_EQ(e->particles.size(), 640u);
  Run(3);
  EXPECT_EQ(e->particles.size(), 2560u);
  Run(1);
  EXPECT_TRUE(sound_.waves.empty());
  Run(1);
  EXPECT_EQ(sound_.waves,
            (std::vector<std::string>{"effect\\T_\xC0\xFC\xB1\xE2.wav"}));  // "effect\T_전기.wav"
  // Faces 1 to 3 of segments 1 to 18 of 32 arches.
  const std::vector<const RenderPrimitive*> quads = Frame();
  ASSERT_EQ(quads.size(), 32u * 18u * 3u);
  // The first filed quad: arch 0, segment 1, face 1, colour (6, 6, 255), alpha lowered by 5 for the draw.
  const CParticle* face1 = e->particles[1 * 4 + 1];
  EXPECT_EQ(quads[0]->vertices[0].diffuse & 0xFFFFFFu, 0x0606FFu);
  EXPECT_EQ(AlphaOf(quads[0]), std::max(face1->alpha - 5, 0));
  EXPECT_GT(face1->alpha, 0) << "restored after the draw";
  EXPECT_FLOAT_EQ(quads[0]->vertices[2].v, 1.0f / 21.0f);
  Run(300 - 26);
  EXPECT_TRUE(Running(9003));
  Run(1);
  EXPECT_FALSE(Running(9003));
}

TEST_F(SparkBoltStarTest, BoltFacesFormATubeAroundTheirSegment) {
  CElectricEffect* e = Launch<CElectricEffect>(9003);
  Run(30);
  for (std::size_t j = 1; j <= 18; ++j) {
    const CParticle* f0 = e->particles[4 * j];
    const CParticle* f1 = e->particles[4 * j + 1];
    const CParticle* f2 = e->particles[4 * j + 2];
    const CParticle* f3 = e->particles[4 * j + 3];
    EXPECT_TRUE(SameCorner(f1->corners[0], f0->corners[1])) << j;
    EXPECT_TRUE(SameCorner(f2->corners[0], f1->corners[1])) << j;
    EXPECT_TRUE(SameCorner(f3->corners[2], f2->corners[3])) << j;
    // Face 3's edge comes round again to face 0's, a whole turn about the axis.
    EXPECT_NEAR(f3->corners[1].y, f0->corners[1].y, 1e-4f) << j;
  }
  struct Heading {
    Vector3 start, end;
    int heading;
  };
  for (const Heading& h :
       {Heading{Vector3(), Vector3(), 270}, Heading{Vector3(1, 0, 0), Vector3(), 90},
        Heading{Vector3(), Vector3(1, 0, 0), 270}, Heading{Vector3(1, 0, 2), Vector3(0, 5, 0), 154},
        Heading{Vector3(1, 0, -2), Vector3(), 26}})
    EXPECT_EQ(CElectricEffect::HeadingOf(h.start, h.end), h.heading);
  for (int n : {0, 1, 2, 20}) EXPECT_EQ(CElectricEffect::Profile(n), n < 2 ? 180 : 9 * (21 - n));
}

TEST_F(SparkBoltStarTest, SparkWaitsRisesBurstsAndStartsOverAtOnce) {
  CPokJukEffect* e = Launch<CPokJukEffect>(CPokJukEffect::kDefaultId);
  CParticle* p = e->particles[200];
  const CPokJukEffect::Spark& s = e->sparks[200];
  const int wait = -p->age;
  ASSERT_GE(wait, 300);
  ASSERT_LT(wait, 350);
  Run(wait + 1);  // ages up to 0: nothing moves
  EXPECT_FLOAT_EQ(s.trail[0].y, 0.0f);
  EXPECT_EQ(p->alpha, 0);
  Run(154);  // rising steps at ages 1 to 154
  EXPECT_NEAR(s.trail[0].y, -38.5f, 1e-3f);
  EXPECT_EQ(s.state, 0);
  std::size_t drawn = 0;
  for (const CParticle* q : e->particles) drawn += q->alpha > 0 ? 2 : 0;
  EXPECT_EQ(Frame().size(), drawn) << "unseen while rising";
  Run(1);
  EXPECT_NEAR(s.trail[0].y, -38.75f, 1e-3f);
  EXPECT_EQ(s.state, 1);
  EXPECT_EQ(p->alpha, 250);
  Run(6);
  EXPECT_GE(p->alpha, 250 - 12);
  EXPECT_LE(p->alpha, 250 - 6);
  // Two squares: the second, dimmer one at trail point 1.
  renderer_.ResetRenderLists();
  const int alpha = p->alpha;
  e->Render();
  const std::vector<const RenderPrimitive*> quads = renderer_.ListPrimitives(kListCustomBlend);
  std::vector<int> alphas;
  for (const RenderPrimitive* q : quads) alphas.push_back(AlphaOf(q));
  const int dim = alpha / 2 / (s.flash != 0 ? 2 : 1);
  EXPECT_NE(std::find(alphas.begin(), alphas.end(), dim), alphas.end());
  EXPECT_EQ(p->alpha, alpha) << "restored after the draw";
  EXPECT_NE(quads.front(), quads.back()) << "each square is a quad of its own";
  p->age = 2001;
  Run(1);
  EXPECT_EQ(p->age, 1) << "rises again at once";
  EXPECT_EQ(s.state, 0);
  EXPECT_FLOAT_EQ(s.trail[0].x, -15.0f);
  EXPECT_FLOAT_EQ(s.trail[0].y, 0.0f);
  manager_->Clear();
  DrawFrame();
  EXPECT_EQ(Pool()->FreeCount(), Pool()->MadeCount()) << "the trail squares' particles went back too";
}

TEST_F(SparkBoltStarTest, SparkFlashesInItsWindow) {
  CPokJukEffect* e = Launch<CPokJukEffect>(CPokJukEffect::kDefaultId);
  CParticle* p = e->particles[5];
  const CPokJukEffect::Spark& s = e->sparks[5];
  const int start = s.flashStart;
  struct Tick {
    int age;
    int flash;
  };
  for (const Tick& t : {Tick{start + 159, 0}, Tick{start + 175, 1}, Tick{start + 177, 2},
                        Tick{start + 179, 1}, Tick{start + 176, 0}, Tick{start + 195, 0}}) {
    p->age = t.age;
    Run(1);
    EXPECT_EQ(s.flash, t.flash) << t.age;
  }
}

TEST_F(SparkBoltStarTest, StarsFadeInPulseStandAtTheirHeightAndAreReborn) {
  CStarEffect* e = Launch<CStarEffect>(CStarEffect::kDefaultId);
  e->position = Vector3(0.0f, -5.0f, 0.0f);
  ASSERT_EQ(e->particles.size(), 260u);
  CParticle* p = e->particles[17];
  EXPECT_EQ(p->userData[ringstrip::kSegment].i, 1);
  EXPECT_EQ(p->userData[ringstrip::kRing].i, 4);
  for (const CParticle* q : e->particles) {
    EXPECT_GE(std::fabs(q->offset.x), 25.0f);
    EXPECT_LT(std::fabs(q->offset.x), 225.0f);
    EXPECT_GE(q->offset.y, 80.0f);
    EXPECT_LT(q->offset.y, 90.0f);
  }
  view_.latitude = -45.0f;
  Run(15);
  EXPECT_EQ(p->alpha, 45);
  EXPECT_EQ(p->userData[ringstrip::kStarFrame].i, 3) << "at ages 0 and 14";
  EXPECT_FLOAT_EQ(p->position.y, p->offset.y) << "a world height of its own";
  const float base = p->userData[ringstrip::kBaseSize].f;
  const int pulse = static_cast<int>(p->userData[ringstrip::kPulse].f);
  EXPECT_NEAR(p->size, base + 0.05f * base * SinDeg(pulse), 1e-4f);
  EXPECT_NEAR(p->transform.m[0], p->size, 1e-4f);
  EXPECT_NEAR(p->transform.m[4], p->size * std::cos(-45.0f * 3.141592f / 180.0f), 1e-3f);
  EXPECT_EQ(Frame().size(), 260u);
  // Spent: reborn in the same tick with new values.
  p->userData[ringstrip::kLifetime].f = 10.0f;
  p->age = 100;  // past its fade-in
  p->alpha = 1;
  const Vector3 before = p->offset;
  Run(1);
  EXPECT_EQ(p->age, 1);
  EXPECT_EQ(p->alpha, 0);
  EXPECT_EQ(p->userData[ringstrip::kStarFrame].i, 1);
  EXPECT_GE(p->userData[ringstrip::kLifetime].f, 300.0f);
  EXPECT_FALSE(std::fabs(before.x - p->offset.x) < 0.2f && std::fabs(before.z - p->offset.z) < 0.2f);
}

TEST_F(SparkBoltStarTest, ShardsFlyFourAndAHalfUnitsAndHold) {
  CStormGustEffect* e = Launch<CStormGustEffect>(CStormGustEffect::kDefaultId);
  ASSERT_EQ(e->particles.size(), 2u);
  CParticle* p = e->particles[1];
  EXPECT_EQ(p->renderFlags, 1);
  EXPECT_GE(p->size, 4.0f);
  EXPECT_LT(p->size, 5.0f);
  const Vector3 start = p->offset;
  EXPECT_FLOAT_EQ(start.y, 20.0f);
  Run(3);
  const Vector3 moved = p->offset;
  const float dx = moved.x - start.x, dy = moved.y - start.y, dz = moved.z - start.z;
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 4.5f, 1e-3f);
  Run(10);
  EXPECT_FLOAT_EQ(p->offset.x, moved.x);
  EXPECT_FLOAT_EQ(p->transform.m[9], p->offset.x * 1.0f);
  EXPECT_EQ(p->alpha, 250);
  game_.simplified = true;  // turned on later: the shards stay
  Run(1);
  EXPECT_EQ(e->particles.size(), 2u);
  CStormGustEffect* none = Launch<CStormGustEffect>(9004);
  EXPECT_TRUE(none->particles.empty());
  Run(5);
  EXPECT_TRUE(Running(9004));
}
