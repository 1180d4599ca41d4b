// The effect manager: launching by owner id, finding, stopping and releasing, single-instance
// launches, destruction at the end of the drawn frame (the renderer's list reset) and not before, the
// distance cull, the world's clear-all, an owner that leaves, the scripts' table and the link's calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actor/SkillEffectObject.h"
#include "effect/EffectFunctions.h"
#include "state/StateWorldLink.h"
#include "support/effect/EffectFixture.h"

namespace {

constexpr int kProbe = 500;
constexpr int kOwner = 7;

class EffectMgrTest : public EffectFixture {
 protected:
  EffectMgrTest() {
    Register<ProbeEffect>({kProbe, 501, 974, 1025, kMaxManagedEffectId});
    Register<SingleProbeEffect>({1599});
    Register<TimedProbeEffect>({600});
    AddPlayerAt(1, Vector3());
  }
  CEffect* Launch(int owner, int id, bool reuse = false, const Vector3& at = Vector3()) {
    return manager_->LaunchEffect(owner, id, at, 0, -1, reuse);
  }
};

TEST_F(EffectMgrTest, LaunchSetsTheEffectUpOnceAndListsItUnderItsOwner) {
  PlacedObject* target = AddActorAt(30, Vector3(4.0f, 0.0f, 9.0f));
  AddActorAt(kOwner, Vector3(1.0f, 2.0f, 3.0f));
  CEffect* e = manager_->LaunchEffect(kOwner, 501, Vector3(5.0f, 6.0f, 7.0f), 30, 12, false);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->effectId, 501);
  EXPECT_EQ(e->ownerId, kOwner);
  EXPECT_EQ(e->position.x, 5.0f) << "the launch position stands until the first tick";
  EXPECT_EQ(e->attachId, 30);
  EXPECT_EQ(e->attachPos.z, 9.0f);
  EXPECT_EQ(e->launchParam, 12);
  EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"init 501"}));
  ASSERT_EQ(e->timedEvents.size(), 1u) << "StartSounds ran after Init";
  EXPECT_EQ(manager_->FindEffect(kOwner, 501), e);
  EXPECT_TRUE(manager_->IsEffectRunning(kOwner, 501));
  EXPECT_FALSE(manager_->IsEffectRunning(kOwner + 1, 501));

  // An attach id that names nothing leaves the attachment empty; -1 keeps the parameter's default.
  CEffect* lone = manager_->LaunchEffect(kOwner, 501, Vector3(), 31, -1, false);
  ASSERT_NE(lone, nullptr);
  EXPECT_EQ(lone->attachId, 0);
  EXPECT_EQ(lone->launchParam, -1);
  (void)target;

  // The first tick follows the owner.
  manager_->Update();
  EXPECT_EQ(e->position.y, 2.0f);
  EXPECT_EQ(e->frameCount, 1);
}

TEST_F(EffectMgrTest, EffectIdsOutsideTheRangeOrWithoutAllocatorLaunchNothing) {
  struct Case {
    int id;
    bool launched;
  };
  const Case cases[] = {{kMaxManagedEffectId, true},
                        {kMaxManagedEffectId + 1, false},
                        {-1, false},
                        {502, false},
                        {kProbe, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Launch(kOwner, c.id) != nullptr, c.launched) << c.id;
    EXPECT_EQ(manager_->HasEffectType(c.id), c.launched) << c.id;
  }
}

TEST_F(EffectMgrTest, SecondLaunchMakesASecondEffectUnlessSingleOrReused) {
  AddActorAt(kOwner, Vector3());
  CEffect* first = Launch(kOwner, kProbe);
  CEffect* second = Launch(kOwner, kProbe);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(manager_->FindEffect(kOwner, kProbe), first) << "the first in launch order";
  EXPECT_EQ(Launch(kOwner, kProbe, true), first) << "reuse answers the running effect";

  CEffect* single = Launch(kOwner, 1599);
  manager_->Update();
  manager_->Update();
  ProbeJournal().clear();
  EXPECT_EQ(Launch(kOwner, 1599), single);
  EXPECT_EQ(single->frameCount, 2) << "not started again";
  EXPECT_TRUE(ProbeJournal().empty()) << "no second Init";
  EXPECT_EQ(single->timedEvents.size(), 1u) << "no second StartSounds";
  EXPECT_NE(Launch(kOwner + 1, 1599), single) << "another owner has its own";

  // Without an owner every launch makes a new effect.
  CEffect* map1 = Launch(0, 1599, true);
  CEffect* map2 = Launch(0, 1599, true);
  EXPECT_NE(map1, map2);
  EXPECT_EQ(manager_->RunningCount(), 6u);
}

TEST_F(EffectMgrTest, StoppedAndReleasedEffectsGoAtTheListResetAndNotBefore) {
  AddActorAt(kOwner, Vector3());
  CEffect* a = Launch(kOwner, kProbe);
  CEffect* b = Launch(kOwner, kProbe);
  CEffect* c = Launch(kOwner, 501);
  ASSERT_TRUE(a && b && c);
  manager_->Update();
  manager_->Render(view_.viewMatrix);
  ASSERT_EQ(renderer_.ListSize(kListCustomBlend), 3u) << "each probe filed its particle";

  manager_->StopEffect(kOwner, kProbe);
  EXPECT_EQ(manager_->FindEffect(kOwner, kProbe), b) << "the first is stopped and unlisted";
  manager_->ReleaseEffect(c, true);
  manager_->ReleaseEffect(c, true);  // a second release of the same effect changes nothing
  EXPECT_FALSE(manager_->IsEffectRunning(kOwner, 501));
  EXPECT_EQ(manager_->ReleasedCount(), 2u);
  manager_->Update();
  EXPECT_EQ(JournalCount("delete 500"), 0) << "the filed quads are still to be drawn";
  EXPECT_EQ(JournalCount("process 500"), 3) << "a stopped effect is not ticked again";

  renderer_.DrawScene();  // draws the lists, then resets them
  EXPECT_EQ(JournalCount("release 500"), 1);
  EXPECT_EQ(JournalCount("delete 500"), 1);
  EXPECT_EQ(JournalCount("delete 501"), 1);
  EXPECT_EQ(manager_->ReleasedCount(), 0u);
  EXPECT_EQ(CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle)->FreeCount(), 2u)
      << "their particles went back";

  // All of an owner's effects at once; its entry stays, empty.
  manager_->ReleaseOwnerEffects(kOwner);
  EXPECT_EQ(manager_->FindEffect(kOwner, kProbe), nullptr);
  ASSERT_EQ(manager_->runningEffects.count(kOwner), 1u);
  EXPECT_TRUE(manager_->runningEffects[kOwner].empty());
  renderer_.ResetRenderLists();
  EXPECT_EQ(JournalCount("delete 500"), 2);
}

TEST_F(EffectMgrTest, AnEffectReleasedWithoutUnlistingIsNeverTickedOrDrawnAfterItsDestruction) {
  CEffect* e = Launch(kOwner, kProbe);
  manager_->ReleaseEffect(e, false);  // left listed for the caller to remove
  EXPECT_EQ(manager_->FindEffect(kOwner, kProbe), nullptr) << "an effect on its way out is not found";
  renderer_.ResetRenderLists();
  EXPECT_EQ(JournalCount("delete 500"), 1);
  EXPECT_EQ(manager_->RunningCount(), 0u) << "its destruction took it off its owner's list";
  manager_->Update();
  DrawFrame();
  EXPECT_EQ(JournalCount("process 500"), 0);
}

TEST_F(EffectMgrTest, AnOwnerLeavingEndsItsEffectsAtTheNextTick) {
  AddActorAt(kOwner, Vector3());
  AddActorAt(kOwner + 1, Vector3(500.0f, 0.0f, 0.0f));  // culled all along
  Launch(kOwner, kProbe);
  Launch(kOwner + 1, 501);
  Launch(0, kProbe);  // owner-less effects live by their class alone
  manager_->Update();
  ASSERT_TRUE(world_.RemoveActor(kOwner));
  ASSERT_TRUE(world_.RemoveActor(kOwner + 1));
  EXPECT_TRUE(manager_->IsEffectRunning(kOwner, kProbe)) << "nothing happens before the tick";
  manager_->Update();
  EXPECT_FALSE(manager_->IsEffectRunning(kOwner, kProbe));
  EXPECT_FALSE(manager_->IsEffectRunning(kOwner + 1, 501)) << "a culled effect is released all the same";
  EXPECT_TRUE(manager_->IsEffectRunning(0, kProbe));
  EXPECT_EQ(JournalCount("delete 500"), 0);
  DrawFrame();
  EXPECT_EQ(JournalCount("delete 500"), 1);
  EXPECT_EQ(JournalCount("delete 501"), 1);
}

// On a long stay on one map, effects come and go on ever new owners (each monster hit): an owner whose
// effects are all gone keeps no entry past the next list reset, whichever way its effects went.
TEST_F(EffectMgrTest, OwnersWithoutEffectsLeaveTheTableAtTheListReset) {
  constexpr int kOwners = 300;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < kOwners; ++i) {
      const int owner = 1000 + round * kOwners + i;
      CEffect* e = Launch(owner, kProbe);
      ASSERT_NE(e, nullptr);
      switch (i % 3) {
        case 0:
          manager_->StopEffect(owner, kProbe);
          break;
        case 1:
          manager_->ReleaseEffect(e, true);
          break;
        default:
          manager_->ReleaseOwnerEffects(owner);
          break;
      }
    }
    manager_->Update();
    DrawFrame();
    EXPECT_EQ(manager_->runningEffects.size(), 0u) << "round " << round;
  }
  // An owner with an effect left keeps its entry and its effect.
  CEffect* kept = Launch(kOwner, kProbe);
  CEffect* gone = Launch(kOwner, 501);
  ASSERT_TRUE(kept && gone);
  manager_->StopEffect(kOwner, 501);
  DrawFrame();
  ASSERT_EQ(manager_->runningEffects.size(), 1u);
  EXPECT_EQ(manager_->FindEffect(kOwner, kProbe), kept);
  EXPECT_EQ(manager_->RunningCount(), 1u);
}

TEST_F(EffectMgrTest, TimedEffectEndsAfterItsDuration) {
  Launch(0, 600);
  for (int i = 0; i < 3; ++i) manager_->Update();
  EXPECT_TRUE(manager_->IsEffectRunning(0, 600));
  manager_->Update();
  EXPECT_FALSE(manager_->IsEffectRunning(0, 600));
  EXPECT_EQ(JournalCount("process 600"), 3);
}

TEST_F(EffectMgrTest, DistantEffectsAreFrozenAndNotDrawn) {
  struct Case {
    float distance;
    bool culled;
  };
  const Case cases[] = {{129.99f, false}, {130.0f, true}, {300.0f, true}};
  for (const Case& c : cases) {
    CEffect* e = Launch(0, kProbe, false, Vector3(0.0f, 0.0f, c.distance));
    manager_->Update();
    EXPECT_EQ(e->culled, c.culled) << c.distance;
    EXPECT_EQ(e->frameCount, c.culled ? 0 : 1) << c.distance;
    manager_->ReleaseEffect(e, true);
  }
}

TEST_F(EffectMgrTest, CulledEffectKeepsItsPlaceInTime) {
  PlacedObject* player = world_.player ? static_cast<PlacedObject*>(world_.player) : nullptr;
  ASSERT_NE(player, nullptr);
  CEffect* e = Launch(0, kProbe, false, Vector3(0.0f, 0.0f, 200.0f));
  for (int i = 0; i < 100; ++i) manager_->Update();
  DrawFrame();
  EXPECT_EQ(e->frameCount, 0);
  EXPECT_EQ(JournalCount("process 500"), 0);
  EXPECT_EQ(JournalCount("render 500"), 0);
  EXPECT_TRUE(sound_.waves.empty());

  player->MoveTo(Vector3(0.0f, 0.0f, 150.0f));  // the listener comes near
  for (int i = 0; i < 5; ++i) manager_->Update();
  EXPECT_TRUE(sound_.waves.empty()) << "the frame-5 wave waits for the sixth unculled tick";
  manager_->Update();
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"effect\\probe.wav"}));
  EXPECT_EQ(e->frameCount, 6);
  DrawFrame();
  EXPECT_EQ(JournalCount("render 500"), 1);
}

TEST_F(EffectMgrTest, ListenerWithoutAPlayerIsTheStartCellOnTheGround) {
  world_.player = nullptr;
  game_.startX = 10;  // (10 x 5 + 2.5, 0, 2.5) without an attribute grid
  const Vector3 at = GetEffectListenerPosition();
  EXPECT_EQ(at.x, 52.5f);
  EXPECT_EQ(at.z, 2.5f);
  CEffect* e = Launch(0, kProbe, false, Vector3(52.5f, 0.0f, 120.0f));
  manager_->Update();
  EXPECT_FALSE(e->culled);
}

TEST_F(EffectMgrTest, TimedEventsFireOnceInOrderWhenTheirFrameComes) {
  sound_.onWave = [](const std::string& name) { ProbeJournal().push_back("wave " + name); };
  CEffect* e = Launch(0, kProbe);
  e->timedEvents.clear();
  e->AddTimedEvent(TimedEvent::kSound, "effect\\a.wav", 0, 0.0f);
  e->AddTimedEvent(TimedEvent::kSound, "effect\\b.wav", 2, 0.0f);
  e->AddTimedEvent(TimedEvent::kCameraShake, nullptr, 2, 0.0f);
  e->AddTimedEvent(TimedEvent::kSound, "effect\\c.wav", 2, 0.0f);
  e->AddTimedEvent(TimedEvent::kSound, "effect\\never.wav", -1, 0.0f);
  e->AddTimedEvent(TimedEvent::kSound, nullptr, 1, 0.0f);  // no name: nothing plays
  e->AddTimedEvent(7, "effect\\kind7.wav", 1, 0.0f);       // an unknown kind does nothing
  manager_->Update();
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"effect\\a.wav"})) << "frame 0 fires on the first tick";
  EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"init 500", "wave effect\\a.wav", "process 500"}))
      << "before the first Process";
  for (int i = 0; i < 5; ++i) manager_->Update();
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"effect\\a.wav", "effect\\b.wav", "effect\\c.wav"}));
  ASSERT_EQ(game_.messages.size(), 1u);
  EXPECT_EQ(game_.messages[0].id, 122) << "the view's shake";
}

TEST_F(EffectMgrTest, WorldClearAllEndsEveryEffectAndForgetsTheScriptTable) {
  for (int i = 0; i < 3; ++i) Launch(0, 974);
  Launch(kOwner, kProbe);
  manager_->ReleaseEffect(Launch(kOwner, 501), true);
  ASSERT_NE(manager_->FindScriptEffect(974, 2), nullptr);
  world_.ClearObjects();
  EXPECT_EQ(manager_->FindEffect(kOwner, kProbe), nullptr);
  EXPECT_EQ(manager_->FindScriptEffect(974, 0), nullptr);
  EXPECT_EQ(manager_->RunningCount(), 0u);
  EXPECT_EQ(manager_->ReleasedCount(), 0u);
  EXPECT_TRUE(manager_->runningEffects.empty());
  EXPECT_EQ(JournalCount("delete 974"), 3);
  EXPECT_EQ(JournalCount("delete 501"), 1);
  EXPECT_EQ(CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle)->FreeCount(), 5u);
}

TEST_F(EffectMgrTest, ScriptTableCountsInLaunchOrderAndNeverHandsOutADestroyedEffect) {
  CEffect* emitters[3];
  for (CEffect*& e : emitters) e = Launch(0, 974);
  Launch(0, 1025);
  Launch(kOwner, kProbe);  // not an addressed id
  EXPECT_EQ(manager_->FindScriptEffect(974, 2), emitters[2]);
  EXPECT_EQ(manager_->FindScriptEffect(974, 3), nullptr);
  EXPECT_EQ(manager_->FindScriptEffect(974, static_cast<std::uint32_t>(-1)), nullptr);
  EXPECT_NE(manager_->FindScriptEffect(1025, 0), nullptr);
  EXPECT_EQ(manager_->FindScriptEffect(kProbe, 0), nullptr);
  EXPECT_EQ(manager_->FindScriptEffect(1073, 0), nullptr);

  manager_->ReleaseEffect(emitters[1], true);
  EXPECT_EQ(manager_->FindScriptEffect(974, 1), emitters[1]) << "kept until it is destroyed";
  DrawFrame();
  EXPECT_EQ(manager_->FindScriptEffect(974, 1), nullptr);
  EXPECT_EQ(manager_->FindScriptEffect(974, 2), emitters[2]) << "the others keep their places";
}

TEST_F(EffectMgrTest, ShowEffectsOffStillTicksButDrawsNothing) {
  Launch(0, kProbe);
  manager_->SetShowEffects(false);
  for (int i = 0; i < 6; ++i) manager_->Update();
  manager_->Render(view_.viewMatrix);
  EXPECT_EQ(JournalCount("render 500"), 0);
  EXPECT_EQ(renderer_.ListSize(kListCustomBlend), 0u);
  EXPECT_EQ(sound_.waves.size(), 1u) << "timed sounds still play";
  manager_->SetShowEffects(true);
  manager_->Render(view_.viewMatrix);
  EXPECT_EQ(JournalCount("render 500"), 1);
}

// The switch is the client's show-effects option ("/effect" flips it): turned off there, the manager
// draws nothing and says so to the skills and packets that ask.
TEST_F(EffectMgrTest, ShowEffectsFollowsTheClientsOption) {
  struct Restore {
    int saved = g_clientState.isEffectOn;
    ~Restore() { g_clientState.isEffectOn = saved; }
  } restore;
  Launch(0, kProbe);
  manager_->Update();
  const struct {
    int option;
    bool shown;
  } cases[] = {{0, false}, {1, true}, {0, false}};
  int renders = 0;
  for (const auto& c : cases) {
    g_clientState.isEffectOn = c.option;
    EXPECT_EQ(manager_->ShowEffects(), c.shown) << c.option;
    manager_->Render(view_.viewMatrix);
    if (c.shown) ++renders;
    EXPECT_EQ(JournalCount("render 500"), renders) << c.option;
  }
  manager_->SetShowEffects(true);
  EXPECT_EQ(g_clientState.isEffectOn, 1);
}

// An effect that stops the next effect of its owner and launches one for another owner while it is
// ticked.
class MeddlingEffect : public ProbeEffect {
 public:
  void Process() override {
    ProbeEffect::Process();
    CEffectMgr* m = CEffectMgr::GetInstance();
    m->StopEffect(ownerId, 500);
    m->LaunchEffect(ownerId + 1, 500, position, 0, -1, false);
  }
};

TEST_F(EffectMgrTest, EffectsMayStopAndLaunchEffectsWhileTheyAreTicked) {
  Register<MeddlingEffect>({700});
  AddActorAt(kOwner, Vector3());
  AddActorAt(kOwner + 1, Vector3());
  Launch(kOwner, 700);
  Launch(kOwner, kProbe);
  manager_->Update();
  EXPECT_EQ(JournalCount("process 500"), 1) << "only the newly launched probe of the next owner ticks";
  EXPECT_FALSE(manager_->IsEffectRunning(kOwner, kProbe));
  EXPECT_TRUE(manager_->IsEffectRunning(kOwner + 1, kProbe));
  DrawFrame();
  EXPECT_EQ(JournalCount("delete 500"), 1);
}

TEST_F(EffectMgrTest, LinkLaunchesByActorsAndVariantMessage) {
  // What the world, the skill presentation and the actors call.
  struct Actor : IStateActor {
    explicit Actor(int id) : id_(id) {}
    int Id() const override { return id_; }
    int id_;
  };
  Actor source(kOwner), target(30);
  AddActorAt(30, Vector3(1.0f, 0.0f, 1.0f));
  IEffectMgrLink& link = EffectMgrLink();
  IStateEffect* between = link.LaunchEffect(&source, kProbe, Vector3(), &target);
  ASSERT_NE(between, nullptr);
  auto* e = dynamic_cast<CEffect*>(between);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ownerId, kOwner);
  EXPECT_EQ(e->attachId, 30);
  between->SendMsg(IStateEffect::kMsgLevel, 4);
  EXPECT_EQ(e->variant, 4);
  EXPECT_NE(link.LaunchEffect(nullptr, kProbe, Vector3(), nullptr), nullptr) << "a map's effect source";
  EXPECT_EQ(link.LaunchEffectFor(kOwner, 1599, Vector3(), nullptr, -1, false),
            link.LaunchEffectFor(kOwner, 1599, Vector3(), nullptr, -1, false));
  EXPECT_EQ(link.LaunchEffectFor(kOwner, 501, Vector3(), nullptr, -1, true),
            link.LaunchEffectFor(kOwner, 501, Vector3(), nullptr, -1, true));
  EXPECT_EQ(link.FindEffect(kOwner, 1599), manager_->FindEffect(kOwner, 1599));

  // Skill effect objects come from the maker the application gives.
  EXPECT_EQ(link.MakeSkillEffect(nullptr, 26, Vector3()), nullptr) << "no maker";
  manager_->SetSkillEffectMaker([](CGameObject* owner, int id, const Vector3& offset) -> ISkillEffect* {
    return new CSkillEffectObject(owner, id, offset, 10);
  });
  ISkillEffect* made = link.MakeSkillEffect(nullptr, 26, Vector3());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->EffectId(), 26);
  delete made->Object();
}

}  // namespace
