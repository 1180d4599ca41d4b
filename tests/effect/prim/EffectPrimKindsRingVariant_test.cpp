// Ring variants: the walks of the quarter walls, the crown's ten walks and the flash's triangle cap,
// the floating ring's growing arc and the rainbow arch's sweep.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class RingVariantTest : public PrimFixture {
 protected:
  RingVariantTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int arc) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = 100;
    s.arc = static_cast<std::int16_t>(arc);
    s.radius = 10.0f;
    s.tilt = 90;
    for (float& h : s.heights) h = 5.0f;
    return s;
  }
};

TEST_F(RingVariantTest, QuarterWallWalksNinePointsAndLeavesTheLastTenDegrees) {
  CEffectPrim* p = Spawn(34);
  Slot(p, 0, 90);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 16u);
}

TEST_F(RingVariantTest, CrownIsDrawnTenTimesOver) {
  CEffectPrim* p = Spawn(74);
  Slot(p, 0, 360);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u * (10u + 9u * 11u));
  // The index keeps counting across walks: the second walk's third quad uses column 12, and from point
  // 21 on every quad uses column 19.
  EXPECT_FLOAT_EQ(p->m_triangles[2 * 12].v[0].u, 12.0f / 21.0f);
  EXPECT_FLOAT_EQ(p->m_triangles[2 * 25].v[0].u, 19.0f / 21.0f);
}

TEST_F(RingVariantTest, FlashDrawsItsSlotsWhileBelowItsTriangleCap) {
  CEffectPrim* p = Spawn(73);
  for (int k = 0; k < 4; ++k) Slot(p, k, 360).heightMax = 5.0f;
  for (int k = 0; k < 4; ++k) p->m_slots[k].arc = 360;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 160u);  // four full rings: within the cap
  renderer_.ResetRenderLists();
  // Arcs of 39 degrees step by 1: 39 quads a slot; the fourth slot starts at 234 triangles, below 256.
  CEffectPrim* q = Spawn(73);
  for (int k = 0; k < 4; ++k) Slot(q, k, 39).heightMax = 5.0f;
  q->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 4u * 78u);
}

TEST_F(RingVariantTest, FloatingRingGrowsToItsFullArc) {
  for (int variant : {1, 2}) {
    CEffectPrim* p = Spawn(62);
    PrimSlot& s = Slot(p, 0, 30);
    s.param = static_cast<std::int16_t>(variant);
    const int ticks = variant == 2 ? 50 : 30;
    for (int i = 0; i < ticks - 1; ++i) p->OnProcess();
    EXPECT_LT(s.arc, variant == 2 ? 180 : 120);
    p->OnProcess();
    EXPECT_EQ(s.arc, variant == 2 ? 180 : 120);
  }
}

TEST_F(RingVariantTest, RainbowArchSweepsThenRests) {
  CEffectPrim* p = Spawn(93);
  PrimSlot& s = Slot(p, 0, 180);
  s.alpha = 0;
  s.startAngle = 0;
  for (int i = 0; i < 180; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 180);
  for (int i = 180; i < 360; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 0);
  EXPECT_EQ(s.startAngle, 360);
  s.alpha = 50;
  p->OnProcess();
  EXPECT_EQ(s.alpha, 50);
  EXPECT_EQ(s.startAngle, 360);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u * 7u * 21u);  // every point, the first included, draws seven bands
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x32FF0000u);
}

}  // namespace
