// The energy orbs: built by the count the launcher sets through the manager, their orbit angles, the
// quads a second count adds, their fade in, the two quads of an orb, their life with the owner, and the
// table of ids that share the effect classes.
#include "effect/classes/EnergyOrbEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>
#include <vector>

#include "effect/classes/EZ2STREffect.h"
#include "effect/classes/HealEffect.h"
#include "effect/classes/ScatterEffect.h"
#include "effect/classes/SmokeEffect.h"
#include "effect/classes/SpriteEffect.h"
#include "effect/classes/ThrowItemEffect.h"
#include "support/effect/EffectClassFixture.h"

namespace {

constexpr int kOrbOwner = 40;

class EnergyOrbTest : public EffectClassFixture {
 protected:
  EnergyOrbTest() { AddGameActor(kOrbOwner, Vector3(2.0f, 0.0f, 0.0f)); }
  // Launched the way an actor launches its spirit orbs: the effect, then the count through the link.
  CEnergyOrbEffect* Orbs(int id, int count) {
    IEffectMgrLink& link = EffectMgrLink();
    if (!link.LaunchEffectFor(kOrbOwner, id, Vector3(), nullptr, -1, false)) return nullptr;
    link.SetOrbCount(kOrbOwner, count);
    return dynamic_cast<CEnergyOrbEffect*>(manager_->FindEffect(kOrbOwner, id));
  }
  static std::vector<int> OrbitAngles(const CEnergyOrbEffect* e) {
    std::vector<int> angles;
    for (const CParticle* p : e->orbQuads)
      if (p->tags[2] == 0) angles.push_back(static_cast<int>(p->angle));
    return angles;
  }
};

TEST_F(EnergyOrbTest, CountPlacesTheOrbsEvenlyByWholeDegrees) {
  CEnergyOrbEffect* three = Orbs(737, 3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->orbQuads.size(), 6u);
  EXPECT_EQ(OrbitAngles(three), (std::vector<int>{0, 120, 240}));
  EXPECT_EQ(three->orbQuads[0]->size, 1.3f);

  manager_->StopEffect(kOrbOwner, 737);
  CEnergyOrbEffect* seven = Orbs(738, 7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(OrbitAngles(seven), (std::vector<int>{0, 51, 102, 153, 204, 255, 306}));
}

TEST_F(EnergyOrbTest, ASecondCountAddsOrbsAndTheSameCountOrZeroNothing) {
  CEnergyOrbEffect* e = Orbs(735, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->orbQuads.empty());
  Tick(3);
  EXPECT_TRUE(Running(kOrbOwner, 735)) << "empty, it lives with its owner";
  e->SetOrbCount(5);
  e->SetOrbCount(5);
  EXPECT_EQ(e->orbQuads.size(), 10u);
  e->SetOrbCount(3);
  EXPECT_EQ(e->orbQuads.size(), 16u);
  // A count from outside beyond reason builds a bounded number of orbs.
  e->SetOrbCount(1 << 30);
  EXPECT_LE(e->orbQuads.size(), 16u + 200u);
}

TEST_F(EnergyOrbTest, OrbsFadeInCircleAndDrawTwoQuadsEach) {
  CEnergyOrbEffect* e = Orbs(228, 2);
  ASSERT_NE(e, nullptr);
  const CParticle* first = e->orbQuads[0];
  const CParticle* second = e->orbQuads[1];
  EXPECT_EQ(first->blue, 255);
  EXPECT_EQ(first->red, 0);
  EXPECT_EQ(first->destBlend, 6);
  EXPECT_EQ(second->red, 255);
  EXPECT_EQ(second->green, 255);
  EXPECT_EQ(second->blue, 0);
  EXPECT_EQ(second->destBlend, 2);
  Tick();
  EXPECT_EQ(first->alpha, 1);
  EXPECT_FLOAT_EQ(first->angle, 0.75f);
  // The first quad of an orb is a tenth larger than the second.
  const float s0 =
      std::fabs(first->transform.m[0]) + std::fabs(first->transform.m[1]) + std::fabs(first->transform.m[2]);
  const float s1 = std::fabs(second->transform.m[0]) + std::fabs(second->transform.m[1]) +
                   std::fabs(second->transform.m[2]);
  EXPECT_NEAR(s0 - s1, 0.08f, 1e-4f);
  // It circles 8 units out (+-0.6) at about 12 units up.
  const float r = std::hypot(first->transform.m[9], first->transform.m[11]);
  EXPECT_NEAR(r, 8.0f, 0.61f);
  EXPECT_NEAR(first->transform.m[10], -12.0f, 1.3f);
  EXPECT_EQ(Frame(5), 4u);
  Tick(250);
  EXPECT_EQ(first->alpha, 201);

  // The owner goes: the orbs end and every quad goes back.
  world_.RemoveActor(kOrbOwner);
  Tick();
  EXPECT_FALSE(Running(kOrbOwner, 228));
  renderer_.ResetRenderLists();
  EXPECT_EQ(Free(kPoolParticle), 4u);
}

TEST_F(EnergyOrbTest, FogRingIsSlowerWiderApartAndBlended) {
  CEnergyOrbEffect* fog = Orbs(1005, 10);
  ASSERT_NE(fog, nullptr);
  ASSERT_EQ(fog->orbQuads.size(), 20u);
  for (const CParticle* p : fog->orbQuads) {
    EXPECT_EQ(p->destBlend, 6);
    EXPECT_EQ(p->size, 6.0f);
    EXPECT_FLOAT_EQ(p->speed, 0.05f);
    EXPECT_EQ(p->userData[2].f, 0.0f) << "no bob";
  }
  Tick();
  EXPECT_NEAR(fog->orbQuads[1]->transform.m[10], -8.0f, 1e-4f);
}

TEST(EffectClassIds, SharedClassesServeTheirIds) {
  struct Case {
    std::vector<int> ids;
    const std::type_info& type;
  };
  const Case cases[] = {
      {{204, 211, 998, 1163, 1250, 1593, 1607, 1616}, typeid(CEZ2STREffect)},
      {{990, 1151, 1160, 1211, 1237, 1242, 1419, 1619}, typeid(CSpriteEffect)},
      {{44}, typeid(CSmokeEffect)},
      {{1002}, typeid(CScatterEffect)},
      {{298, 308, 539, 613, 616, 914, 980, 983, 989}, typeid(CThrowItemEffect)},
      {{253, 312, 313, 320, 325, 1113, 1143, 1144}, typeid(CHealEffect)},
      {{228, 735, 738, 1005}, typeid(CEnergyOrbEffect)},
  };
  CEffectMgr manager;
  for (const Case& c : cases) {
    for (int id : c.ids) {
      ASSERT_TRUE(manager.HasEffectType(id)) << id;
      CEffect* e = manager.CreateEffectObject(id);
      ASSERT_NE(e, nullptr) << id;
      EXPECT_EQ(typeid(*e), c.type) << id;
      delete e;
    }
  }
  EXPECT_FALSE(manager.HasEffectType(1003)) << "between the ranges";
}

}  // namespace
