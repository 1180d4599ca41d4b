// Attacks and damage: the attacker's hits queued on the target at their due times, the hit shown when
// due (numbers, sound, flash, reaction), the zero-damage marker and the pending death.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actor/ActorGlobals.h"
#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "actor/MsgEffect.h"
#include "actor/combat/CombatFixture.h"
#include "state/ClientState.h"

namespace {

using AttacksTest = CombatFixture;

TEST_F(AttacksTest, AMultiHitQueuesOneRecordPerHitWithRunningTotals) {
  Attack(player_, kMonsterId, 8, 3, 100);
  ASSERT_EQ(monster_->m_delayedMsgs.size(), 3u);
  const std::uint32_t t = monster_->m_delayedMsgs.front().dueTime;
  std::vector<std::uint32_t> due;
  std::vector<int> damage, totals, messages;
  for (const DamageRecord& r : monster_->m_delayedMsgs) {
    due.push_back(r.dueTime - t);
    damage.push_back(r.damage);
    totals.push_back(r.total);
    messages.push_back(r.message);
    EXPECT_EQ(r.attackerId, static_cast<std::int32_t>(kPlayerId));
    EXPECT_FLOAT_EQ(r.motionFactor, 1.0f);
  }
  EXPECT_EQ(due, (std::vector<std::uint32_t>{0, 200, 400}));
  EXPECT_EQ(damage, (std::vector<int>{33, 33, 33}));
  EXPECT_EQ(totals, (std::vector<int>{33, 66, 99}));
  EXPECT_EQ(messages, (std::vector<int>{111, 111, 111}));
  EXPECT_EQ(player_->m_state, kActorAttacking);

  // Each is shown when due: the first at t, the last 400 ms later with the total of 99 in yellow.
  clock_.Set(t);
  monster_->PlayDelayedMessages();
  EXPECT_EQ(monster_->m_delayedMsgs.size(), 2u);
  clock_.Set(t + 400);
  monster_->PlayDelayedMessages();
  EXPECT_TRUE(monster_->m_delayedMsgs.empty());
  EXPECT_EQ(DigitsOf(*monster_, 22).text, "99");  // only the newest total stays
  EXPECT_EQ(DigitsOf(*monster_, 22).colour, 0xFFFFFF00u);
  EXPECT_EQ(DigitsOf(*monster_, 21).count, 2u * 3u);  // "33" three times
}

TEST_F(AttacksTest, HitCountsAndTypes) {
  struct Case {
    int type, count;
    std::size_t records;
    int message;
    int firstEffect;
  } cases[] = {
      {8, 0, 1, 26, -1}, {8, 37, 1, 26, -1}, {9, 36, 36, 111, -1}, {8, 1, 1, 26, -1}, {4, 3, 1, 39, -1},
      {0, 3, 1, 26, -1}, {10, 1, 1, 93, 1},  {11, 1, 1, 94, -1},   {5, 1, 0, 0, 0},   {6, 1, 0, 0, 0},
      {7, 1, 0, 0, 0},   {12, 1, 0, 0, 0},   {-1, 1, 0, 0, 0},     {1, 1, 0, 0, 0},   {3, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " count " + std::to_string(c.count));
    monster_->m_delayedMsgs.clear();
    Attack(player_, kMonsterId, c.type, c.count, 72);
    ASSERT_EQ(monster_->m_delayedMsgs.size(), c.records);
    if (c.records == 0) continue;
    const DamageRecord& r = monster_->m_delayedMsgs.front();
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.damage, c.records == 36 ? 2 : 72);
    EXPECT_EQ(r.hitEffect, c.firstEffect);
    EXPECT_EQ(r.hitEffect2, 0);
  }
}

TEST_F(AttacksTest, TheAttackersJobDelaysItsHitsAndShowsTheSecondHand) {
  auto* plain = Actor<CGameActor>(kMonsterJob, 7001);
  auto* slow = Actor<CGameActor>(1016, 7002);
  Attack(plain, kPlayerId, 0, 1, 10);
  Attack(slow, kPlayerId, 0, 1, 10);
  ASSERT_EQ(player_->m_delayedMsgs.size(), 2u);
  EXPECT_EQ(player_->m_delayedMsgs.back().dueTime - player_->m_delayedMsgs.front().dueTime, 192u);

  // An assassin's left hand: one more hit after the interval and a half, its own damage, message 26.
  player_->m_delayedMsgs.clear();
  auto* assassin = Actor<CGameActor>(12, 7003);
  Attack(assassin, kMonsterId, 0, 1, 40, 15);
  ASSERT_EQ(monster_->m_delayedMsgs.size(), 2u);
  const DamageRecord& first = monster_->m_delayedMsgs.front();
  const DamageRecord& second = monster_->m_delayedMsgs.back();
  EXPECT_EQ(second.dueTime - first.dueTime, 50u + 200u + 100u);
  EXPECT_EQ(second.damage, 15);
  EXPECT_EQ(second.message, 26);

  // Two hits and the second hand: the totals run on past 32 bits without overflowing.
  monster_->m_delayedMsgs.clear();
  const int big = std::numeric_limits<std::int32_t>::max();
  Attack(assassin, kMonsterId, 8, 2, big, big);
  ASSERT_EQ(monster_->m_delayedMsgs.size(), 3u);
  EXPECT_EQ(monster_->m_delayedMsgs.back().total, big);
  EXPECT_EQ(monster_->m_delayedMsgs.back().damage, big);
  EXPECT_EQ(monster_->m_delayedMsgs.back().message, 111);
}

TEST_F(AttacksTest, NoTargetQueuesNothingAndAnAttackOnItselfDoesNotFlash) {
  player_->m_pos = Vector3(10.0f, 0.0f, 0.0f);
  monster_->m_pos = Vector3(20.0f, 0.0f, 0.0f);
  Attack(monster_, 424242, 0, 1, 10);
  EXPECT_TRUE(player_->m_delayedMsgs.empty());
  // Faced away from the player: the mirrored point lies at +x.
  EXPECT_FLOAT_EQ(monster_->m_angle, AngleBetweenPoints(20.0f, 0.0f, 30.0f, 0.0f));

  Attack(monster_, kMonsterId, 0, 1, 10);
  ASSERT_EQ(monster_->m_delayedMsgs.size(), 1u);
  EXPECT_EQ(monster_->m_delayedMsgs.front().hitEffect2, -2);
  sound_.waves.clear();
  clock_.Advance(10000);
  monster_->PlayDelayedMessages();
  EXPECT_EQ(monster_->m_isFlashing, 0);
  EXPECT_TRUE(sound_.waves.empty());
  EXPECT_EQ(DigitsOf(*monster_, 14).text, "10");
}

TEST_F(AttacksTest, ShownHits) {
  struct Case {
    const char* name;
    std::uint32_t target, attacker;
    int message, damage;
    std::string digits;
    int style;
    std::uint32_t colour;
    int state;  // after the hit
    bool flashing, sound;
  } cases[] = {
      {"player on monster", kMonsterId, kPlayerId, 26, 1234567, "999999", 14, 0xFFFFFFFFu, kActorHit, true,
       true},
      {"monster on player", kPlayerId, kMonsterId, 26, 45, "45", 14, 0xFFFF0000u, kActorHit, true, true},
      {"no reaction", kMonsterId, kPlayerId, 39, 7, "7", 14, 0xFFFFFFFFu, kActorIdle, true, true},
      {"critical", kMonsterId, kPlayerId, 93, 80, "80", 16, 0xFFFFFF00u, kActorHit, true, true},
      {"recovery", kMonsterId, kPlayerId, 26, -50, "", 14, 0, kActorIdle, true, true},
      {"smallest damage", kMonsterId, kPlayerId, 26, std::numeric_limits<std::int32_t>::min(), "", 14, 0,
       kActorIdle, true, true},
      {"miss", kMonsterId, kPlayerId, 94, 500, "", 14, 0, kActorIdle, false, false},
      {"unknown attacker", kMonsterId, 555, 26, 3, "3", 14, 0xFFFFFFFFu, kActorHit, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.ClearObjects();
    player_ = Actor<LoggingActor>(kNovice, kPlayerId);
    combat_.player = player_;
    monster_ = Actor<LoggingActor>(kMonsterJob, kMonsterId);
    LoggingActor* target = c.target == kPlayerId ? player_ : monster_;
    sound_.waves.clear();
    Show(target, Hit(c.target, c.attacker, c.message, c.damage));
    const Digits d = DigitsOf(*target, c.style);
    EXPECT_EQ(d.text, c.digits);
    if (!c.digits.empty()) {
      EXPECT_EQ(d.colour, c.colour);
    }
    EXPECT_EQ(target->m_state, c.state);
    EXPECT_EQ(target->m_isFlashing != 0, c.flashing);
    EXPECT_EQ(!sound_.waves.empty(), c.sound);
  }
}

TEST_F(AttacksTest, WhoHitLastAndTheMissSprite) {
  monster_->m_msgEffectCount = 3;
  Show(monster_, Hit(kMonsterId, kPlayerId, 26, 77));
  EXPECT_EQ(monster_->m_msgEffectLast, 77);
  EXPECT_EQ(monster_->m_msgEffectCount, 3);
  auto* other = Actor<CGameActor>(kNovice, kOtherId);
  Show(monster_, Hit(kMonsterId, kOtherId, 26, 5));
  EXPECT_EQ(monster_->m_msgEffectLast, 77);
  EXPECT_EQ(monster_->m_msgEffectCount, 0);

  monster_->sent.clear();
  Show(monster_, Hit(kMonsterId, kPlayerId, 94, 5));
  EXPECT_EQ(monster_->Own(), (std::vector<int>{95}));
  (void)other;
}

TEST_F(AttacksTest, AHitOfNoDamageMarksItsAttacker) {
  struct Case {
    const char* name;
    bool option;
    bool playerAttacks;  // else the monster attacks the player
    std::set<int> statuses;
    std::vector<std::uint32_t> markers;
    int ownMessage;  // sent to the hit actor, 0 none
  } cases[] = {
      {"option off", false, true, {}, {}, 0},
      {"player misses", true, true, {}, {0xFFFF0000u}, 0},
      {"monster misses", true, false, {}, {0xFFFFFFFFu}, 0},
      {"guarded player", true, false, {104}, {}, 126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    combat_.markerOption = c.option;
    combat_.statuses = c.statuses;
    combat_.markers.clear();
    LoggingActor* target = c.playerAttacks ? monster_ : player_;
    LoggingActor* attacker = c.playerAttacks ? player_ : monster_;
    const std::size_t attached = attacker->m_attached.size();
    const int count = attacker->m_msgEffectCount;
    target->sent.clear();
    Show(target, Hit(target->m_actorId, attacker->m_actorId, 26, 0));
    EXPECT_EQ(combat_.markers, c.markers);
    EXPECT_EQ(attacker->m_attached.size(), attached + c.markers.size());
    EXPECT_EQ(attacker->m_msgEffectCount, count + static_cast<int>(c.markers.size()));
    const std::vector<int> own = target->Own();
    EXPECT_EQ(own, c.ownMessage ? std::vector<int>{c.ownMessage} : std::vector<int>{});
  }
}

TEST_F(AttacksTest, AMonsterReportedDeadDiesAfterItsLastQueuedHit) {
  Attack(player_, kMonsterId, 0, 1, 10);
  clock_.Advance(50);
  Attack(player_, kMonsterId, 0, 1, 20);
  ASSERT_EQ(monster_->m_delayedMsgs.size(), 2u);
  monster_->SendMsg(nullptr, 28, 0, 0, 0, 0);
  EXPECT_EQ(monster_->m_actorId, 100000u - kMonsterId);
  EXPECT_NE(monster_->m_state, kActorDead);
  EXPECT_EQ(monster_->m_dieAfterDamage, 1u);

  clock_.Set(monster_->m_delayedMsgs.front().dueTime);
  monster_->PlayDelayedMessages();
  EXPECT_NE(monster_->m_state, kActorDead);
  clock_.Set(monster_->m_delayedMsgs.front().dueTime);
  monster_->PlayDelayedMessages();
  EXPECT_EQ(monster_->m_state, kActorDead);

  // Both due in one tick: the death still waits for the second.
  auto* second = Actor<LoggingActor>(kMonsterJob, 9002);
  Attack(player_, 9002, 8, 2, 40);
  second->SendMsg(nullptr, 28, 0, 0, 0, 0);
  second->sent.clear();
  clock_.Advance(100000);
  second->PlayDelayedMessages();
  std::vector<int> hitsAndDeath;
  for (int id : second->Own())
    if (id == 111 || id == 12) hitsAndDeath.push_back(id);
  EXPECT_EQ(hitsAndDeath, (std::vector<int>{111, 12}));
  EXPECT_EQ(second->m_state, kActorDead);

  // With nothing queued, or as a player, the death is at once; a player keeps its id.
  auto* idle = Actor<CGameActor>(kMonsterJob, 9003);
  idle->SendMsg(nullptr, 28, 0, 0, 0, 0);
  EXPECT_EQ(idle->m_state, kActorDead);
  Attack(monster_, kOtherId, 0, 1, 10);
  auto* pc = Actor<CGameActor>(kNovice, kOtherId);
  Attack(monster_, kOtherId, 0, 1, 10);
  pc->SendMsg(nullptr, 28, 0, 0, 0, 0);
  EXPECT_EQ(pc->m_state, kActorDead);
  EXPECT_EQ(pc->m_actorId, kOtherId);
}

TEST_F(AttacksTest, FloatingNumbers) {
  struct Case {
    std::int64_t value;
    std::string digits;
  } cases[] = {{0, "0"},
               {7, "7"},
               {1234567, "999999"},
               {-5, "0"},
               {std::numeric_limits<std::int64_t>::max(), "999999"},
               {100200, "100200"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto* a = Actor<CGameActor>(kMonsterJob, 8000);
    a->SendMsg(nullptr, 88, c.value, 0xFF1E90FF, 14, 0);
    EXPECT_EQ(DigitsOf(*a, 14).text, c.digits);
    EXPECT_EQ(DigitsOf(*a, 14).colour, 0xFF1E90FFu);
    world_.RemoveActor(8000);
  }
  // A new total replaces the old one; the others stay.
  monster_->SendMsg(nullptr, 88, 12, -1, 22, 0);
  monster_->SendMsg(nullptr, 88, 3, -1, 14, 0);
  monster_->SendMsg(nullptr, 88, 345, -1, 22, 0);
  EXPECT_EQ(DigitsOf(*monster_, 22).text, "345");
  EXPECT_EQ(DigitsOf(*monster_, 14).text, "3");
  std::size_t inWorld = 0;
  for (const auto& o : world_.Objects())
    if (const auto* e = dynamic_cast<const CMsgEffect*>(o.get()); e && e->Kind() == 22) ++inWorld;
  EXPECT_EQ(inWorld, 3u);
}

TEST_F(AttacksTest, SmallMessages) {
  monster_->SendMsg(nullptr, 81, 4321, 0, 0, 0);
  EXPECT_EQ(monster_->m_targetId, 4321u);
  monster_->SendMsg(nullptr, 12, 0, 0, 0, 0);
  EXPECT_EQ(monster_->m_state, kActorDead);
  player_->SendMsg(nullptr, 108, 0, 0, 0, 0);
  EXPECT_EQ(player_->m_state, kActorAttacking);
  EXPECT_EQ(player_->m_curFrame, 4);
  effects_.made.clear();
  player_->SendMsg(nullptr, 126, 0, 0, 0, 0);
  ASSERT_EQ(effects_.made.size(), 1u);
  EXPECT_EQ(effects_.made[0].id, 336);
}

}  // namespace

namespace {

TEST_F(AttacksTest, AQueuedRecordIsDeliveredOnlyAsAHit) {
  // A record naming a message that reads another record (3: an appearance) is dropped when due.
  for (int message : {3, 11, 27, 37, 110, 26}) {
    SCOPED_TRACE(message);
    DamageRecord r = Hit(kMonsterId, kPlayerId, message, 5);
    r.dueTime = plat::TimeGetTime();
    monster_->SendMsg(nullptr, 27, Ptr(&r), 0, 0, 0);
    monster_->sent.clear();
    monster_->PlayDelayedMessages();
    EXPECT_TRUE(monster_->m_delayedMsgs.empty());
    const std::vector<int> own =
        monster_->sent.empty() ? std::vector<int>{} : std::vector<int>{monster_->sent[0].first};
    EXPECT_EQ(own, message == 26 ? std::vector<int>{26} : std::vector<int>{});
  }
}

}  // namespace
