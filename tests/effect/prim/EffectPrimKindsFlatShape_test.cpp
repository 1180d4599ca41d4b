// Flat squares, blades, wedges and homing streaks: the cross-fade's alphas (negative ages included), the
// blades' life, the streak's swirl and circling, and the colour modes that draw nothing.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class FlatShapeTest : public PrimFixture {
 protected:
  FlatShapeTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 0) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.radius = 5.0f;
    return s;
  }
};

TEST_F(FlatShapeTest, SquareCrossFadesBetweenItsTwoTextures) {
  struct Case {
    int age;
    std::uint32_t first, second;
  };
  for (const Case& c : {Case{64, 128, 127}, Case{200, 111, 144}, Case{-10, 236, 19}}) {
    CEffectPrim* p = Spawn(148);
    Slot(p, 0).age = c.age;
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), 4u);
    EXPECT_EQ(p->m_triangles[0].v[0].diffuse >> 24, c.first) << c.age;
    EXPECT_EQ(p->m_triangles[2].v[0].diffuse >> 24, c.second) << c.age;
    renderer_.ResetRenderLists();
  }
}

TEST_F(FlatShapeTest, BladesFlashHoldAndEndOnTick86) {
  CEffectPrim* p = Spawn(154);
  PrimSlot& s = Slot(p, 0);
  for (int i = 0; i < 15; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 195);
  for (int i = 15; i < 20; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 195);
  int tick = 20;
  while (s.active == 1 && tick < 200) {
    p->OnProcess();
    ++tick;
  }
  EXPECT_EQ(tick, 86);
}

TEST_F(FlatShapeTest, StreakSwirlsThenCircles) {
  CEffectPrim* p = Spawn(159);
  PrimSlot& s = Slot(p, 0);
  s.corners[0] = Vector3(5.0f, 0.0f, 0.0f);  // already within 12
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_EQ(s.tilt, 90 - 3);  // ten swirl steps of 9, the last tick also circling
  EXPECT_EQ(s.pointFlags[0], 2);
  EXPECT_EQ(s.startAngle, 1);
  s.pointFlags[2] = 4;
  s.alpha = 100;
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
  s.pointFlags[2] = 3;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 4u);
}

TEST_F(FlatShapeTest, WedgeIsDrawnInFrontOfTheScene) {
  CEffectPrim* p = Spawn(162);
  Slot(p, 0, 100);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_FLOAT_EQ(p->m_triangles[0].v[0].rhw, 1.0f);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x640000FFu);
}

}  // namespace
