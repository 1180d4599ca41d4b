// Dome, funnel and sweeping bands: the shapes turned with the launcher, the dome drawn even when
// transparent, the funnel's ring walk and the bands' restart and end.
#include <gtest/gtest.h>

#include "PrimFixture.h"
#include "actor/RenderObject.h"

namespace {

class DomeKindsTest : public PrimFixture {
 protected:
  DomeKindsTest() {
    owner_.position = Vector3();
    launcher_.m_angle = 10.0f;
    owner_.launcher = &launcher_;
  }
  ~DomeKindsTest() override { owner_.launcher = nullptr; }
  static PrimSlot& Slot(CEffectPrim* p, int k, int arc) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.heightMax = 8.0f;
    s.radius = 8.0f;
    s.arc = static_cast<std::int16_t>(arc);
    return s;
  }
  CRenderObject launcher_;
};

TEST_F(DomeKindsTest, DomeFacesAwayFromTheLauncherAndDrawsEvenWhenTransparent) {
  CEffectPrim* p = Spawn(104);
  PrimSlot& s = Slot(p, 0, 180);
  p->OnProcess();
  EXPECT_EQ(s.startAngle, 190);
  EXPECT_NEAR(s.corners[1].x, 5.0f * CosDeg(280), 1e-4f);
  EXPECT_NEAR(s.corners[1].z, 5.0f * SinDeg(280), 1e-4f);
  s.alpha = 0;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u * 10u * 10u);
  launcher_.m_angle = 100.0f;  // turning the launcher turns the dome on the next tick
  p->OnProcess();
  EXPECT_EQ(s.startAngle, 280);
}

TEST_F(DomeKindsTest, FunnelWalksItsRingAndSkipsTransparentSlots) {
  CEffectPrim* p = Spawn(105);
  PrimSlot& s = Slot(p, 0, 350);
  s.heights[0] = 20.0f;
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());  // alpha 0
  p->OnProcess();
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u * 20u);  // 0 to 340 by 17
}

TEST_F(DomeKindsTest, BandsRestartAndAreGoneByTick45) {
  CEffectPrim* p = Spawn(106);
  PrimSlot& s = Slot(p, 0, 360);
  s.heights[1] = 88.0f;
  p->OnProcess();
  p->OnProcess();
  p->OnProcess();  // phase 90 reached: restart
  EXPECT_EQ(s.alpha, 10);
  EXPECT_FLOAT_EQ(s.heights[1], 0.0f);
  for (int i = 3; i < 45; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 0);
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

}  // namespace
