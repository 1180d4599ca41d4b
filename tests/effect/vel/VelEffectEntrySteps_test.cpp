// The steps in place of the entries of several routines: their sounds, screen shakes and frame loop.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelEntryStepTest : public VelFixture {
 protected:
  // The frames on which the effect's own updates shook the screen.
  std::vector<int> ShakeFrames(CVelEffect* e, int updates) {
    std::vector<int> frames;
    for (int i = 0; i < updates; ++i) {
      const std::size_t before = game_.Of(122).size();
      const int frame = e->m_frame;
      e->OnProcess();
      if (game_.Of(122).size() > before) frames.push_back(frame);
    }
    return frames;
  }
};

TEST_F(VelEntryStepTest, ShakesOnTheirFrames) {
  const struct {
    int id;
    std::vector<int> frames;
  } cases[] = {
      {537, {5}},
      {666, {0, 35, 70}},
      {804, {0, 40, 80}},
      {973, {0, 40, 80}},
  };
  for (const auto& c : cases) {
    game_.messages.clear();
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    e->SetDuration(1000);
    EXPECT_EQ(ShakeFrames(e, 150), c.frames) << c.id;
  }
  game_.messages.clear();
  CVelEffect* quake = Launch(563);
  quake->SetDuration(1000);
  const std::vector<int> frames = ShakeFrames(quake, 200);
  ASSERT_EQ(frames.size(), 20u) << "frames 0, 5, ..., 95 and none from 100 on";
  EXPECT_EQ(frames.back(), 95);
}

TEST_F(VelEntryStepTest, SoundsOfTheEntries) {
  CVelEffect* quake = Launch(666);
  quake->SetDuration(10);
  quake->OnProcess();
  ASSERT_EQ(waves_.Count("effect\\earth_quake.wav"), 1);
  EXPECT_FLOAT_EQ(waves_.placed[0].x, 10.0f) << "at the owner";
  waves_.placed.clear();
  CVelEffect* scan = Launch(794);
  scan->OnProcess();
  ASSERT_EQ(waves_.Count("effect\\INFRAREDSCAN.wav"), 1);
  EXPECT_FLOAT_EQ(waves_.placed[0].x, 0.0f) << "at the listener";
  CVelEffect* spell = Launch(830);
  spell->OnProcess();
  EXPECT_EQ(waves_.Count("effect\\EF_BeginSpell.wav"), 0) << "frame 1, not 0";
  spell->OnProcess();
  EXPECT_EQ(waves_.Count("effect\\EF_BeginSpell.wav"), 1);
}

TEST_F(VelEntryStepTest, LoopingEffectNeverEndsByDuration) {
  CVelEffect* e = Launch(1122);
  ASSERT_NE(e, nullptr);
  e->m_frame = 99999997;
  EXPECT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 99999998);
  EXPECT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 1) << "set back to 0 one update before the duration, then counted";
  EXPECT_EQ(e->m_duration, 99999999);
}

TEST_F(VelEntryStepTest, WhiteStackedRings) {
  CVelEffect* e = Launch(718);
  e->OnProcess();
  int stacked = 0, scattered = 0;
  for (const CEffectPrim* p : e->m_primitives) {
    stacked += p->m_kind == 13;
    scattered += p->m_kind == 137;
  }
  EXPECT_EQ(stacked, 3);
  EXPECT_EQ(scattered, 3) << "the scattered white rings come with the stack";
}

}  // namespace
