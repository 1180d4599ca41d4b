// The sprite-particle and emitter effects that no effect id launches (the cloud of puffs, the steal
// burst, the animated emitter), run through the manager's lists under test ids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "effect/classes/AnimatedEmitterEffect.h"
#include "effect/classes/CloudKillEffect.h"
#include "effect/classes/Steal.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "support/effect/EffectFixture.h"

namespace {

class SpriteEffectTest : public EffectFixture {
 protected:
  SpriteEffectTest() {
    AddPlayerAt(1, Vector3());
    std::srand(5);
  }
  ~SpriteEffectTest() override { world_.attr = nullptr; }
  // A flat ground at height 0 under the world.
  void FlatGround() {
    ground_.SetSize(40, 40);
    world_.attr = &ground_;
  }
  C3dAttr ground_;
};

TEST_F(SpriteEffectTest, CloudSpawnsOnItsFirstTickAndKeepsItsPuffCountsBounded) {
  CCloudKillEffect* e = Launch<CCloudKillEffect>(9020);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->centerPuffs.empty());
  manager_->Update();
  EXPECT_EQ(e->centerPuffs.size(), 1u);
  EXPECT_EQ(e->gridPuffs.size(), 36u);
  std::size_t mostCenter = 0, mostGrid = 0;
  for (int i = 1; i < 400; ++i) {
    manager_->Update();
    mostCenter = std::max(mostCenter, e->centerPuffs.size());
    mostGrid = std::max(mostGrid, e->gridPuffs.size());
  }
  EXPECT_EQ(mostCenter, 2u);
  EXPECT_EQ(mostGrid, 180u);
  EXPECT_EQ(Pool(kPoolSprite)->MadeCount() - Pool(kPoolSprite)->FreeCount(),
            e->centerPuffs.size() + e->gridPuffs.size());
}

TEST_F(SpriteEffectTest, CenterPuffRisesFadesInAndOutOverItsTenTicks) {
  CCloudKillEffect* e = Launch<CCloudKillEffect>(9020);
  manager_->Update();
  const CSpriteParticle* p = e->centerPuffs.front();
  EXPECT_EQ(p->alpha, 95) << "70 + 25.4";
  EXPECT_LT(p->position.y, 0.0f) << "it rises";
  EXPECT_NEAR(p->position.x, 0.0f, 1e-4f);
  EXPECT_EQ(p->angle, 3.0f);
  int alphas[10] = {p->alpha};
  for (int i = 1; i < 10; ++i) {
    manager_->Update();
    alphas[i] = p->alpha;
  }
  EXPECT_EQ(alphas[7], 254);
  EXPECT_EQ(alphas[8], 127) << "-(254 / 2) from age 8";
  EXPECT_EQ(alphas[9], 0);
  manager_->Update();
  EXPECT_NE(e->centerPuffs.front(), p) << "given back after its ten ticks";
}

TEST_F(SpriteEffectTest, GridPuffFadesInAndTurnsAtAgeThirtyTwo) {
  CCloudKillEffect* e = Launch<CCloudKillEffect>(9020);
  manager_->Update();
  const CSpriteParticle* p = e->gridPuffs.front();
  EXPECT_EQ(p->alpha, 25);
  for (int i = 1; i < 32; ++i) manager_->Update();
  EXPECT_EQ(p->alpha, 254);
  manager_->Update();
  EXPECT_EQ(p->alpha, 222) << "254 - 254 / 8, truncated";
  // The grid puffs stand around the centre within the grid and its 7-unit ring.
  for (const CSpriteParticle* g : e->gridPuffs) {
    EXPECT_LE(std::abs(g->position.x), 17.0f);
    EXPECT_LE(std::abs(g->position.z), 17.0f);
  }
}

TEST_F(SpriteEffectTest, CloudWhoseOwnerLeavesStopsSpawningAtOnce) {
  AddActorAt(600, Vector3());
  CCloudKillEffect* e = Launch<CCloudKillEffect>(9020, 600);
  for (int i = 0; i < 20; ++i) manager_->Update();
  EXPECT_TRUE(e->spawning);
  EXPECT_EQ(e->duration, 9999);
  ASSERT_TRUE(world_.RemoveActor(600));
  manager_->Update();  // frame 20: a centre puff still comes, then the owner is missed
  EXPECT_FALSE(e->spawning);
  EXPECT_EQ(e->duration, 70);
  const std::size_t grid = e->gridPuffs.size();
  for (int i = 21; i < 70; ++i) manager_->Update();
  EXPECT_LE(e->gridPuffs.size(), grid) << "no new grid";
  EXPECT_TRUE(e->gridPuffs.empty()) << "the last puffs have faded";
  manager_->Update();
  renderer_.DrawScene();
  ExpectAllGivenBack();
}

TEST_F(SpriteEffectTest, CloudDrainsFiftyTicksOnceTheOwnerFailsToResolve) {
  // The owner never existed: the first tick clears spawning and sets the end.
  CCloudKillEffect* e = Launch<CCloudKillEffect>(9020, 4242);
  ASSERT_NE(e, nullptr);
  manager_->Update();
  EXPECT_FALSE(e->spawning);
  EXPECT_EQ(e->duration, 50);
  EXPECT_EQ(e->centerPuffs.size(), 1u) << "the first tick still spawned";
  AddActorAt(4242, Vector3());  // the owner coming back changes nothing
  for (int i = 1; i < 50; ++i) manager_->Update();
  EXPECT_FALSE(e->spawning);
  EXPECT_EQ(e->centerPuffs.size(), 0u);
  EXPECT_EQ(manager_->FindEffect(4242, 9020), e);
  manager_->Update();
  EXPECT_EQ(manager_->FindEffect(4242, 9020), nullptr);
  renderer_.DrawScene();
  ExpectAllGivenBack();
}

TEST_F(SpriteEffectTest, StealBurstsTenSpritesThatShrinkAwayInFiftyTicks) {
  FlatGround();
  CSteal* e = Launch<CSteal>(9021);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->coins.size(), 10u);
  int i = 0;
  for (const CSpriteParticle* p : e->coins) {
    EXPECT_EQ(p->tags[2], i++);
    EXPECT_EQ(p->alpha, 255);
    EXPECT_GE(p->size, 1.0f);
    EXPECT_LT(p->size, 2.0f);
    const float r = std::sqrt(p->travel.x * p->travel.x + (p->travel.y + 10.0f) * (p->travel.y + 10.0f) +
                              p->travel.z * p->travel.z);
    EXPECT_GE(r, 3.99f);
    EXPECT_LE(r, 7.01f);
  }
  for (int t = 0; t < 50; ++t) manager_->Update();
  for (const CSpriteParticle* p : e->coins) EXPECT_NEAR(p->size, 0.0f, 1e-4f);
  manager_->Update();
  EXPECT_EQ(manager_->FindEffect(0, 9021), nullptr);
  renderer_.DrawScene();
  ExpectAllGivenBack();
}

TEST_F(SpriteEffectTest, StealSpriteBouncesOnlyBelowTheGround) {
  struct Case {
    const char* name;
    bool ground;
    float height;  // ground height
    bool bounces;
  };
  // The sprites start 10 units up and come back down to about that height in their 50 ticks.
  const Case cases[] = {{"no ground under the world", false, -20.0f, false},
                        {"ground far below", true, 1000.0f, false},
                        {"ground at the effect", true, 0.0f, false},
                        {"ground above the start", true, -20.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ground_.SetSize(40, 40);
    for (int z = 0; z < 40; ++z)
      for (int x = 0; x < 40; ++x)
        for (float& h : ground_.GetCell(x, z)->height) h = c.height;
    world_.attr = c.ground ? &ground_ : nullptr;
    CSteal* e = Launch<CSteal>(9021);
    CSpriteParticle* p = e->coins.front();
    int bounces = 0;
    float before = p->userData[2].f;
    for (int t = 0; t < 50; ++t) {
      manager_->Update();
      const float now = p->userData[2].f;
      if (before + p->userData[3].f > 0.0f && now < 0.0f) {
        ++bounces;
        EXPECT_GT(p->position.y, c.height) << "below the ground when it bounces";
      }
      before = now;
    }
    EXPECT_EQ(bounces > 0, c.bounces) << bounces;
    if (c.bounces) {
      // Driven on: every later fall below the ground bounces again, with two thirds of the speed.
      p->userData[2].f = 1.5f;
      p->userData[3].f = 0.5f;
      int again = 0;
      for (int t = 0; t < 40; ++t) {
        const float falling = p->userData[2].f + 0.5f;
        e->StepCoin(*p);
        if (falling > 0.0f && p->position.y > c.height) {
          ++again;
          EXPECT_FLOAT_EQ(p->userData[2].f, falling / -1.5f);
        } else {
          EXPECT_FLOAT_EQ(p->userData[2].f, falling);
        }
      }
      EXPECT_GE(again, 2) << "it bounces again on every later fall";
    }
    manager_->StopEffect(0, 9021);
    renderer_.DrawScene();
  }
}

TEST_F(SpriteEffectTest, AnimatedEmitterFlipsThroughItsSetEveryEightTicks) {
  CAnimatedEmitterEffect* e = Launch<CAnimatedEmitterEffect>(9022);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->particles.size(), 4u);
  ASSERT_EQ(e->textureSets[1].size(), 5u);
  EXPECT_EQ(e->textureSets[1][3], "EFFECT\\plazma_a.bmp");
  EXPECT_EQ(e->spread.y, 0.0f);
  CParticle* p = e->particles[0];
  for (int round = 0; round < 2; ++round) {
    p->userData[0].f = static_cast<float>(round);
    for (int age : {0, 7, 8, 23, 24, 39, 40}) {
      p->age = age;
      e->UpdateParticle(p);
      const std::string& name = e->textureSets[round][(age / 8) % 5];
      EXPECT_EQ(p->texture, g_texMgr.GetTexture(name)) << round << " " << age << " " << name;
    }
  }
  for (int t = 0; t < 600; ++t) manager_->Update();
  EXPECT_GT(e->liveCount, 0);
  for (const CParticle* q : e->particles) {
    const float set = q->userData[0].f;
    EXPECT_TRUE(set == 0.0f || set == 1.0f) << set;
  }
  manager_->StopEffect(0, 9022);
  renderer_.DrawScene();
  ExpectAllGivenBack();
}

}  // namespace
