// The shared per-tick steps of the primitives: the alpha step with its keys, pulse and fades, the
// sprite and texture frame steps, and the trail of part records.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class EffectPrimStepsTest : public PrimFixture {
 protected:
  // Runs the alpha step and the frame counter for n ticks.
  static void Ticks(CEffectPrim& p, int n) {
    for (int i = 0; i < n; ++i) {
      p.StepAlpha();
      ++p.m_frame;
    }
  }
};

TEST_F(EffectPrimStepsTest, SpeedKeysTurnTheFadeAtTheirFrames) {
  CEffectPrim* p = Spawn(18);
  p->m_alpha = 100.0f;
  p->m_alphaKeyTimes = {0.0f, 10.0f};
  p->m_alphaKeyValues = {5.0f, -5.0f};
  p->m_alphaKeyMaxValues = {0.0f, 0.0f};
  p->m_alphaKeysSetSpeed = 1;
  Ticks(*p, 10);
  EXPECT_FLOAT_EQ(p->m_alpha, 150.0f);
  Ticks(*p, 10);
  EXPECT_FLOAT_EQ(p->m_alpha, 100.0f);
  Ticks(*p, 30);
  EXPECT_FLOAT_EQ(p->m_alpha, 0.0f);  // held at the minimum
  EXPECT_EQ(p->m_argb >> 24, 0u);
}

TEST_F(EffectPrimStepsTest, AlphaKeysSetTheAlphaAndItsMaximum) {
  CEffectPrim* p = Spawn(18);
  p->m_alphaKeyTimes = {2.0f};
  p->m_alphaKeyValues = {60.0f};
  p->m_alphaKeyMaxValues = {120.0f};
  p->m_alphaKeysSetAlpha = 1;
  p->m_alphaSpeed = 100.0f;
  Ticks(*p, 3);  // frame 2: alpha 60 + 100, capped at the new maximum
  EXPECT_FLOAT_EQ(p->m_alpha, 120.0f);
  EXPECT_FLOAT_EQ(p->m_alphaMax, 120.0f);
}

TEST_F(EffectPrimStepsTest, KeyModeWithoutKeysChangesNothing) {
  CEffectPrim* p = Spawn(18);
  p->m_alphaKeysSetAlpha = 1;
  p->m_alphaKeyTimes = {0.0f};  // no values stored
  Ticks(*p, 2);
  EXPECT_FLOAT_EQ(p->m_alpha, 254.0f);
  p->m_alphaKeysSetAlpha = 0;
  p->m_alphaKeysSetSpeed = 1;
  Ticks(*p, 2);
  EXPECT_FLOAT_EQ(p->m_alpha, 254.0f);
}

TEST_F(EffectPrimStepsTest, PrimitiveOutlivingItsEffectFadesOutWithIt) {
  CEffectPrim* p = Spawn(18);
  owner_.duration = 20;
  p->m_alpha = 200.0f;
  p->m_flags = CEffectPrim::kFlagPulseAlpha;
  p->StepAlpha();
  EXPECT_EQ(p->m_fadingOut, 1);
  EXPECT_EQ(p->m_flags & CEffectPrim::kFlagPulseAlpha, 0);
  EXPECT_FLOAT_EQ(p->m_alphaSpeed, -10.0f);
  for (owner_.frame = 1; owner_.frame < 20; ++owner_.frame) p->StepAlpha();
  EXPECT_NEAR(p->m_alpha, 0.0f, 1e-3f);
}

TEST_F(EffectPrimStepsTest, FadeWhenTheEffectHasNoLifeLeftDropsToTheMinimum) {
  CEffectPrim* p = Spawn(18);
  owner_.duration = 5;
  owner_.frame = 5;
  p->m_alphaMin = 10.0f;
  for (float alpha : {200.0f, 0.0f}) {  // -200 / 0 and 0 / 0
    p->m_fadingOut = 0;
    p->m_alpha = alpha;
    p->StepAlpha();
    EXPECT_FLOAT_EQ(p->m_alpha, 10.0f);
    EXPECT_EQ(p->m_argb >> 24, 10u);
  }
}

TEST_F(EffectPrimStepsTest, FadeOutFrameSetsTheSpeedToReachTheMinimumAtTheEnd) {
  CEffectPrim* p = Spawn(18);
  p->m_fadeOutFrame = 30;
  p->m_duration = 40;
  p->m_frame = 30;
  p->m_alpha = 200.0f;
  p->m_alphaSpeed = 3.0f;
  p->StepAlpha();
  EXPECT_FLOAT_EQ(p->m_alphaSpeed, -20.0f);
  EXPECT_FLOAT_EQ(p->m_alpha, 180.0f);
  p->m_fadeOutFactor = 2.0f;
  p->m_alpha = 200.0f;
  p->StepAlpha();
  EXPECT_FLOAT_EQ(p->m_alphaSpeed, -40.0f);
}

TEST_F(EffectPrimStepsTest, PulseClampsThenTurns) {
  CEffectPrim* p = Spawn(18);
  p->m_flags = CEffectPrim::kFlagPulseAlpha;
  p->m_alpha = 250.0f;
  p->m_alphaSpeed = 10.0f;
  p->m_alphaMin = 200.0f;
  p->StepAlpha();
  EXPECT_FLOAT_EQ(p->m_alpha, 254.0f);
  p->StepAlpha();
  EXPECT_FLOAT_EQ(p->m_alphaSpeed, -10.0f);
  EXPECT_FLOAT_EQ(p->m_alpha, 244.0f);
}

TEST_F(EffectPrimStepsTest, PackedColourTakesTheLowBytes) {
  CEffectPrim* p = Spawn(18);
  p->m_red = 0x1AB;
  p->m_green = 0x10;
  p->m_blue = -1;
  p->m_alpha = 128.9f;
  p->StepAlpha();
  EXPECT_EQ(p->m_argb, 0x80AB10FFu);
}

TEST_F(EffectPrimStepsTest, TextureFrameStepWrapsOrEnds) {
  CEffectPrim* p = Spawn(18);
  p->m_frameDelay = 2;
  p->m_frameCount = 3;
  std::vector<int> shown;
  for (p->m_frame = 0; p->m_frame < 8; ++p->m_frame) {
    ASSERT_TRUE(p->StepTextureFrame());
    shown.push_back(p->m_animFrame);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 2, 0, 0, 1, 1}));
  p->m_loop = 0;
  p->m_animFrame = 1;
  p->m_frame = 2;
  EXPECT_TRUE(p->StepTextureFrame());  // to frame 2
  p->m_frame = 3;
  EXPECT_TRUE(p->StepTextureFrame());  // not its tick
  p->m_frame = 4;
  EXPECT_FALSE(p->StepTextureFrame());  // the count is reached
  p->m_frameDelay = 0;                  // no delay steps every tick rather than dividing by zero
  p->m_animFrame = 0;
  EXPECT_TRUE(p->StepTextureFrame());
}

TEST_F(EffectPrimStepsTest, ActFrameStepHoldsTheLastFrameOrEnds) {
  fixtures::ActFileDesc act;
  fixtures::ActFrameDesc frame;
  frame.layers = {Layer(0)};
  act.actions.push_back({frame, frame, frame});
  CEffectPrim* p = Spawn(5);
  GiveBody(*p, "prim3", fixtures::WriteAct(act), MakeSpr({{4, 4}}));
  p->m_frameDelay = 1;
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(p->StepActFrame());
  EXPECT_EQ(p->m_animFrame, 1);  // looped: 1 2 0 1

  p->m_loop = 0;
  p->m_flags = CEffectPrim::kFlagHoldLastFrame;
  p->m_animFrame = 1;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(p->StepActFrame());
  EXPECT_EQ(p->m_animFrame, 2);

  p->m_flags = 0;
  p->m_animFrame = 1;
  EXPECT_TRUE(p->StepActFrame());
  EXPECT_FALSE(p->StepActFrame());
}

TEST_F(EffectPrimStepsTest, TrailShiftsPartsAndFadesTheOlderOnes) {
  CEffectPrim* p = Spawn(18);
  p->m_partCount = 1;
  p->m_pos = Vector3(1.0f, 2.0f, 3.0f);
  p->m_parts[1].position = Vector3(9.0f, 9.0f, 9.0f);
  p->ShiftTrail();
  EXPECT_FLOAT_EQ(p->m_parts[0].position.x, 1.0f);
  EXPECT_FLOAT_EQ(p->m_parts[1].position.x, 9.0f);  // untouched with one part

  p->m_partCount = 4;
  p->m_alpha = 200.0f;
  p->m_size = 8.0f;
  for (int i = 0; i < 4; ++i) {
    p->m_pos = Vector3(static_cast<float>(10 * i), 0.0f, 0.0f);
    p->ShiftTrail();
  }
  for (int i = 0; i < 4; ++i)
    EXPECT_FLOAT_EQ(p->m_parts[i].position.x, static_cast<float>(10 * (3 - i))) << i;
  EXPECT_FLOAT_EQ(p->m_parts[0].alpha, 200.0f);
  EXPECT_FLOAT_EQ(p->m_parts[3].alpha, 50.0f);
  EXPECT_FLOAT_EQ(p->m_parts[0].size, 8.0f);
  EXPECT_FLOAT_EQ(p->m_parts[3].size, 5.0f);
  EXPECT_EQ(p->m_parts[3].argb, 0x32FFFFFFu);
}

TEST_F(EffectPrimStepsTest, CopyStateToPartsFillsTheUsedParts) {
  CEffectPrim* p = Spawn(18);
  p->m_partCount = 3;
  p->m_radius = 4.0f;
  p->m_red = 10;
  p->m_alpha = 100.0f;
  p->m_partPoints[2] = Vector3(1.0f, 2.0f, 3.0f);
  p->CopyStateToParts();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(p->m_parts[i].radius, 4.0f);
    EXPECT_EQ(p->m_parts[i].red, 10);
    EXPECT_FLOAT_EQ(p->m_parts[i].points[2].z, 3.0f);
    EXPECT_EQ(p->m_parts[i].argb, 0x640AFFFFu);
  }
  EXPECT_FLOAT_EQ(p->m_parts[3].radius, 0.0f);
}

TEST_F(EffectPrimStepsTest, ViewAnglesComeFromTheCamera) {
  CEffectPrim* p = Spawn(18);
  struct Case {
    float longitude, latitude;
    int yaw, pitch;
  };
  const Case cases[] = {{0.0f, -45.0f, 360, 135}, {30.5f, 0.0f, 329, 90}, {-30.0f, 100.0f, 30, 350}};
  for (const Case& c : cases) {
    view_.longitude = c.longitude;
    view_.latitude = c.latitude;
    p->UpdateViewAngles();
    EXPECT_EQ(p->m_viewYaw, c.yaw) << c.longitude;
    EXPECT_EQ(p->m_viewPitch, c.pitch) << c.latitude;
  }
}

}  // namespace
