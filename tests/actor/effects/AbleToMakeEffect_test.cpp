// The effect owner: which effect ids launch, the turned offset, the slot messages, the stop and query
// messages, and that no freed effect or owner is reached whichever of the two leaves the world first.
#include "actor/AbleToMakeEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "actor/SkillEffectObject.h"
#include "support/actor/ActorFixture.h"

namespace {

// An effect owner that stays in the world at its ticks (a plain render object leaves at its first).
struct StayingOwner : CAbleToMakeEffect {
  bool OnProcess() override { return true; }
};

class EffectOwnerTest : public ActorFixture {
 protected:
  CAbleToMakeEffect* Owner() { return Add(std::make_unique<StayingOwner>()); }
  bool Logged(const std::string& line) const {
    for (const std::string& l : *effects_.log)
      if (l == line) return true;
    return false;
  }
};

TEST_F(EffectOwnerTest, WhichIdsLaunch) {
  struct Case {
    const char* what;
    bool effectsOn, playerChar;
    int id;
    bool launched;
  } cases[] = {
      {"effects off: an ordinary id", false, false, 100, false},
      {"effects off: an always-shown id", false, false, 160, true},
      {"effects off: the last always-shown id", false, false, 1072, true},
      {"effects on: an ordinary id", true, false, 100, true},
      {"past the highest id", true, false, 60001, false},
      {"the highest id", true, false, 60000, true},
      {"a negative id", true, false, -1, false},
      {"166 on a monster", true, false, 166, false},
      {"166 on a player character", true, true, 166, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.effectsEnabled = c.effectsOn;
    CAbleToMakeEffect* owner = Owner();
    owner->m_isPlayerChar = c.playerChar ? 1 : 0;
    const std::size_t objects = world_.Objects().size();
    ISkillEffect* e = owner->LaunchEffect(c.id, 0.0f, 0.0f, 0.0f, 0);
    EXPECT_EQ(e != nullptr, c.launched);
    EXPECT_EQ(owner->Effects().size(), c.launched ? 1u : 0u);
    EXPECT_EQ(world_.Objects().size(), objects + (c.launched ? 1u : 0u));
    EXPECT_EQ(owner->HasEffect(c.id), c.launched);
    if (e) {
      EXPECT_TRUE(owner->OwnsEffect(e->Object()));
    }
  }
}

TEST_F(EffectOwnerTest, TheOffsetTurnsByTheAngle) {
  struct Case {
    Vector3 offset;
    int angle;
    Vector3 expected;
  } cases[] = {{{10, 0, 0}, 90, {0, 0, 10}},
               {{10, 3, 0}, 0, {10, 3, 0}},
               {{0, 0, 10}, 90, {-10, 0, 0}},
               {{10, 0, 0}, 180, {-10, 0, 0}}};
  CAbleToMakeEffect* owner = Owner();
  for (const Case& c : cases) {
    effects_.made.clear();
    ASSERT_NE(owner->LaunchEffect(100, c.offset.x, c.offset.y, c.offset.z, c.angle), nullptr);
    ASSERT_EQ(effects_.made.size(), 1u);
    EXPECT_NEAR(effects_.made[0].offset.x, c.expected.x, 1e-4f) << c.angle;
    EXPECT_NEAR(effects_.made[0].offset.y, c.expected.y, 1e-4f) << c.angle;
    EXPECT_NEAR(effects_.made[0].offset.z, c.expected.z, 1e-4f) << c.angle;
  }
}

TEST_F(EffectOwnerTest, NoWorldOrNoObjectLaunchesNothing) {
  CAbleToMakeEffect* owner = Owner();
  effects_.failing.insert(100);
  EXPECT_EQ(owner->LaunchEffect(100, 0, 0, 0, 0), nullptr);
  game_.world = nullptr;
  EXPECT_EQ(owner->LaunchEffect(101, 0, 0, 0, 0), nullptr);
  EXPECT_TRUE(owner->Effects().empty());
  EXPECT_TRUE(effects_.made.empty());
  game_.world = &world_;
  owner->LaunchEffect(127, 0, 0, 0, 0);
  EXPECT_EQ(owner->m_effect127Launched, 1);
}

TEST_F(EffectOwnerTest, Message85LaunchesStopsTheFirstOfItsIdAndLaunchesAgain) {
  CAbleToMakeEffect* owner = Owner();
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgLaunchSlotA, 300, 7, 0, 0);
  ASSERT_EQ(effects_.made.size(), 2u);
  ASSERT_NE(owner->m_effectA, nullptr);
  ASSERT_EQ(owner->Effects().size(), 1u);
  EXPECT_EQ(owner->Effects().front(), owner->m_effectA);
  // The first was told its owner goes; the slot's effect heard the value.
  EXPECT_EQ(*effects_.log, (std::vector<std::string>{"24 of 300 (0, 0)", "80 of 300 (7, 0)"}));
  // With the slot set, the value alone.
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgLaunchSlotA, 300, 9, 0, 0);
  EXPECT_EQ(effects_.made.size(), 2u);
  EXPECT_EQ(effects_.log->back(), "80 of 300 (9, 0)");
  // 84 ends it and empties the slot; a second 84 does nothing.
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgStopSlotA, 0, 0, 0, 0);
  EXPECT_EQ(owner->m_effectA, nullptr);
  EXPECT_TRUE(owner->Effects().empty());
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgStopSlotA, 0, 0, 0, 0);
  // A failing launch leaves slot A empty and tells nothing.
  effects_.failing.insert(301);
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgLaunchSlotA, 301, 1, 0, 0);
  EXPECT_EQ(owner->m_effectA, nullptr);
  // Slot B launches once and is told the value.
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgLaunchSlotB, 302, 5, 0, 0);
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgLaunchSlotB, 302, 6, 0, 0);
  EXPECT_EQ(owner->Effects().size(), 1u);
  EXPECT_EQ(effects_.log->back(), "80 of 302 (6, 0)");
}

TEST_F(EffectOwnerTest, StopQueryAndForward) {
  CAbleToMakeEffect* owner = Owner();
  ISkillEffect* a = owner->LaunchEffect(200, 0, 0, 0, 0);
  ISkillEffect* b = owner->LaunchEffect(200, 0, 0, 0, 0);
  owner->LaunchEffect(201, 0, 0, 0, 0);
  std::int32_t id = 200;
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgQueryEffect, reinterpret_cast<std::intptr_t>(&id), 0, 0, 0);
  EXPECT_EQ(id, -1);
  id = 202;
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgQueryEffect, reinterpret_cast<std::intptr_t>(&id), 0, 0, 0);
  EXPECT_EQ(id, 202);
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgForwardToEffect, 200, 4, 0, 0);
  EXPECT_TRUE(Logged("143 of 200 (200, 4)"));
  EXPECT_FALSE(Logged("143 of 201 (201, 4)"));
  // 109 ends the first of the id only.
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgStopEffect, 200, 0, 0, 0);
  EXPECT_EQ(owner->FindEffect(200), b);
  EXPECT_FALSE(owner->OwnsEffect(a->Object()));
  owner->SendMsg(nullptr, CAbleToMakeEffect::kMsgStopEffect, 999, 0, 0, 0);  // not listed: nothing
  EXPECT_EQ(owner->Effects().size(), 2u);
}

TEST_F(EffectOwnerTest, TheManagersEffectsGoByTheSendersServerId) {
  auto* actor = AddActor(std::make_unique<CGameActor>());
  actor->m_actorId = 77;
  effects_.managed.insert(500);
  effects_.running.insert({77, 500});
  CAbleToMakeEffect* owner = Owner();
  owner->SendMsg(actor, CAbleToMakeEffect::kMsgStopEffect, 500, 0, 0, 0);
  EXPECT_EQ(effects_.stopped, (std::vector<std::pair<int, int>>{{77, 500}}));
  std::int32_t id = 500;
  owner->SendMsg(actor, CAbleToMakeEffect::kMsgQueryEffect, reinterpret_cast<std::intptr_t>(&id), 0, 0, 0);
  EXPECT_EQ(id, -1);
}

// Either may leave the world first, by any road out of it; the other never reaches it (ASan checks).
TEST_F(EffectOwnerTest, EitherDeletionOrderIsSound) {
  enum class Road { kEnd, kDeleteObject, kClearObjects, kExitMap };
  for (Road road : {Road::kEnd, Road::kDeleteObject, Road::kClearObjects, Road::kExitMap}) {
    for (bool ownerFirst : {false, true}) {
      SCOPED_TRACE(static_cast<int>(road) * 2 + (ownerFirst ? 1 : 0));
      effects_.log->clear();
      CAbleToMakeEffect* owner = nullptr;
      ISkillEffect* effect = nullptr;
      if (ownerFirst) {
        owner = Owner();
        effect = owner->LaunchEffect(160, 0, 0, 0, 0);  // the list: owner, effect
      } else {
        auto made = std::make_unique<StayingOwner>();
        effect = made->LaunchEffect(160, 0, 0, 0, 0);
        owner = Add(std::move(made));  // the list: effect, owner
      }
      ASSERT_NE(effect, nullptr);
      CGameObject* effectObject = effect->Object();
      switch (road) {
        case Road::kEnd:
          if (ownerFirst) {
            world_.DeleteObject(owner);  // the owner goes; the effect ends at its next tick
            EXPECT_TRUE(Logged("24 of 160 (0, 0)"));
            world_.Process();
          } else {
            effect->SetDuration(1);  // ends by its own time at the next tick and reports
            world_.Process();
            EXPECT_TRUE(owner->Effects().empty());
            world_.DeleteObject(owner);
          }
          break;
        case Road::kDeleteObject:
          if (ownerFirst) {
            world_.DeleteObject(owner);
            world_.DeleteObject(effectObject);
          } else {
            world_.DeleteObject(effectObject);
            EXPECT_TRUE(owner->Effects().empty());
            world_.DeleteObject(owner);
          }
          break;
        case Road::kClearObjects:
          world_.ClearObjects();
          break;
        case Road::kExitMap:
          world_.ExitMap();
          break;
      }
      EXPECT_EQ(Logged("24 of 160 (0, 0)"), ownerFirst);
      EXPECT_TRUE(Logged("deleted 160"));
      EXPECT_TRUE(world_.Objects().empty());
    }
  }
}

// An effect that ends by its own time reports to its owner, which forgets it.
TEST_F(EffectOwnerTest, AnEffectThatEndsReportsAndIsForgotten) {
  CAbleToMakeEffect* owner = Owner();
  ISkillEffect* e = owner->LaunchEffect(160, 0, 0, 0, 0);
  e->SetDuration(2);
  owner->m_effectB = e;
  world_.Process();
  EXPECT_TRUE(owner->HasEffect(160));
  world_.Process();
  EXPECT_FALSE(owner->HasEffect(160));
  EXPECT_EQ(owner->m_effectB, nullptr);
  EXPECT_EQ(world_.Objects().size(), 1u);
}

}  // namespace

namespace {

TEST(SkillEffectObject, MessagesOfItsSlotPlaceItAndKeepItsLevel) {
  CSkillEffectObject effect(nullptr, 164, Vector3(1.0f, 2.0f, 3.0f));
  struct Case {
    int message;
    std::int64_t v1, v2;
    Vector3 offset;
    std::int64_t level, second;
  };
  const float place[3] = {7.0f, 8.0f, 9.0f};
  const auto at = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(place));
  const Case cases[] = {
      {IStateEffect::kMsgLevel, 5, 0, Vector3(1.0f, 2.0f, 3.0f), 5, 0},
      {IStateEffect::kMsgVector, at, 0, Vector3(7.0f, 8.0f, 9.0f), 5, 0},
      {IStateEffect::kMsgVector, 0, 0, Vector3(7.0f, 8.0f, 9.0f), 5, 0},  // no position: kept
      {IStateEffect::kMsgLevel, 12, 3, Vector3(7.0f, 8.0f, 9.0f), 12, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    effect.SendMsg(nullptr, c.message, c.v1, c.v2, 0, 0);
    EXPECT_EQ(effect.Offset().x, c.offset.x);
    EXPECT_EQ(effect.Offset().z, c.offset.z);
    EXPECT_EQ(effect.Level(), c.level);
    EXPECT_EQ(effect.LevelSecond(), c.second);
  }
}

}  // namespace
