// The map decorations: the magic floor's turning discs and its rings of cloud ribbons (their phase,
// span and alpha cycle, the strip they form, the script restart of the discs), and the map chain's
// hoops (their geometry fixed in the world, the fading second layer, the draw flag of their quads).
#include <gtest/gtest.h>

#include <cmath>

#include "effect/classes/MagicFloorEffect.h"
#include "effect/classes/MapChainEffect.h"
#include "effect/ground/GroundEffectFixture.h"
#include "math/AngleTables.h"

namespace {

using MapDecorationTest = GroundEffectTest;

void ExpectCorner(const TLVertex& c, const Vector3& p, const char* what) {
  EXPECT_NEAR(c.x, p.x, 1e-4f) << what;
  EXPECT_NEAR(c.y, p.y, 1e-4f) << what;
  EXPECT_NEAR(c.z, p.z, 1e-4f) << what;
}

TEST_F(MapDecorationTest, MagicFloorTakesSixDiscsAndEightRingsAndGivesThemBack) {
  auto* e = Launch<CMagicFloorEffect>(1025);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(manager_->FindScriptEffect(1025, 0), e) << "the scripts address it";
  ASSERT_EQ(e->discs.size(), 6u);
  ASSERT_EQ(e->rings.size(), 8u * 21u);
  const char* textures[] = {"effect\\hero_011.tga", "effect\\hero_001.tga", "effect\\hero_021.tga",
                            "effect\\hero_002.tga", "effect\\hero_031.tga", "effect\\hero_003.tga"};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(e->discs[n]->texture, Tex(textures[n])) << n;
  // Set 0 lies 48 to 33 units up with radius 11, set 1 28 to 13 up with radius 22.
  EXPECT_FLOAT_EQ(e->rings[0]->userData[CMagicFloorEffect::kHeight].f, 48.0f);
  EXPECT_FLOAT_EQ(e->rings[3 * 21]->userData[CMagicFloorEffect::kHeight].f, 33.0f);
  EXPECT_FLOAT_EQ(e->rings[4 * 21]->userData[CMagicFloorEffect::kHeight].f, 28.0f);
  EXPECT_FLOAT_EQ(e->rings[4 * 21]->size, 22.0f);
  for (std::size_t i = 0; i < e->rings.size(); ++i) {
    const CParticle* p = e->rings[i];
    EXPECT_GE(p->userData[CMagicFloorEffect::kTilt].i, 80);
    EXPECT_LE(p->userData[CMagicFloorEffect::kTilt].i, 100);
    EXPECT_EQ(p->userData[CMagicFloorEffect::kPhase].f,
              e->rings[i / 21 * 21]->userData[CMagicFloorEffect::kPhase].f)
        << "one phase per ring";
  }
  Tick();
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 6u + 8u * 20u) << "segment 0 of each ring only opens the strip";
  EXPECT_EQ(quads[6]->quad[0].u, 0.0f);
  EXPECT_FLOAT_EQ(quads[6]->quad[1].u, 1.0f / 21.0f);
  EXPECT_FLOAT_EQ(quads[25]->quad[1].u, 20.0f / 21.0f);
  EXPECT_EQ(quads[6]->quad[0].diffuse, 0x33FF6464u) << "alpha 51 at the first tick, red tint";
  EXPECT_EQ(quads[0]->destBlend, 2u) << "discs add";
  EndFrame();
  manager_->Clear();
  ExpectAllBack(kPoolParticle);
  EXPECT_EQ(MadeIn(kPoolParticle), 174u);
}

TEST_F(MapDecorationTest, DiscsTurnAtTheirOwnSpeedsAndLieFlat) {
  auto* e = Launch<CMagicFloorEffect>(1025);
  e->discs[2]->angle = 359.0f;
  Tick();
  EXPECT_EQ(e->discs[0]->angle, 1.0f);
  EXPECT_EQ(e->discs[2]->angle, 1.0f);
  EXPECT_EQ(e->discs[4]->angle, 359.0f);
  const Vector3 corner = e->discs[0]->transform.TransformPoint(Vector3(0.0f, 0.0f, 1.0f));
  EXPECT_NEAR(corner.y, -1.0f, 1e-4f) << "flat, one unit above the floor";
  const Vector3 edge = e->discs[4]->transform.TransformPoint(Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_NEAR(std::hypot(edge.x, edge.z), 30.0f, 1e-3f);
  EXPECT_NEAR(edge.x, 30.0f * CosDeg(359), 1e-3f);
}

TEST_F(MapDecorationTest, RingSegmentsSpinOpenAndFadeOnTheirCycle) {
  auto* e = Launch<CMagicFloorEffect>(1025);
  CParticle* p = e->rings[21 + 5];  // ring 1 of set 0, segment 5
  p->userData[CMagicFloorEffect::kPhase].f = 358.0f;
  Tick();
  EXPECT_EQ(p->userData[CMagicFloorEffect::kPhase].f, 3.0f);
  EXPECT_EQ(p->alpha, 51);
  Tick(10);
  EXPECT_EQ(p->alpha, 61);
  Tick(1);
  EXPECT_EQ(p->alpha, 62);
  Tick(38);
  EXPECT_EQ(p->userData[CMagicFloorEffect::kSpan].i, 180) << "open after 50 ticks";
  Tick(51);
  EXPECT_EQ(p->alpha, 62) << "held until its 100th tick";
  Tick(62);
  EXPECT_EQ(p->alpha, 0);
  Tick(137);
  EXPECT_EQ(p->alpha, 0);
  EXPECT_EQ(p->age, 300);
  Tick();
  EXPECT_EQ(p->alpha, 51) << "the cycle starts again";
  // The strip: segment j's left edge is the right edge segment j - 1 left, and the arc covers
  // 180 degrees in steps of 9 around the ring's radius.
  const CParticle* prev = e->rings[21 + 4];
  ExpectCorner(p->corners[0], Vector3(prev->corners[1].x, prev->corners[1].y, prev->corners[1].z),
               "joined outer");
  ExpectCorner(p->corners[2], Vector3(prev->corners[3].x, prev->corners[3].y, prev->corners[3].z),
               "joined inner");
  const int theta = (5 * 9 + static_cast<int>(p->userData[CMagicFloorEffect::kPhase].f)) % 360;
  ExpectCorner(p->corners[3], Vector3(11.0f * CosDeg(theta), -43.0f, 11.0f * SinDeg(theta)), "inner point");
  EXPECT_LT(p->corners[1].y, -43.0f) << "the band rises from its inner edge";
}

TEST_F(MapDecorationTest, ScriptRestartResetsOnlyTheDiscs) {
  auto* e = Launch<CMagicFloorEffect>(1025, 0, Vector3(3.0f, 0.0f, 4.0f));
  Tick(20);
  const int ringAlpha = e->rings[30]->alpha;
  e->paramAlpha = 128;
  e->paramSize = 12.0f;
  e->paramAngle = 90;
  e->Restart();
  for (const CParticle* p : e->discs) {
    EXPECT_EQ(p->alpha, 128);
    EXPECT_EQ(p->size, 12.0f);
    EXPECT_EQ(p->destBlend, 7);
    EXPECT_EQ(p->age, 0);
  }
  EXPECT_EQ(e->discs[0]->angle, 90.0f);
  EXPECT_EQ(e->rings[30]->alpha, ringAlpha) << "rings untouched";
  Tick();
  EXPECT_EQ(e->discs[0]->angle, 91.0f);
  EXPECT_EQ(e->discs[4]->angle, 89.0f);
}

TEST_F(MapDecorationTest, MapChainHoopsStandStillInTheWorldAndFadeTheirSecondLayer) {
  auto* e = Launch<CMapChainEffect>(1024, 0, Vector3(2.0f, 0.0f, 0.0f));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(manager_->FindScriptEffect(1024, 0), nullptr) << "not script-addressable";
  ASSERT_EQ(e->particles.size(), 1260u);
  Tick();
  // Hoop 1 (yaw 25), chain 0, segment 7: theta = 7 x 3 + phase 1.
  const CParticle* p = e->particles[7];
  const int theta = 22;
  const Vector3 centre(14.0f * SinDeg(25) * CosDeg(theta), 14.0f * SinDeg(theta) - 14.0f,
                       14.0f * CosDeg(25) * CosDeg(theta));
  ExpectCorner(p->corners[1], Vector3(centre.x - 10.0f * CosDeg(25), centre.y, centre.z + 10.0f * SinDeg(25)),
               "outer");
  ExpectCorner(p->corners[3], Vector3(centre.x + 10.0f * CosDeg(25), centre.y, centre.z - 10.0f * SinDeg(25)),
               "inner");
  // The transform cancels the billboard turn.
  view_.longitude = 70.0f;
  Tick();
  Matrix3x4 drawn, turn;
  turn.MakeRotationY(DegreesToRadians(70.0f));
  drawn.Multiply(p->transform, turn);
  EXPECT_TRUE(drawn.IsIdentity());
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 5u * 12u * 20u);
  EXPECT_EQ(p->drawFlag, 1);
  EXPECT_EQ(quads[0]->destBlend, 6u);
  EXPECT_EQ(quads[6 * 20]->destBlend, 7u) << "the second layer over the destination alpha";
  EndFrame();
  const CParticle* faded = e->particles[6 * 21 + 3];
  Tick(248);
  EXPECT_EQ(faded->age, 250);
  EXPECT_EQ(faded->alpha, 255);
  Tick();
  EXPECT_EQ(faded->alpha, 255) << "age 250 still gains, held at 255";
  Tick();
  EXPECT_EQ(faded->alpha, 252);
  Tick(84);
  EXPECT_EQ(faded->alpha, 0) << "0 at age 335";
  EXPECT_EQ(e->particles[3]->alpha, 255) << "the first layer keeps its alpha";
  Tick(265);
  EXPECT_EQ(faded->alpha, 3) << "rising again from age 600";
  manager_->Clear();
  ExpectAllBack(kPoolParticle);
}

}  // namespace
