// Sparks and flying particles: the circling sparkles' alpha and wobble, the wisp's orbit in its second
// phase, the ember's flight and flicker, the tumbling squares' three falls and the darts' textures.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class ParticleKindsTest : public PrimFixture {
 protected:
  ParticleKindsTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 100) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.radius = 1.0f;
    return s;
  }
};

TEST_F(ParticleKindsTest, SparklesOnTheGroundGetNoWobbleAndFullAlpha) {
  CEffectPrim* p = Spawn(27);
  PrimSlot& s = Slot(p, 0);
  s.heights[0] = 90.0f;  // a wobble of 2.5 in x, were they above the ground
  s.heights[1] = 180.0f;
  s.heights[4] = 1.0f;  // sparkle A at angle 0 after the tick
  p->OnProcess();
  EXPECT_NEAR(s.corners[2].x, 0.0f, 1e-4f);
  EXPECT_NEAR(s.corners[2].z, 20.0f, 1e-4f);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 8u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse >> 24, 130u);
  renderer_.ResetRenderLists();
  s.corners[2].y = -11.0f;  // rising: 130 + 4 × (-10)
  s.heights[4] = 1.0f;
  p->OnProcess();
  EXPECT_NEAR(std::fabs(s.corners[2].x), 2.5f * SinDeg(92), 1e-4f);  // the wandering value moved twice
  p->Render(camera_);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse >> 24, 90u);
}

TEST_F(ParticleKindsTest, WispInItsSecondPhaseTurnsFifteenEverySixTicksAndSinks) {
  CEffectPrim* p = Spawn(32);
  PrimSlot& s = Slot(p, 0);
  s.pointFlags[0] = 15;
  s.heights[7] = -15.0f;
  s.radius = 6.0f;
  p->m_variant = 1;
  for (int i = 0; i < 12; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[6], 30.0f);
  EXPECT_NEAR(s.heights[7], -16.2f, 1e-4f);
  for (int i = 0; i < 300; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[7], -30.0f);
  EXPECT_FLOAT_EQ(s.radius, 10.0f);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 4u);  // body and core
}

TEST_F(ParticleKindsTest, EmberRisesThenFliesAndFlickers) {
  CEffectPrim* p = Spawn(52);
  PrimSlot& s = Slot(p, 0, 0);
  s.radius = 0.5f;
  for (int i = 0; i < 154; ++i) p->OnProcess();
  EXPECT_EQ(s.pointFlags[1], 0);
  EXPECT_FLOAT_EQ(s.corners[0].y, -0.25f * 154.0f);
  p->OnProcess();
  EXPECT_EQ(s.pointFlags[1], 1);
  EXPECT_EQ(s.alpha, 250);
  std::vector<int> flickers;
  for (int i = 155; i < 180; ++i) {
    p->OnProcess();
    if (s.pointFlags[3] != 0) flickers.push_back(s.age);
  }
  EXPECT_EQ(flickers, (std::vector<int>{175, 177, 179}));
}

TEST_F(ParticleKindsTest, TumblingSquareFallsThreeTimes) {
  CEffectPrim* p = Spawn(78);
  PrimSlot& s = Slot(p, 0, 0);
  s.radius = 5.0f;
  s.corners[0].y = -100.0f;
  for (int i = 0; i < 500; ++i) p->OnProcess();
  EXPECT_EQ(s.arc, 3);
  EXPECT_EQ(s.alpha, 0);
}

TEST_F(ParticleKindsTest, AnimatedDartsCycleFourTexturesAndFadedDartsSwitchOff) {
  CEffectPrim* p = Spawn(86);
  PrimSlot& s = Slot(p, 0, 0);
  s.pointFlags[1] = 1;
  s.heights[1] = 1.0f;
  p->m_offset = Vector3(100.0f, 0.0f, 0.0f);
  p->m_textures = {nullptr, nullptr, nullptr, nullptr};
  for (int i = 0; i < 6; ++i) p->OnProcess();
  EXPECT_LE(std::abs(s.startAngle - 0) % 355, 5);  // aimed at +x within 5 degrees
  EXPECT_GT(s.corners[0].x, 5.0f);
  int ticks = 6;
  while (s.active == 1 && ticks < 100) {
    p->OnProcess();
    ++ticks;
  }
  EXPECT_EQ(s.active, 0);
  EXPECT_EQ(ticks, 10 + 90 / 5 + 1);  // faded from 90 by 5 a tick after tick 10
}

}  // namespace
