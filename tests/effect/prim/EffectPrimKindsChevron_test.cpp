// Beams, chevron trains and flowing ribbons: the train's chevrons within 100 units and its travel, the
// bending path, the ribbon's six quads and colour, and the texture frame cycle.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class ChevronTest : public PrimFixture {
 protected:
  ChevronTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 100) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    return s;
  }
};

TEST_F(ChevronTest, TrainKeepsItsChevronsWithinAHundredUnits) {
  CEffectPrim* p = Spawn(164);
  PrimSlot& s = Slot(p, 0);
  s.heightMax = 20.0f;
  s.radius = 5.0f;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 10u);
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.radius, 4.0f);
  s.radius = 0.0f;
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.radius, 19.0f);
}

TEST_F(ChevronTest, FramesCycleAndDelayedSlotsWait) {
  CEffectPrim* p = Spawn(163);
  PrimSlot& s = Slot(p, 0);
  p->m_frameCount = 3;
  s.age = -2;
  p->OnProcess();
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[1], 0.0f);
  for (int i = 0; i < 4; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[1], 1.0f);  // 1, 2, 0, 1
}

TEST_F(ChevronTest, BendingTrainsDrawUpToSevenChevronsEach) {
  CEffectPrim* p = Spawn(165);
  PrimSlot& s = Slot(p, 0);
  s.heightMax = 15.0f;
  s.radius = 5.0f;
  s.heights[10] = 10.0f;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u * (7u + 7u));  // 5..95 and 10..100
}

TEST_F(ChevronTest, RibbonDrawsSixQuadsInItsColour) {
  for (float selector : {1.0f, 0.999f}) {
    CEffectPrim* p = Spawn(166);
    PrimSlot& s = Slot(p, 0);
    s.radius = 4.0f;
    s.heights[3] = selector;
    s.heights[9] = 0.5f;
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), 12u);
    EXPECT_EQ(p->m_triangles[0].v[0].diffuse, selector == 1.0f ? 0x641E1EFFu : 0x649B9BFFu);
    EXPECT_FLOAT_EQ(p->m_triangles[0].v[0].u, 0.5f);
    renderer_.ResetRenderLists();
  }
}

}  // namespace
