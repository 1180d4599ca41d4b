// Wandering lights: the single light's brightening and its restart after tick 3000, the box edges of the
// four lights, and the lights drawn.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class WanderingLightTest : public PrimFixture {
 protected:
  WanderingLightTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int mode) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.radius = 2.4f;
    s.pointFlags[0] = static_cast<std::uint8_t>(mode);
    return s;
  }
};

TEST_F(WanderingLightTest, SingleLightBrightensAndRestartsAfterTick3000) {
  CEffectPrim* p = Spawn(130);
  PrimSlot& s = Slot(p, 0, 1);
  Slot(p, 1, 1);
  for (int i = 0; i < 120; ++i) p->OnProcess();
  EXPECT_GE(static_cast<std::int8_t>(s.pointFlags[11]), 0);
  EXPECT_EQ(p->m_slots[1].age, 0);  // mode 1 stops after slot 0
  EXPECT_EQ(s.pointFlags[12], 0);   // light B neither moves nor brightens
  s.age = 3000;
  s.pointFlags[11] = 3;
  s.pointFlags[7] = 0;
  s.corners[2].y = -1.0f;
  p->OnProcess();  // out: 3 + 1 - 2 = 2
  p->OnProcess();  // 2 + 1 - 2 = 1: restart
  EXPECT_EQ(s.age, 0);
  EXPECT_FLOAT_EQ(s.corners[2].y, 0.0f);
}

TEST_F(WanderingLightTest, BoxEdgesDifferBetweenLights) {
  CEffectPrim* p = Spawn(130);
  PrimSlot& s = Slot(p, 0, 0);
  for (int light = 0; light < 4; ++light) s.pointFlags[11 + light] = 50;
  for (Vector3& c : s.corners) c = Vector3(30.0f, 0.0f, 0.0f);
  p->OnProcess();
  EXPECT_EQ(static_cast<std::int8_t>(s.pointFlags[11]), 49);  // A: out at 30
  EXPECT_EQ(static_cast<std::int8_t>(s.pointFlags[12]), 49);  // B: out at 30
  EXPECT_EQ(static_cast<std::int8_t>(s.pointFlags[13]), 51);  // C: in until beyond 30
  EXPECT_EQ(static_cast<std::int8_t>(s.pointFlags[14]), 51);  // D likewise
  s.pointFlags[5] = 10;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 8u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x62FAFAFAu);  // alpha twice the brightness
}

}  // namespace
