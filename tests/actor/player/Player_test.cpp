// The local player as the game mode drives it: walk clicks and their throttle and queue, attacks on a
// target in range with their pace, the attack release, turning the head before the body, dying, and
// the restoring of the statuses' effects.
#include "actor/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actor/Item.h"
#include "platform/api/Clock.h"
#include "state/GuildInfo.h"
#include "support/actor/PlayerFixture.h"
#include "ui/UIPcGage.h"
#include "ui/UiState.h"

namespace {

class PlayerTest : public PlayerFixture {};

TEST_F(PlayerTest, StartsFromTheClientState) {
  CPlayer* p = MakePlayer();
  EXPECT_EQ(p->m_actorId, kAccount);
  EXPECT_EQ(p->m_lastReqCellX, -1) << "the idle state clears the last request";
  EXPECT_EQ(p->m_queuedWalkX, -1);
  EXPECT_EQ(p->m_moveSpeed, 150);
  EXPECT_FLOAT_EQ(p->m_pos.x, Centre(10, 10).x);
  EXPECT_EQ(p->m_isPickable, 1);
  EXPECT_NE(p->GetLayerAct(kPcLayerBody), nullptr);
  EXPECT_NE(p->OwnEffect(), nullptr);
  EXPECT_TRUE(playerMode_.restored) << "the statuses are restored once on the map";
}

TEST_F(PlayerTest, TakesTheGuildAndEmblemOfTheKeptGuildRecord) {
  struct Case {
    int guild, emblem;
  } cases[] = {{0, 0}, {7001, 3}};
  for (const Case& c : cases) {
    g_guildInfo.m_guildId = c.guild;
    g_guildInfo.m_emblemId = c.emblem;
    CPlayer* p = MakePlayer();
    EXPECT_EQ(p->GetGuildId(), c.guild);
    EXPECT_EQ(p->m_emblemVersion, c.emblem);
  }
  g_guildInfo.m_guildId = 0;
  g_guildInfo.m_emblemId = 0;
}

TEST_F(PlayerTest, StatusIconEffectIsLaunchedAndKeptAsTheOwnEffect) {
  CPlayer* p = MakePlayer();
  IStateEffect* first = p->OwnEffect();
  ASSERT_NE(first, nullptr);
  IStateEffect* again = p->LaunchStatusIconEffect();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);
  EXPECT_EQ(p->OwnEffect(), again);
  const auto* effect = dynamic_cast<const ISkillEffect*>(again);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->EffectId(), CPlayer::kOwnEffectId);
}

TEST_F(PlayerTest, ScreenPositionStartsAtTheRenderersReferencePoint) {
  // Before its first draw the player stands at the screen's centre, and its gauge hangs below that.
  struct Case {
    int width, height;
    int x, y, gaugeY;
  } cases[] = {{640, 480, 320, 240, 252}, {800, 600, 400, 300, 315}, {1024, 768, 512, 384, 403}};
  for (const Case& c : cases) {
    renderer_.SetScreenSize(c.width, c.height);
    SetUiScreenSize(c.width, c.height);
    CPlayer* p = MakePlayer();
    EXPECT_EQ(p->m_screenX, c.x) << c.width;
    EXPECT_EQ(p->m_screenY, c.y) << c.height;
    p->SendMsg(nullptr, CPc::kMsgShowGauge, 40, 100, 0, 0);
    ASSERT_NE(p->m_hpGauge, nullptr);
    EXPECT_EQ(p->m_hpGauge->X(), c.x - 30);
    EXPECT_EQ(p->m_hpGauge->Y(), c.gaugeY) << "12 / 480 of the screen below";
  }
  renderer_.SetScreenSize(640, 480);
  SetUiScreenSize(640, 480);
}

TEST_F(PlayerTest, WalkClicksAreThrottledAndQueuedWhileAttacking) {
  CPlayer* p = MakePlayer();
  struct Click {
    std::uint32_t at;  // ms after the first
    int x;
    std::size_t walks;  // walk requests sent so far
  } clicks[] = {{0, 3, 1}, {100, 4, 1}, {400, 5, 2}, {700, 6, 2}, {751, 7, 3}};
  const std::uint32_t start = plat::TimeGetTime();
  for (const Click& c : clicks) {
    clock_.Set(start + c.at);
    p->SendMsg(nullptr, CPlayer::kMsgWalkTo, c.x, 2, 0, 0);
    EXPECT_EQ(Count(IGameModeLink::kMsgWalk), c.walks) << c.at;
  }
  EXPECT_EQ(playerMode_.Of(IGameModeLink::kMsgWalk).back().v1, 7);

  // While attacking the click waits for the next state change; a newer one replaces it.
  clock_.Advance(1000);
  p->m_state = kActorAttacking;
  p->SendMsg(nullptr, CPlayer::kMsgWalkTo, 8, 8, 0, 0);
  p->SendMsg(nullptr, CPlayer::kMsgWalkTo, 9, 9, 0, 0);
  EXPECT_EQ(Count(IGameModeLink::kMsgWalk), 3u);
  EXPECT_EQ(p->m_walkQueued, 1u);
  p->SetState(kActorIdle, 1);
  ASSERT_EQ(Count(IGameModeLink::kMsgWalk), 4u);
  EXPECT_EQ(playerMode_.Of(IGameModeLink::kMsgWalk).back().v1, 9);
  EXPECT_EQ(p->m_walkQueued, 0u);
}

TEST_F(PlayerTest, AttackOnATargetInRange) {
  CPlayer* p = MakePlayer();
  Target(9101, 11, 10);
  p->SendMsg(nullptr, CPlayer::kMsgAttackActor, 9101, 1, 0, 0);
  EXPECT_EQ(Count(IGameModeLink::kMsgAction), 0u) << "nothing before the tick";
  clock_.Advance(20);
  p->OnProcess();
  ASSERT_EQ(Count(IGameModeLink::kMsgAction), 1u);
  EXPECT_EQ(playerMode_.Of(IGameModeLink::kMsgAction)[0].v1, 7);
  EXPECT_EQ(playerMode_.Of(IGameModeLink::kMsgAction)[0].v2, 9101);
  EXPECT_EQ(Count(IGameModeLink::kMsgWalk), 0u) << "no walk to a target in range";

  // A new request within 1200 ms of the attack asks for none; after it, one more.
  struct Step {
    std::uint32_t after;
    std::size_t attacks;
  } steps[] = {{500, 1}, {600, 1}, {200, 2}};
  for (const Step& s : steps) {
    clock_.Advance(s.after);
    p->SendMsg(nullptr, CPlayer::kMsgAttackActor, 9101, 1, 0, 0);
    p->OnProcess();
    EXPECT_EQ(Count(IGameModeLink::kMsgAction), s.attacks) << s.after;
  }
}

TEST_F(PlayerTest, AttackKindsAndTheRelease) {
  struct Case {
    const char* what;
    int kind;
    bool inRangeFirst;  // the target is in range before the release
    bool release;
    std::size_t stopAttacks;            // mode messages 73
    std::vector<std::int64_t> actions;  // the actions of mode message 137, in order
    int followAfter;
  } cases[] = {
      {"kind 2: one attack, the follow ends", 2, true, false, 0, {0}, CPlayer::kFollowNone},
      {"kind 1 released after an attack", 1, true, true, 1, {7}, CPlayer::kFollowNone},
      {"kind 1 released before: one attack", 1, false, true, 0, {0}, CPlayer::kFollowNone},
      {"kind 0 released: no change", 0, true, true, 0, {7}, CPlayer::kFollowAttack},
  };
  std::uint32_t id = 9200;
  for (const Case& c : cases) {
    world_.ClearObjects();
    playerMode_.messages.clear();
    CPlayer* p = MakePlayer();
    CGameActor* target = Target(++id, c.inRangeFirst ? 11 : 18, 10);
    p->SendMsg(nullptr, CPlayer::kMsgAttackActor, id, c.kind, 0, 0);
    clock_.Advance(20);
    p->OnProcess();
    if (c.release) p->SendMsg(nullptr, CPlayer::kMsgAttackReleased, 0, 0, 0, 0);
    target->m_pos = Centre(11, 10);
    for (int t = 0; t < 5; ++t) {
      clock_.Advance(20);
      p->OnProcess();
    }
    std::vector<std::int64_t> actions;
    for (const auto& m : playerMode_.Of(IGameModeLink::kMsgAction)) actions.push_back(m.v1);
    EXPECT_EQ(actions, c.actions) << c.what;
    EXPECT_EQ(Count(IGameModeLink::kMsgStopAttack), c.stopAttacks) << c.what;
    EXPECT_EQ(p->m_followMode, c.followAfter) << c.what;
  }
}

TEST_F(PlayerTest, SkillsAndPickUpsAskOnceInRange) {
  struct Case {
    const char* what;
    int request;  // the player's message
    std::int64_t a1, a2, a3;
    int cellX;  // where the target (actor or item) stands
    int modeMessage;
    std::size_t count;
  } cases[] = {
      {"a skill on an actor in range", CPlayer::kMsgSkillOnActor, 9501, 28, 0, 11,
       IGameModeLink::kMsgUseSkillOnActor, 1},
      {"a skill on an actor out of range walks", CPlayer::kMsgSkillOnActor, 9502, 28, 0, 18,
       IGameModeLink::kMsgWalk, 1},
      {"a skill on the ground in range", CPlayer::kMsgSkillOnGround, 21, 11, 10, 0,
       IGameModeLink::kMsgUseSkillOnGround, 1},
      {"a pick-up next to the item", CPlayer::kMsgPickUpItem, 9503, 0, 0, 11, IGameModeLink::kMsgPickUp, 1},
  };
  for (const Case& c : cases) {
    world_.ClearObjects();
    playerMode_.messages.clear();
    playerMode_.pickUps.clear();
    CPlayer* p = MakePlayer();
    if (c.request == CPlayer::kMsgSkillOnActor) Target(static_cast<std::uint32_t>(c.a1), c.cellX, 10);
    if (c.request == CPlayer::kMsgPickUpItem) {
      auto item = std::make_unique<CItem>();
      item->m_objectId = static_cast<std::uint32_t>(c.a1);
      item->m_pos = Centre(c.cellX, 10);
      world_.AddGroundItem(std::move(item));
    }
    p->SendMsg(nullptr, CPlayer::kMsgSkillLevel, 3, 0, 0, 0);
    p->SendMsg(nullptr, c.request, c.a1, c.a2, c.a3, 0);
    for (int t = 0; t < 4; ++t) {
      clock_.Advance(20);
      p->OnProcess();
    }
    EXPECT_EQ(Count(c.modeMessage), c.count) << c.what;
    if (c.modeMessage == IGameModeLink::kMsgUseSkillOnActor) {
      EXPECT_EQ(playerMode_.Of(c.modeMessage)[0].v1, 28) << c.what;
      EXPECT_EQ(playerMode_.Of(c.modeMessage)[0].v3, 3) << c.what << ": the level";
      EXPECT_EQ(p->m_followMode, CPlayer::kFollowNone) << c.what;
    }
  }
  // The item asked for once stays asked for: a second click asks no more.
  CPlayer* p = static_cast<CPlayer*>(world_.player);
  p->SendMsg(nullptr, CPlayer::kMsgPickUpItem, 9503, 0, 0, 0);
  clock_.Advance(20);
  p->OnProcess();
  EXPECT_EQ(Count(IGameModeLink::kMsgPickUp), 1u);
  // A vanished target ends the follow.
  p->SendMsg(nullptr, CPlayer::kMsgPickUpItem, 777, 0, 0, 0);
  p->OnProcess();
  EXPECT_EQ(p->m_followMode, CPlayer::kFollowNone);
}

TEST_F(PlayerTest, RequestsWhileSittingOrHiddenAreDropped) {
  CPlayer* p = MakePlayer();
  Target(9601, 11, 10);
  struct Case {
    const char* what;
    int state;
    std::uint32_t option;
    int request;
    std::int64_t a1, a2;
    bool follows;
  } cases[] = {
      {"attack while sitting", kActorSitting, 0, CPlayer::kMsgAttackActor, 9601, 1, false},
      {"attack while hidden", kActorIdle, 0x2, CPlayer::kMsgAttackActor, 9601, 1, false},
      {"attack standing", kActorIdle, 0, CPlayer::kMsgAttackActor, 9601, 1, true},
      {"a hiding skill while hidden", kActorIdle, 0x2, CPlayer::kMsgSkillOnActor, 9601, 137, true},
      {"another skill while hidden", kActorIdle, 0x2, CPlayer::kMsgSkillOnActor, 9601, 28, false},
      {"an unknown attack target", kActorIdle, 0, CPlayer::kMsgAttackActor, 1234, 1, false},
  };
  for (const Case& c : cases) {
    p->m_followMode = CPlayer::kFollowNone;
    p->m_state = c.state;
    p->m_option = c.option;
    p->SendMsg(nullptr, c.request, c.a1, c.a2, 0, 0);
    EXPECT_EQ(p->m_followMode != CPlayer::kFollowNone, c.follows) << c.what;
  }
}

TEST_F(PlayerTest, PredictedWalkPlansItsOwnPath) {
  CPlayer* p = MakePlayer();
  g_clientState.m_pingAverage = 100;
  p->SendMsg(nullptr, CPlayer::kMsgPredictWalk, 14, 10, 0, 0);
  clock_.Advance(40);
  p->OnProcess();
  EXPECT_EQ(p->m_state, kActorIdle) << "half the round trip has not passed";
  clock_.Advance(20);
  p->OnProcess();
  EXPECT_EQ(p->m_predictPending, 0u);
  EXPECT_EQ(p->m_state, kActorWalking);
  EXPECT_EQ(p->m_destCellX, 14);
  p->SendMsg(nullptr, CPlayer::kMsgClearPath, 0, 0, 0, 0);
  EXPECT_EQ(p->m_path.steps.size(), 1u) << "the path ends where it starts";
  // The walk then ends on the start cell, not on the grid's first cell.
  clock_.Advance(20);
  p->OnProcess();
  const Vector3 start = Centre(10, 10);
  EXPECT_EQ(p->m_state, kActorIdle);
  EXPECT_FLOAT_EQ(p->m_pos.x, start.x);
  EXPECT_FLOAT_EQ(p->m_pos.z, start.z);
}

TEST_F(PlayerTest, TurningMovesTheHeadBeforeTheBody) {
  CPlayer* p = MakePlayer();
  p->m_angle = 180.0f;
  // The cell (17, 14) lies at about 120 degrees from (10, 10): 60 degrees to the right.
  p->SendMsg(nullptr, CPlayer::kMsgTurnToCell, 17, 14, 0, 0);
  EXPECT_EQ(p->m_headDir, 1);
  EXPECT_FLOAT_EQ(p->m_angle, 180.0f);
  EXPECT_EQ(p->m_curFrame, 1);
  p->SendMsg(nullptr, CPlayer::kMsgTurnToCell, 17, 14, 0, 0);
  EXPECT_EQ(p->m_headDir, 0);
  EXPECT_NEAR(p->m_angle, 119.74f, 0.1f);
  const auto turns = playerMode_.Of(IGameModeLink::kMsgTurn);
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_EQ(turns[0].v1, 0);
  EXPECT_EQ(turns[0].v2, 1);
  EXPECT_EQ(turns[1].v1, 6);
  EXPECT_EQ(turns[1].v2, 0);
  // Not while walking.
  p->m_state = kActorWalking;
  p->SendMsg(nullptr, CPlayer::kMsgTurnToCell, 3, 3, 0, 0);
  EXPECT_EQ(playerMode_.Of(IGameModeLink::kMsgTurn).size(), 2u);
}

TEST_F(PlayerTest, DeathIsReportedOnceAndFinal) {
  CPlayer* p = MakePlayer();
  p->SetState(kActorDead, 1);
  EXPECT_EQ(p->m_state, kActorDead);
  EXPECT_EQ(Count(IGameModeLink::kMsgPlayerDied), 1u);
  p->SetState(kActorIdle, 1);
  p->SetState(kActorDead, 1);
  EXPECT_EQ(p->m_state, kActorDead);
  EXPECT_EQ(Count(IGameModeLink::kMsgPlayerDied), 1u);
}

TEST_F(PlayerTest, RestoredStatusesLaunchTheirEffects) {
  playerMode_.statuses = {{2, 0}, {339, 3}, {363, 2}, {339, 12}, {9999, 1}};
  CPlayer* p = MakePlayer();
  std::vector<int> ids;
  for (const auto& m : effects_.made) ids.push_back(m.id);
  for (int id : {166, 760, 737}) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 757 + 12), 0) << "a value beyond 9 launches nothing";
  const auto& log = *effects_.log;
  EXPECT_NE(std::find(log.begin(), log.end(), "44 of 166 (65535, 130)"), log.end());
  EXPECT_TRUE(playerMode_.restored);

  // A second player on the same map does not restore them again.
  const std::size_t before = effects_.made.size();
  world_.player = nullptr;
  CPlayer second;
  std::size_t again = 0;
  for (std::size_t i = before; i < effects_.made.size(); ++i)
    if (effects_.made[i].id == 166) ++again;
  EXPECT_EQ(again, 0u);
  (void)p;
}

}  // namespace
