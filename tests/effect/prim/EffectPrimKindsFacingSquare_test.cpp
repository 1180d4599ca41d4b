// Camera-facing squares: the quads RenderKind33 files (skipped slots, colour codes that draw nothing,
// the pulse phase, corner order), the trail copies, the fly-out square's fade-in, the lobbed square's
// arc, the camera shake of kind 87 and the effects kind 97 leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PrimFixture.h"
#include "actor/GameActor.h"
#include "actor/SkillEffectObject.h"

namespace {

class FacingSquareTest : public PrimFixture {
 protected:
  FacingSquareTest() { owner_.position = Vector3(); }
  static void Square(CEffectPrim* p, int k, int alpha = 200) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.radius = 2.0f;
  }
};

TEST_F(FacingSquareTest, DrawsOneQuadPerVisibleSlotAndSkipsTransparentOnes) {
  CEffectPrim* p = Spawn(58);
  Square(p, 0);
  Square(p, 1, 0);
  Square(p, 2, -5);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u);
  // The transparent slot is still animated.
  p->m_kind = 49;
  p->OnProcess();
  EXPECT_EQ(p->m_slots[1].age, 1);
  EXPECT_EQ(p->m_slots[1].alpha, 25);
}

TEST_F(FacingSquareTest, ColourCodesWithoutALookDrawNothing) {
  for (int code : {5, 19, 26, 200}) {
    CEffectPrim* p = Spawn(58);
    Square(p, 0);
    Square(p, 1);
    p->m_slots[0].pointFlags[2] = static_cast<std::uint8_t>(code);
    p->Render(camera_);
    EXPECT_TRUE(Filed(1).empty()) << code;
  }
  CEffectPrim* p = Spawn(58);
  Square(p, 0);
  p->m_slots[0].pointFlags[2] = 9;
  p->m_slots[0].pointFlags[3] = 7;  // no such sub-code
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(FacingSquareTest, PulsePhaseOutOfRangeStartsOverAndCodesPickTheLook) {
  CEffectPrim* p = Spawn(58);
  Square(p, 0);
  p->m_slots[0].heights[8] = 400.0f;
  p->m_slots[0].pointFlags[2] = 18;  // additive, alpha halved
  p->Render(camera_);
  EXPECT_FLOAT_EQ(p->m_slots[0].heights[8], 0.0f);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x64FFFFFFu);
  EXPECT_EQ(p->m_triangles[0].destBlend, 2u);
  renderer_.ResetRenderLists();
  p->m_slots[0].heights[8] = 359.5f;
  p->m_slots[0].pointFlags[2] = 12;
  p->Render(camera_);
  EXPECT_FLOAT_EQ(p->m_slots[0].heights[8], 359.5f);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0xC8FCAB8Fu);
  EXPECT_EQ(p->m_triangles[0].destBlend, 6u);
}

TEST_F(FacingSquareTest, BFirstOrderMirrorsTheTexture) {
  CEffectPrim* a = Spawn(58);
  CEffectPrim* b = Spawn(58);
  for (CEffectPrim* p : {a, b}) {
    Square(p, 0);
    p->m_viewPitch = 90;
  }
  b->m_slots[0].pointFlags[2] = 4;  // alpha-blended white, B-first
  a->Render(camera_);
  b->Render(camera_);
  // The screen point that takes u 0 in one takes u 1 in the other.
  EXPECT_FLOAT_EQ(a->m_triangles[0].v[0].x, b->m_triangles[0].v[1].x);
  EXPECT_FLOAT_EQ(a->m_triangles[0].v[0].u, 0.0f);
  EXPECT_FLOAT_EQ(b->m_triangles[0].v[1].u, 1.0f);
}

TEST_F(FacingSquareTest, FlyOutSquareFadesInAndItsTrailLags) {
  for (int start : {0, 10}) {
    CEffectPrim* p = Spawn(42);
    for (int k = 0; k < 4; ++k) Square(p, k, 0);
    p->m_slots[0].alpha = static_cast<std::int16_t>(start);
    p->m_slots[0].pointFlags[2] = 1;
    p->m_slots[0].heightMax = 1000.0f;  // stays in phase 0
    p->m_slots[0].heights[1] = 1.0f;
    p->m_offset = Vector3(10.0f, 0.0f, 0.0f);
    for (int i = 0; i < 10; ++i) p->OnProcess();
    EXPECT_EQ(p->m_slots[0].alpha, start == 0 ? 250 : 255);
    for (int i = 0; i < 5; ++i) p->OnProcess();
    if (start == 10) {
      EXPECT_EQ(p->m_slots[1].alpha, 105);
      EXPECT_EQ(p->m_slots[2].alpha, 80);
      EXPECT_EQ(p->m_slots[3].alpha, 55);
    }
    // Heading toward the target at +x: it moved one unit a tick along x.
    EXPECT_NEAR(p->m_slots[0].corners[0].x, 15.0f, 1e-3f);
  }
}

TEST_F(FacingSquareTest, LobbedSquareTopsOutHalfWayAndFadesAfterItsFlight) {
  CEffectPrim* p = Spawn(53);
  Square(p, 0);
  p->m_slots[0].pointFlags[1] = 20;
  p->m_slots[0].pointFlags[2] = 0;  // arc height 10
  float top = 1e9f;
  int topTick = 0;
  int fadeTick = 0;
  for (int tick = 1; tick <= 30; ++tick) {
    const int alpha = p->m_slots[0].alpha;
    p->OnProcess();
    if (p->m_slots[0].corners[0].y < top) {
      top = p->m_slots[0].corners[0].y;
      topTick = tick;
    }
    if (!fadeTick && p->m_slots[0].alpha < alpha) fadeTick = tick;
  }
  EXPECT_EQ(topTick, 10);
  EXPECT_FLOAT_EQ(top, -10.0f);
  EXPECT_EQ(fadeTick, 22);
  CEffectPrim* none = Spawn(53);  // a flight of 0 ticks only fades
  Square(none, 0);
  none->OnProcess();
  EXPECT_EQ(none->m_slots[0].alpha, 180);
}

TEST_F(FacingSquareTest, SlidingSquareShakesTheCameraOnceAtTick33) {
  CEffectPrim* p = Spawn(87);
  Square(p, 0);
  p->m_slots[0].heights[1] = -1.0f;
  for (int i = 0; i < 60; ++i) p->OnProcess();
  int shakes = 0;
  for (const auto& m : game_.messages) shakes += m.id == 122;
  EXPECT_EQ(shakes, 1);
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[2].y, -32.0f);  // slid until tick 32
}

ISkillEffect* MakePlainSkillEffect(CGameObject* owner, int effectId, const Vector3& offset) {
  return new CSkillEffectObject(owner, effectId, offset);
}

TEST_F(FacingSquareTest, FlyingSquareLeavesAnEffectEveryFourthTick) {
  auto actor = std::make_unique<CGameActor>();
  CGameActor* player = actor.get();
  world_.AddObject(std::move(actor));
  world_.player = player;
  game_.effectsEnabled = true;
  manager_->SetSkillEffectMaker(&MakePlainSkillEffect);
  CEffectPrim* p = Spawn(97);
  Square(p, 0);
  p->m_slots[0].heights[1] = 2.0f;
  p->m_offset = Vector3(0.0f, 0.0f, 100.0f);  // flying along +z
  for (int i = 0; i < 9; ++i) p->OnProcess();
  const auto& effects = player->Effects();
  ASSERT_EQ(effects.size(), 2u);  // ticks 4 and 8
  for (ISkillEffect* e : effects) EXPECT_EQ(e->EffectId(), 416);
  const auto* second = dynamic_cast<CSkillEffectObject*>(effects.back()->Object());
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(second->Offset().z, 16.0f, 0.01f);  // the centre at tick 8 (heading 91: the table)
  world_.player = nullptr;
}

}  // namespace
