// Flat squares: the horizontal square RenderKind26 files per active slot (turn, pulse size, colour
// selectors, the doubled and the always-on-top passes) and the turning, growing and fading routines.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class FlatSquareTest : public PrimFixture {
 protected:
  FlatSquareTest() { owner_.position = Vector3(); }
  static void Square(CEffectPrim* p, int k, float radius = 10.0f) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = 200;
    s.radius = radius;
    s.tilt = 90;  // full size
    s.startAngle = 30;
  }
};

TEST_F(FlatSquareTest, SlotsTurnByTheirOwnAngleOnlyForSomeSelectors) {
  CEffectPrim* p = Spawn(26);
  Square(p, 0);
  Square(p, 1);
  p->m_slots[1].heights[4] = 4.0f;
  p->m_size = 4.0f;
  p->Render(camera_);
  // Slot 0 stands at 0 degrees (23k), slot 1 at its own 30.
  EXPECT_NEAR(p->m_slots[0].corners[0].x, 10.0f, 1e-4f);
  EXPECT_NEAR(p->m_slots[0].corners[0].z, 0.0f, 1e-4f);
  EXPECT_NEAR(p->m_slots[1].corners[0].x, 10.0f * CosDeg(30), 1e-4f);
  EXPECT_NEAR(p->m_slots[1].corners[1].x, 10.0f * CosDeg(120), 1e-4f);
  // Half the pulse: 0.8 of the radius plus 0.1 of it.
  p->m_slots[0].tilt = 0;
  p->Render(camera_);
  EXPECT_NEAR(p->m_slots[0].corners[0].x, 9.0f, 1e-4f);
}

TEST_F(FlatSquareTest, SelectorsPickColourBlendPassesAndDepth) {
  struct Case {
    float size;
    std::size_t triangles;
    std::uint32_t colour;
    std::uint32_t dest;
    float depth;  // of the first vertex when pinned, else -1
  };
  const Case cases[] = {
      {101.0f, 4, 0xC8FF0000u, 2, -1.0f},
      {113.0f, 2, 0xC80505FFu, 2, 0.000000001f},
      {0.0f, 2, 0xC8FFFFFFu, 6, -1.0f},
      {7.0f, 2, 0xC8FFFFFFu, 2, -1.0f},
  };
  for (const Case& c : cases) {
    CEffectPrim* p = Spawn(28);
    Square(p, 0);
    p->m_size = c.size;
    p->Render(camera_);
    EXPECT_EQ(Filed(1).size(), c.triangles) << c.size;
    EXPECT_EQ(p->m_triangles[0].v[0].diffuse, c.colour) << c.size;
    EXPECT_EQ(p->m_triangles[0].destBlend, c.dest) << c.size;
    if (c.depth > 0.0f) {
      EXPECT_FLOAT_EQ(p->m_triangles[0].v[0].z, c.depth);
    }
    renderer_.ResetRenderLists();
  }
}

TEST_F(FlatSquareTest, GrowingSquareGrowsSevenPercentATick) {
  CEffectPrim* p = Spawn(88);
  Square(p, 0, 1.0f);
  p->m_slots[0].alpha = 0;
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_NEAR(p->m_slots[0].radius, 1.967f, 1e-3f);
  EXPECT_EQ(p->m_slots[0].alpha, 20);
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_NEAR(p->m_slots[0].radius, 3.87f, 1e-2f);
  EXPECT_EQ(p->m_slots[0].alpha, 10);
}

TEST_F(FlatSquareTest, TurningSquareTurnsBackwardForVariantFourteen) {
  CEffectPrim* p = Spawn(26);
  Square(p, 0);
  p->m_slots[0].startAngle = 0;
  p->m_slots[0].heights[4] = 14.0f;
  p->OnProcess();
  EXPECT_EQ(p->m_slots[0].startAngle, 359);
  p->m_slots[0].heights[4] = 0.0f;
  p->OnProcess();
  p->OnProcess();
  EXPECT_EQ(p->m_slots[0].startAngle, 1);
}

TEST_F(FlatSquareTest, FadingSquaresFollowTheirEffect) {
  CEffectPrim* p = Spawn(161);
  Square(p, 0);
  p->m_duration = 30;
  owner_.position = Vector3(3.0f, 0.0f, 0.0f);
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_pos.x, 3.0f);
  EXPECT_EQ(p->m_slots[0].alpha, 200 - 8 * 5);  // ages 6..10 exceed 30 - 25
}

}  // namespace
