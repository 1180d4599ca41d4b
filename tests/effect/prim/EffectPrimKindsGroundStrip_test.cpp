// Ground strips: the fixed rectangle's fade, the running stripe's wrap and acceleration, and the
// colours that draw nothing.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class GroundStripTest : public PrimFixture {
 protected:
  GroundStripTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 0) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.heightMax = 2.0f;
    s.radius = 100.0f;
    return s;
  }
};

TEST_F(GroundStripTest, RectangleFadesInHoldsAndFadesOut) {
  CEffectPrim* p = Spawn(55);
  PrimSlot& s = Slot(p, 0);
  for (int i = 0; i < 20; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 80);
  for (int i = 20; i < 50; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 80);
  p->OnProcess();
  EXPECT_EQ(s.alpha, 78);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_EQ(p->m_triangles[0].destBlend, 6u);
}

TEST_F(GroundStripTest, StripeWrapsAndBrightColoursAccelerate) {
  CEffectPrim* p = Spawn(56);
  PrimSlot& s = Slot(p, 0);
  s.heights[2] = 20.0f;
  s.heights[3] = 3.0f;
  s.pointFlags[0] = 10;
  for (int i = 0; i < 100; ++i) p->OnProcess();
  EXPECT_NEAR(s.heights[3], 8.0f, 1e-3f);  // 5 units a tick faster
  EXPECT_GE(s.heights[1], 0.0f);
  EXPECT_LT(s.heights[1], 200.0f);
  s.alpha = 100;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u);
  renderer_.ResetRenderLists();
  s.pointFlags[0] = 3;  // no look: nothing
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

}  // namespace
