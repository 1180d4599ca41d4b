// Flying squares with trails: the head's flight, fade and switch-off with its trail left behind, the
// steering kinds without a target or lining up at once, the colour codes, and the emitter's launches.
#include <gtest/gtest.h>

#include <memory>

#include "PrimFixture.h"
#include "actor/GameActor.h"
#include "actor/SkillEffectObject.h"

namespace {

class FlyingSquareTest : public PrimFixture {
 protected:
  FlyingSquareTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 0) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.radius = 5.0f;
    s.heights[1] = 1.0f;
    return s;
  }
};

ISkillEffect* MakeFlyingProbe(CGameObject* owner, int effectId, const Vector3& offset) {
  return new CSkillEffectObject(owner, effectId, offset);
}

TEST_F(FlyingSquareTest, HeadFadesOutAndLeavesItsTrailBehind) {
  CEffectPrim* p = Spawn(119);
  for (int k = 0; k < 4; ++k) Slot(p, k);
  p->m_offset = Vector3(100.0f, 0.0f, 0.0f);
  int ticks = 0;
  while (p->m_slots[0].active == 1 && ticks < 200) {
    p->OnProcess();
    ++ticks;
  }
  EXPECT_EQ(ticks, 10 + 225 / 5 + 1);  // 225 after nine fade-in ticks, then 5 a tick until below 0
  const Vector3 trail = p->m_slots[1].corners[0];
  const int trailAlpha = p->m_slots[1].alpha;
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_slots[1].corners[0].x, trail.x);
  EXPECT_EQ(p->m_slots[1].alpha, trailAlpha);
  EXPECT_GT(p->m_slots[0].corners[0].x, 50.0f);  // flew along +x
}

TEST_F(FlyingSquareTest, SteeringSquareWithoutTargetTurnsBackAndFades) {
  CEffectPrim* p = Spawn(122);
  PrimSlot& s = Slot(p, 0);
  p->m_offset.y = 4242.0f;  // no such actor
  p->OnProcess();
  EXPECT_EQ(s.tilt, 0);  // nothing happened on age 1
  EXPECT_FLOAT_EQ(s.corners[0].x, 0.0f);
  EXPECT_EQ(s.pointFlags[1], 20);
  for (int i = 1; i < 50; ++i) p->OnProcess();
  EXPECT_EQ(s.pointFlags[1], 20);
  p->OnProcess();
  EXPECT_EQ(s.pointFlags[1], 10);  // age 51
  const int alpha = s.alpha;
  p->OnProcess();
  EXPECT_EQ(s.alpha, alpha - 5);
}

TEST_F(FlyingSquareTest, DartLinedUpWithItsTargetFades) {
  AddActorAt(55, Vector3(0.0f, 0.0f, 100.0f));
  CEffectPrim* p = Spawn(125);
  PrimSlot& s = Slot(p, 0);
  s.pointFlags[3] = 1;
  p->m_offset.y = 55.0f;
  p->OnProcess();
  s.startAngle = 91;  // aim straight at the actor (the table's heading of +z)
  for (int i = 1; i < 6; ++i) p->OnProcess();
  EXPECT_EQ(s.pointFlags[1], 10);
  EXPECT_EQ(s.age, 6);
}

TEST_F(FlyingSquareTest, UnknownColourCodesDrawNothing) {
  CEffectPrim* p = Spawn(119);
  Slot(p, 0, 100).pointFlags[3] = 4;
  Slot(p, 1, 100).pointFlags[3] = 2;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x64FFFFFFu);
}

TEST_F(FlyingSquareTest, EmitterLaunchesEveryEighthTickOrEveryFrame) {
  auto actor = std::make_unique<CGameActor>();
  CGameActor* player = actor.get();
  world_.AddObject(std::move(actor));
  world_.player = player;
  game_.effectsEnabled = true;
  manager_->SetSkillEffectMaker(&MakeFlyingProbe);
  CEffectPrim* p = Spawn(120);
  PrimSlot& s = Slot(p, 0);
  p->m_offset = Vector3(0.0f, 0.0f, 50.0f);
  for (int i = 0; i < 16; ++i) {
    p->OnProcess();
    p->Render(camera_);
  }
  ASSERT_EQ(player->Effects().size(), 2u);  // ages 8 and 16
  const auto* last = dynamic_cast<CSkillEffectObject*>(player->Effects().back()->Object());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->EffectId(), 552);
  EXPECT_FLOAT_EQ(last->Offset().z, s.corners[0].z);
  s.pointFlags[0] = 1;
  p->Render(camera_);
  p->Render(camera_);
  EXPECT_EQ(player->Effects().size(), 4u);  // one a drawn frame
  world_.player = nullptr;
}

}  // namespace
