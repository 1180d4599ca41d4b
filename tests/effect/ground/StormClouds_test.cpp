// The thunder ball hit (its delay, its five pictures, following its owner) and the cloud kill (its five
// groups, the five-second replays of the ring and the bursts on the wall clock, the clouds' and wisps'
// own cycles, the lightning kept on the camera's side).
#include <gtest/gtest.h>

#include <cstdlib>

#include "effect/classes/JupitelThunderHit.h"
#include "effect/classes/NewCloudKillEffect.h"
#include "effect/ground/GroundEffectFixture.h"

namespace {

using StormCloudTest = GroundEffectTest;

TEST_F(StormCloudTest, ThunderBallShowsFromItsTenthTickCyclingItsPictures) {
  PlacedObject* owner = AddActorAt(40, Vector3(3.0f, -1.0f, 4.0f));
  auto* e = Launch<CJupitelThunderHit>(1200, 40);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->balls.size(), 1u);
  const RenderListId list = CSceneRenderer::ListForFlags(515);
  const char* pictures[] = {"effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp",
                            "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp",
                            "effect\\thunder_ball_f.bmp"};
  for (int tick = 1; tick <= 15; ++tick) {
    Tick();
    const auto quads = Frame(list);
    if (tick < 10) {
      EXPECT_TRUE(quads.empty()) << tick;
      continue;
    }
    ASSERT_EQ(quads.size(), 1u) << tick;
    EXPECT_EQ(quads[0]->texture, Tex(pictures[(tick - 9) % 5])) << tick;
  }
  EndFrame();
  CParticle* ball = e->balls[0];
  EXPECT_FLOAT_EQ(ball->position.y, -6.0f) << "5 units above its owner";
  owner->MoveTo(Vector3(10.0f, 0.0f, 0.0f));
  Tick();
  EXPECT_FLOAT_EQ(ball->position.x, 10.0f);
  EXPECT_FLOAT_EQ(ball->position.y, -5.0f);
  // Culled, neither its age nor its picture advances.
  const int age = ball->age;
  const int picture = ball->userData[CJupitelThunderHit::kTextureIndex].i;
  owner->MoveTo(Vector3(500.0f, 0.0f, 0.0f));
  Tick(3);
  EXPECT_EQ(ball->age, age);
  EXPECT_EQ(ball->userData[CJupitelThunderHit::kTextureIndex].i, picture);
  ASSERT_TRUE(world_.RemoveActor(40));
  Tick();
  EXPECT_EQ(manager_->FindEffect(40, 1200), nullptr);
  EndFrame();
  ExpectAllBack(kPoolParticle);
}

class CloudKillTest : public GroundEffectTest {
 protected:
  CNewCloudKillEffect* LaunchCloudKill() {
    auto* e = Launch<CNewCloudKillEffect>(1196, 0, Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_NE(e, nullptr);
    return e;
  }
  static int Shown(const std::vector<CParticle*>& group, bool byAge) {
    int n = 0;
    for (const CParticle* p : group)
      n += byAge ? p->age > 0 : p->userData[CNewCloudKillEffect::kState].i == 0;
    return n;
  }
};

TEST_F(CloudKillTest, RightAfterLaunchTheRingBurstsAndLightningShow) {
  CNewCloudKillEffect* e = LaunchCloudKill();
  EXPECT_EQ(e->ringParticles.size(), 1u);
  EXPECT_EQ(e->burstParticles.size(), 100u);
  EXPECT_EQ(e->cloudParticles.size(), 30u);
  EXPECT_EQ(e->lightningParticles.size(), 1u);
  EXPECT_EQ(e->wispParticles.size(), 30u);
  EXPECT_EQ(Frame().size(), 102u);
  EndFrame();
  for (const CParticle* p : e->cloudParticles) EXPECT_GE(p->age, -70);
  for (const CParticle* p : e->wispParticles) EXPECT_GE(p->age, -79);
  int clouds = 0, wisps = 0;
  for (int tick = 1; tick <= 80; ++tick) {
    Tick();
    const int c = Shown(e->cloudParticles, true), w = Shown(e->wispParticles, true);
    EXPECT_GE(c, clouds) << "clouds appear one by one";
    clouds = c;
    wisps = w;
    if (tick == 71) {
      EXPECT_EQ(c, 30);
    }
  }
  EXPECT_EQ(wisps, 30);
  const auto quads = Frame();
  EXPECT_EQ(quads.size(),
            30u + 30u + static_cast<std::size_t>(Shown(e->burstParticles, false)) +
                static_cast<std::size_t>(Shown(e->ringParticles, false)) +
                (e->lightningParticles[0]->userData[CNewCloudKillEffect::kState].i > 0 ? 1u : 0u));
  EndFrame();
  manager_->Clear();
  ExpectAllBack(kPoolParticle);
  EXPECT_EQ(MadeIn(kPoolParticle), 162u);
}

TEST_F(CloudKillTest, RingAndBurstsReplayOnTheWallClock) {
  CNewCloudKillEffect* e = LaunchCloudKill();
  CParticle* ring = e->ringParticles[0];
  const int expected[] = {255, 250, 246};
  for (int a : expected) {
    Tick();
    EXPECT_EQ(ring->alpha, a);
  }
  Tick(57);
  EXPECT_EQ(Shown(e->ringParticles, false), 1) << "tick 60";
  EXPECT_EQ(ring->alpha, 4);
  Tick();
  EXPECT_EQ(Shown(e->ringParticles, false), 0) << "hidden from the 61st tick";
  Tick(23);
  EXPECT_EQ(Shown(e->burstParticles, false), 100) << "tick 84";
  Tick();
  EXPECT_EQ(Shown(e->burstParticles, false), 0) << "tick 85";
  clock_.Advance(5000);
  Tick();
  EXPECT_EQ(Shown(e->ringParticles, false), 0) << "not yet: five seconds exactly";
  clock_.Advance(1);
  Tick();
  EXPECT_EQ(Shown(e->ringParticles, false), 1);
  EXPECT_EQ(ring->alpha, 255);
  EXPECT_EQ(Shown(e->burstParticles, false), 100);
  EXPECT_EQ(e->ringStartTime, clock_.NowMs());
}

TEST_F(CloudKillTest, FadedCloudStartsOverWithoutANewDelay) {
  CNewCloudKillEffect* e = LaunchCloudKill();
  Tick(100);
  CParticle* cloud = e->cloudParticles[3];
  cloud->userData[CNewCloudKillEffect::kState].i = 1;
  cloud->alpha = 1;
  Tick();
  EXPECT_EQ(cloud->alpha, 0);
  EXPECT_EQ(cloud->age, 0) << "reset";
  EXPECT_EQ(cloud->userData[CNewCloudKillEffect::kState].i, 0);
  Tick();
  EXPECT_EQ(cloud->age, 1);
  EXPECT_EQ(cloud->alpha, 2) << "fading in at once";
}

TEST_F(CloudKillTest, LightningFlashesAndStaysOnTheCamerasSide) {
  CNewCloudKillEffect* e = LaunchCloudKill();
  CParticle* storm = e->lightningParticles[0];
  storm->offset = Vector3(4.0f, -10.0f, 0.0f);
  std::vector<int> alpha;
  for (int i = 0; i < 10; ++i) {
    Tick();
    alpha.push_back(storm->alpha);
  }
  EXPECT_EQ(alpha[0], 225);
  EXPECT_EQ(alpha[8], 25);
  EXPECT_EQ(alpha[9], 0) << "a flash of nine ticks";
  EXPECT_NEAR(storm->position.x, 4.0f, 1e-4f);
  EXPECT_NEAR(storm->position.y, -10.0f, 1e-4f);
  view_.longitude = 90.0f;
  Tick();
  Matrix3x4 turn;
  turn.MakeRotationY(DegreesToRadians(90.0f));
  const Vector3 turned = turn.TransformPoint(Vector3(4.0f, -10.0f, 0.0f));
  EXPECT_NEAR(storm->position.x, turned.x, 1e-4f);
  EXPECT_NEAR(storm->position.z, turned.z, 1e-4f);
  Tick(39);
  EXPECT_EQ(storm->age, 50);
  Tick();
  EXPECT_EQ(storm->age, 1) << "a new cycle after the first 50 ticks";
  EXPECT_EQ(storm->userData[CNewCloudKillEffect::kState].i, 10);
  EXPECT_GE(storm->userData[CNewCloudKillEffect::kCycle].i, 10);
  EXPECT_LE(storm->userData[CNewCloudKillEffect::kCycle].i, 59);
}

}  // namespace
