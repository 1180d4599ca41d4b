// The level 150 aura (978, 1022, 1174-1183, 1226, 1336-1346) and its sub-effect (979, 1023, 1227):
// colours and blending by id, the bubble strips with their start alphas, cycle and pictures, the discs'
// pulse at a turn fixed in the world, and the shock quads' staggered growth, fade and restart.
#include <gtest/gtest.h>

#include <string>

#include "AuraFixture.h"
#include "effect/classes/Level150Effect.h"
#include "effect/classes/Level150SubEffect.h"
#include "math/AngleTables.h"

namespace {

using Level150Test = AuraFixture;

std::uint32_t Rgb(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
         static_cast<std::uint32_t>(b);
}

// The transform as the billboard draws it (turned by the camera's heading), without the translation.
Matrix3x4 AsDrawn(const Matrix3x4& transform, float longitude) {
  Matrix3x4 turn, drawn;
  turn.MakeRotationY(longitude * 3.141592f / 180.0f);
  drawn.Multiply(transform, turn);
  return drawn;
}

TEST_F(Level150Test, IdChoosesBubbleAndDiscColoursAndBlending) {
  struct Case {
    int id;
    std::uint32_t bubble, disc2, disc3;
    int destBlend;
  };
  const Case cases[] = {
      {978, Rgb(100, 100, 255), Rgb(105, 105, 255), Rgb(35, 35, 255), 2},
      {1022, Rgb(255, 255, 100), Rgb(255, 255, 105), Rgb(255, 255, 35), 2},
      {1226, Rgb(255, 155, 155), Rgb(255, 155, 155), Rgb(255, 55, 55), 2},
      {1174, Rgb(255, 0, 0), Rgb(255, 0, 0), Rgb(255, 0, 0), 6},
      {1182, Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0), 6},
      {1336, Rgb(214, 26, 0), Rgb(214, 26, 0), Rgb(214, 26, 0), 6},
      {1346, Rgb(186, 255, 0), Rgb(186, 255, 0), Rgb(186, 255, 0), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CLevel150Effect* e = Launch<CLevel150Effect>(c.id);
    ASSERT_EQ(e->bubbles.size(), 176u);
    ASSERT_EQ(e->shockDiscs.size(), 4u);
    for (const CParticle* p : e->bubbles) {
      EXPECT_EQ(p->Colour() & 0xFFFFFFu, c.bubble);
      EXPECT_EQ(p->destBlend, c.destBlend);
    }
    // Kind 2 ("emp shock") first, then kind 3 ("cir0002").
    for (int d = 0; d < 4; ++d) {
      const CParticle& p = *e->shockDiscs[static_cast<std::size_t>(d)];
      EXPECT_EQ(p.Colour() & 0xFFFFFFu, d < 2 ? c.disc2 : c.disc3) << d;
      EXPECT_EQ(p.texture, Texture(d < 2 ? "effect\\emp shock.tga" : "effect\\cir0002.tga"));
      EXPECT_EQ(p.alpha, 200);
      EXPECT_EQ(p.destBlend, c.destBlend);
    }
    manager_->StopEffect(kOwner, c.id);
    DrawFrame();
  }
}

TEST_F(Level150Test, BubbleRingsStartSpreadOverTheCycleAndStand5UnitsDown) {
  CLevel150Effect* e = Launch<CLevel150Effect>(978);
  const int startAlpha[2][4] = {{180, 135, 90, 45}, {160, 115, 70, 25}};
  const int phase[4] = {180, 270, 0, 90};
  for (int call = 0; call < 2; ++call) {
    for (int k = 0; k < 4; ++k) {
      for (int j = 0; j < 22; ++j) {
        const CParticle& p = *e->bubbles[static_cast<std::size_t>(88 * call + 22 * k + j)];
        ASSERT_EQ(p.tags[3], k);
        ASSERT_EQ(p.tags[2], j);
        EXPECT_EQ(p.alpha, startAlpha[call][k]);
        const int theta = (18 * j + phase[k]) % 360;
        ExpectNear(CornerAt(p, 3), Vector3(3.5f * CosDeg(theta), 5.0f, 3.5f * SinDeg(theta)));
        if (j > 0) {
          const CParticle& before = *e->bubbles[static_cast<std::size_t>(88 * call + 22 * k + j - 1)];
          ExpectNear(CornerAt(p, 0), CornerAt(before, 1));
          ExpectNear(CornerAt(p, 2), CornerAt(before, 3));
        }
      }
    }
  }
  // The outer edge leans up by the tilt of 80 degrees, about the radius away.
  const CParticle& widest = *e->bubbles[10];
  const float band = 30.0f * 0.15f + 30.0f;
  EXPECT_NEAR(CornerAt(widest, 1).y, 5.0f - band * SinDeg(80), 1e-3f);
}

TEST_F(Level150Test, BubbleBandRestartsAndCyclesEvery39Ticks) {
  CLevel150Effect* e = Launch<CLevel150Effect>(1022);
  CParticle& p = *e->bubbles[5];
  p.alpha = 3;
  Tick();
  EXPECT_EQ(p.alpha, 0) << "faded out: restarts";
  EXPECT_NEAR(p.size, 2.87f, 1e-6f);
  EXPECT_EQ(p.userData[CLevel150Effect::kTilt].i, 74);
  int peak = 0, ticks = 0;
  do {
    Tick();
    ++ticks;
    peak = std::max(peak, p.alpha);
  } while (p.size > 2.9f && ticks < 100);
  EXPECT_EQ(ticks, 39);
  EXPECT_EQ(peak, 90);
  // The band's height follows the tilt: sin(tilt) x radius over the band's width there.
  const float radius = 30.0f;
  const float width = SinDeg(45) * radius * 0.15f + radius;
  EXPECT_NEAR(p.transform.m[4], SinDeg(74) * radius / width, 1e-5f);
}

TEST_F(Level150Test, BubblesPlayTheirPicturesByAgeAndSegmentZeroIsNeverDrawn) {
  CLevel150Effect* e = Launch<CLevel150Effect>(978);
  DrawOnly();
  EXPECT_EQ(Filed(kListEarlyCustomBlend), 8u * 21u + 4u);
  EXPECT_EQ(e->bubbles[1]->texture, Texture("effect\\W_bubble01.tga")) << "age 0 shows picture 01";
  EXPECT_EQ(e->bubbles[0]->texture, Texture("effect\\W_bubble01.tga")) << "segment 0 keeps its first picture";
  const RenderQuad& last = e->bubbles[21]->quad;
  EXPECT_FLOAT_EQ(last.quad[0].u, 1.0f);
  EXPECT_FLOAT_EQ(last.quad[1].u, 22.0f / 21.0f);
  renderer_.DrawScene();
  Tick(30);
  DrawOnly();
  EXPECT_EQ(e->bubbles[7]->texture, Texture("effect\\W_bubble04.tga")) << "age 30: picture (30 mod 27) + 1";
}

TEST_F(Level150Test, DiscsPulseFlatAtATurnFixedInTheWorld) {
  CLevel150Effect* e = Launch<CLevel150Effect>(978);
  Tick(30);  // pulse phases 90 (segment 0) and 270 (segment 1)
  const float emp[2] = {1.1f + 1.0f + 8.8f, -1.1f + 1.0f + 8.8f};
  const float cir[2] = {1.8f + 1.0f + 14.4f, -1.8f + 1.0f + 14.4f};
  for (int j = 0; j < 2; ++j) {
    EXPECT_NEAR(e->shockDiscs[static_cast<std::size_t>(j)]->transform.Row(0).Length(), emp[j], 1e-4f);
    EXPECT_NEAR(e->shockDiscs[static_cast<std::size_t>(2 + j)]->transform.Row(0).Length(), cir[j], 1e-4f);
  }
  const Matrix3x4 still = AsDrawn(e->shockDiscs[3]->transform, 0.0f);
  view_.longitude = 40.0f;
  Tick(120);  // a whole pulse later
  const Matrix3x4 turned = AsDrawn(e->shockDiscs[3]->transform, 40.0f);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(turned.m[i], still.m[i], 1e-4f) << i;
  EXPECT_NEAR(still.m[4], 0.0f, 1e-5f) << "lying flat";
}

TEST_F(Level150Test, LauncherBlendReachesEveryParticleUnlessMinusOne) {
  CLevel150Effect* e = Launch<CLevel150Effect>(978);
  e->SetParticleBlend(-1);
  EXPECT_EQ(e->bubbles[0]->destBlend, 2);
  e->SetParticleBlend(6);
  for (const CParticle* p : e->bubbles) EXPECT_EQ(p->destBlend, 6);
  for (const CParticle* p : e->shockDiscs) EXPECT_EQ(p->destBlend, 6);
  e->SetParticleColor(10, -1, -1);
  EXPECT_EQ(e->shockDiscs[2]->Colour() & 0xFFFFFFu, Rgb(10, 35, 255));
}

using Level150SubTest = AuraFixture;

TEST_F(Level150SubTest, GroupsColouredByIdStartTwentyTicksApart) {
  const int shades[4] = {105, 5, 55, 155};
  for (int id : {979, 1023, 1227}) {
    SCOPED_TRACE(id);
    CLevel150SubEffect* e = Launch<CLevel150SubEffect>(id);
    ASSERT_EQ(e->particles.size(), 8u);
    for (int n = 0; n < 8; ++n) {
      const CParticle& p = *e->particles[static_cast<std::size_t>(n)];
      const int g = n / 2, s = shades[g];
      EXPECT_EQ(p.tags[3], g);
      EXPECT_EQ(p.age, -20 * g);
      EXPECT_EQ(p.alpha, 200);
      EXPECT_EQ(p.texture, Texture("effect\\emp shock.tga"));
      const std::uint32_t want = id == 979 ? Rgb(s, s, 255) : id == 1023 ? Rgb(255, 255, s) : Rgb(255, s, s);
      EXPECT_EQ(p.Colour() & 0xFFFFFFu, want);
    }
    // A quad whose start is pending is drawn at its first transform.
    DrawOnly();
    EXPECT_EQ(Filed(kListEarlyCustomBlend), 8u);
    renderer_.DrawScene();
    manager_->StopEffect(kOwner, id);
    DrawFrame();
  }
}

TEST_F(Level150SubTest, ShockGrowsFadesAndRestartsAtANewTurn) {
  CLevel150SubEffect* e = Launch<CLevel150SubEffect>(979);
  CParticle& first = *e->particles[0];
  CParticle& late = *e->particles[6];  // group 3
  Tick(21);
  EXPECT_EQ(late.userData[CLevel150SubEffect::kGrowScale].f, 10.0f) << "group 3 waits 60 ticks";
  EXPECT_TRUE(late.transform.IsIdentity());
  Tick(15);  // the first has grown on 35 ticks
  EXPECT_LE(first.userData[CLevel150SubEffect::kGrowScale].f, 20.0f);
  EXPECT_EQ(first.alpha, 200);
  Tick();
  EXPECT_GT(first.userData[CLevel150SubEffect::kGrowScale].f, 20.0f);
  EXPECT_EQ(first.alpha, 197);
  // Upright, 10 units above the owner, at a turn fixed in the world.
  EXPECT_NEAR(first.transform.m[10], -10.0f, 1e-5f);
  const Matrix3x4 still = AsDrawn(first.transform, 0.0f);
  view_.longitude = 75.0f;
  e->UpdateShockMatrix(&first);
  const Matrix3x4 turned = AsDrawn(first.transform, 75.0f);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(turned.m[i], still.m[i], 1e-3f) << i;
  Tick(65);
  EXPECT_EQ(first.alpha, 2);
  Tick();
  EXPECT_EQ(first.alpha, 200) << "restarted";
  EXPECT_EQ(first.userData[CLevel150SubEffect::kGrowScale].f, 10.0f);
  EXPECT_GE(first.userData[CLevel150SubEffect::kSpin].f, 0.0f);
  EXPECT_LT(first.userData[CLevel150SubEffect::kSpin].f, 360.0f);
  for (const CParticle* p : e->particles) ExpectNear(p->position, kOwnerAt);
}

}  // namespace
