// Walls, boxes and fences: the bobbing panel's range, the box's walls and two-sided floor, the breathing
// box's inner planes and blue cycle, and the fence that sinks once its owner moves.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class WallKindsTest : public PrimFixture {
 protected:
  WallKindsTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 100) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.heights[0] = 5.0f;
    s.heights[1] = 5.0f;
    s.heightMax = 20.0f;
    return s;
  }
};

TEST_F(WallKindsTest, PanelBobsBetweenTenAndThirty) {
  CEffectPrim* p = Spawn(48);
  PrimSlot& s = Slot(p, 0);
  s.heights[0] = 0.0f;
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 360; ++i) {
    p->OnProcess();
    low = std::min(low, s.heightMax);
    high = std::max(high, s.heightMax);
  }
  EXPECT_NEAR(low, 10.0f, 1e-3f);
  EXPECT_NEAR(high, 30.0f, 1e-3f);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u);
}

TEST_F(WallKindsTest, BoxDrawsFourWallsAndATwoSidedFloor) {
  CEffectPrim* p = Spawn(37);
  Slot(p, 0);
  p->OnProcess();
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 12u);
  EXPECT_EQ(p->m_triangles[8].v[0].diffuse >> 24, 109u / 2u);  // the floor at half the alpha
}

TEST_F(WallKindsTest, BreathingBoxShowsInnerPlanesAndCyclesItsBlue) {
  CEffectPrim* p = Spawn(64);
  PrimSlot& s = Slot(p, 0);
  s.heights[3] = 2.0f;
  s.param = 1000;
  p->OnProcess();
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 12u);
  EXPECT_EQ(p->m_triangles[8].v[0].diffuse >> 24, 200u);
  renderer_.ResetRenderLists();
  s.heights[3] = 4.0f;
  for (int i = 0; i < 250; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[5], 151.0f);  // up to 200 (held on the turning tick), then down 49
  EXPECT_FLOAT_EQ(s.heights[6], 1.0f);
  s.heights[3] = 7.0f;  // a variant without colour draws nothing
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(WallKindsTest, FenceSinksWithinEighteenTicksOnceItsOwnerMoves) {
  CEffectPrim* p = Spawn(90);
  PrimSlot& s = Slot(p, 0);
  s.heights[4] = 20.0f;
  s.param = 3000;
  for (int i = 0; i < 250; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[2], 20.0f);
  owner_.position = Vector3(1.0f, 0.0f, 0.0f);
  p->OnProcess();
  EXPECT_EQ(s.param, 251);
  for (int i = 0; i < 18; ++i) p->OnProcess();
  EXPECT_NEAR(s.heights[2], 0.0f, 1e-4f);
  for (int i = 0; i < 50; ++i) p->OnProcess();
  EXPECT_NEAR(s.heights[2], 0.0f, 1e-4f);  // stays sunk
}

TEST_F(WallKindsTest, RunningLightWrapsOntoTheNextSide) {
  CEffectPrim* p = Spawn(90);
  PrimSlot& s = Slot(p, 2);
  s.heights[3] = 6.0f;
  s.radius = 8.0f;  // 2 before the end of the first side (length 10)
  s.heights[2] = 5.0f;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 4u);  // two walls: the rest of side 1 and the start of side 2
}

}  // namespace
