// Every id of the aura, sphere, stance, star and soul classes: the class it makes, the particles it
// takes from pool 0, what one drawn frame files and into which list, and its end when the owner leaves
// the world, with every particle back in the pool.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AuraFixture.h"
#include "effect/classes/Level150Effect.h"
#include "effect/classes/Level150SubEffect.h"
#include "effect/classes/Level99Effect.h"
#include "effect/classes/Level99Orb1Effect.h"
#include "effect/classes/Level99Orb2Effect.h"
#include "effect/classes/LightSphereEffect.h"
#include "effect/classes/SoulCollectEffect.h"
#include "effect/classes/SoulUnityEffect.h"
#include "effect/classes/StarEmperorEffect.h"
#include "effect/classes/SunStanceEffect.h"

namespace {

struct AuraIdCase {
  std::vector<int> ids;
  std::function<bool(IStateEffect*)> isClass;
  int parameter;
  std::size_t particles;
  // What one frame after one tick files, list by list.
  std::vector<std::pair<RenderListId, std::size_t>> filed;
  int endsAfter;  // ticks after which it ends by itself; 0: it ends when its owner leaves
};

template <class T>
std::function<bool(IStateEffect*)> Is() {
  return [](IStateEffect* e) { return dynamic_cast<T*>(e) != nullptr; };
}

std::vector<int> IdRange(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> ids;
  for (const auto& [first, last] : ranges)
    for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

using AuraIdsTest = AuraFixture;

TEST_F(AuraIdsTest, EveryIdMakesItsClassDrawsItsParticlesAndGivesThemBackWhenItsOwnerLeaves) {
  const std::vector<AuraIdCase> cases = {
      {IdRange({{200, 200}, {1164, 1173}, {1325, 1335}}),
       Is<CLevel99Effect>(),
       -1,
       68,
       {{kListEarlyCustomBlend, 2 + 3 * 21}},
       0},
      {{976}, Is<CLevel99Orb1Effect>(), -1, 16, {{kListCustomBlend, 32}}, 0},
      {{977}, Is<CLevel99Orb2Effect>(), -1, 16, {{kListEarlyCustomBlend, 32}}, 0},
      {IdRange({{978, 978}, {1022, 1022}, {1174, 1183}, {1226, 1226}, {1336, 1346}}),
       Is<CLevel150Effect>(),
       -1,
       180,
       {{kListEarlyCustomBlend, 8 * 21 + 4}},
       0},
      {{979, 1023, 1227}, Is<CLevel150SubEffect>(), -1, 8, {{kListEarlyCustomBlend, 8}}, 0},
      {{1197, 1198, 1199}, Is<CLightSphereEffect>(), -1, 644, {{kListCustomBlend, 644}}, 560},
      {{1214, 1215, 1216, 1217}, Is<CSunStanceEffect>(), -1, 3, {{kListCustomBlend, 3}}, 0},
      {{1202, 1203}, Is<CStarEmperorEffect>(), -1, 82, {{kListSortedBlend, 72}, {kListScreen, 10}}, 70},
      {{1225}, Is<CSoulCollectEffect>(), 3, 6, {{kListCustomBlend, 6}}, 0},
      {{1222}, Is<CSoulUnityEffect>(), -1, 1, {{kListOpaque, 1}}, 0},
  };
  for (const AuraIdCase& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE(id);
      ASSERT_TRUE(manager_->HasEffectType(id));
      EnsureOwner();
      IStateEffect* e = manager_->LaunchEffectFor(kOwner, id, Vector3(), nullptr, c.parameter, false);
      ASSERT_TRUE(c.isClass(e));
      EXPECT_EQ(InUse(), c.particles);
      Tick();
      DrawOnly();
      for (const auto& [list, count] : c.filed) EXPECT_EQ(Filed(list), count) << "list " << list;
      renderer_.DrawScene();
      if (c.endsAfter == 0) {
        Tick(50);
        EXPECT_EQ(manager_->FindEffect(kOwner, id), e) << "it lasts while its owner is there";
        OwnerLeaves();
      } else {
        // It ends by itself, and outlives an owner that leaves before.
        ASSERT_TRUE(world_.RemoveActor(kOwner));
        Tick(c.endsAfter);
        DrawFrame();
      }
      EXPECT_EQ(manager_->FindEffect(kOwner, id), nullptr);
      EXPECT_EQ(manager_->ReleasedCount(), 0u);
      EXPECT_EQ(InUse(), 0u) << "every particle back in the pool";
    }
  }
}

// Release gives each particle back once: a second Release finds its lists empty.
template <class T>
void ExpectReleaseGivesBackOnce(int effectId, int parameter = -1) {
  T effect;
  effect.effectId = effectId;
  effect.launchParam = parameter;
  effect.Init();
  IEffectMemoryPool* pool = CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle);
  const std::size_t made = pool->MadeCount();
  ASSERT_GT(made, 0u);
  effect.Release();
  EXPECT_EQ(pool->FreeCount(), made);
  // The pool hands the same particles out to someone else: a second Release must not take them back.
  std::vector<CParticle*> others;
  for (std::size_t i = 0; i < made; ++i) others.push_back(TakeEffectParticle(Vector3(), 5));
  effect.Release();
  EXPECT_EQ(pool->FreeCount(), 0u) << effectId;
  for (CParticle* p : others) GiveBackEffectParticle(p);
}

TEST_F(AuraIdsTest, ASecondReleaseGivesNothingBack) {
  ExpectReleaseGivesBackOnce<CLevel99Effect>(200);
  ExpectReleaseGivesBackOnce<CLevel99Orb1Effect>(976);
  ExpectReleaseGivesBackOnce<CLevel99Orb2Effect>(977);
  ExpectReleaseGivesBackOnce<CLevel150Effect>(978);
  ExpectReleaseGivesBackOnce<CLevel150SubEffect>(979);
  ExpectReleaseGivesBackOnce<CLightSphereEffect>(1197);
  ExpectReleaseGivesBackOnce<CSunStanceEffect>(1217);
  ExpectReleaseGivesBackOnce<CStarEmperorEffect>(1203);
  ExpectReleaseGivesBackOnce<CSoulCollectEffect>(1225, 4);
  ExpectReleaseGivesBackOnce<CSoulUnityEffect>(1222);
}

// A pool that gives fewer particles: the effects run with those they got and give back only those.
TEST_F(AuraIdsTest, WithAShortPoolTheEffectsRunWithWhatTheyGot) {
  CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle)->SetLimit(30);
  for (int id : {200, 978, 1197, 1203, 1225}) {
    SCOPED_TRACE(id);
    EnsureOwner();
    ASSERT_NE(manager_->LaunchEffectFor(kOwner, id, Vector3(), nullptr, 100, false), nullptr);
    EXPECT_LE(InUse(), 30u);
    Tick(3);
    DrawFrame();
    manager_->StopEffect(kOwner, id);
    DrawFrame();
    EXPECT_EQ(InUse(), 0u);
  }
}

}  // namespace
