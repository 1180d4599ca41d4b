// The small effect hooks: the effect that only plays its animation (at the owner's own screen point)
// and ends with it, the random line the player says once, and the footprint state's step counter.
#include <gtest/gtest.h>

#include "effect/vel/VelFixture.h"

namespace {

class VelSmallHookTest : public VelFixture {};

TEST_F(VelSmallHookTest, AnimationOnlyEndsWithItsAnimationAtTheOwnersPoint) {
  AddStr("shield_charge.str", 5);
  AddStr("fruit.str", 5);
  MountFiles();
  CVelEffect* e = Launch(246);
  ASSERT_NE(e->m_strRes, nullptr);
  ASSERT_EQ(e->GetDuration(), 499);
  CVelEffect* raised = Launch(210);  // the usual step, 80 pixels up
  ASSERT_TRUE(e->OnProcess());
  ASSERT_TRUE(raised->OnProcess());
  EXPECT_FLOAT_EQ(e->m_screenPos.x, raised->m_screenPos.x);
  EXPECT_FLOAT_EQ(e->m_screenPos.y, raised->m_screenPos.y + 80.0f) << "no offset";
  int updates = 1;
  while (e->OnProcess() && updates < 499) ++updates;
  EXPECT_LT(updates, 10) << "the animation ends it long before its 499 updates";
  const int frames = e->m_frame;
  EXPECT_EQ(frames, updates) << "the last update is not counted";
}

TEST_F(VelSmallHookTest, WithoutAnAnimationItEndsAtOnce) {
  CVelEffect* e = Launch(246);
  ASSERT_EQ(e->m_strRes, nullptr);
  EXPECT_FALSE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 0);
  EXPECT_EQ(UpdatesUntilGone(Launch(246), 10), 1);
}

TEST_F(VelSmallHookTest, RandomLineIsAskedForOnceByFile) {
  const struct {
    int id;
    std::int64_t file;
  } cases[] = {{295, 1}, {296, 0}};
  for (const auto& c : cases) {
    game_.messages.clear();
    CVelEffect* e = Launch(c.id);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(e->OnProcess());
    const auto lines = game_.Of(166);
    ASSERT_EQ(lines.size(), 1u) << c.id;
    EXPECT_EQ(lines[0].v1, c.file) << c.id;
    EXPECT_EQ(lines[0].v2, 0);
    EXPECT_TRUE(e->m_primitives.empty());
  }
}

TEST_F(VelSmallHookTest, FootprintStateSetsItsBitAndStepCounterEachTickedFrame) {
  CVelEffect* e = Launch(442);
  e->OnProcess();
  EXPECT_NE(owner_->m_drawFlags & 0x8000u, 0u);
  EXPECT_EQ(owner_->m_stateDrawCounter, 0);
  // Not drawn since: the bit is still set and the counter stays.
  e->OnProcess();
  EXPECT_EQ(owner_->m_stateDrawCounter, 0);
  // After each drawn frame the next ticked frame sets both again.
  for (int i = 0; i < 10; ++i) {
    owner_->m_drawn = 1;
    e->OnProcess();
  }
  EXPECT_NE(owner_->m_drawFlags & 0x8000u, 0u);
  EXPECT_EQ(owner_->m_stateDrawCounter, 11);
}

}  // namespace
