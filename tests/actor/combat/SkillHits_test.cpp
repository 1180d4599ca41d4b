// Skill hits: the caster's hits on the target as the skill orders them (values, spacing, totals), the
// types that do nothing, the simple hit, a combo skill's extras, and the ground skills' effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actor/ActorGlobals.h"
#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "actor/combat/CombatFixture.h"
#include "state/EffectMgrLink.h"

namespace {

// A target that keeps each queued record as it arrives (before the queue changes it).
class RecordTaker : public CGameActor {
 public:
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    if ((message == 27 || message == 130 || message == 133) && a1) {
      arrived.push_back({static_cast<int>(message), *reinterpret_cast<const DamageRecord*>(a1), a2});
    }
    return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
  struct Arrival {
    int message;
    DamageRecord record;
    std::int64_t value;
  };
  std::vector<Arrival> arrived;
};

// The effect manager of the fixture that also notes the manager's own launches by owner id.
struct ManagerLaunches : RecordingSkillEffectMgr {
  IStateEffect* LaunchEffectFor(int ownerId, int effectId, const Vector3&, IStateEffectActor*, int,
                                bool) override {
    launches.push_back({ownerId, effectId});
    return nullptr;
  }
  std::vector<std::pair<int, int>> launches;
};

class SkillHitsTest : public CombatFixture {
 protected:
  SkillHitsTest() {
    g_clientState.BuildSkillDefaults();
    target_ = Actor<RecordTaker>(kMonsterJob, 9100);
  }
  ~SkillHitsTest() override { SetEffectMgrLink(&effects_); }

  void Skill(CGameActor* caster, int skill, int type, int count, int damage, int level = 1) {
    SkillHitRecord r;
    r.skillId = skill;
    r.actionType = type;
    r.hitCount = count;
    r.damage = damage;
    r.level = level;
    r.targetId = static_cast<std::int32_t>(target_->m_actorId);
    r.damageMs = 288;
    caster->SendMsg(nullptr, 37, Ptr(&r), 0, 0, 0);
  }
  void Ground(CGameActor* caster, int skill, int level, int x = 5, int y = 6) {
    GroundSkillRecord r;
    r.skillId = skill;
    r.level = level;
    r.cellX = x;
    r.cellY = y;
    caster->SendMsg(nullptr, 38, Ptr(&r), 0, 0, 0);
  }

  ManagerLaunches manager_;
  RecordTaker* target_ = nullptr;
};

TEST_F(SkillHitsTest, HitsAsTheSkillOrdersThem) {
  struct Case {
    const char* name;
    int skill, type, count, damage, level;
    std::vector<int> messages;        // as they arrive
    std::vector<int> values;          // the record's second value as it arrives
    std::vector<std::uint32_t> gaps;  // between due times
    std::vector<int> queuedAs;        // the messages they are shown as
  } cases[] = {
      {"56 counts its hits", 56, 8, 3, 99, 9, {27, 27, 27}, {3, 33, 66}, {280, 280}, {111, 111, 111}},
      {"a plain multi-hit", 5, 8, 3, 99, 9, {27, 27, 27}, {9, 33, 66}, {200, 200}, {111, 111, 111}},
      {"a single hit", 5, 8, 1, 99, 9, {27}, {9}, {}, {96}},
      {"type 6 hits once", 5, 6, 3, 99, 9, {27}, {9}, {}, {97}},
      {"type 4 without reaction", 5, 4, 1, 99, 9, {27}, {9}, {}, {39}},
      {"170 turns critical", 170, 8, 1, 50, 1, {27}, {1}, {}, {93}},
      {"170 has no repeats", 170, 8, 3, 90, 1, {27}, {1}, {}, {111}},
      {"170 of type 5 is a simple hit", 170, 5, 1, 50, 1, {27}, {1}, {}, {96}},
      {"415 waits and totals", 415, 8, 1, 40, 1, {130}, {1}, {}, {129}},
      {"413 totals its repeats", 413, 8, 2, 40, 1, {130, 133}, {1, 20}, {200}, {129, 132}},
      {"type 7 does nothing", 5, 7, 1, 99, 9, {}, {}, {}, {}},
      {"type 10 does nothing", 5, 10, 1, 99, 9, {}, {}, {}, {}},
      {"a count of 0 is one hit", 5, 8, 0, 99, 9, {27}, {9}, {}, {96}},
      {"a count of 1000 is one hit", 5, 8, 1000, 99, 9, {27}, {9}, {}, {96}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target_->arrived.clear();
    target_->m_delayedMsgs.clear();
    const auto before = Snap(*player_);
    Skill(player_, c.skill, c.type, c.count, c.damage, c.level);
    std::vector<int> messages, values, queuedAs;
    std::vector<std::uint32_t> gaps;
    for (const auto& a : target_->arrived) {
      messages.push_back(a.message);
      values.push_back(a.record.total);
      if (&a != &target_->arrived.front()) gaps.push_back(a.record.dueTime - (&a - 1)->record.dueTime);
    }
    for (const DamageRecord& r : target_->m_delayedMsgs) queuedAs.push_back(r.message);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(gaps, c.gaps);
    EXPECT_EQ(queuedAs, c.queuedAs);
    if (c.messages.empty()) {
      EXPECT_EQ(Snap(*player_), before);
    }
  }
}

TEST_F(SkillHitsTest, ALaterHitAndTheSimpleHit) {
  Skill(player_, 5, 8, 1, 40);
  Skill(player_, 415, 8, 1, 40);
  ASSERT_EQ(target_->arrived.size(), 2u);
  EXPECT_EQ(target_->arrived[1].record.dueTime - target_->arrived[0].record.dueTime, 300u);

  // Type 5: one plain hit of message 96 with no effects; an excluded skill takes the full path.
  target_->arrived.clear();
  Skill(player_, 5, 5, 1, 40, 4);
  ASSERT_EQ(target_->arrived.size(), 1u);
  EXPECT_EQ(target_->arrived[0].record.message, 96);
  EXPECT_EQ(target_->arrived[0].record.hitEffect, -1);
  EXPECT_EQ(target_->arrived[0].record.hitEffect2, -1);
  EXPECT_EQ(target_->arrived[0].record.total, 4);
  target_->arrived.clear();
  Skill(player_, 11, 5, 1, 40, 4);
  ASSERT_EQ(target_->arrived.size(), 1u);
  EXPECT_EQ(target_->arrived[0].record.message, 96);
  EXPECT_EQ(target_->arrived[0].record.hitEffect2, 1);  // the skill's hit effect
  EXPECT_FALSE(player_->QueueSimpleSkillHit(nullptr, 5, 0, 1, -1, -1, 0));
  EXPECT_TRUE(player_->QueueSimpleSkillHit(nullptr, 2450, 0, 1, -1, -1, 0));
}

TEST_F(SkillHitsTest, ACriticalSkillHitShowsYellowAndTheMark) {
  Skill(player_, 170, 8, 1, 50);
  clock_.Advance(100000);
  target_->PlayDelayedMessages();
  std::string digits;
  std::uint32_t colour = 0;
  for (CGameObject* o : target_->m_attached)
    if (const auto* e = dynamic_cast<const CMsgEffect*>(o); e && e->Kind() == 16) {
      digits.insert(digits.begin(), static_cast<char>('0' + e->m_curFrame));
      colour = e->m_color;
    }
  EXPECT_EQ(digits, "50");
  EXPECT_EQ(colour, 0xFFFFFF00u);
}

TEST_F(SkillHitsTest, AComboSkillShakesTheViewAndKeepsTheCastersState) {
  player_->SetState(kActorIdle, 1);
  combat_.messages.clear();
  manager_.made.clear();
  Skill(player_, 273, 8, 1, 50);
  EXPECT_EQ(combat_.Of(122).size(), 1u);
  std::vector<int> made;
  for (const auto& m : manager_.made) made.push_back(m.id);
  EXPECT_NE(std::find(made.begin(), made.end(), 263), made.end());
  EXPECT_NE(std::find(made.begin(), made.end(), 330), made.end());
  EXPECT_EQ(player_->m_state, kActorIdle);
  ASSERT_EQ(target_->arrived.size(), 1u);
  EXPECT_EQ(target_->arrived[0].message, 27);
  EXPECT_EQ(target_->arrived[0].value, 50);  // a running total even for one hit
}

TEST_F(SkillHitsTest, GroundSkills) {
  struct Case {
    const char* name;
    int skill, level;
    bool option229;
    std::vector<std::pair<int, int>> atPoint;  // effect, frames
    std::vector<std::pair<int, int>> managed;  // owner, effect
  } cases[] = {
      {"478 at level 7", 478, 7, false, {{498, 260}}, {}},
      {"478 at level 5", 478, 5, false, {{497, 260}}, {}},
      {"478 at level 10", 478, 10, false, {{499, 260}}, {}},
      {"92 without option 229", 92, 1, false, {{95, 160}}, {}},
      {"92 with option 229", 92, 1, true, {}, {{0, 1161}}},
      {"21", 21, 1, false, {{30, 114}}, {}},
      {"737", 737, 1, false, {{885, 210}, {377, 210}, {377, 210}}, {}},
      {"an unlisted skill", 5, 1, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    combat_.launched.clear();
    combat_.option229 = c.option229;
    manager_.launches.clear();
    Ground(player_, c.skill, c.level);
    std::vector<std::pair<int, int>> atPoint;
    for (const auto& l : combat_.launched) {
      atPoint.push_back({l.effectId, l.frames});
      EXPECT_EQ(l.position.x, Centre(5, 6).x);
      EXPECT_EQ(l.position.z, Centre(5, 6).z);
    }
    EXPECT_EQ(atPoint, c.atPoint);
    std::vector<std::pair<int, int>> managed;
    for (const auto& l : manager_.launches)
      if (l.second == 1161) managed.push_back(l);
    EXPECT_EQ(managed, c.managed);
    EXPECT_EQ(player_->m_targetId, 0u);
  }
}

}  // namespace
