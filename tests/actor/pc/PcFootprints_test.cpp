// The footprint trail of a player character: the counter of drawn frames that ran logic, the two
// footprint effects of each mode in turn, their angle from the direction of travel, and no footprint
// while standing still or (second mode) before the step counter passes 7.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor/Pc.h"
#include "support/actor/PcFixture.h"

namespace {

// The game mode that notes the effects launched at a place, with their lifetime and angle.
struct FootprintGameMode : MessageGameMode {
  struct Launch {
    Vector3 at;
    int effectId, frames, angle;
  };
  void LaunchEffectAt(const Vector3& at, int effectId, int frames, int angle) override {
    launched.push_back({at, effectId, frames, angle});
  }
  std::vector<Launch> launched;
};

class PcFootprintTest : public PcFixture {
 protected:
  PcFootprintTest() {
    game.view = &view_;
    game.world = &world_;
    game.ticks = 1;
    SetGameModeLink(&game);
    pc.m_isVisible = 0;  // the trail runs before the drawing, which has nothing to draw here
  }
  ~PcFootprintTest() override { SetGameModeLink(&msgGame_); }

  // Draws `n` frames, the character stepping by (dx, dz) before each.
  void Walk(int n, float dx, float dz) {
    for (int i = 0; i < n; ++i) {
      pc.m_pos.x += dx;
      pc.m_pos.z += dz;
      pc.Render(camera_);
    }
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& l : game.launched) ids.push_back(l.effectId);
    return ids;
  }

  FootprintGameMode game;
  CPc pc;
};

TEST_F(PcFootprintTest, OptionBitLeavesPrintsEveryTwelveFramesInTurn) {
  pc.m_option = 0x4000;
  Walk(11, 1.0f, 0.0f);
  EXPECT_TRUE(game.launched.empty());
  EXPECT_EQ(pc.m_trailStep, 11);
  Walk(1, 1.0f, 0.0f);
  ASSERT_EQ(game.launched.size(), 1u);
  const auto& first = game.launched[0];
  EXPECT_EQ(first.effectId, 326);
  EXPECT_EQ(first.frames, 333) << "the launcher hands the angle on";
  EXPECT_EQ(first.angle, 135) << "travel along +x";
  EXPECT_FLOAT_EQ(first.at.x, pc.m_pos.x);
  Walk(36, 1.0f, 0.0f);
  EXPECT_EQ(Ids(), (std::vector<int>{326, 327, 326, 327}));
  EXPECT_EQ(pc.m_trailStep, 24) << "the counter runs 1 to 24";
  Walk(1, 1.0f, 0.0f);
  EXPECT_EQ(pc.m_trailStep, 1);
}

TEST_F(PcFootprintTest, AngleTurnsWithTheDirectionOfTravel) {
  const struct {
    float dx, dz;
    int angle;
  } cases[] = {{1.0f, 0.0f, 135}, {-1.0f, 0.0f, 315}, {-1.0f, -0.0001f, 315}};
  for (const auto& c : cases) {
    game.launched.clear();
    pc.m_option = 0x4000;
    pc.m_trailStep = 0;
    pc.m_trailPos = pc.m_pos = Vector3(50.0f, 0.0f, 50.0f);
    Walk(12, c.dx, c.dz);
    ASSERT_EQ(game.launched.size(), 1u);
    EXPECT_EQ(game.launched[0].angle, c.angle) << c.dx << " " << c.dz;
  }
  // Straight along -z: about 270 degrees of travel, the print at about 45.
  game.launched.clear();
  pc.m_trailStep = 0;
  Walk(12, 0.0f, -1.0f);
  ASSERT_EQ(game.launched.size(), 1u);
  EXPECT_NEAR(game.launched[0].angle, 45, 1);
}

TEST_F(PcFootprintTest, StandingStillLeavesNoPrintButTakesThePlace) {
  pc.m_option = 0x4000;
  Walk(12, 2.0f, 0.0f);
  ASSERT_EQ(game.launched.size(), 1u);
  Walk(12, 0.0f, 0.0f);
  EXPECT_EQ(game.launched.size(), 1u);
  EXPECT_FLOAT_EQ(pc.m_trailPos.x, pc.m_pos.x);
  // A frame without a logic tick leaves the counter as it is.
  game.ticks = 0;
  const int step = pc.m_trailStep;
  Walk(5, 1.0f, 0.0f);
  EXPECT_EQ(pc.m_trailStep, step);
  EXPECT_EQ(game.launched.size(), 1u);
}

TEST_F(PcFootprintTest, SecondModeNeedsTheStepCounterAboveSeven) {
  const struct {
    int counter;
    std::vector<int> ids;
  } cases[] = {{7, {}}, {8, {447, 448, 447}}, {200, {447, 448, 447}}};
  for (const auto& c : cases) {
    game.launched.clear();
    pc.m_option = 0;
    pc.m_trailStep = 0;
    pc.m_drawFlags = 0x8000;
    pc.m_stateDrawCounter = static_cast<std::uint8_t>(c.counter);
    Walk(21, 1.0f, 0.0f);
    EXPECT_EQ(Ids(), c.ids) << c.counter;
    EXPECT_EQ(pc.m_trailStep, 7) << "the counter runs 1 to 14";
  }
  // Without the bit there is no trail.
  game.launched.clear();
  pc.m_drawFlags = 0;
  Walk(30, 1.0f, 0.0f);
  EXPECT_TRUE(game.launched.empty());
}

TEST_F(PcFootprintTest, ACounterSetOutsideItsRangeStartsAgain) {
  pc.m_option = 0x4000;
  pc.m_trailStep = 0x7FFFFFFF;
  Walk(1, 1.0f, 0.0f);
  EXPECT_EQ(pc.m_trailStep, 1);
  pc.m_trailStep = -5;
  Walk(1, 1.0f, 0.0f);
  EXPECT_EQ(pc.m_trailStep, 0);
  EXPECT_FLOAT_EQ(pc.m_trailPos.x, pc.m_pos.x) << "counter 0 takes the place";
}

TEST_F(PcFootprintTest, LookTypeNineIsKept) {
  CGameActor& actor = pc;
  actor.SetLookType9(17);
  EXPECT_EQ(pc.m_lookType9, 17);
}

}  // namespace
