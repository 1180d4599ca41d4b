// The emitter (974): its particles taken once and reused, emission by rate and remainder, a particle's
// life with its fades, the particle count, the lifetime, the cull once out of range and the set-up the
// smoke of effect packet 0x1F3 gets through the link.
#include "effect/EmitterEffect.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "support/effect/EffectFixture.h"

namespace {

class EmitterTest : public EffectFixture {
 protected:
  EmitterTest() {
    player_ = AddPlayerAt(1, Vector3());
    std::srand(3);
  }
  CEmitterEffect* Launch(const Vector3& at = Vector3()) {
    return dynamic_cast<CEmitterEffect*>(
        manager_->LaunchEffect(0, CEmitterEffect::kEffectId, at, 0, -1, false));
  }
  int Live(const CEmitterEffect& e) const {
    int n = 0;
    for (const auto& [p, live] : e.particleStates) n += live;
    return n;
  }
  PlacedObject* player_ = nullptr;
};

TEST_F(EmitterTest, TakesItsParticlesOnceNoneOfThemLive) {
  ASSERT_TRUE(manager_->HasEffectType(CEmitterEffect::kEffectId));
  CEmitterEffect* e = Launch();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->particles.size(), 40u);
  EXPECT_EQ(e->liveCount, 0);
  for (int i = 0; i < 200; ++i) manager_->Update();
  EXPECT_EQ(CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle)->MadeCount(), 40u)
      << "no particle is made while it runs";
  EXPECT_LE(e->liveCount, 40);
  EXPECT_EQ(e->liveCount, Live(*e));
  EXPECT_GT(e->liveCount, 0);
  DrawFrame();  // every particle drawn, live or not
  manager_->Render(view_.viewMatrix);
  EXPECT_EQ(renderer_.ListSize(kListCustomBlend), 40u);
  renderer_.ResetRenderLists();
}

TEST_F(EmitterTest, RateOfSixtyEmitsOneParticleEveryTick) {
  CEmitterEffect* e = Launch();
  e->rateFrom = e->rateTo = 60.0f;
  for (int i = 1; i <= 10; ++i) {
    manager_->Update();
    EXPECT_EQ(e->liveCount, i);
  }
}

TEST_F(EmitterTest, ParticleLivesItsLifeFadingInAndOut) {
  CEmitterEffect* e = Launch();
  e->SetParticleCount(1);
  e->rateFrom = e->rateTo = 60.0f;
  e->lifeFrom = e->lifeTo = 5.0f;
  ASSERT_EQ(e->particles.size(), 1u);
  CParticle* p = e->particles[0];
  std::vector<int> alpha;
  for (int tick = 1; tick <= 300; ++tick) {
    manager_->Update();
    alpha.push_back(p->alpha);
  }
  EXPECT_EQ(alpha[0], 4);
  EXPECT_EQ(alpha[1], 8);
  EXPECT_EQ(alpha[62], 252);
  EXPECT_EQ(alpha[63], 255);
  EXPECT_EQ(alpha[240], 255) << "fewer than 60 ticks left from the 242nd update";
  EXPECT_EQ(alpha[241], 250);
  EXPECT_EQ(e->liveCount, 1);
  manager_->Update();
  EXPECT_EQ(e->liveCount, 0) << "marked not live on its 301st update";
  manager_->Update();
  EXPECT_EQ(e->liveCount, 1) << "emitted again";
  EXPECT_EQ(p->alpha, 4);
}

TEST_F(EmitterTest, ParticleWithoutLifeNeverShows) {
  CEmitterEffect* e = Launch();
  e->lifeFrom = e->lifeTo = 0.0f;
  e->rateFrom = e->rateTo = 600.0f;
  for (int i = 0; i < 20; ++i) manager_->Update();
  EXPECT_EQ(e->liveCount, 40) << "never marked not live";
  for (CParticle* p : e->particles) EXPECT_EQ(p->alpha, 0);
}

TEST_F(EmitterTest, NewParticlesStartFromTheSpreadDrawnAsRandomInRange) {
  CEmitterEffect* e = Launch(Vector3(1.0f, 2.0f, 3.0f));
  e->rateFrom = e->rateTo = 6000.0f;  // every particle at once
  manager_->Update();
  for (CParticle* p : e->particles) {
    // The offset of the first move: the start offset and one step of the velocity.
    const float vx = p->velocity.x - e->timeStep * e->acceleration.x;
    const float x = p->offset.x - e->timeStep * vx;
    EXPECT_GE(x, 1.0f - 1e-4f) << "a spread of -1 lies on the positive side";
    EXPECT_LE(x, 3.0f + 1e-4f);
    EXPECT_NEAR(p->position.x, 1.0f + p->offset.x, 1e-4f) << "particles travel with the emitter";
    EXPECT_LT(p->offset.y, -7.0f);
  }
}

TEST_F(EmitterTest, ParticleCountRebuildsOnlyWhenItChanges) {
  CEmitterEffect* e = Launch();
  e->rateFrom = e->rateTo = 600.0f;
  manager_->Update();
  const std::vector<CParticle*> before = e->particles;
  e->SetParticleCount(40);
  EXPECT_EQ(e->particles, before);
  EXPECT_GT(e->liveCount, 0);
  e->SetParticleCount(10);
  EXPECT_EQ(e->particles.size(), 10u);
  EXPECT_EQ(e->liveCount, 0);
  e->SetParticleCount(1000000);
  EXPECT_EQ(e->particles.size(), static_cast<std::size_t>(CEmitterEffect::kMaxParticles));
  for (int count : {0, -5}) {
    e->SetParticleCount(count);
    EXPECT_TRUE(e->particles.empty());
    manager_->Update();
    EXPECT_EQ(e->liveCount, 0);
  }
  player_->MoveTo(Vector3(500.0f, 0.0f, 0.0f));
  manager_->Update();
  EXPECT_TRUE(e->culled) << "out of range with no particle: culled at once";
}

TEST_F(EmitterTest, OutOfRangeItStopsEmittingAndIsCulledOnceItsParticlesHaveDied) {
  CEmitterEffect* e = Launch();
  e->lifeFrom = e->lifeTo = 1.0f;
  e->rateFrom = e->rateTo = 600.0f;
  manager_->Update();
  const int live = e->liveCount;
  ASSERT_GT(live, 0);
  player_->MoveTo(Vector3(0.0f, 0.0f, 200.0f));
  manager_->Update();
  EXPECT_TRUE(e->outOfRange);
  EXPECT_FALSE(e->culled) << "its living particles still move and are drawn";
  EXPECT_EQ(e->liveCount, live) << "no new particle";
  ProbeJournal().clear();
  for (int i = 0; i < 70; ++i) manager_->Update();
  EXPECT_EQ(e->liveCount, 0);
  EXPECT_TRUE(e->culled);
  const int frames = e->frameCount;
  manager_->Update();
  EXPECT_EQ(e->frameCount, frames);
  player_->MoveTo(Vector3());
  manager_->Update();
  EXPECT_FALSE(e->culled);
  EXPECT_GT(e->liveCount, 0) << "back in range it emits again";
}

TEST_F(EmitterTest, LifetimeEndsItAfterItsTicksUnlessItStaysCulled) {
  CEmitterEffect* e = Launch();
  CEmitterEffect* far = Launch(Vector3(0.0f, 0.0f, 400.0f));
  e->lifetime = far->lifetime = 1250;
  for (int i = 0; i < 1251; ++i) manager_->Update();
  EXPECT_TRUE(manager_->IsEffectRunning(0, CEmitterEffect::kEffectId));
  EXPECT_EQ(manager_->FindScriptEffect(CEmitterEffect::kEffectId, 0), e);
  manager_->Update();
  EXPECT_EQ(manager_->FindEffect(0, CEmitterEffect::kEffectId), far) << "the near one has ended";
  EXPECT_EQ(far->frameCount, 0);
  DrawFrame();
  EXPECT_EQ(manager_->FindScriptEffect(CEmitterEffect::kEffectId, 0), nullptr);
  EXPECT_EQ(CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle)->FreeCount(), 40u)
      << "its particles went back";
}

TEST_F(EmitterTest, ColourChannelsOfMinusOneKeepTheParticlesOwn) {
  CEmitterEffect* e = Launch();
  e->rateFrom = e->rateTo = 6000.0f;
  e->SetColor(300, 128, -1, 7);
  e->colorR = 255;  // as the scripts cap it
  for (CParticle* p : e->particles) p->blue = 77;
  manager_->Update();
  e->colorG = -20;  // below -1: held at 0
  manager_->Update();
  for (CParticle* p : e->particles) {
    EXPECT_EQ(p->red, 255);
    EXPECT_EQ(p->green, 0);
    EXPECT_EQ(p->blue, 77);
  }
  EXPECT_EQ(e->colorA, 7);
}

TEST_F(EmitterTest, SmokeOfTheEffectPacketIsSetUpThroughTheLink) {
  EmitterSetup s;
  s.vectors[0] = Vector3(-2.0f, 2.0f, -2.0f);
  s.vectors[1] = Vector3(0.0f, -1.0f, 0.0f);
  s.vectors[2] = Vector3(0.0f, -7.5f, 0.0f);
  s.vectors[3] = Vector3(-1.0f, 2.0f, -1.0f);
  s.colour = 255u << 24 | 255u << 16 | 100u << 8 | 100u;
  s.pairs[0][0] = 20.0f, s.pairs[0][1] = 100.0f;
  s.pairs[1][0] = 30.0f, s.pairs[1][1] = 30.0f;
  s.pairs[2][0] = 5.0f, s.pairs[2][1] = 10.0f;
  s.particleValue = 3.0f;
  s.blendSource = 5, s.blendDestination = 2;
  s.count = 30;
  std::snprintf(s.texture, sizeof s.texture, "%s", "smoke2.bmp");
  s.lifetimeFrames = 1250;
  auto* e = dynamic_cast<CEmitterEffect*>(EffectMgrLink().LaunchEmitter(Vector3(5.0f, 0.0f, 5.0f), s));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ownerId, 0);
  EXPECT_EQ(e->position.x, 5.0f);
  EXPECT_EQ(e->acceleration.y, -7.5f);
  EXPECT_EQ(e->colorR, 255);
  EXPECT_EQ(e->colorB, 100);
  EXPECT_EQ(e->colorA, 100);
  EXPECT_EQ(e->sizeFrom, 30.0f);
  EXPECT_EQ(e->lifeTo, 10.0f);
  EXPECT_EQ(e->particles.size(), 30u) << "rebuilt from the 40 its Init took";
  for (CParticle* p : e->particles) EXPECT_EQ(p->speed, 3.0f);
  EXPECT_EQ(e->textureName, "smoke2.bmp");
  EXPECT_EQ(e->lifetime, 1250);
  EXPECT_EQ(CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle)->FreeCount(), 10u);
}

}  // namespace
