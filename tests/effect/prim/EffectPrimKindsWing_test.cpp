// Wings and frontal dome: the dome aimed at the launcher's facing, then spinning, its outer layer
// swelling as it fades, its 45 tiles; the wings' flap range and the undrawn slots 2 and 3.
#include <gtest/gtest.h>

#include <memory>

#include "PrimFixture.h"
#include "actor/RenderObject.h"

namespace {

class WingKindsTest : public PrimFixture {
 protected:
  WingKindsTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 0) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.heightMax = 10.0f;
    s.radius = 4.0f;
    return s;
  }
};

TEST_F(WingKindsTest, DomeAimsAtTheLauncherThenSpinsAndSwells) {
  CRenderObject launcher;
  launcher.m_angle = 30.0f;
  owner_.launcher = &launcher;
  CEffectPrim* p = Spawn(61);
  PrimSlot& s = Slot(p, 0);
  s.pointFlags[0] = 1;
  p->OnProcess();
  EXPECT_EQ(s.startAngle, 300);
  p->OnProcess();
  EXPECT_EQ(s.startAngle, 310);
  for (int i = 2; i < 26; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[0], 0.0f);
  EXPECT_EQ(s.alpha, 100);
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[0], 0.1f);
  EXPECT_EQ(s.alpha, 94);
  p->m_textures = {nullptr, nullptr};
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u * 45u);
  owner_.launcher = nullptr;
}

TEST_F(WingKindsTest, WingsFlapBetweenClosedAndOpenAndOnlyTwoSlotsAreDrawn) {
  CEffectPrim* p = Spawn(76);
  for (int k = 0; k < 4; ++k) Slot(p, k, 200);
  p->m_slots[0].tilt = 269;  // 270 after the tick
  p->m_slots[1].tilt = 89;   // 90
  p->OnProcess();
  EXPECT_EQ(p->m_slots[0].arc, 0);
  EXPECT_EQ(p->m_slots[1].arc, 40);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u * 10u * 2u);
  // The faintest plane: 200 × 0.7 four times, each step truncated.
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse >> 24, 47u);
}

}  // namespace
