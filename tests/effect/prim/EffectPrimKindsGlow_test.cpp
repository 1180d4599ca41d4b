// Camera-facing sprite slots and layered glow squares: the passes each colour mode draws, kind 82's
// fade curves and growth, the frame cycling of kinds 128 and 140, and the glow layers' fades, delays and
// extra quads.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class GlowKindsTest : public PrimFixture {
 protected:
  GlowKindsTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 200) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.radius = 2.0f;
    return s;
  }
};

TEST_F(GlowKindsTest, ColourModesDrawTheirPasses) {
  struct Case {
    int mode;
    std::size_t triangles;
    std::uint32_t firstColour;
    std::uint32_t dest;
  };
  const Case cases[] = {{2, 12, 0xC88282FAu, 2}, {15, 2, 0xC8339999u, 2}, {1, 0, 0, 0},
                        {0, 2, 0xC8FFFFFFu, 6},  {18, 4, 0xC80505FFu, 2}, {-3, 0, 0, 0}};
  for (const Case& c : cases) {
    CEffectPrim* p = Spawn(82);
    Slot(p, 0).pointFlags[2] = static_cast<std::uint8_t>(c.mode);
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), c.triangles) << c.mode;
    if (c.triangles) {
      EXPECT_EQ(p->m_triangles[0].v[0].diffuse, c.firstColour) << c.mode;
      EXPECT_EQ(p->m_triangles[0].destBlend, c.dest) << c.mode;
    }
    renderer_.ResetRenderLists();
  }
  CEffectPrim* p = Spawn(82);
  Slot(p, 0, 0);  // transparent: nothing
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(GlowKindsTest, VariantOneFadesInThenOutFromTick200) {
  CEffectPrim* p = Spawn(82);
  PrimSlot& s = Slot(p, 0, 0);
  s.pointFlags[4] = 1;
  p->m_duration = 1000;
  for (int i = 0; i < 21; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 210);
  p->OnProcess();
  EXPECT_EQ(s.alpha, 220);
  for (int i = 22; i < 199; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 220);
  p->OnProcess();
  EXPECT_EQ(s.alpha, 215);
  EXPECT_FLOAT_EQ(s.heights[8], 2.0f * 200.0f - 360.0f);  // the pulse wraps at 360
}

TEST_F(GlowKindsTest, VariantTwoGrowsOnlyWhileVisible) {
  CEffectPrim* p = Spawn(82);
  PrimSlot& s = Slot(p, 0, 0);
  s.pointFlags[4] = 2;
  p->m_duration = 1000;
  for (int i = 0; i < 40; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.radius, 2.0f);
  for (int i = 40; i < 61; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 21 * 8);
  EXPECT_NEAR(s.radius, 2.0f + 21 * 0.7f, 1e-3f);
  for (int i = 61; i < 120; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 0);
  EXPECT_NEAR(s.radius, 2.0f + 41 * 0.7f, 1e-3f);  // ticks 41 to 81
}

TEST_F(GlowKindsTest, FramesCycleOrHoldAndFade) {
  CEffectPrim* cycle = Spawn(128);
  Slot(cycle, 0);
  cycle->m_frameCount = 3;
  CEffectPrim* hold = Spawn(140);
  Slot(hold, 0);
  hold->m_frameCount = 1;
  for (int i = 0; i < 24; ++i) {
    cycle->OnProcess();
    hold->OnProcess();
  }
  EXPECT_EQ(cycle->m_slots[0].pointFlags[0], 0);  // 8, 16, 24: 1, 2, 0
  EXPECT_EQ(hold->m_slots[0].pointFlags[0], 0);
  EXPECT_EQ(hold->m_slots[0].alpha, 200 - 8 * 15);
}

TEST_F(GlowKindsTest, DelayedGlowSlotWaitsAndLayersFadeFromOutside) {
  CEffectPrim* p = Spawn(147);
  PrimSlot& s = Slot(p, 0, 0);
  s.age = -5;
  s.radius = 20.0f;
  for (int i = 0; i < 5; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[10], 0.0f);
  EXPECT_FLOAT_EQ(s.radius, 20.0f);
  for (int i = 0; i < 19; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[10], 190.0f);  // 10 a tick over ticks 1 to 19
  for (int i = 0; i < 200; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[10], 190.0f);  // kept for the whole life
  EXPECT_FLOAT_EQ(s.heights[1], 0.0f);
}

TEST_F(GlowKindsTest, GlowVariantsDrawTheirQuads) {
  struct Case {
    int variant;
    std::size_t quads;
  };
  for (const Case& c : {Case{3, 11}, Case{5, 20}, Case{6, 20}, Case{1, 10}}) {
    CEffectPrim* p = Spawn(68);
    PrimSlot& s = Slot(p, 0);
    s.pointFlags[4] = static_cast<std::uint8_t>(c.variant);
    for (int l = 1; l <= 10; ++l) s.heights[l] = 100.0f;
    p->Render(camera_);
    EXPECT_EQ(Filed(1).size(), 2 * c.quads) << c.variant;
    renderer_.ResetRenderLists();
  }
  CEffectPrim* p = Spawn(68);
  PrimSlot& s = Slot(p, 0);
  s.heights[10] = 100.0f;  // one visible layer
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x64000000u);  // variant 0: a dark shadow, blended
}

TEST_F(GlowKindsTest, VariantFourSwellsAfterTick25) {
  CEffectPrim* p = Spawn(68);
  PrimSlot& s = Slot(p, 0);
  s.pointFlags[4] = 4;
  s.radius = 10.0f;
  for (int i = 0; i < 25; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.radius, 10.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[10], 13.0f * 19.0f - 5.0f);
  EXPECT_FLOAT_EQ(s.radius, 10.1f);
}

}  // namespace
