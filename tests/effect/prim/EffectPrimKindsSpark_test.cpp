// Flashing sparks and kinds 18 to 22: the sparks' flash and respawn, the age cap and passes of kind
// 99, the red variant and the facing order; the streak, the wedge's bounce, the homing quad's end.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class SparkKindsTest : public PrimFixture {
 protected:
  SparkKindsTest() { owner_.position = Vector3(); }
  static void Sparks(CEffectPrim* p, int k) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.radius = 1.0f;
  }
};

TEST_F(SparkKindsTest, SparkFlashesUpFadesAndRespawns) {
  CEffectPrim* p = Spawn(35);
  Sparks(p, 0);
  const float& bright = p->m_slots[0].heights[1];
  std::vector<float> seen;
  for (int i = 0; i < 27; ++i) {
    p->OnProcess();
    seen.push_back(bright);
  }
  EXPECT_FLOAT_EQ(seen[0], 25.0f);
  EXPECT_FLOAT_EQ(seen[8], 225.0f);
  EXPECT_FLOAT_EQ(seen[9], 213.0f);
  EXPECT_FLOAT_EQ(seen[25], 21.0f);
  EXPECT_FLOAT_EQ(seen[26], 0.0f);  // 9 would be too dim: respawned
  EXPECT_FLOAT_EQ(p->m_slots[0].heights[0], 0.0f);
  const float y = p->m_slots[0].corners[2].y;
  EXPECT_TRUE(y <= -3.0f && y >= -10.0f) << y;
  EXPECT_LT(p->m_slots[0].heights[2], 5.0f);
}

TEST_F(SparkKindsTest, KindThirtyFiveDrawsBlueOrRedOnceKindNinetyNineThreeTimesCappedByAge) {
  CEffectPrim* blue = Spawn(35);
  Sparks(blue, 0);
  for (int s = 0; s < 4; ++s) blue->m_slots[0].heights[4 * s + 1] = 200.0f;
  blue->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 8u);
  EXPECT_EQ(blue->m_triangles[0].v[0].diffuse, 0xC86464FFu);
  EXPECT_EQ(blue->m_triangles[0].destBlend, 2u);  // additive
  renderer_.ResetRenderLists();
  blue->m_slots[0].pointFlags[4] = 1;
  blue->Render(camera_);
  EXPECT_EQ(blue->m_triangles[0].v[0].diffuse, 0xC8FF1414u);
  renderer_.ResetRenderLists();

  CEffectPrim* glow = Spawn(99);
  Sparks(glow, 0);
  glow->m_slots[0].age = 5;
  for (int s = 0; s < 4; ++s) glow->m_slots[0].heights[4 * s + 1] = 200.0f;
  glow->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 24u);
  EXPECT_EQ(glow->m_triangles[0].v[0].diffuse >> 24, 5u);
  EXPECT_EQ(glow->m_triangles[8].v[0].diffuse, 0x05000078u);  // pass 2: dark blue
}

TEST_F(SparkKindsTest, FrontFacingDecidesTheCornerOrder) {
  struct Case {
    float angle;
    float texture;
    bool aFirst;
  };
  const Case cases[] = {
      {300.0f, 0.0f, true}, {200.0f, 0.0f, false}, {300.0f, 1.0f, false}, {200.0f, 3.0f, true}};
  for (const Case& c : cases) {
    CEffectPrim* p = Spawn(35);
    Sparks(p, 0);
    p->m_viewYaw = 0;
    p->m_slots[0].heights[1] = 100.0f;
    p->m_slots[0].heights[3] = c.angle;
    p->m_slots[0].heights[2] = c.texture;
    p->Render(camera_);
    // A-first puts the corner at 45 degrees (A) first, B-first the one at 135 (B).
    const int first = c.aFirst ? 45 : 135;
    const int a = static_cast<int>(c.angle);
    float x, y, rhw;
    renderer_.ProjectPoint(Vector3(4.0f * CosDeg(a) + CosDeg(first), 0.0f, 4.0f * SinDeg(a) + SinDeg(first)),
                           camera_, x, y, rhw);
    EXPECT_NEAR(p->m_triangles[0].v[0].x, x, 1e-3f) << c.angle << " " << c.texture;
    renderer_.ResetRenderLists();
  }
}

TEST_F(SparkKindsTest, StreakSpansTenUnitsUpFromItsFallingPoint) {
  CEffectPrim* p = Spawn(20);
  p->OnProcess();
  p->Render(camera_);
  ASSERT_EQ(Filed(5).size(), 1u);
  const PrimTriangle& t = p->m_triangles[0];
  float x, y, rhw;
  renderer_.ProjectPoint(Vector3(0.0f, 5.0f, 0.0f), camera_, x, y, rhw);
  EXPECT_FLOAT_EQ(t.v[0].y, y);
  EXPECT_FLOAT_EQ(t.v[1].x, t.v[0].x + 1.0f);
  renderer_.ProjectPoint(Vector3(0.0f, -5.0f, 0.0f), camera_, x, y, rhw);
  EXPECT_FLOAT_EQ(t.v[2].y, y);
  EXPECT_EQ(t.v[0].diffuse, 0x9CFFFFFFu);
  EXPECT_FLOAT_EQ(t.v[2].rhw, 0.999999f);
}

TEST_F(SparkKindsTest, ScreenWedgeBouncesAndHomingQuadEndsAtItsGoal) {
  CEffectPrim* wedge = Spawn(19);
  wedge->m_height = -3.0f;
  wedge->m_heightSpeed = -2.0f;
  wedge->OnProcess();
  EXPECT_FLOAT_EQ(wedge->m_heightSpeed, 2.0f);
  EXPECT_FLOAT_EQ(wedge->m_height, 2.0f);

  CEffectPrim* quad = Spawn(22);
  quad->m_flags = CEffectPrim::kFlagPanelHoming;
  quad->m_speed = 1.0f;
  quad->m_anchor = Vector3();
  owner_.offset = Vector3(0.0f, 0.0f, 6.0f);
  int ticks = 0;
  while (InWorld(quad) && ticks < 20) {
    world_.Process();
    ++ticks;
  }
  EXPECT_EQ(ticks, 4);  // at z = 3 after three moves, the fourth tick ends it
}

}  // namespace
