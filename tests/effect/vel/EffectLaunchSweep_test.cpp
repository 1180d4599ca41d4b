// Every effect id the launchers accept, and a few past each end, with no effect files at hand:
// launched as the game launches a numbered effect on an actor (the effect manager's effect by the
// actor's id, else a skill effect object on the actor) and at a ground cell (the invisible launcher the
// game leaves at the place for a number of ticks), then ticked and drawn on the fake clock. The actor
// leaves midway, the ground launcher runs out or is deleted midway, and within a bounded number of
// updates nothing of the launch is left but what the manager keeps for the map (an owner-less effect
// that ends with its owner), which the map change's clear takes. Every status switched on and off on
// an actor leaves nothing running either, nor does every skill unit once it is removed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "actor/DummyEffectLauncher.h"
#include "actor/Pc.h"
#include "actor/Player.h"
#include "actor/Skill.h"
#include "effect/vel/VelFixture.h"

namespace {

constexpr std::uint32_t kSweepActorId = 5000;
// The actor message that switches a status on (a non-zero second value) or off.
constexpr int kActorMsgStatusChange = 110;
constexpr std::uint32_t kSweepMsPerTick = 24;
// The updates a launch gets, after its owner has gone or its launcher ran out, to be gone too: the
// longest timed effect of the manager ends within them.
constexpr int kUpdatesToGo = 700;
// The ticks the ground launcher stays at its place, as the game's short ground effects do.
constexpr int kGroundTicks = 4;

class EffectLaunchSweep : public VelFixture {
 protected:
  // One logic tick on the fake clock: the manager's effects, then the world's objects, then a frame
  // drawn of everything.
  void Step() {
    clock_.Advance(kSweepMsPerTick);
    manager_->Update();
    world_.Process();
    for (const auto& o : world_.Objects()) o->Render(view_.viewMatrix);
    manager_->Render(view_.viewMatrix);
    renderer_.DrawScene();
  }
  // The world's objects of the launch: skill effect objects, their primitives and ground launchers.
  std::size_t InWorld() const {
    std::size_t n = 0;
    for (const auto& o : world_.Objects())
      if (dynamic_cast<const CVelEffect*>(o.get()) || dynamic_cast<const CEffectPrim*>(o.get()) ||
          dynamic_cast<const CDummyEffectLauncher*>(o.get()))
        ++n;
    return n;
  }
  std::size_t Left() const { return manager_->RunningCount() + InWorld(); }
  // Steps until nothing is left (or only `kept` of the manager's effects); answers whether it came.
  bool StepUntilLeft(std::size_t kept, int limit) {
    for (int i = 0; i < limit && (InWorld() > 0 || manager_->RunningCount() > kept); ++i) Step();
    return InWorld() == 0 && manager_->RunningCount() <= kept;
  }
  static bool Accepted(int id) { return id >= 0 && id <= CAbleToMakeEffect::kMaxEffectId; }
  // The world as each launch finds it after a map change: the listener only.
  void MapChange() {
    world_.ClearObjects();
    manager_->Clear();
    renderer_.DrawScene();
    AddPlayerAt(1, Vector3());
  }
  CDummyEffectLauncher* LaunchAtGround(int id) {
    const Vector3 at(15.0f, 0.0f, 25.0f);
    auto launcher = std::make_unique<CDummyEffectLauncher>();
    CDummyEffectLauncher* raw = launcher.get();
    world_.AddObject(std::move(launcher));
    raw->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, reinterpret_cast<std::intptr_t>(&at), id,
                 kGroundTicks, 0);
    return raw;
  }
};

TEST_F(EffectLaunchSweep, EveryIdOnAnActorEndsWhenTheActorLeaves) {
  owner_.reset();
  for (int id = -3; id <= CAbleToMakeEffect::kMaxEffectId + 3; ++id) {
    SCOPED_TRACE("effect " + std::to_string(id));
    auto made = std::make_unique<CPc>();
    made->SetJob(7);
    made->m_actorId = kSweepActorId;
    made->m_pos = Vector3(10.0f, 0.0f, 20.0f);
    auto* actor = static_cast<CGameActor*>(world_.AddActor(std::move(made)));
    // The game's numbered effect on an actor; ids outside the range start nothing.
    if (Accepted(id) &&
        !manager_->LaunchEffectFor(static_cast<int>(kSweepActorId), id, actor->m_pos, nullptr, -1, false))
      actor->LaunchEffect(id, 0.0f, 0.0f, 0.0f, 0);
    if (!Accepted(id)) {
      EXPECT_EQ(Left(), 0u);
    }
    for (int i = 0; i < 3; ++i) Step();
    ASSERT_TRUE(world_.RemoveActor(kSweepActorId));
    EXPECT_TRUE(StepUntilLeft(0, kUpdatesToGo)) << Left() << " left after the actor went";
    MapChange();
  }
}

TEST_F(EffectLaunchSweep, EveryIdOnTheLocalPlayerEndsWithTheMap) {
  // The local player does not leave: its effects run until the map changes, which takes the player
  // and every effect with it.
  owner_.reset();
  for (int id = -3; id <= CVelEffect::kDurationTableSize + 3; ++id) {
    SCOPED_TRACE("effect " + std::to_string(id));
    auto made = std::make_unique<CPlayer>();
    made->m_actorId = kSweepActorId;
    made->m_pos = Vector3(10.0f, 0.0f, 20.0f);
    g_clientState.m_accountId = static_cast<decltype(g_clientState.m_accountId)>(kSweepActorId);
    CPlayer* player = made.get();
    world_.AddObject(std::move(made));
    world_.player = player;
    if (Accepted(id) &&
        !manager_->LaunchEffectFor(static_cast<int>(kSweepActorId), id, player->m_pos, nullptr, -1, false))
      player->LaunchEffect(id, 0.0f, 0.0f, 0.0f, 0);
    for (int i = 0; i < 5; ++i) Step();
    MapChange();
    EXPECT_EQ(Left(), 0u) << "after the map change";
  }
}

TEST_F(EffectLaunchSweep, EveryIdAtAGroundCellEndsWithItsLauncherOrTheMap) {
  for (int id = -3; id <= CAbleToMakeEffect::kMaxEffectId + 3; ++id) {
    SCOPED_TRACE("effect " + std::to_string(id));
    for (const bool deletedMidway : {false, true}) {
      CDummyEffectLauncher* launcher = LaunchAtGround(id);
      if (!Accepted(id)) {
        EXPECT_EQ(manager_->RunningCount(), 0u);
      }
      if (deletedMidway) {
        for (int i = 0; i < kGroundTicks / 2; ++i) Step();
        world_.DeleteObject(launcher);
      }
      // The manager's own effect runs by itself; the launcher lives its default time then.
      const int limit = CDummyEffectLauncher::kDefaultDuration + kUpdatesToGo;
      EXPECT_TRUE(StepUntilLeft(1, limit)) << Left() << " left after the launcher went";
      MapChange();
      EXPECT_EQ(Left(), 0u) << "after the map change";
      // Only the short ground effects of skill effect objects are quick to sweep past the tables.
      if (id > CVelEffect::kDurationTableSize && !manager_->HasEffectType(id)) break;
    }
  }
}

TEST_F(EffectLaunchSweep, EveryStatusOnAndOffLeavesNoEffectRunning) {
  // Every status the actors know, and a few past each end, switched on and off again on another
  // player's character and on the local player: what the status started ends with it, or by its own
  // time.
  owner_.reset();
  for (int status = -3; status <= 1170; ++status) {
    SCOPED_TRACE("status " + std::to_string(status));
    for (const bool local : {false, true}) {
      SCOPED_TRACE(local ? "the local player" : "another player");
      CGameActor* actor = nullptr;
      if (local) {
        auto made = std::make_unique<CPlayer>();
        made->m_actorId = kSweepActorId;
        made->m_pos = Vector3(10.0f, 0.0f, 20.0f);
        g_clientState.m_accountId = static_cast<decltype(g_clientState.m_accountId)>(kSweepActorId);
        actor = made.get();
        world_.AddObject(std::move(made));
        world_.player = actor;
      } else {
        auto made = std::make_unique<CPc>();
        made->SetJob(7);
        made->m_actorId = kSweepActorId;
        made->m_pos = Vector3(10.0f, 0.0f, 20.0f);
        actor = static_cast<CGameActor*>(world_.AddActor(std::move(made)));
      }
      // The local player keeps an effect of its own.
      Step();
      const std::size_t before = Left();
      actor->SendMsg(nullptr, kActorMsgStatusChange, status, 1, 1, 0);
      for (int i = 0; i < 5; ++i) Step();
      actor->SendMsg(nullptr, kActorMsgStatusChange, status, 0, 0, 0);
      int steps = 0;
      while (Left() > before && steps++ < kUpdatesToGo) Step();
      EXPECT_EQ(Left(), before) << "after the status ended";
      MapChange();
    }
  }
}

TEST_F(EffectLaunchSweep, EverySkillUnitEndsWithItsRemoval) {
  // Every skill unit id the appear packets make a unit for, and a few past each end, with a random
  // grid of every size: the unit's effects and models go with the unit.
  int withEffects = 0;
  for (int unit = 42; unit <= 32002; ++unit) {
    SCOPED_TRACE("unit " + std::to_string(unit));
    const std::uint32_t objectId = 9000;
    auto made = std::make_unique<CSkill>(objectId);
    CGameObject* object = world_.AddSkillObject(std::move(made));
    ASSERT_NE(object, nullptr);
    SkillObjectInfo info;
    info.objectId = static_cast<std::int32_t>(objectId);
    info.ownerId = 1;
    info.unitId = unit;
    info.cellX = 20;
    info.cellY = 22;
    info.shown = 1;
    info.range = unit % 7 - 1;
    object->SendMsg(nullptr, CSkill::kMsgAppear, reinterpret_cast<std::intptr_t>(&info), 0, 0, 0);
    for (int i = 0; i < 3; ++i) Step();
    if (Left() > 0) ++withEffects;
    world_.RemoveSkillObject(objectId);
    EXPECT_TRUE(StepUntilLeft(0, kUpdatesToGo)) << Left() << " left after the unit went";
    MapChange();
  }
  EXPECT_GT(withEffects, 50) << "units showed effects";
}

TEST_F(EffectLaunchSweep, EverySkillUnitChangeEndsWithTheUnit) {
  // A unit changed into every unit id (a trap set off, a look change of the server's): what the change
  // starts goes with the unit.
  std::vector<std::int64_t> units = {INT32_MIN, INT32_MAX};
  for (int unit = 42; unit <= 32002; ++unit) units.push_back(unit);
  for (const std::int64_t unit : units) {
    SCOPED_TRACE("unit " + std::to_string(unit));
    const std::uint32_t objectId = 9001;
    CGameObject* object = world_.AddSkillObject(std::make_unique<CSkill>(objectId));
    ASSERT_NE(object, nullptr);
    SkillObjectInfo info;
    info.objectId = static_cast<std::int32_t>(objectId);
    info.ownerId = 1;
    info.unitId = 143;
    info.cellX = 20;
    info.cellY = 22;
    info.shown = 1;
    object->SendMsg(nullptr, CSkill::kMsgAppear, reinterpret_cast<std::intptr_t>(&info), 0, 0, 0);
    Step();
    object->SendMsg(nullptr, CSkill::kMsgChangeUnit, unit, 0, 0, 0);
    object->SendMsg(nullptr, CSkill::kMsgReveal, 0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) Step();
    world_.RemoveSkillObject(objectId);
    EXPECT_TRUE(StepUntilLeft(0, kUpdatesToGo)) << Left() << " left after the unit went";
    MapChange();
  }
}

}  // namespace
