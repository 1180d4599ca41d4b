// The soul effects: collected souls (1225) by launch parameter (how many pairs show, their tiers, their
// slots on the turning circle, their fade-in, the list brought to a new count) and the soul picture
// (1222) above the owner's head, higher over an alternative body, drawn with its exact texture window.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AuraFixture.h"
#include "actor/GameActor.h"
#include "effect/EffectFunctions.h"
#include "effect/classes/SoulCollectEffect.h"
#include "effect/classes/SoulUnityEffect.h"
#include "math/FloatMath.h"
#include "render/RenderGlobals.h"
#include "render/Texture.h"

namespace {

using SoulCollectTest = AuraFixture;

std::vector<CParticle*> Listed(const CSoulCollectEffect& e) {
  return std::vector<CParticle*>(e.particles.begin(), e.particles.end());
}

// The angle (degrees) of a soul on its circle around the owner.
float SoulAngle(const CParticle& p, const Vector3& centre) {
  return GetPlanarAngle(p.position.z - centre.z, p.position.x - centre.x);
}

TEST_F(SoulCollectTest, ThreeSoulsStandAThirdOfATurnApartGreenAndFadeIn) {
  CSoulCollectEffect* e = Launch<CSoulCollectEffect>(1225, 3);
  const std::vector<CParticle*> souls = Listed(*e);
  ASSERT_EQ(souls.size(), 6u);
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(souls[static_cast<std::size_t>(n)]->tags[2], n / 2);
    EXPECT_EQ(souls[static_cast<std::size_t>(n)]->tags[3], n % 2);
    EXPECT_EQ(souls[static_cast<std::size_t>(n)]->alpha, 0);
  }
  DrawOnly();
  EXPECT_EQ(Filed(kListCustomBlend), 0u) << "nothing shows at alpha 0";
  renderer_.DrawScene();
  Tick();
  for (int pair = 0; pair < 3; ++pair) {
    const CParticle& outer = *souls[static_cast<std::size_t>(2 * pair)];
    const CParticle& core = *souls[static_cast<std::size_t>(2 * pair + 1)];
    EXPECT_EQ(outer.size, 2.0f);
    EXPECT_EQ(outer.Colour(), 0x0200FF00u);
    EXPECT_EQ(core.size, 1.0f);
    EXPECT_EQ(core.Colour(), 0x02FFFFFFu);
    EXPECT_EQ(outer.depthBias, 0.00001f);
    EXPECT_EQ(core.depthBias, 0.00002f);
    ExpectNear(outer.position, core.position);
    EXPECT_NEAR(outer.position.y, kOwnerAt.y - 10.0f, 1e-5f);
    EXPECT_NEAR(SoulAngle(outer, kOwnerAt), 120.0f * static_cast<float>(pair), 0.01f);
    const Vector3 d = outer.position - kOwnerAt;
    EXPECT_NEAR(d.x * d.x + d.z * d.z, 100.0f, 1e-2f);
  }
  DrawOnly();
  EXPECT_EQ(Filed(kListCustomBlend), 6u);
  renderer_.DrawScene();
  Tick(99);
  EXPECT_EQ(souls[0]->alpha, 150) << "the outer glow stops at 150";
  EXPECT_EQ(souls[1]->alpha, 200);
  EXPECT_NEAR(e->paramScale, 50.0f, 1e-4f) << "half a degree a tick";
  EXPECT_NEAR(SoulAngle(*souls[2], kOwnerAt), 169.5f, 0.01f) << "placed before the circle turned";
}

TEST_F(SoulCollectTest, OnlyTheFiveNewestPairsShowInTheirTierAndSlot) {
  struct Case {
    int souls;
    int firstShown;
    float outerSize;
    std::uint32_t outerRgb;
  };
  const Case cases[] = {
      {7, 2, 2.0f, 0x00FF00u},
      {20, 15, 5.5f, 0xFF0000u},
      {13, 8, 3.5f, 0x00FF00u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.souls);
    CSoulCollectEffect* e = Launch<CSoulCollectEffect>(1225, c.souls);
    const std::vector<CParticle*> souls = Listed(*e);
    ASSERT_EQ(souls.size(), static_cast<std::size_t>(2 * c.souls));
    Tick();
    for (int k = 0; k < c.souls; ++k) {
      const CParticle& outer = *souls[static_cast<std::size_t>(2 * k)];
      if (k < c.firstShown) {
        EXPECT_EQ(outer.alpha, 0) << k;
        continue;
      }
      EXPECT_EQ(outer.alpha, 2) << k;
      const float slotAngle = static_cast<float>(72 * (k % 5)) + 0.0f;
      EXPECT_NEAR(SoulAngle(outer, kOwnerAt), slotAngle, 0.01f) << k;
    }
    const CParticle& first = *souls[static_cast<std::size_t>(2 * c.firstShown)];
    EXPECT_EQ(first.size, c.outerSize);
    EXPECT_EQ(first.Colour() & 0xFFFFFFu, c.outerRgb);
    DrawOnly();
    EXPECT_EQ(Filed(kListCustomBlend), 10u);
    renderer_.DrawScene();
    manager_->StopEffect(kOwner, 1225);
    DrawFrame();
  }
}

TEST_F(SoulCollectTest, PairsBeyondTwentyTakeNoTier) {
  CSoulCollectEffect* e = Launch<CSoulCollectEffect>(1225, 21);
  const std::vector<CParticle*> souls = Listed(*e);
  Tick(3);
  EXPECT_EQ(souls[40]->size, 1.0f) << "the pool's size";
  EXPECT_EQ(souls[40]->Colour() & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(souls[41]->size, 0.125f) << "the core halves every tick";
  EXPECT_EQ(souls[40]->alpha, 6) << "up to 255";
}

TEST_F(SoulCollectTest, NoParameterDrawsNothingAndANewCountGivesBackTheNewestPairs) {
  CSoulCollectEffect* none = Launch<CSoulCollectEffect>(1225);
  EXPECT_TRUE(none->particles.empty());
  Tick(5);
  DrawOnly();
  EXPECT_EQ(Filed(kListCustomBlend), 0u);
  renderer_.DrawScene();
  ASSERT_NE(manager_->FindEffect(kOwner, 1225), nullptr) << "it lasts while its owner is there";
  manager_->StopEffect(kOwner, 1225);
  DrawFrame();

  CSoulCollectEffect* e = Launch<CSoulCollectEffect>(1225, 4);
  const std::vector<CParticle*> before = Listed(*e);
  e->launchParam = 2;
  e->Init();
  EXPECT_EQ(Listed(*e), std::vector<CParticle*>(before.begin(), before.begin() + 4));
  EXPECT_EQ(InUse(), 4u);
  e->launchParam = 5;
  e->Init();
  EXPECT_EQ(e->particles.size(), 10u);
  EXPECT_EQ(e->particles.back()->tags[2], 4);
  // A count far beyond what anyone collects is held to the most pairs the effect shows.
  e->launchParam = 2000000000;
  e->Init();
  EXPECT_EQ(e->particles.size(), 2u * CSoulCollectEffect::kMaxSoulPairs);
  OwnerLeaves();
  EXPECT_EQ(InUse(), 0u);
}

TEST_F(SoulCollectTest, SoulsAreDrawnWithTheirExactTextureWindow) {
  CSoulCollectEffect* e = Launch<CSoulCollectEffect>(1225, 1);
  Tick();
  DrawOnly();
  const CParticle& outer = *e->particles.front();
  const CTexture* t = outer.texture;
  ASSERT_EQ(t, Texture("effect\\soul_collect\\soul_collect.bmp"));
  const float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
  EXPECT_FLOAT_EQ(outer.quad.quad[0].u, TexelOffsetU / w);
  EXPECT_FLOAT_EQ(outer.quad.quad[1].u, (static_cast<float>(t->imageWidth) + TexelOffsetU) / w);
  EXPECT_FLOAT_EQ(outer.quad.quad[0].v, TexelOffsetV / h);
  EXPECT_FLOAT_EQ(outer.quad.quad[2].v, (static_cast<float>(t->imageHeight) + TexelOffsetV) / h);
}

class SoulUnityTest : public AuraFixture {
 protected:
  // An actor of the game with an id at the owner's place.
  CGameActor* AddGameActor(std::uint32_t id, int formFlag) {
    auto actor = std::make_unique<CGameActor>();
    actor->m_actorId = id;
    actor->m_pos = kOwnerAt;
    actor->m_formFlag = formFlag;
    CGameActor* raw = actor.get();
    world_.AddActor(std::move(actor));
    return raw;
  }
  static Vector3 Placed(const CSoulUnityEffect& e) {
    const Matrix3x4& m = e.particles.front()->transform;
    return Vector3(m.m[9], m.m[10], m.m[11]);
  }
};

TEST_F(SoulUnityTest, HangsAboveTheHeadHigherOverAnAlternativeBody) {
  AddGameActor(600, 0);
  AddGameActor(601, 1);
  CSoulUnityEffect* plain = Launch<CSoulUnityEffect>(1222, -1, 600);
  CSoulUnityEffect* alt = Launch<CSoulUnityEffect>(1222, -1, 601);
  CSoulUnityEffect* placed = Launch<CSoulUnityEffect>(1222, -1, kOwner);  // not an actor of the game
  ASSERT_EQ(plain->particles.size(), 1u);
  EXPECT_EQ(plain->particles.front()->size, 2.5f);
  EXPECT_EQ(plain->particles.front()->depthBias, 0.035f);
  Tick();
  ExpectNear(Placed(*plain), Vector3(kOwnerAt.x, kOwnerAt.y - 15.0f, kOwnerAt.z));
  ExpectNear(Placed(*alt), Vector3(kOwnerAt.x, kOwnerAt.y - 20.0f, kOwnerAt.z));
  ExpectNear(Placed(*placed), Vector3(kOwnerAt.x, kOwnerAt.y - 15.0f, kOwnerAt.z));
  // The lift follows the camera's tilt; the picture keeps its distance from the head.
  view_.latitude = -45.0f;
  view_.longitude = 30.0f;
  Tick();
  const Vector3 lift = Placed(*alt) - kOwnerAt;
  EXPECT_NEAR(lift.Length(), 20.0f, 1e-3f);
  EXPECT_GT(std::abs(lift.z) + std::abs(lift.x), 1.0f);
  EXPECT_NEAR(plain->particles.front()->transform.Row(0).Length(), 2.5f, 1e-5f);
}

TEST_F(SoulUnityTest, DrawnInWorldSpaceWithTheTextureWindowUpsideDown) {
  CSoulUnityEffect* e = Launch<CSoulUnityEffect>(1222);
  Tick();
  DrawOnly();
  ASSERT_EQ(Filed(kListOpaque), 1u);
  const CParticle& p = *e->particles.front();
  const CTexture* t = p.texture;
  ASSERT_EQ(t, Texture("effect\\soul_unity\\soul_unity.bmp"));
  const float h = static_cast<float>(t->Height());
  EXPECT_FLOAT_EQ(p.quad.quad[0].v, (static_cast<float>(t->imageHeight) + TexelOffsetV) / h);
  EXPECT_FLOAT_EQ(p.quad.quad[3].v, TexelOffsetV / h);
  // World space: the projected centre is that of the owner's place 15 units up.
  CParticle reference(Vector3(kOwnerAt.x, kOwnerAt.y - 15.0f, kOwnerAt.z), 5);
  reference.size = 2.5f;
  reference.transform.MakeScale(2.5f, 2.5f, 1.0f);
  reference.Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(p.quad.quad[k].x, reference.quad.quad[k].x, 1e-2f);
    EXPECT_NEAR(p.quad.quad[k].y, reference.quad.quad[k].y, 1e-2f);
  }
  renderer_.ResetRenderLists();
  OwnerLeaves();
  EXPECT_EQ(InUse(), 0u);
}

}  // namespace
