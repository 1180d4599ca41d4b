// Skill objects: the units' effects per tick (persistent, periodic, once, the random grid), who sees a
// trap and its model in the scene tree, the pick box, the unit's own hits and its look copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/ActorMsg.h"
#include "actor/HalluPC.h"
#include "actor/Skill.h"
#include "actor/combat/CombatFixture.h"
#include "render/SceneRenderer.h"
#include "state/EffectMgrLink.h"
#include "support/ScopedValue.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/world/TestMaps.h"
#include "world/3dModelInstance.h"
#include "world/ActorPickNode.h"
#include "world/World.h"
#include "writers/RsmWriter.h"

namespace {

// The effect manager of the unit tests: durations by effect id, and the manager's own launches.
struct UnitEffectMgr : RecordingSkillEffectMgr {
  int EffectDuration(int effectId) override {
    const auto it = durations.find(effectId);
    return it == durations.end() ? 0 : it->second;
  }
  IStateEffect* LaunchEffectFor(int ownerId, int effectId, const Vector3&, IStateEffectActor*, int,
                                bool single) override {
    launches.push_back({ownerId, effectId, single});
    return nullptr;
  }
  struct Launch {
    int owner, effect;
    bool single;
  };
  std::map<int, int> durations;
  std::vector<Launch> launches;
};

// A target that keeps each hit queued on it with the value it came with.
class HitTaker : public CGameActor {
 public:
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    if (message == 27 && a1) queued.push_back({*reinterpret_cast<const DamageRecord*>(a1), a2});
    return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
  struct Queued {
    DamageRecord record;
    std::int64_t value;
  };
  std::vector<Queued> queued;
};

constexpr std::uint32_t kUnitId = 77001;
// The trap model of unit 145, in code page 949.
const std::string kTrapModel =
    "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
    "01.rsm";

class SkillObjectsTest : public CombatFixture {
 protected:
  SkillObjectsTest() {
    // A scene tree over the 20 x 20 cells of the grid, so that a model has leaves to lie in.
    world_.root.boxMin = Vector3(-60.0f, 0.0f, -60.0f);
    world_.root.boxMax = Vector3(60.0f, 0.0f, 60.0f);
    world_.root.Split(0);
    g_actorPickRoot.Clear();
    // Every update of these tests is one logic tick unless a test says otherwise.
    combat_.ticks = 1;
  }
  ~SkillObjectsTest() override {
    world_.ClearObjects();
    world_.FreeSceneTree();
    g_actorPickRoot.Clear();
    SetEffectMgrLink(&effects_);
  }

  // A unit of the world's skill-object list, appeared with message 45.
  CSkill* Unit(int unitId, std::uint32_t owner = kPlayerId, bool shown = false, int range = 0,
               std::uint32_t id = kUnitId) {
    auto made = std::make_unique<CSkill>(id);
    CSkill* unit = made.get();
    world_.AddSkillObject(std::move(made));
    SkillObjectInfo info;
    info.objectId = static_cast<std::int32_t>(id);
    info.ownerId = static_cast<std::int32_t>(owner);
    info.unitId = unitId;
    info.cellX = 10;
    info.cellY = 10;
    info.shown = shown ? 1 : 0;
    info.range = range;
    unit->SendMsg(nullptr, CSkill::kMsgAppear, Ptr(&info), 0, 0, 0);
    return unit;
  }
  void MountTrapModel() {
    AddDataFile("model\\" + kTrapModel, WriteRsm(mapfiles::BoxModel(4.0f)));
    MountFiles();
  }
  static void Tick(CSkill* unit, int ticks) {
    for (int i = 0; i < ticks; ++i) unit->OnProcess();
  }
  int Made(int effectId) const {
    int n = 0;
    for (const auto& m : manager_.made) n += m.id == effectId;
    return n;
  }
  // Every instance filed in the scene tree's leaves.
  int TreeInstances(const C3dModelInstance* instance) const {
    int n = 0;
    std::function<void(const SceneTreeNode&)> walk = [&](const SceneTreeNode& node) {
      for (const C3dModelInstance* i : node.instances) n += i == instance || !instance;
      for (const auto& child : node.children)
        if (child) walk(*child);
    };
    walk(world_.root);
    return n;
  }

  UnitEffectMgr manager_;
};

TEST_F(SkillObjectsTest, EffectsPerTickByUnit) {
  struct Case {
    const char* name;
    int unit;
    int effect;
    int duration;
    int ticks;
    std::vector<int> launchTicks;  // the ticks (from 1) at which the effect is made
  } cases[] = {
      // The counter starts at 36000: the first tick launches, then every D - k ticks.
      {"periodic D 100 k 8", 129, 316, 100, 200, {1, 93, 185}},
      {"periodic D 100 k 1", 189, 634, 100, 120, {1, 100}},
      {"persistent", 131, 319, 5, 50, {1}},
      {"stepped persistent", 156, 241, 0, 10, {1}},
      {"counter only", 210, -1, 30, 100, {}},
      {"not listed", 300, -1, 0, 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager_.made.clear();
    manager_.durations = {{c.effect, c.duration}, {739, c.duration}};
    CSkill* unit = Unit(c.unit);
    std::vector<int> at;
    for (int t = 1; t <= c.ticks; ++t) {
      const std::size_t before = manager_.made.size();
      unit->OnProcess();
      if (manager_.made.size() != before) {
        EXPECT_EQ(manager_.made.back().id, c.effect);
        at.push_back(t);
      }
    }
    EXPECT_EQ(at, c.launchTicks);
    EXPECT_TRUE(world_.RemoveSkillObject(kUnitId));
  }
}

TEST_F(SkillObjectsTest, AUnitsEffectsCountLogicTicksAtAnyFrameRate) {
  // 200 logic ticks at about 30, 60 and 144 frames a second: the frame's tick count comes from 16 ms
  // periods of the clock, and the world updates its objects once per tick, or once in a frame that ran
  // none, as the game mode does. A periodic unit (D 100, k 8) launches at the same ticks, a persistent
  // one is lengthened as often, whatever the frame rate.
  struct Case {
    const char* name;
    int unit, effect;
  } cases[] = {{"periodic", 129, 316}, {"persistent", 131, 319}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<int>> launchTicks;
    std::vector<int> durations;
    for (std::uint32_t frameMs : {16u, 32u, 7u}) {
      manager_.made.clear();
      manager_.durations = {{c.effect, 100}};
      CSkill* unit = Unit(c.unit);
      std::vector<int> at;
      std::uint32_t carried = 0;
      int ticksRun = 0;
      while (ticksRun < 200) {
        clock_.Advance(frameMs);
        carried += frameMs;
        const int ticks = static_cast<int>(carried / 16);
        carried %= 16;
        combat_.ticks = ticks;
        for (int i = 0; i < (ticks > 0 ? ticks : 1); ++i) {
          const std::size_t before = manager_.made.size();
          unit->OnProcess();
          if (manager_.made.size() != before) at.push_back(ticksRun + (ticks > 0 ? i + 1 : 0));
        }
        ticksRun += ticks;
      }
      launchTicks.push_back(at);
      durations.push_back(unit->m_effect ? unit->m_effect->GetDuration() : 0);
      EXPECT_TRUE(world_.RemoveSkillObject(kUnitId));
    }
    EXPECT_EQ(launchTicks[1], launchTicks[0]) << "at 32 ms frames";
    EXPECT_EQ(launchTicks[2], launchTicks[0]) << "at 7 ms frames";
    EXPECT_EQ(durations[1], durations[0]) << "at 32 ms frames";
    EXPECT_EQ(durations[2], durations[0]) << "at 7 ms frames";
  }
  combat_.ticks = 1;
}

TEST_F(SkillObjectsTest, APeriodicUnitPlaysItsSoundWithItsEffect) {
  // The wave files as the sound manager is asked for them: names from the data archives, the Korean
  // ones in code page 949.
  struct Case {
    int unit;
    const char* wave;
  } cases[] = {
      {218, "effect\\REVERBERATION.wav"},
      {219, "effect\\rainstorm.wav"},
      {222, "effect\\POEMOFNETHERWORLD.wav"},
      {228, "effect\\S\xBF\xF6\xB8\xD3.wav"},  // "effect\S워머.wav"
      {231, "effect\\EF_FireWall.wav"},
      {242, "effect\\EF_FireWall.wav"},
      {234, "effect\\G\xB0\xA1\xBD\xC3\xB3\xAA\xB9\xAB\xB5\xA3.wav"},  // "effect\G가시나무덫.wav"
      {235, "effect\\S\xBD\xBA\xC6\xE7\xC7\xC7\xBD\xBA\xC6\xAE.wav"},  // "effect\S스펠피스트.wav"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    sound_.waves.clear();
    CSkill* unit = Unit(c.unit);
    Tick(unit, 1);
    EXPECT_EQ(sound_.waves, std::vector<std::string>{c.wave});
    EXPECT_TRUE(world_.RemoveSkillObject(kUnitId));
  }
}

TEST_F(SkillObjectsTest, APersistentEffectLastsAsLongAsTheUnit) {
  CSkill* unit = Unit(131);
  Tick(unit, 1);
  ASSERT_NE(unit->m_effect, nullptr);
  const int first = unit->m_effect->GetDuration();
  Tick(unit, 40);
  EXPECT_EQ(Made(319), 1);
  EXPECT_EQ(unit->m_effect->GetDuration(), first + 40 * 21);

  // An effect that ended of itself is launched again at the next tick.
  unit->m_effect->Object()->SendMsg(nullptr, ISkillEffect::kMsgOwnerGone, 0, 0, 0, 0);
  unit->SendMsg(unit->m_effect->Object(), ISkillEffect::kMsgEnded, 319, 0, 0, 0);
  EXPECT_EQ(unit->m_effect, nullptr);
  Tick(unit, 1);
  EXPECT_EQ(Made(319), 2);

  // The effect ends with the unit.
  manager_.log->clear();
  EXPECT_TRUE(world_.RemoveSkillObject(kUnitId));
  EXPECT_EQ(world_.GetSkillObject(kUnitId), nullptr);
  const auto& log = *manager_.log;
  EXPECT_NE(std::find(log.begin(), log.end(), "24 of 319 (0, 0)"), log.end());
}

TEST_F(SkillObjectsTest, OneTimeAndManagerEffects) {
  // Unit 259 starts its manager effect once, however long it lives.
  CSkill* unit = Unit(259);
  Tick(unit, 500);
  ASSERT_EQ(manager_.launches.size(), 1u);
  EXPECT_EQ(manager_.launches[0].owner, 0);
  EXPECT_EQ(manager_.launches[0].effect, 1278);
  ASSERT_TRUE(world_.RemoveSkillObject(kUnitId));

  // A random-grid unit whose effect the manager runs keeps one instance of it running.
  manager_.launches.clear();
  manager_.managed.insert(959);
  unit = Unit(245);
  Tick(unit, 3);
  ASSERT_EQ(manager_.launches.size(), 3u);
  EXPECT_EQ(manager_.launches[0].owner, static_cast<int>(kUnitId));
  EXPECT_TRUE(manager_.launches[0].single);
  EXPECT_TRUE(combat_.launched.empty());
}

TEST_F(SkillObjectsTest, RandomGridLaunchesWithinItsClampedRange) {
  struct Case {
    int range;
    std::size_t launches;
  } cases[] = {{0, 1}, {1, 9}, {2, 25}, {-5, 1}, {18, 37 * 37}, {100000, 37 * 37}};
  manager_.durations = {{964, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    combat_.launched.clear();
    CSkill* unit = Unit(246, kPlayerId, false, c.range);
    Tick(unit, 1);
    EXPECT_EQ(combat_.launched.size(), c.launches);
    for (const auto& l : combat_.launched) {
      EXPECT_EQ(l.effectId, 964);
      EXPECT_EQ(l.frames, 60);
      const int r = std::min(std::max(c.range, 0), CSkill::kMaxGridRange);
      EXPECT_LE(std::abs(l.position.x - unit->m_pos.x), 6.0f * static_cast<float>(r) + 1.0f);
      EXPECT_LE(std::abs(l.position.z - unit->m_pos.z), 6.0f * static_cast<float>(r) + 1.0f);
    }
    // The next period comes D - 20 ticks later.
    combat_.launched.clear();
    Tick(unit, 39);
    EXPECT_TRUE(combat_.launched.empty());
    Tick(unit, 1);
    EXPECT_EQ(combat_.launched.size(), c.launches);
    ASSERT_TRUE(world_.RemoveSkillObject(kUnitId));
  }
}

TEST_F(SkillObjectsTest, WhoSeesATrap) {
  MountTrapModel();
  PartyMemberInfo member;
  member.accountId = static_cast<std::int32_t>(kOtherId);
  member.name = "friend";
  g_clientState.AddOrUpdatePartyMember(member);
  struct Case {
    const char* name;
    std::uint32_t owner;
    bool shownFlag;
    bool shown;
  } cases[] = {
      {"own trap", kPlayerId, false, true},
      {"a party member's", kOtherId, false, true},
      {"a stranger's", 2000099, false, false},
      {"a stranger's, shown to all", 2000099, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSkill* unit = Unit(145, c.owner, c.shownFlag);
    EXPECT_EQ(unit->m_isBodyShown, c.shown ? 1 : 0);
    EXPECT_EQ(unit->m_isPickable, 1);
    EXPECT_EQ(unit->m_model != nullptr, c.shown);
    if (!c.shown) {
      EXPECT_EQ(TreeInstances(nullptr), 0);
      // Shown from message 119 on, with its model in the tree.
      unit->SendMsg(nullptr, CSkill::kMsgReveal, 0, 0, 0, 0);
      EXPECT_EQ(unit->m_isBodyShown, 1);
    }
    ASSERT_NE(unit->m_model, nullptr);
    EXPECT_GT(TreeInstances(unit->m_model.get()), 0);
    EXPECT_FLOAT_EQ(unit->m_model->scale.x, 1.0f / 3.0f);
    EXPECT_EQ(unit->m_model->animFrame, 3);
    EXPECT_TRUE(world_.RemoveSkillObject(kUnitId));
    // A removed trap leaves no instance in the scene tree.
    EXPECT_EQ(TreeInstances(nullptr), 0);
  }
}

TEST_F(SkillObjectsTest, ATrapChangedOrRemovedLeavesNoInstanceBehind) {
  MountTrapModel();
  CSkill* unit = Unit(145);
  ASSERT_NE(unit->m_model, nullptr);
  const C3dModelInstance* model = unit->m_model.get();
  EXPECT_FLOAT_EQ(model->animSpeed, 0.0f);
  // Set off: the unit id changes in place; a unit id without a model keeps the old one, which now
  // plays its animation.
  Tick(unit, 5);
  unit->SendMsg(nullptr, CSkill::kMsgChangeUnit, 300, 0, 0, 0);
  EXPECT_EQ(unit->m_job, 300);
  EXPECT_EQ(unit->m_tick, CSkill::kTickStart);
  EXPECT_EQ(unit->m_model.get(), model);
  EXPECT_GT(model->animSpeed, 0.0f);
  EXPECT_EQ(TreeInstances(model), TreeInstances(nullptr));
  // A hit queued on the unit defers its removal; the world deletes it once the hit is shown.
  DamageRecord r = Hit(kUnitId, kMonsterId, 26, 5);
  r.dueTime = clock_.NowMs() + 100;
  unit->SendMsg(nullptr, 27, Ptr(&r), 5, 0, 0);
  EXPECT_FALSE(world_.RemoveSkillObject(kUnitId));
  EXPECT_NE(world_.GetSkillObject(kUnitId), nullptr);
  clock_.Advance(200);
  world_.Process();
  world_.Process();
  EXPECT_EQ(world_.GetSkillObject(kUnitId), nullptr);
  EXPECT_EQ(TreeInstances(nullptr), 0);

  // A trap taken out with the whole map.
  Unit(145);
  EXPECT_EQ(TreeInstances(nullptr), 1);
  world_.ClearObjects();
  EXPECT_EQ(TreeInstances(nullptr), 0);
}

TEST_F(SkillObjectsTest, TheUnitsHits) {
  auto* target = Actor<HitTaker>(kMonsterJob, 9200);
  struct Case {
    int count, damage;
    std::vector<std::int64_t> values;
    int skill, hitEffect;
  } cases[] = {
      {3, 300, {100, 200, 300}, 18, 49},
      {0, 300, {300}, 428, 583},
      {1000, 300, {300}, 492, 0},
      {-4, 70, {70}, 700, -1},
      {36, 36, std::vector<std::int64_t>(36), 89, 51},
  };
  for (std::int64_t i = 0; i < 36; ++i) cases[4].values[static_cast<std::size_t>(i)] = i + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    target->queued.clear();
    target->m_delayedMsgs.clear();
    CSkill* unit = Unit(200);
    SkillHitRecord r;
    r.skillId = c.skill;
    r.damage = c.damage;
    r.hitCount = c.count;
    r.targetId = 9200;
    r.level = 4;
    r.slideX = 3;
    r.slideY = 4;
    r.damageMs = 576;
    unit->SendMsg(nullptr, CSkill::kMsgUnitHit, Ptr(&r), 0, 0, 0);
    ASSERT_EQ(target->queued.size(), c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      const DamageRecord& q = target->queued[i].record;
      EXPECT_EQ(target->queued[i].value, c.values[i]);
      EXPECT_EQ(q.damage, c.damage / static_cast<int>(c.values.size()));
      EXPECT_EQ(q.dueTime, clock_.NowMs() + 200 * i);
      // The first as sent; the queue turns each record it takes with a value into a total hit.
      if (i == 0) {
        EXPECT_EQ(q.message, 26);
        EXPECT_EQ(q.total, 4);
      }
      EXPECT_EQ(q.attackerId, static_cast<std::int32_t>(kUnitId));
      EXPECT_EQ(q.targetId, 9200);
      EXPECT_EQ(q.hitEffect, c.hitEffect);
      EXPECT_EQ(q.hitEffect2, -1);
      EXPECT_EQ(q.slideX, 3);
      EXPECT_FLOAT_EQ(q.motionFactor, 2.0f);
    }
    std::vector<std::int64_t> totals;
    for (const DamageRecord& d : target->m_delayedMsgs) {
      EXPECT_EQ(d.message, 111);
      totals.push_back(d.total);
    }
    EXPECT_EQ(totals, c.values);
    world_.RemoveSkillObject(kUnitId);
    clock_.Advance(10000);
    world_.Process();
    world_.Process();
  }
  // A target that is not there gets nothing.
  CSkill* unit = Unit(200);
  SkillHitRecord r;
  r.targetId = 123456;
  r.hitCount = 2;
  r.damage = 10;
  target->queued.clear();
  unit->SendMsg(nullptr, CSkill::kMsgUnitHit, Ptr(&r), 0, 0, 0);
  EXPECT_TRUE(target->queued.empty());
  EXPECT_FALSE(unit->HasDelayedMessages());
}

TEST_F(SkillObjectsTest, PickBox) {
  struct Case {
    int unit;
    bool filed;
  } cases[] = {{145, true}, {141, true}, {127, false}, {300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    g_actorPickRoot.Clear();
    CSkill* unit = Unit(c.unit);
    PickRect rect;
    rect.left = 100;
    rect.right = 104;
    rect.top = 50;
    rect.bottom = 90;
    rect.depth = 0.25f;
    unit->AddPickBox(rect, 102, 70);
    EXPECT_EQ(unit->m_screenX, 102);
    ASSERT_EQ(g_actorPickRoot.boxes.size(), c.filed ? 1u : 0u);
    if (c.filed) {
      const PickBox& box = *g_actorPickRoot.boxes.front();
      EXPECT_EQ(box.id, kUnitId);
      EXPECT_EQ(box.job, static_cast<std::uint32_t>(c.unit));
      EXPECT_EQ(box.kind, 2u);
      EXPECT_FLOAT_EQ(box.depth1, 350.25f);
      // A side shorter than 34 is widened about its middle; a longer one is kept.
      EXPECT_FLOAT_EQ(box.right - box.left, 34.0f);
      EXPECT_FLOAT_EQ(box.left, 85.0f);
      EXPECT_FLOAT_EQ(box.bottom - box.top, 40.0f);
    }
    ASSERT_TRUE(world_.RemoveSkillObject(kUnitId));
  }
}

TEST_F(SkillObjectsTest, AHiddenTrapIsPickedOnlyOnceRevealed) {
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
  renderer.SetDevice(&device);
  renderer.SetScreenSize(640, 480);
  ScopedValue<CSceneRenderer*> installed{g_renderer, &renderer};
  Matrix3x4 camera;
  camera.MakeTranslation(0.0f, 0.0f, 100.0f);  // the origin 100 units ahead, at the screen's centre

  CSkill* unit = Unit(145, 2000099);  // a stranger's trap
  unit->m_pos = Vector3();
  unit->Render(camera);
  EXPECT_TRUE(g_actorPickRoot.boxes.empty());
  EXPECT_EQ(g_actorPickRoot.Query(320.0f, 240.0f), nullptr);
  EXPECT_EQ(unit->m_screenX, 320);
  EXPECT_EQ(unit->m_screenY, 240);

  unit->SendMsg(nullptr, CSkill::kMsgReveal, 0, 0, 0, 0);
  unit->Render(camera);
  const PickBox* picked = g_actorPickRoot.Query(320.0f, 240.0f);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->id, kUnitId);
  EXPECT_EQ(picked->kind, 2u);
  // At least the smallest box, about the unit's screen point.
  EXPECT_GE(picked->right - picked->left, 34.0f * renderer.GetProjectionFactor() - 1.0f);
  EXPECT_NEAR((picked->left + picked->right) / 2.0f, 320.0f, 1.0f);
}

TEST_F(SkillObjectsTest, LookCopyOfTheOwner) {
  g_clientState.m_job = 7;
  g_clientState.m_charSex = 1;
  g_clientState.m_lookHead = 5;
  const std::size_t before = world_.Objects().size();
  CSkill* unit = Unit(CSkill::kLookCopyUnit);
  ASSERT_EQ(world_.Objects().size(), before + 2);  // the unit, then its copy
  const auto* copy = dynamic_cast<const CHalluPC*>(world_.Objects().back().get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->m_job, 7);
  EXPECT_EQ(copy->m_sex, 1);
  EXPECT_EQ(copy->m_pos.x, unit->m_pos.x);
  EXPECT_EQ(copy->m_pos.z, unit->m_pos.z);
  EXPECT_EQ(copy->m_color >> 24, 180u);
}

}  // namespace
