// Spike rings, funnel rings, square stacks and wall rings: the spike ring's open arc and distance
// dimming, the funnel's ten quads, the stack's colour codes, the square walls' rise and the wall rings'
// animated textures.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class RingStackTest : public PrimFixture {
 protected:
  RingStackTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 100) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.radius = 3.0f;
    s.tilt = 90;
    s.heightMax = 10.0f;
    for (float& h : s.heights) h = 5.0f;
    return s;
  }
};

TEST_F(RingStackTest, SpikeRingStaysOpenAndDimsWithDistance) {
  CEffectPrim* p = Spawn(121);
  PrimSlot& s = Slot(p, 0, 0);
  s.arc = 315;
  p->Render(camera_);  // no alpha test: 21 quads even at alpha 0
  ASSERT_EQ(Filed(1).size(), 42u);
  EXPECT_FLOAT_EQ(p->m_triangles[40].v[0].u, 19.0f / 21.0f);
  EXPECT_FLOAT_EQ(p->m_triangles[40].v[1].u, 20.0f / 21.0f);
  p->m_anchorOffset.x = 90.0f;
  for (int i = 0; i < 20; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 0);
}

TEST_F(RingStackTest, FunnelRingJoinsTwoCirclesWithTenQuads) {
  CEffectPrim* p = Spawn(129);
  PrimSlot& s = Slot(p, 0);
  s.heights[0] = 3.0f;
  s.corners[3] = Vector3(0.0f, -40.0f, 0.0f);
  p->OnProcess();
  EXPECT_NEAR(s.heightMax, 3.0f + 0.1f * SinDeg(1), 1e-5f);
  EXPECT_EQ(s.alpha, 100);  // mode other than 11 keeps its alpha
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 20u);
}

TEST_F(RingStackTest, StackColourCodes) {
  struct Case {
    int code;
    std::size_t triangles;
  };
  for (const Case& c : {Case{9, 0}, Case{11, 40}, Case{0, 20}, Case{12, 0}}) {
    CEffectPrim* p = Spawn(103);
    PrimSlot& s = Slot(p, 0);
    s.pointFlags[0] = 10;
    s.pointFlags[4] = static_cast<std::uint8_t>(c.code);
    s.heights[0] = 50.0f;
    s.heights[1] = 5.0f;
    s.radius = 0.0f;  // no shrink: a straight column
    p->Render(camera_);
    EXPECT_EQ(Filed(1).size(), c.triangles) << c.code;
    renderer_.ResetRenderLists();
  }
}

TEST_F(RingStackTest, SquareWallsRiseAfterTheirDelay) {
  CEffectPrim* p = Spawn(137);
  PrimSlot& s = Slot(p, 0);
  s.arc = 360;
  s.heightMax = 120.0f;
  for (int i = 0; i < 99; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[0], 0.0f);
  for (int i = 99; i < 115; ++i) p->OnProcess();
  EXPECT_NEAR(s.heights[0], 120.0f, 1e-3f);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u * 4u * 2u);
}

TEST_F(RingStackTest, WallRingsShowTheirAgeThTexture) {
  CEffectPrim* p = Spawn(144);
  PrimSlot& s = Slot(p, 0);
  s.arc = 360;
  s.radius = 3.5f;
  p->m_frameCount = 3;
  int a = 0, b = 0, c = 0;
  CTexture* textures[3] = {reinterpret_cast<CTexture*>(&a), reinterpret_cast<CTexture*>(&b),
                           reinterpret_cast<CTexture*>(&c)};
  p->m_textures = {textures[0], textures[1], textures[2]};
  for (int i = 0; i < 4; ++i) p->OnProcess();
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 40u);
  EXPECT_EQ(p->m_triangles[0].texture, textures[1]);  // age 4
  renderer_.ResetRenderLists();
}

}  // namespace
