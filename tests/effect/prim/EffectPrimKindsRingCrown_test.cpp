// Ring crowns: the breathing crown's base and glow passes and their alphas, the flower's restart and the
// crescent's lowering pulses.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class RingCrownTest : public PrimFixture {
 protected:
  RingCrownTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.arc = 360;
    s.radius = 5.0f;
    s.tilt = 90;
    s.heightMax = 10.0f;
    s.age = 1;
    for (float& h : s.heights) h = 10.0f;
    return s;
  }
};

TEST_F(RingCrownTest, CrownDrawsAWhiteBaseAndACappedGlow) {
  CEffectPrim* p = Spawn(149);
  Slot(p, 0, 90).param = 3;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 80u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x5AFFFFFFu);  // white base at 90
  EXPECT_EQ(p->m_triangles[2].v[0].diffuse, 0xFFFF0000u);  // red glow, 270 capped at 255
  renderer_.ResetRenderLists();
  p->m_slots[0].param = 10;  // glow only
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 40u);
  renderer_.ResetRenderLists();
  p->m_slots[0].param = 9;
  game_.simplified = true;
  p->Render(camera_);
  EXPECT_EQ(p->m_triangles[2].v[0].diffuse >> 24, 90u);  // the violet glow at the alpha itself
}

TEST_F(RingCrownTest, FlowerRestartsOnceDark) {
  CEffectPrim* p = Spawn(158);
  PrimSlot& s = Slot(p, 0, 0);
  s.radius = 2.87f;
  s.tilt = 74;
  s.age = 0;
  p->OnProcess();
  EXPECT_EQ(s.alpha, 10);
  bool restarted = false;
  for (int i = 0; i < 200 && !restarted; ++i) {
    p->OnProcess();
    restarted = s.radius < 2.9f && s.age > 2;
  }
  EXPECT_TRUE(restarted);
  EXPECT_EQ(s.tilt, 74);
}

TEST_F(RingCrownTest, CrescentPulsesLowerAndEnds) {
  CEffectPrim* p = Spawn(146);
  PrimSlot& s = Slot(p, 0, 0);
  s.age = 0;
  s.tilt = 70;
  std::vector<int> tilts;
  for (int i = 0; i < 200 && s.active == 1; ++i) {
    const int before = s.tilt;
    p->OnProcess();
    if (s.tilt != before) tilts.push_back(s.tilt);
  }
  EXPECT_EQ(tilts, (std::vector<int>{50, 40}));
  EXPECT_EQ(s.active, 0);
  EXPECT_GT(s.corners[1].x * s.corners[1].x + s.corners[1].z * s.corners[1].z, 100.0f);  // it drifted
}

}  // namespace
