// The level 99 aura (200, 1164-1173, 1325-1335) and its two orb effects (976, 977): colours, pictures
// and blending by id, the crescent ring strips and their turning, the sparkles' pulse, the orbs' rise,
// drift, fade and restart, and where everything stands relative to the owner.
#include <gtest/gtest.h>

#include <cmath>

#include "AuraFixture.h"
#include "effect/classes/Level99Effect.h"
#include "effect/classes/Level99Orb1Effect.h"
#include "effect/classes/Level99Orb2Effect.h"
#include "math/AngleTables.h"

namespace {

using Level99Test = AuraFixture;

float RowLength(const Matrix3x4& m, int row) {
  return m.Row(row).Length();
}

TEST_F(Level99Test, IdChoosesRingColourSparklePictureAndBlending) {
  struct Case {
    int id;
    int r, g, b;
    int destBlend;
    const char* sparkle;
  };
  const Case cases[] = {
      {200, 100, 100, 255, 2, "effect\\pikapika2.bmp"},
      {1164, 255, 0, 0, 6, "effect\\pikapika_Red.tga"},
      {1172, 0, 0, 0, 6, "effect\\pikapika_Black.tga"},
      {1325, 214, 26, 0, 6, "effect\\pikapika_rune_knight_red.tga"},
      {1335, 186, 255, 0, 6, "effect\\pikapika_genetic_yellowgreen.tga"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CLevel99Effect* e = Launch<CLevel99Effect>(c.id);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->sparkles.size(), 2u);
    ASSERT_EQ(e->rings.size(), 66u);
    for (const CParticle* p : e->sparkles) {
      EXPECT_EQ(p->texture, Texture(c.sparkle));
      EXPECT_EQ(p->alpha, 200);
      EXPECT_EQ(p->Colour() & 0xFFFFFFu, 0xFFFFFFu) << "the sparkles keep the pool's white";
      EXPECT_EQ(p->srcBlend, 5);
      EXPECT_EQ(p->destBlend, c.destBlend);
    }
    for (const CParticle* p : e->rings) {
      EXPECT_EQ(p->texture, Texture("effect\\ring_blue.tga"));
      EXPECT_EQ(p->Colour(), (120u << 24) | (static_cast<unsigned>(c.r) << 16) |
                                 (static_cast<unsigned>(c.g) << 8) | static_cast<unsigned>(c.b));
      EXPECT_EQ(p->destBlend, c.destBlend);
    }
    Tick();
    DrawOnly();
    const std::vector<const RenderPrimitive*> filed = Queued(kListEarlyCustomBlend);
    ASSERT_EQ(filed.size(), 65u);
    EXPECT_EQ(filed[0]->texture, Texture(c.sparkle));
    EXPECT_EQ(filed[2]->destBlend, static_cast<unsigned>(c.destBlend));
    renderer_.DrawScene();
    manager_->StopEffect(kOwner, c.id);
    DrawFrame();
  }
  EXPECT_EQ(InUse(), 0u);
}

TEST_F(Level99Test, RingsAreCrescentStripsJoinedSegmentToSegment) {
  CLevel99Effect* e = Launch<CLevel99Effect>(200);
  ASSERT_EQ(e->rings.size(), 66u);
  for (int k = 0; k < 3; ++k) {
    const float size = 3.9f + 0.2f * static_cast<float>(k);
    const float radius = static_cast<float>(15 - 2 * k);
    const int tilt = 55 - 5 * k;
    for (int j = 0; j < 22; ++j) {
      SCOPED_TRACE(testing::Message() << "ring " << k << " segment " << j);
      const CParticle& p = *e->rings[static_cast<std::size_t>(22 * k + j)];
      EXPECT_EQ(p.tags[2], j);
      EXPECT_EQ(p.tags[3], k);
      const int theta = (15 * j + 90 * k) % 360;
      const float band = radius * SinDeg(9 * j);
      ExpectNear(CornerAt(p, 3), Vector3(size * CosDeg(theta), 0.0f, size * SinDeg(theta)));
      ExpectNear(CornerAt(p, 1), Vector3((size + band * CosDeg(tilt)) * CosDeg(theta), -band * SinDeg(tilt),
                                         (size + band * CosDeg(tilt)) * SinDeg(theta)));
      if (j == 0) continue;
      const CParticle& before = *e->rings[static_cast<std::size_t>(22 * k + j - 1)];
      ExpectNear(CornerAt(p, 0), CornerAt(before, 1));
      ExpectNear(CornerAt(p, 2), CornerAt(before, 3));
    }
  }
  // The band is closed at segment 0 and slightly turned over at segment 21 (sin 189 < 0).
  ExpectNear(CornerAt(*e->rings[0], 1), CornerAt(*e->rings[0], 3));
  EXPECT_GT(CornerAt(*e->rings[21], 1).y, 0.0f);
  // Segment j is drawn over the texture's u from (j - 1) / 21 to j / 21; segment 0 never.
  Tick();
  DrawOnly();
  const RenderQuad& q = e->rings[21]->quad;
  EXPECT_FLOAT_EQ(q.quad[0].u, 20.0f / 21.0f);
  EXPECT_FLOAT_EQ(q.quad[1].u, 1.0f);
  EXPECT_EQ(q.quad[2].v, 1.0f);
  EXPECT_EQ(Filed(kListEarlyCustomBlend), 65u);
}

TEST_F(Level99Test, RingsTurnAtThreeFourAndFiveDegreesATickWithoutWrapping) {
  CLevel99Effect* e = Launch<CLevel99Effect>(1166);
  Tick(100);
  for (int k = 0; k < 3; ++k) {
    const CParticle& p = *e->rings[static_cast<std::size_t>(22 * k + 5)];
    const float phase = static_cast<float>(90 * k + (3 + k) * 100);
    EXPECT_EQ(p.userData[CLevel99Effect::kPhase].f, phase) << k;
    Matrix3x4 expected;
    expected.MakeRotationY(phase / 180.0f * 3.141592f);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(p.transform.m[i], expected.m[i], 1e-5f) << k;
    EXPECT_EQ(p.age, 100);
  }
}

TEST_F(Level99Test, SparklesPulseInOppositePhaseAndFollowTheOwner) {
  CLevel99Effect* e = Launch<CLevel99Effect>(200);
  Tick(30);  // pulse phases 90 and 270
  EXPECT_NEAR(RowLength(e->sparkles[0]->transform, 0), 10.8f, 1e-4f);
  EXPECT_NEAR(RowLength(e->sparkles[1]->transform, 0), 9.0f, 1e-4f);
  // Laid flat: the quad's y axis turned into the ground's z.
  EXPECT_NEAR(e->sparkles[0]->transform.m[4], 0.0f, 1e-5f);
  // The second is turned 22 degrees against the first.
  const Vector3 a = e->sparkles[1]->transform.Row(0);
  EXPECT_NEAR(a.x / a.Length(), std::cos(22.0f * 3.141592f / 180.0f), 1e-4f);
  Tick(60);  // phases 270 and 90
  EXPECT_NEAR(RowLength(e->sparkles[0]->transform, 0), 9.0f, 1e-4f);
  EXPECT_NEAR(RowLength(e->sparkles[1]->transform, 0), 10.8f, 1e-4f);
  for (const CParticle* p : e->sparkles) ExpectNear(p->position, kOwnerAt);
  owner_->MoveTo(Vector3(5.0f, 0.0f, -4.0f));
  Tick();
  for (const CParticle* p : e->rings) ExpectNear(p->position, Vector3(5.0f, 0.0f, -4.0f));
}

TEST_F(Level99Test, LauncherColourReachesEveryParticle) {
  CLevel99Effect* e = Launch<CLevel99Effect>(200);
  e->SetParticleColor(-1, 50, -1);
  EXPECT_EQ(e->rings[3]->Colour() & 0xFFFFFFu, 0x6432FFu);
  EXPECT_EQ(e->sparkles[0]->Colour() & 0xFFFFFFu, 0xFF32FFu);
}

using Level99OrbTest = AuraFixture;

TEST_F(Level99OrbTest, OrbsStartHiddenBelowTheOwnerInTheirClassLook) {
  CLevel99Orb1Effect* blue = Launch<CLevel99Orb1Effect>(976);
  CLevel99Orb2Effect* frost = Launch<CLevel99Orb2Effect>(977);
  ASSERT_EQ(blue->particles.size(), 16u);
  ASSERT_EQ(frost->particles.size(), 16u);
  for (int n = 0; n < 16; ++n) {
    const CParticle& p = *blue->particles[static_cast<std::size_t>(n)];
    EXPECT_EQ(4 * p.tags[3] + p.tags[2], n);
    EXPECT_EQ(p.alpha, 0);
    EXPECT_EQ(p.Colour() & 0xFFFFFFu, 0x5050FFu);
    EXPECT_EQ(p.size, 1.8f);
    EXPECT_EQ(p.texture, Texture("effect\\whitelight.tga"));
    EXPECT_GE(blue->orbOffsets[n].y, 0.0f);
    EXPECT_LE(blue->orbOffsets[n].y, 99.0f);
    EXPECT_EQ(blue->orbOffsets[n].x, 0.0f);
    const CParticle& q = *frost->particles[static_cast<std::size_t>(n)];
    EXPECT_EQ(q.Colour() & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(q.size, 0.55f);
    EXPECT_EQ(q.texture, Texture("effect\\freezing_circle.bmp"));
  }
  Tick();
  // Each orb stands at its offset from the owner; the frost rings are drawn upside down.
  for (int n = 0; n < 16; ++n) {
    const CParticle& p = *blue->particles[static_cast<std::size_t>(n)];
    ExpectNear(p.position, kOwnerAt);
    ExpectNear(Vector3(p.transform.m[9], p.transform.m[10], p.transform.m[11]), blue->orbOffsets[n]);
  }
  EXPECT_NEAR(blue->particles[0]->transform.m[4], 1.8f, 1e-5f);
  EXPECT_NEAR(frost->particles[0]->transform.m[4], -0.55f, 1e-5f);
  DrawOnly();
  EXPECT_EQ(Filed(kListCustomBlend), 32u) << "each orb twice";
  EXPECT_EQ(Filed(kListEarlyCustomBlend), 32u);
}

TEST_F(Level99OrbTest, OrbRisesUnseenThenDriftsFadesAndRestartsBelow) {
  CLevel99Orb1Effect* e = Launch<CLevel99Orb1Effect>(976);
  CParticle& p = *e->particles[0];
  e->orbOffsets[0] = Vector3(0.0f, 99.0f, 0.0f);
  Tick(655);
  EXPECT_EQ(p.alpha, 0) << "still below the owner";
  Tick(10);
  EXPECT_EQ(p.alpha, 255) << "visible from the owner's height up";
  // In the visible band the drift angles step toward their targets: up 3 or down 2.
  const float angleX = p.userData[0].f;
  const Vector3 before = e->orbOffsets[0];
  Tick();
  const float step = p.userData[0].f - angleX;
  EXPECT_TRUE(step == 3.0f || step == -2.0f) << step;
  EXPECT_NEAR(e->orbOffsets[0].x - before.x, SinDeg(static_cast<int>(p.userData[0].f)) * 0.15f, 1e-5f);
  EXPECT_NEAR(e->orbOffsets[0].y - before.y, -0.15f, 1e-5f);
  // Between 20 and 30 up it fades by 4 a tick.
  e->orbOffsets[0].y = -25.0f;
  p.alpha = 255;
  Tick();
  EXPECT_EQ(p.alpha, 251);
  p.alpha = 2;
  Tick();
  EXPECT_EQ(p.alpha, 0) << "never below 0";
  // Past 30 up it starts again below the owner.
  e->orbOffsets[0] = Vector3(3.0f, -30.5f, 2.0f);
  p.alpha = 120;
  Tick();
  EXPECT_EQ(p.alpha, 0);
  EXPECT_EQ(e->orbOffsets[0].x, 0.0f);
  EXPECT_GE(e->orbOffsets[0].y, -0.15f);
  for (int k = 0; k < 4; ++k) {
    EXPECT_GE(p.userData[k].f, 0.0f);
    EXPECT_LT(p.userData[k].f, 360.0f);
  }
}

}  // namespace
