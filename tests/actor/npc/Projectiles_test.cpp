// The projectiles and effect sources: arrow flight times and targets, the root attack's single play,
// the map's effect sources near and far from the player, the ground scope and the effect launcher.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "actor/ArrowEffect.h"
#include "actor/DummyEffectLauncher.h"
#include "actor/EffectMaker.h"
#include "actor/GroundScope.h"
#include "actor/MandraAttackEffect.h"
#include "res/3dWorldRes.h"
#include "support/actor/NpcFixture.h"
#include "support/state/StateLinkDoubles.h"

namespace {

constexpr std::uint32_t kTick = 24;

class ProjectilesTest : public NpcFixture {
 protected:
  // Ticks until the object ends (at most `limit`).
  int TicksAlive(CGameObject& o, int limit = 1000) {
    int n = 0;
    while (true) {
      clock_.Advance(kTick);
      if (!o.OnProcess()) return n;
      if (++n >= limit) return n;
    }
  }
  FakeStateWorldLink stateWorld_;
};

TEST_F(ProjectilesTest, ArrowsFlyEightTicksOrFewerWhenNear) {
  struct Case {
    float distance;
    int ticks;
  } cases[] = {{100.0f, 8}, {40.0f, 8}, {20.0f, 4}, {10.0f, 2}};
  for (const Case& c : cases) {
    CArrowEffect arrow;
    const Vector3 from(0.0f, 0.0f, 0.0f), to(c.distance, 0.0f, 0.0f);
    const float delay = 0.0f;
    arrow.SendMsg(nullptr, CArrowEffect::kMsgAtGround, Ptr(&from), Ptr(&to), Ptr(&delay), 0);
    EXPECT_EQ(arrow.m_isVisible, 0) << "not before it flies";
    EXPECT_EQ(TicksAlive(arrow), c.ticks) << c.distance;
    EXPECT_EQ(arrow.m_isVisible, 1);
    EXPECT_GT(arrow.m_pos.x, 0.0f) << "toward its point";
  }
}

TEST_F(ProjectilesTest, AnArrowsFramesStepByTicksAtAnyFrameRate) {
  // 10 logic ticks of a flight at about 30, 60 and 144 frames a second (the frame's tick count from
  // 16 ms periods of the clock, the world's update once per tick, or once in a frame that ran none): the
  // frame has stepped twice (from the 9th tick on) at every rate.
  AddFile("\xB8\xF3\xBD\xBA\xC5\xCD\\skel_archer_arrow.act", MakeAct(ActShape{1, {20}, 4.0f, {}, {}}));
  MountFiles();
  for (std::uint32_t frameMs : {16u, 32u, 7u}) {
    CArrowEffect arrow;
    const Vector3 from(0.0f, 0.0f, 0.0f), to(100.0f, 0.0f, 0.0f);
    const float delay = 0.0f;
    arrow.SendMsg(nullptr, CArrowEffect::kMsgAtGround, Ptr(&from), Ptr(&to), Ptr(&delay), 0);
    std::uint32_t carried = 0;
    int ticksRun = 0;
    while (ticksRun < 10) {
      clock_.Advance(frameMs);
      carried += frameMs;
      const int ticks = static_cast<int>(carried / 16);
      carried %= 16;
      sprites_.ticks = ticks;
      for (int i = 0; i < (ticks > 0 ? ticks : 1); ++i) ASSERT_TRUE(arrow.OnProcess()) << frameMs;
      ticksRun += ticks;
    }
    EXPECT_EQ(arrow.m_curFrame, 2) << "at " << frameMs << " ms frames";
  }
  sprites_.ticks = 0;
}

TEST_F(ProjectilesTest, AnArrowAtItsOwnPointArrivesAtOnce) {
  // The shooter stands on its target: no distance to fly (and no division by it).
  stateWorld_.actors.emplace_back(3900, 1002);
  stateWorld_.actors.back().position = Vector3(5.0f, 0.0f, 5.0f);
  CArrowEffect arrow;
  const Vector3 from(5.0f, 0.0f, 5.0f);
  arrow.SendMsg(nullptr, CArrowEffect::kMsgAtActor, Ptr(&from), 3900, 0, 1016);
  EXPECT_EQ(TicksAlive(arrow), 0);
  EXPECT_TRUE(std::isfinite(arrow.m_pos.x));
}

TEST_F(ProjectilesTest, AVanishedTargetKeepsItsLastPoint) {
  stateWorld_.actors.emplace_back(4000, 1002);
  stateWorld_.actors.back().position = Vector3(60.0f, 0.0f, 0.0f);
  CArrowEffect arrow;
  const Vector3 from(0.0f, 0.0f, 0.0f);
  const float delay = 3.0f;
  arrow.SendMsg(nullptr, CArrowEffect::kMsgAtActor, Ptr(&from), 4000, Ptr(&delay), 1016);
  stateWorld_.actors.clear();
  Vector3 last;
  int n = 0;
  while (true) {
    clock_.Advance(kTick);
    if (!arrow.OnProcess()) break;
    last = arrow.m_pos;
    ASSERT_LT(++n, 50);
  }
  EXPECT_EQ(n, 3 + 8) << "the delay, then the flight";
  EXPECT_NEAR(last.x, 60.0f, 1e-3f);
  EXPECT_NEAR(last.y, -10.0f, 1e-3f) << "both ends 10 above their points";
  EXPECT_STREQ(CArrowEffect::SpriteOf(1664),
               "\xB8\xF3\xBD\xBA\xC5\xCD\\CANON_BULLET.spr");  // "몬스터\CANON_BULLET.spr"
  EXPECT_STREQ(CArrowEffect::SpriteOf(4218),
               "\xB8\xF3\xBD\xBA\xC5\xCD\\su_soulattack.spr");  // "몬스터\su_soulattack.spr"
  EXPECT_STREQ(CArrowEffect::SpriteOf(1016),
               "\xB8\xF3\xBD\xBA\xC5\xCD\\skel_archer_arrow.spr");  // "몬스터\skel_archer_arrow.spr"
}

TEST_F(ProjectilesTest, TheRootAttackPlaysOnceAtItsTarget) {
  stateWorld_.actors.emplace_back(4100, 1002);
  stateWorld_.actors.back().position = Vector3(7.0f, 0.0f, 9.0f);
  AddFile("\xB8\xF3\xBD\xBA\xC5\xCD\\hydra_atk.act", MakeAct(ActShape{}));  // "몬스터\hydra_atk.act"
  MountFiles();
  CMandraAttackEffect root;
  const float delay = 2.0f;
  root.SendMsg(nullptr, CMandraAttackEffect::kMsgStart, 4100, Ptr(&delay), 1068, 0);
  EXPECT_FLOAT_EQ(root.m_pos.x, 7.0f);
  EXPECT_FLOAT_EQ(root.m_frameDelay, 2.0f);
  clock_.Advance(kTick);
  ASSERT_TRUE(root.OnProcess());
  EXPECT_EQ(root.m_isVisible, 0) << "hidden through the delay";
  // 8 frames of 2 ticks after the delay of 2: ends at tick 18.
  EXPECT_EQ(TicksAlive(root) + 1, 17);
  EXPECT_EQ(root.m_curFrame, 7) << "the last frame is held";
}

TEST_F(ProjectilesTest, AFarEffectSourceLaunchesAtOnceWhenThePlayerNears) {
  sprites_.ticks = 1;  // each update one logic tick
  CGameActor* player = Actor(1, 4200);
  sprites_.player = player;
  WorldEffectSource source;
  source.position = Vector3(0.0f, 0.0f, 0.0f);
  source.effectId = 7;
  source.emitSpeed = 30.0f;
  source.param[0] = 1.5f;
  CEffectMaker maker;
  maker.SendMsg(nullptr, CEffectMaker::kMsgStart, Ptr(&source), 0, 0, 0);
  EXPECT_EQ(maker.m_period, 30);
  player->m_pos = Vector3(200.0f, 0.0f, 0.0f);
  for (int t = 0; t < 100; ++t) maker.OnProcess();
  EXPECT_TRUE(effects_.made.empty()) << "too far";
  player->m_pos = Vector3(129.0f, 0.0f, 0.0f);
  maker.OnProcess();
  ASSERT_EQ(effects_.made.size(), 1u) << "at once";
  EXPECT_EQ(effects_.made[0].id, 7);
  for (int t = 0; t < 29; ++t) maker.OnProcess();
  EXPECT_EQ(effects_.made.size(), 1u);
  maker.OnProcess();
  EXPECT_EQ(effects_.made.size(), 2u) << "then every period";

  // A period below one tick counts as one.
  source.emitSpeed = 0.0f;
  CEffectMaker quick;
  quick.SendMsg(nullptr, CEffectMaker::kMsgStart, Ptr(&source), 0, 0, 0);
  EXPECT_EQ(quick.m_period, 1);
  source.emitSpeed = std::nanf("");
  source.effectId = 45;
  CEffectMaker odd;
  odd.SendMsg(nullptr, CEffectMaker::kMsgStart, Ptr(&source), 0, 0, 0);
  EXPECT_EQ(odd.m_period, 1);
}

TEST_F(ProjectilesTest, AnEffectSourceLaunchesOnTheSameTicksAtAnyFrameRate) {
  // 200 logic ticks at about 30, 60 and 144 frames a second (the frame's tick count from 16 ms periods
  // of the clock, the world's update once per tick, or once in a frame that ran none), a period of 30.
  CGameActor* player = Actor(1, 4300);
  sprites_.player = player;
  player->m_pos = Vector3(10.0f, 0.0f, 0.0f);
  WorldEffectSource source;
  source.effectId = 7;
  source.emitSpeed = 30.0f;
  std::vector<std::vector<int>> launches;
  for (std::uint32_t frameMs : {16u, 32u, 7u}) {
    CEffectMaker maker;
    maker.SendMsg(nullptr, CEffectMaker::kMsgStart, Ptr(&source), 0, 0, 0);
    std::vector<int> at;
    std::uint32_t carried = 0;
    int ticksRun = 0;
    while (ticksRun < 200) {
      clock_.Advance(frameMs);
      carried += frameMs;
      const int ticks = static_cast<int>(carried / 16);
      carried %= 16;
      sprites_.ticks = ticks;
      for (int i = 0; i < (ticks > 0 ? ticks : 1); ++i) {
        const std::size_t before = effects_.made.size();
        maker.OnProcess();
        if (effects_.made.size() != before) at.push_back(ticksRun + (ticks > 0 ? i + 1 : 0));
      }
      ticksRun += ticks;
    }
    launches.push_back(at);
  }
  EXPECT_EQ(launches[0].size(), 7u);
  EXPECT_EQ(launches[1], launches[0]) << "at 32 ms frames";
  EXPECT_EQ(launches[2], launches[0]) << "at 7 ms frames";
  sprites_.ticks = 0;
}

TEST_F(ProjectilesTest, GroundScopeSizeAndTurn) {
  struct Case {
    int skill, size;
  } cases[] = {{85, 13}, {11, 5}, {17, 7}, {708, 20}, {1, 2}};
  for (const Case& c : cases) {
    CGroundScope scope;
    scope.SendMsg(nullptr, CGroundScope::kMsgSkill, c.skill, 0, 0, 0);
    EXPECT_EQ(scope.m_size, c.size) << c.skill;
    EXPECT_FLOAT_EQ(scope.m_step, 0.5f / static_cast<float>(c.size));
  }
  CGroundScope scope;
  scope.SendMsg(nullptr, CGroundScope::kMsgSkill, 85, 0, 0, 0);
  Matrix3x4 view;
  sprites_.ticks = 0;
  scope.Render(view);
  EXPECT_FLOAT_EQ(scope.m_angle, 0.0f) << "no turn in a frame without logic ticks";
  sprites_.ticks = 2;
  scope.Render(view);
  scope.Render(view);
  EXPECT_FLOAT_EQ(scope.m_angle, 2.0f * 0.5f / 13.0f);
  scope.SendMsg(nullptr, CGroundScope::kMsgEndTime, plat::TimeGetTime() + 48, 0, 0, 0);
  EXPECT_EQ(TicksAlive(scope), 2);
}

TEST_F(ProjectilesTest, TheEffectLauncherLivesItsDuration) {
  struct Case {
    int duration, ticks;
  } cases[] = {{5, 5}, {0, 300}};
  for (const Case& c : cases) {
    CDummyEffectLauncher launcher;
    const Vector3 at(1.0f, 2.0f, 3.0f);
    launcher.SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, Ptr(&at), 9, c.duration, 0);
    EXPECT_EQ(TicksAlive(launcher), c.ticks) << c.duration;
  }
}

}  // namespace
