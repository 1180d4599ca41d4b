// The animation effects with timed sounds: each sound on its frame, the shakes, and the end with the
// animation.
#include <gtest/gtest.h>

#include "effect/vel/VelFixture.h"

namespace {

class VelTimedStrTest : public VelFixture {
 protected:
  VelTimedStrTest() {
    for (const char* name : {"LexDivina.str", "Lord.str", "FirePillar.str", "MaximizePower.str", "Kyrie.str"})
      AddStr(name, 500);
    AddStr("Freeze.str", 4);
    MountFiles();
  }
};

TEST_F(VelTimedStrTest, SoundsOnTheirFramesWhileTheAnimationPlays) {
  const struct {
    int id;
    int animationFrames;
    const char* sound;
    int plays;
  } cases[] = {
      {87, 100, "effect\\priest_lexdivina.wav", 5},
      {87, 50, "effect\\priest_lexdivina.wav", 3},
      {96, 50, "effect\\wizard_fire_pillar_a.wav", 0},
      {112, 40, "effect\\priest_kyrie_eleison_a.wav", 1},
      {104, 70, "effect\\black_maximize_power_sword.wav", 2},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    e->SetDuration(c.animationFrames);
    UpdatesUntilGone(e, 500);
    EXPECT_EQ(waves_.Count(c.sound), c.plays) << c.id << " living " << c.animationFrames;
  }
}

TEST_F(VelTimedStrTest, MeteorPlaysTwoSoundsFirstAndShakesFrom50) {
  CVelEffect* e = Launch(90);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->m_strRes, nullptr);
  e->SetDuration(400);
  Update();
  ASSERT_EQ(waves_.placed.size(), 2u);
  EXPECT_EQ(waves_.placed[0].name, "effect\\wizard_meteo.wav");
  EXPECT_EQ(waves_.placed[1].name, "effect\\hunter_blastmine.wav");
  Update(49);
  EXPECT_TRUE(game_.Of(122).empty());
  Update();
  EXPECT_EQ(game_.Of(122).size(), 1u) << "frame 50";
  Update(350);
  EXPECT_EQ(game_.Of(122).size(), 5u) << "50, 100, 150, 200 and 250";
}

TEST_F(VelTimedStrTest, HeightOfTheGloriaSoundAndEndWithoutAnimation) {
  CVelEffect* e = Launch(75);
  ASSERT_NE(e, nullptr);
  Update();
  ASSERT_EQ(waves_.Count("effect\\priest_gloria.wav"), 1);
  EXPECT_FLOAT_EQ(waves_.placed[0].y, 1.0f);
  EXPECT_FALSE(InWorld(e)) << "no animation: it ends on its first update, after its sound";
}

TEST_F(VelTimedStrTest, EndOfTheAnimationLeavesTheFrameAt9999) {
  CVelEffect* e = Launch(133);
  ASSERT_NE(e, nullptr);
  int updates = 0;
  while (e->OnProcess() && updates < 100) ++updates;
  EXPECT_EQ(updates, 5) << "the animation of 4 frames has played out on the sixth update";
  EXPECT_EQ(e->m_frame, 9999);
}

}  // namespace
