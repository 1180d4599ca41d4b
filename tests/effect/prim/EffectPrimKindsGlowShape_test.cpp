// Camera-facing glows: the orb's flakes and its inactive state, the star's colour modes, and the badge's
// corners, fade-in and layers.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class GlowShapeTest : public PrimFixture {
 protected:
  GlowShapeTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 0) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.radius = 2.0f;
    return s;
  }
};

TEST_F(GlowShapeTest, OrbFlakeGrowsFadesAndIsReborn) {
  CEffectPrim* p = Spawn(145);
  PrimSlot& orb = Slot(p, 0);
  orb.heightMax = 3.0f;
  orb.tilt = 200;
  for (int i = 0; i < 35; ++i) p->OnProcess();
  EXPECT_EQ(orb.tilt, 200);
  p->OnProcess();  // 3 × 1.02^36 > 6
  EXPECT_EQ(orb.tilt, 197);
  for (int i = 0; i < 66; ++i) p->OnProcess();
  EXPECT_EQ(orb.tilt, 200);  // reborn on the 67th fading tick
  EXPECT_FLOAT_EQ(orb.heightMax, 3.0f);
  p->Render(camera_);
  EXPECT_GE(Filed(1).size(), 2u * 3u);  // two diamonds and slot 0's flake
}

TEST_F(GlowShapeTest, InactiveOrbDrawsNothingAndItsFlakesRest) {
  CEffectPrim* p = Spawn(145);
  PrimSlot& orb = Slot(p, 0, 100);
  orb.active = 0;
  Slot(p, 1).heightMax = 3.0f;
  p->OnProcess();
  EXPECT_EQ(p->m_slots[1].age, 0);
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(GlowShapeTest, StarModesPickBlendAndGlowColour) {
  CEffectPrim* p = Spawn(156);
  Slot(p, 0, 100).pointFlags[1] = 1;
  p->OnProcess();
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 10u);
  EXPECT_EQ(p->m_triangles[0].destBlend, 6u);              // main quad alpha-blended
  EXPECT_EQ(p->m_triangles[2].v[0].diffuse, 0x320505FFu);  // blue glow at half alpha
  renderer_.ResetRenderLists();
  p->m_slots[0].pointFlags[1] = 2;
  p->Render(camera_);
  EXPECT_EQ(p->m_triangles[0].destBlend, 2u);  // additive
}

TEST_F(GlowShapeTest, BadgeFadesInAndDrawsItsLayers) {
  CEffectPrim* slow = Spawn(160);
  Slot(slow, 0);
  CEffectPrim* fast = Spawn(160);
  Slot(fast, 0).pointFlags[4] = 31;
  for (int i = 0; i < 40; ++i) {
    slow->OnProcess();
    fast->OnProcess();
  }
  EXPECT_EQ(slow->m_slots[0].alpha, 60);
  EXPECT_EQ(fast->m_slots[0].alpha, 232);
  fast->m_slots[0].heights[10] = 1.0f;
  fast->m_slots[0].pointFlags[2] = 21;  // first layer only
  fast->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u);
  renderer_.ResetRenderLists();
  fast->m_slots[0].pointFlags[2] = 20;  // two quads on each layer
  fast->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 8u);
}

}  // namespace
