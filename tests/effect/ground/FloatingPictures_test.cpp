// The cherry blossom petals an actor's state 675 starts and stops (their rise, drift, fade, restart and
// double draw) and the cloud with its fade, size swing, drift and respawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "actor/GameActor.h"
#include "effect/classes/CherryBlossomEffect.h"
#include "effect/classes/Cloud.h"
#include "effect/ground/GroundEffectFixture.h"

namespace {

// The actor message that switches a state on or off (state, on flag, value).
constexpr int kMsgStatusChange = 110;
constexpr std::uint32_t kActorId = 50;

class FloatingPictureTest : public GroundEffectTest {
 protected:
  CGameActor* Actor() {
    auto made = std::make_unique<CGameActor>();
    CGameActor* actor = made.get();
    actor->m_actorId = kActorId;
    actor->m_pos = Vector3(1.0f, 0.0f, 1.0f);
    world_.AddActor(std::move(made));
    return actor;
  }
  CCherryBlossomEffect* Petals() {
    return dynamic_cast<CCherryBlossomEffect*>(manager_->FindEffect(static_cast<int>(kActorId), 1013));
  }
};

TEST_F(FloatingPictureTest, ActorsStateStartsAndStopsThePetals) {
  CGameActor* actor = Actor();
  actor->SendMsg(nullptr, kMsgStatusChange, 675, 1, 0, 0);
  CCherryBlossomEffect* e = Petals();
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->particles.size(), 16u);
  for (int n = 0; n < 16; ++n) {
    const CParticle* p = e->particles[static_cast<std::size_t>(n)];
    EXPECT_EQ(4 * p->tags[3] + p->tags[2], n);
    EXPECT_EQ(p->alpha, 0);
    EXPECT_GE(e->petalOffsets[n].y, 0.0f);
    EXPECT_LE(e->petalOffsets[n].y, 99.0f);
  }
  EXPECT_EQ(e->particles[0]->texture, Tex("effect\\cherry_circle.bmp"));
  Tick();
  EXPECT_EQ(Frame().size(), 32u) << "every petal drawn twice";
  EndFrame();
  actor->SendMsg(nullptr, kMsgStatusChange, 675, 0, 0, 0);
  EXPECT_EQ(Petals(), nullptr);
  EndFrame();
  ExpectAllBack(kPoolParticle);
}

TEST_F(FloatingPictureTest, PetalRisesUnseenThenDriftsFadesAndRestartsBelow) {
  Actor();
  auto* e = Launch<CCherryBlossomEffect>(1013, static_cast<int>(kActorId));
  ASSERT_NE(e, nullptr);
  CParticle* p = e->particles[5];  // group 1, petal 1
  Vector3& o = e->petalOffsets[5];
  o = Vector3(0.0f, 0.2f, 0.0f);
  Tick();
  EXPECT_EQ(p->alpha, 0) << "still below the actor";
  EXPECT_NEAR(o.y, 0.05f, 1e-5f);
  Tick();
  EXPECT_EQ(p->alpha, 0);
  Tick();
  EXPECT_EQ(p->alpha, 255) << "above the actor it shows";
  // The transform carries the offset.
  EXPECT_NEAR(p->transform.m[10], o.y, 1e-5f);
  EXPECT_NEAR(p->transform.m[9], o.x, 1e-5f);
  o.y = -25.0f;
  Tick();
  EXPECT_EQ(p->alpha, 251);
  Tick();
  EXPECT_EQ(p->alpha, 247);
  o.y = -30.05f;
  Tick();
  EXPECT_EQ(p->alpha, 0) << "restarted below";
  EXPECT_GE(o.y, -0.15f);
  EXPECT_EQ(o.x, 0.0f);
}

TEST_F(FloatingPictureTest, PetalDriftStepsTowardItsTargetAndDrawsANewOneNearIt) {
  Actor();
  auto* e = Launch<CCherryBlossomEffect>(1013, static_cast<int>(kActorId));
  CParticle* p = e->particles[0];
  e->petalOffsets[0] = Vector3(0.0f, -5.0f, 0.0f);
  p->userData[CCherryBlossomEffect::kDriftAngleX].f = 358.0f;
  p->userData[CCherryBlossomEffect::kDriftTargetX].f = 359.0f;
  p->userData[CCherryBlossomEffect::kDriftAngleZ].f = 100.0f;
  p->userData[CCherryBlossomEffect::kDriftTargetZ].f = 10.0f;
  Tick();
  EXPECT_EQ(p->userData[CCherryBlossomEffect::kDriftAngleX].f, 361.0f);
  EXPECT_LT(p->userData[CCherryBlossomEffect::kDriftTargetX].f, 358.0f);
  EXPECT_EQ(p->userData[CCherryBlossomEffect::kDriftAngleZ].f, 98.0f) << "2 down toward a lower target";
  EXPECT_EQ(p->userData[CCherryBlossomEffect::kDriftTargetZ].f, 10.0f) << "far from it: kept";
  EXPECT_NEAR(e->petalOffsets[0].x, SinDeg(361) * 0.15f, 1e-6f);
  EXPECT_NEAR(e->petalOffsets[0].z, SinDeg(98) * 0.15f, 1e-6f);
}

TEST_F(FloatingPictureTest, PetalsEndWithTheirActor) {
  Actor();
  ASSERT_NE(Launch<CCherryBlossomEffect>(1013, static_cast<int>(kActorId)), nullptr);
  Tick();
  ASSERT_TRUE(world_.RemoveActor(kActorId));
  Tick();
  EXPECT_EQ(Petals(), nullptr);
  EndFrame();
  ExpectAllBack(kPoolParticle);
}

TEST_F(FloatingPictureTest, CloudLaunchedByItsIdShowsNothing) {
  auto* e = Launch<CCloud>(1146);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->particle, nullptr);
  Tick(30);
  EXPECT_EQ(e->particle->size, 0.0f);
  EXPECT_EQ(e->particle->alpha, 0);
  EXPECT_EQ(e->particle->age, 30) << "never respawned";
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0]->quad[0].diffuse >> 24, 0u);
  EXPECT_EQ(quads[0]->destBlend, 6u);
  EndFrame();
  manager_->Clear();
  ExpectAllBack(kPoolParticle);
}

TEST_F(FloatingPictureTest, TunedCloudFadesInHoldsFadesOutAndRespawns) {
  auto* e = Launch<CCloud>(1146);
  e->fadeInEnd = 60;
  e->fadeInRate = 2.0f;
  e->fadeOutStart = 200;
  e->fadeOutRate = 1.0f;
  e->baseSize = 10.0f;
  e->sizeSwing = 0.5f;
  e->spreadBase = 3.0f;
  e->spreadRange = 5;
  e->heightBase = -10.0f;
  e->heightRange = 4;
  e->cloudColour[1] = 0;
  Tick(60);
  EXPECT_EQ(e->alphaLevel, 120.0f);
  EXPECT_EQ(e->particle->alpha, 120);
  Tick(141);
  EXPECT_EQ(e->alphaLevel, 120.0f) << "held until age 200";
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 120; ++i) {
    Tick();
    lowest = std::min(lowest, e->particle->size);
    highest = std::max(highest, e->particle->size);
  }
  EXPECT_EQ(e->alphaLevel, 0.0f) << "age 320";
  EXPECT_EQ(e->particle->green, 255) << "the colour is given at a respawn";
  Tick();
  EXPECT_EQ(e->particle->age, 1) << "respawned at age 321";
  EXPECT_EQ(e->alphaLevel, 0.0f);
  EXPECT_EQ(e->particle->green, 0);
  const Vector3 o = e->particle->offset;
  EXPECT_GE(std::abs(o.x), 3.0f - 0.1f);
  EXPECT_LE(std::abs(o.x), 7.0f + 0.1f);
  EXPECT_GE(o.y, -10.0f);
  EXPECT_LE(o.y, -7.0f);
  EXPECT_GE(std::abs(o.z), 3.0f - 0.1f);
  EXPECT_NEAR(e->particle->position.y, o.y, 1e-5f) << "drawn at its offset from the effect";
  Tick();
  EXPECT_EQ(e->alphaLevel, 2.0f) << "fading in again";
  // The size swings between 5 and 15 over 360 ticks.
  for (int i = 0; i < 239; ++i) {
    Tick();
    lowest = std::min(lowest, e->particle->size);
    highest = std::max(highest, e->particle->size);
  }
  EXPECT_NEAR(lowest, 5.0f, 1e-3f);
  EXPECT_NEAR(highest, 15.0f, 1e-3f);
}

TEST_F(FloatingPictureTest, CloudDriftTurnsAtItsTarget) {
  auto* e = Launch<CCloud>(1146);
  e->driftAngleX = 359;
  e->driftTargetX = 359;
  e->driftAngleZ = 10;
  e->driftTargetZ = 200;
  Tick();
  EXPECT_EQ(e->driftAngleX, 358);
  EXPECT_GE(e->driftTargetX, 2);
  EXPECT_LE(e->driftTargetX, 359);
  EXPECT_EQ(e->driftAngleZ, 11);
  EXPECT_EQ(e->driftTargetZ, 200);
}

}  // namespace
