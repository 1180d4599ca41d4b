// Camera-facing motes, sparks and orbiting lights (kinds 94, 96, 109, 111, 115 and 138): the hop and its
// end, motes hidden below the primitive, the crossing orb and the effects it leaves on its target, the
// sparks' slowing and fade, the schemes, and the orbiting light's two passes.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"
#include "actor/AbleToMakeEffect.h"
#include "support/actor/ActorDoubles.h"

namespace {

// An actor that effects can be launched on, found by its server id.
struct MoteTarget : CAbleToMakeEffect {
  explicit MoteTarget(std::uint32_t id) : id_(id) {}
  std::uint32_t GetServerId() const override { return id_; }
  bool OnProcess() override { return true; }
  std::uint32_t id_;
};

class MoteKindsTest : public PrimFixture {
 protected:
  MoteKindsTest() { owner_.position = Vector3(); }
  static std::uint32_t Rgb(const PrimTriangle& t) { return t.v[0].diffuse & 0xFFFFFFu; }
};

TEST_F(MoteKindsTest, HopEndsAfter90TicksAndTheSquareFadesOn) {
  CEffectPrim* p = Spawn(94);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.heightMax = 0.03f;
  s.corners[0].y = -4.0f;
  for (int i = 0; i < 45; ++i) p->OnProcess();
  EXPECT_NEAR(s.corners[2].y, -4.0f - 1.5f, 1e-4f);  // the top of the hop, 50 v high
  for (int i = 0; i < 45; ++i) p->OnProcess();
  const Vector3 end = s.corners[2];
  EXPECT_NEAR(end.x, 2.7f, 1e-3f);
  EXPECT_EQ(s.alpha, 50 - 20);
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.corners[2].x, end.x);
  EXPECT_EQ(s.alpha, 29);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_EQ(p->m_triangles[0].destBlend, 6u);
  renderer_.ResetRenderLists();
}

TEST_F(MoteKindsTest, MotesBelowThePrimitiveAreHiddenAndSinkingSparksStopDrifting) {
  CEffectPrim* mote = Spawn(96);
  PrimSlot& m = mote->m_slots[0];
  m.active = 1;
  m.alpha = 100;
  m.pointFlags[0] = 2;
  m.corners[2] = Vector3(0.0f, 1.0f, 0.0f);
  mote->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
  m.corners[2].y = -1.0f;
  mote->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_EQ(Rgb(mote->m_triangles[0]), 0x6969E1u);
  renderer_.ResetRenderLists();

  CEffectPrim* p = Spawn(111);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.heightMax = 0.07f;
  s.heights[4] = 90.0f;  // spark B drifts along -x while above
  s.heights[5] = 90.0f;
  s.corners[0] = Vector3(0.0f, -0.05f, 0.0f);
  p->OnProcess();
  EXPECT_NEAR(s.corners[0].y, 0.02f, 1e-5f);
  const float x = s.corners[0].x;
  EXPECT_LT(x, 0.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.corners[0].x, x);  // below: no more drift
  s.heights[15] = 4.0f;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 4u);  // sparks A and C; B is below
  EXPECT_EQ(Rgb(p->m_triangles[0]), 0x2828FFu);
  EXPECT_EQ(Rgb(p->m_triangles[2]), 0x4646FFu);
  renderer_.ResetRenderLists();
  s.heights[15] = 5.0f;  // no such scheme
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(MoteKindsTest, OrbCrossesTheViewAndLeavesEffectsOnItsTarget) {
  RecordingSkillEffectMgr effects;
  world_.AddActor(std::make_unique<MoteTarget>(55));
  CEffectPrim* p = Spawn(109);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.radius = 2.5f;
  s.heights[10] = 55.0f;
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.corners[2].x, -30.0f);
  EXPECT_FLOAT_EQ(s.corners[2].y, -40.0f);
  EXPECT_FLOAT_EQ(s.heights[13], 20.0f);
  p->Render(camera_);
  p->Render(camera_);
  ASSERT_EQ(effects.made.size(), 2u);
  EXPECT_EQ(effects.made[0].id, 506);
  ASSERT_EQ(Filed(1).size(), 4u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x147D7DFFu);
  renderer_.ResetRenderLists();
  s.heights[10] = 56.0f;  // no such actor: the orb is still drawn
  p->Render(camera_);
  EXPECT_EQ(effects.made.size(), 2u);
  EXPECT_EQ(Filed(1).size(), 2u);
  renderer_.ResetRenderLists();
  s.heights[10] = 55.0f;
  s.age = 180;  // too old to launch
  p->Render(camera_);
  EXPECT_EQ(effects.made.size(), 2u);
  renderer_.ResetRenderLists();
  for (int i = 0; i < 200; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.corners[1].x, 359.0f);
  world_.ClearObjects();
}

// The orb's phase grows by a thirtieth of its age each tick (a fraction from the first tick on), so
// it runs once round in 147 ticks; the offset across the view follows the whole degrees of the phase.
TEST_F(MoteKindsTest, OrbPhaseGrowsByAThirtiethOfItsAge) {
  struct Case {
    int ticks;
    float phase;
    float across;
  };
  const Case cases[] = {
      {1, 1.0f / 30.0f, -30.0f},              // a fraction already on the first tick
      {30, 30.0f * 31.0f / 60.0f, -28.0f},    // 15.5: whole 15, 15 / 6 = 2
      {146, 146.0f * 147.0f / 60.0f, 29.0f},  // 357.7: not yet round
      {147, 359.0f, 29.0f},                   // held at 359 from here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    CEffectPrim* p = Spawn(109);
    p->m_duration = 1000;
    PrimSlot& s = p->m_slots[0];
    s.active = 1;
    for (int i = 0; i < c.ticks; ++i) p->OnProcess();
    EXPECT_NEAR(s.corners[1].x, c.phase, 0.01f);
    EXPECT_FLOAT_EQ(s.corners[2].x, c.across);
  }
}

TEST_F(MoteKindsTest, SparksSlowFromTick26AndFadeOut) {
  CEffectPrim* p = Spawn(115);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.heightMax = 1.0f;
  s.heights[2] = 90.0f;  // spark A straight up
  for (int i = 12; i <= 14; ++i) s.heights[i] = 230.0f;
  for (int i = 0; i < 25; ++i) p->OnProcess();
  EXPECT_NEAR(s.corners[2].y, -25.0f, 1e-3f);
  EXPECT_FLOAT_EQ(s.heightMax, 1.0f);
  p->OnProcess();
  EXPECT_NEAR(s.heightMax, 0.9f, 1e-6f);
  EXPECT_FLOAT_EQ(s.heights[12], 224.0f);
  int ticks = 26;
  while (s.heights[12] > 0.0f && ticks < 100) {
    p->OnProcess();
    ++ticks;
  }
  EXPECT_EQ(ticks, 64);
}

TEST_F(MoteKindsTest, OrbitingLightCirclesAndDrawsItsHalo) {
  CEffectPrim* p = Spawn(138);
  int fakes[2];
  p->m_textures = {reinterpret_cast<CTexture*>(&fakes[0]), reinterpret_cast<CTexture*>(&fakes[1])};
  p->m_duration = 1000;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.radius = 1.5f;
  s.heights[7] = -15.0f;
  for (int i = 0; i < 120; ++i) EXPECT_TRUE(p->OnProcess());
  EXPECT_EQ(s.alpha, 200);
  EXPECT_FLOAT_EQ(s.heights[6], 120.0f);  // code 0: a degree every tick
  EXPECT_NEAR(std::hypot(s.corners[0].x - 7.0f * SinDeg(120), s.corners[0].z - 7.0f * CosDeg(120)), 0.0f,
              1.5f);
  struct Case {
    int code;
    std::uint32_t core, coreBlend, halo;
    std::size_t haloTexture;
  };
  const Case cases[] = {
      {10, 0xFFFFFFu, 6u, 0xFF1414u, 1}, {12, 0x3232FFu, 2u, 0x3232FFu, 0}, {3, 0x0000FFu, 2u, 0xFFFF00u, 0}};
  for (const Case& c : cases) {
    s.pointFlags[0] = static_cast<std::uint8_t>(c.code);
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), 4u);
    EXPECT_EQ(Rgb(p->m_triangles[0]), c.core) << c.code;
    EXPECT_EQ(p->m_triangles[0].destBlend, c.coreBlend) << c.code;
    EXPECT_EQ(Rgb(p->m_triangles[2]), c.halo) << c.code;
    EXPECT_EQ(p->m_triangles[2].destBlend, 2u);
    EXPECT_EQ(p->m_triangles[2].texture, p->m_textures[c.haloTexture]) << c.code;
    renderer_.ResetRenderLists();
  }
  // Code 12 steps its orbit every third tick.
  s.pointFlags[0] = 12;
  const float orbit = s.heights[6];
  s.age = 2;
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[6], orbit + 1.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[6], orbit + 1.0f);
}

}  // namespace
