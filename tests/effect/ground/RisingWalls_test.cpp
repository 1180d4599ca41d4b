// The rising square walls (their posts and sides, growth, waver, colour pulse, fade and start sound,
// fixed in the world) and the control effect that lifts its owner above the ground and sets it down
// with a sound when it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "effect/classes/QuandorControlEffect.h"
#include "effect/classes/RectUpEffect.h"
#include "effect/ground/GroundEffectFixture.h"

namespace {

class RisingWallTest : public GroundEffectTest {
 protected:
  CGameActor* Actor(std::uint32_t id, const Vector3& at) {
    auto made = std::make_unique<CGameActor>();
    CGameActor* actor = made.get();
    actor->m_actorId = id;
    actor->m_pos = at;
    world_.AddActor(std::move(made));
    return actor;
  }
};

TEST_F(RisingWallTest, NineSquaresOfFivePostsDrawFourSidesEach) {
  auto* e = Launch<CRectUpEffect>(1088, 0, Vector3(1.0f, 0.0f, 1.0f));
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->posts.size(), 45u);
  EXPECT_EQ(e->posts[0]->offset.x, -5.0f);
  EXPECT_EQ(e->posts[0]->offset.z, -5.0f);
  EXPECT_EQ(e->posts[5]->offset.x, 0.0f) << "x runs in the inner loop";
  EXPECT_EQ(e->posts[15]->offset.z, 0.0f);
  Tick();
  EXPECT_EQ(sound_.waves, std::vector<std::string>{"effect\\EF_FireWall.wav"});
  for (const CParticle* p : e->posts) EXPECT_EQ(p->userData[CRectUpEffect::kHeight].f, 0.0f) << "sin 0";
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 36u);
  EXPECT_EQ(quads[0]->texture, Tex("effect\\ring_yellow.tga"));
  EXPECT_EQ(quads[0]->quad[0].diffuse >> 24, 120u);
  EXPECT_EQ(quads[0]->destBlend, 2u);
  EndFrame();
  // A side runs from the previous post's corner to its own.
  const CParticle* second = e->posts[1];
  EXPECT_NEAR(second->corners[2].x, CosDeg(45) * 3.5f, 1e-4f);
  EXPECT_NEAR(second->corners[3].x, CosDeg(135) * 3.5f, 1e-4f);
  EXPECT_NEAR(second->position.x, -4.0f, 1e-5f) << "the square's centre";
}

TEST_F(RisingWallTest, WallsGrowWaverPulseAndFade) {
  auto* e = Launch<CRectUpEffect>(1088);
  CParticle* p = e->posts[7];
  const int phase = p->userData[CRectUpEffect::kHeightPhase].i;
  const int blueBase = p->userData[CRectUpEffect::kBlueBase].i;
  EXPECT_GE(blueBase, 100);
  EXPECT_LT(blueBase, 150);
  Tick(90);
  const int at = (phase + 90) % 360;
  EXPECT_NEAR(p->userData[CRectUpEffect::kHeight].f,
              SinDeg(89) * (16.0f * 0.65f + SinDeg(at) * 16.0f * 0.35f), 1e-4f);
  Tick();
  EXPECT_NEAR(p->userData[CRectUpEffect::kHeight].f, 10.4f + SinDeg((phase + 91) % 360) * 5.6f, 1e-4f)
      << "grown from age 90";
  EXPECT_EQ(p->blue, static_cast<int>(SinDeg(91) * 100.0f + static_cast<float>(blueBase)));
  // Turning the camera does not turn the walls.
  view_.longitude = 130.0f;
  Tick();
  Matrix3x4 drawn, turn;
  turn.MakeRotationY(DegreesToRadians(130.0f));
  drawn.Multiply(p->transform, turn);
  EXPECT_TRUE(drawn.IsIdentity());
  Tick(1880 - 92);
  EXPECT_EQ(p->age, 1880);
  Tick();
  EXPECT_EQ(p->alpha, 120) << "processed at age 1880";
  Tick();
  EXPECT_EQ(p->alpha, 118);
  Tick(59);
  EXPECT_EQ(p->alpha, 0) << "invisible from age 1940";
  EXPECT_NE(manager_->FindEffect(0, 1088), nullptr) << "and still alive";
}

TEST_F(RisingWallTest, AnotherIdMakesNoWalls) {
  Register<CRectUpEffect>({5000});
  auto* e = Launch<CRectUpEffect>(5000);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->posts.empty());
  Tick();
  EXPECT_TRUE(sound_.waves.empty());
  EXPECT_TRUE(Frame().empty());
  EndFrame();
}

TEST_F(RisingWallTest, ControlLiftsItsOwnerAboveTheGroundAndSetsItDown) {
  ShapeCell(10, 10, -3.0f, -3.0f, -3.0f, -3.0f);
  CGameActor* actor = Actor(60, Vector3(2.5f, -3.0f, 2.5f));
  auto* e = Launch<CQuandorControlEffect>(1201, 60);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->strParticle, nullptr);
  EXPECT_TRUE(e->strParticle->loop);
  Tick();
  EXPECT_FLOAT_EQ(actor->m_pos.y, -3.5f);
  Tick(39);
  EXPECT_FLOAT_EQ(actor->m_pos.y, -23.0f) << "20 units up after 40 ticks";
  Tick(10);
  EXPECT_FLOAT_EQ(actor->m_pos.y, -23.0f);
  // Walking while lifted, it follows the ground 20 units up.
  actor->m_pos.x = 7.5f;
  Tick();
  EXPECT_FLOAT_EQ(actor->m_pos.y, -20.0f);
  EXPECT_FLOAT_EQ(e->strParticle->position.x, 7.5f);
  manager_->StopEffect(60, 1201);
  EndFrame();
  EXPECT_FLOAT_EQ(actor->m_pos.y, 0.0f) << "set down on the ground";
  ASSERT_EQ(sound_.waves.size(), 1u);
  EXPECT_EQ(sound_.waves[0], "effect\\t_\xB0\xF8\xB0\xDD\xB7\xC2.wav");
  ExpectAllBack(kPoolStr);
}

TEST_F(RisingWallTest, ControlWithoutAnActorOwnerLiftsNothing) {
  PlacedObject* object = AddActorAt(61, Vector3(0.0f, -1.0f, 0.0f));  // no body to move
  auto* e = Launch<CQuandorControlEffect>(1201, 61);
  auto* none = Launch<CQuandorControlEffect>(1201, 0);
  Tick(5);
  EXPECT_EQ(e->strParticle->userData[CQuandorControlEffect::kLift].f, 0.0f);
  EXPECT_EQ(none->strParticle->userData[CQuandorControlEffect::kLift].f, 0.0f);
  Vector3 at;
  object->GetWorldPos(at);
  EXPECT_EQ(at.y, -1.0f);
  manager_->Clear();
  EXPECT_TRUE(sound_.waves.empty());
  ExpectAllBack(kPoolStr);
  EXPECT_EQ(MadeIn(kPoolStr), 2u);
}

}  // namespace
