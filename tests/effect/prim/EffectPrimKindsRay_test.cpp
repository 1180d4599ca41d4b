// Rays, fins and blades: the colours and depth of the ray variants, the fins' outward sweep and
// switch-off, the blade's fade-in window and reversed ends, the thrown squares' hidden variants and the
// spike's constant length without a pulse speed.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class RayKindsTest : public PrimFixture {
 protected:
  RayKindsTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 200) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.radius = 10.0f;
    return s;
  }
};

TEST_F(RayKindsTest, RayVariantsPickColourAndDepth) {
  struct Case {
    float variant;
    std::uint32_t inner, outer;
    float depth;
  };
  const Case cases[] = {{6.0f, 0xC80000FFu, 0xC83232FFu, 0.000000001f},
                        {0.0f, 0xC800FAFAu, 0xC8FA0000u, -1.0f},
                        {1.0f, 0xC800FAFAu, 0xC8FA0000u, -1.0f}};
  for (const Case& c : cases) {
    CEffectPrim* p = Spawn(89);
    Slot(p, 0).heights[4] = c.variant;
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), 4u);
    EXPECT_EQ(p->m_triangles[0].v[0].diffuse, c.inner) << c.variant;
    EXPECT_EQ(p->m_triangles[2].v[0].diffuse, c.outer) << c.variant;
    if (c.depth > 0.0f) {
      EXPECT_FLOAT_EQ(p->m_triangles[2].v[0].z, c.depth);
    }
    renderer_.ResetRenderLists();
  }
}

TEST_F(RayKindsTest, FinsSweepOutwardAndSwitchOffWhenDark) {
  CEffectPrim* p = Spawn(75);
  PrimSlot& s = Slot(p, 0, 0);
  s.radius = 0.0f;
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[0], 10.0f);
  EXPECT_EQ(s.alpha, 35);  // +5 for the first seven ticks, no fade yet
  int ticks = 10;
  while (s.active == 1 && ticks < 100) {
    p->OnProcess();
    ++ticks;
  }
  EXPECT_EQ(s.active, 0);
  EXPECT_EQ(s.alpha, 0);
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(RayKindsTest, BladeShowsFromTick10AndReversedEndsSwapPlaces) {
  CEffectPrim* p = Spawn(44);
  PrimSlot& s = Slot(p, 0, 0);
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 0);
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 150);
  p->OnProcess();
  EXPECT_EQ(s.alpha, 145);
  s.heights[1] = 1.0f;
  s.pointFlags[1] = 2;
  p->Render(camera_);
  const float xLong = p->m_triangles[0].v[0].x;
  renderer_.ResetRenderLists();
  s.pointFlags[1] = static_cast<std::uint8_t>(-2);
  p->Render(camera_);
  EXPECT_NE(p->m_triangles[0].v[0].x, xLong);  // the first corner now at the near end
}

TEST_F(RayKindsTest, ThrownSquareOfAnUnknownVariantAnimatesButDrawsNothing) {
  CEffectPrim* p = Spawn(43);
  PrimSlot& s = Slot(p, 0, 0);
  s.pointFlags[0] = 8;
  s.heights[0] = 1.0f;
  s.heights[1] = 2.0f;
  p->OnProcess();
  EXPECT_EQ(s.alpha, 25);
  EXPECT_FLOAT_EQ(s.radius, 11.0f);
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
  s.pointFlags[0] = 6;  // drawn in front of everything
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_FLOAT_EQ(p->m_triangles[0].v[0].rhw, 1.0f);
}

TEST_F(RayKindsTest, SpikeWithoutPulseSpeedKeepsItsLength) {
  CEffectPrim* p = Spawn(81);
  PrimSlot& s = Slot(p, 0);
  s.radius = 20.0f;  // above 10: no growth
  s.arc = 90;
  s.tilt = 90;  // straight up
  for (int i = 0; i < 5; ++i) p->OnProcess();
  EXPECT_EQ(s.arc, 90);
  p->Render(camera_);
  float x, y, rhw;
  renderer_.ProjectPoint(Vector3(0.0f, 40.0f * SinDeg(90), 0.0f), camera_, x, y, rhw);
  EXPECT_NEAR(p->m_triangles[0].v[1].y, y, 1e-2f);  // the tip at 20 × (1 + sin 90)
}

}  // namespace
