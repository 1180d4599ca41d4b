// The particle pools: a particle is taken and given back exactly once, reused first in first out with
// its reset values, and a pool that cannot give one answers null, which the effect goes without.
#include <gtest/gtest.h>

#include <vector>

#include "support/effect/EffectFixture.h"

namespace {

class ParticlePoolsTest : public EffectFixture {
 protected:
  IEffectMemoryPool& Pool(int index) { return *CEffectMemoryMgr::GetInstance()->Pool(index); }
};

TEST_F(ParticlePoolsTest, ReusesGivenBackParticlesFirstInFirstOutWithTheirResetValues) {
  CParticle* a = TakeEffectParticle(Vector3(1.0f, 2.0f, 3.0f), 5);
  CParticle* b = TakeEffectParticle(Vector3(), 5);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(Pool(kPoolParticle).MadeCount(), 2u) << "an empty pool makes a new particle";
  a->velocity = Vector3(4.0f, 5.0f, 6.0f);
  a->tags[2] = 9;
  a->userData[29].f = 1.5f;
  a->size = 3.0f;
  a->alpha = 10;
  a->SetColor(1, 2, 3);
  a->age = 40;
  a->life = 2.0f;
  a->offset = Vector3(1.0f, 1.0f, 1.0f);
  a->transform.MakeTranslation(5.0f, 0.0f, 0.0f);
  a->corners[0].x = 7.0f;
  a->srcBlend = 1;
  a->destBlend = 6;
  a->depthBias = 0.5f;
  GiveBackEffectParticle(a);
  GiveBackEffectParticle(b);
  EXPECT_EQ(Pool(kPoolParticle).FreeCount(), 2u);

  CParticle* again = TakeEffectParticle(Vector3(9.0f, 9.0f, 9.0f), 13);
  EXPECT_EQ(again, a) << "the first given back comes first";
  EXPECT_EQ(TakeEffectParticle(Vector3(), 5), b);
  EXPECT_EQ(Pool(kPoolParticle).MadeCount(), 2u) << "no new particle while one is free";
  // Reset: full size, white, opaque, age 0, default corners and blends, identity transform.
  EXPECT_EQ(again->size, 1.0f);
  EXPECT_EQ(again->alpha, 255);
  EXPECT_EQ(again->red, 255);
  EXPECT_EQ(again->blue, 255);
  EXPECT_EQ(again->age, 0);
  EXPECT_EQ(again->life, 0.0f);
  EXPECT_EQ(again->offset.x, 0.0f);
  EXPECT_TRUE(again->transform.IsIdentity());
  EXPECT_EQ(again->corners[0].x, -1.0f);
  EXPECT_EQ(again->srcBlend, 5);
  EXPECT_EQ(again->destBlend, 2);
  EXPECT_EQ(again->depthBias, 0.0f);
  // Kept from the last user.
  EXPECT_EQ(again->velocity.y, 5.0f);
  EXPECT_EQ(again->tags[2], 9);
  EXPECT_EQ(again->userData[29].f, 1.5f);
  // Set by the take function whether new or reused.
  EXPECT_EQ(again->position.x, 9.0f);
  EXPECT_EQ(again->renderFlags, 13);
  EXPECT_EQ(again->poolIndex, kPoolParticle);
  GiveBackEffectParticle(again);
  GiveBackEffectParticle(b);
}

TEST_F(ParticlePoolsTest, EachParticleGoesBackToThePoolOfItsClass) {
  struct Case {
    int pool;
    CParticle* (*take)();
  };
  const Case cases[] = {
      {kPoolParticle, [] { return TakeEffectParticle(Vector3(1.0f, 0.0f, 0.0f), 1); }},
      {kPoolSprite, [] { return static_cast<CParticle*>(TakeSpriteParticle(Vector3(1.0f, 0.0f, 0.0f), 1)); }},
      {kPoolStr, [] { return static_cast<CParticle*>(TakeStrParticle(Vector3(1.0f, 0.0f, 0.0f), 1)); }},
      {kPoolMultiTex,
       [] { return static_cast<CParticle*>(TakeMultiTexParticle(Vector3(1.0f, 0.0f, 0.0f), 1)); }},
  };
  for (const Case& c : cases) {
    CParticle* p = c.take();
    ASSERT_NE(p, nullptr) << c.pool;
    EXPECT_EQ(p->poolIndex, c.pool);
    EXPECT_EQ(p->position.x, 1.0f);
    EXPECT_EQ(p->renderFlags, 1);
    std::vector<std::size_t> before;
    for (int k = 0; k < kEffectPoolCount; ++k) before.push_back(Pool(k).FreeCount());
    GiveBackEffectParticle(p);
    for (int k = 0; k < kEffectPoolCount; ++k)
      EXPECT_EQ(Pool(k).FreeCount(), before[static_cast<std::size_t>(k)] + (k == c.pool ? 1u : 0u))
          << c.pool << " into " << k;
    EXPECT_EQ(c.take(), p) << "the same particle comes out of its pool";
    GiveBackEffectParticle(p);
  }
}

TEST_F(ParticlePoolsTest, AParticleGivenBackTwiceIsNeverHandedToTwoHolders) {
  CParticle* p = TakeEffectParticle(Vector3(), 5);
  GiveBackEffectParticle(p);
  GiveBackEffectParticle(p);
  EXPECT_EQ(Pool(kPoolParticle).FreeCount(), 1u);
  CParticle* first = TakeEffectParticle(Vector3(), 5);
  CParticle* second = TakeEffectParticle(Vector3(), 5);
  EXPECT_EQ(first, p);
  EXPECT_NE(second, p);
  GiveBackEffectParticle(first);
  GiveBackEffectParticle(second);
  GiveBackEffectParticle(nullptr);  // nothing
}

TEST_F(ParticlePoolsTest, AParticleNoPoolTakesIsDeleted) {
  // A plain particle whose index names the sprite pool, and one of an index no pool has: neither may
  // enter a pool of another class (ASan would see a leak or a bad cast).
  for (int index : {static_cast<int>(kPoolSprite), 9, -1}) {
    CParticle* p = TakeEffectParticle(Vector3(), 5);
    ASSERT_NE(p, nullptr);
    p->poolIndex = index;
    GiveBackEffectParticle(p);
    EXPECT_EQ(Pool(kPoolSprite).FreeCount(), 0u) << index;
    EXPECT_EQ(Pool(kPoolParticle).FreeCount(), 0u) << index;
  }
}

TEST_F(ParticlePoolsTest, ExhaustedPoolAnswersNullAndTheEffectGoesWithoutTheParticle) {
  Register<ProbeEffect>({500});
  AddPlayerAt(1, Vector3());
  Pool(kPoolParticle).SetLimit(1);
  CEffect* first = manager_->LaunchEffect(0, 500, Vector3(), 0, -1, false);
  CEffect* second = manager_->LaunchEffect(0, 500, Vector3(), 0, -1, false);
  ASSERT_TRUE(first && second) << "the effect runs without it";
  EXPECT_NE(static_cast<ProbeEffect*>(first)->particle, nullptr);
  EXPECT_EQ(static_cast<ProbeEffect*>(second)->particle, nullptr);
  EXPECT_EQ(TakeEffectParticle(Vector3(), 5), nullptr);
  manager_->Update();
  manager_->Render(view_.viewMatrix);
  EXPECT_EQ(renderer_.ListSize(kListCustomBlend), 1u);
  world_.ClearObjects();
  EXPECT_EQ(Pool(kPoolParticle).FreeCount(), 1u);
}

TEST_F(ParticlePoolsTest, WithoutPoolsNothingIsTakenAndWhatComesBackIsDeleted) {
  CParticle* held = TakeSpriteParticle(Vector3(), 5);
  ASSERT_NE(held, nullptr);
  CEffectMemoryMgr::DestroyInstance();
  EXPECT_EQ(TakeEffectParticle(Vector3(), 5), nullptr);
  GiveBackEffectParticle(held);
  EXPECT_TRUE(CEffectMemoryMgr::CreateInstance());
  EXPECT_FALSE(CEffectMemoryMgr::CreateInstance()) << "one set of pools";
}

}  // namespace
