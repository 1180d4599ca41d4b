// The thrown item: its flight time and path to the target, the ghosts behind it, the landing fade,
// start delays, the bottles' tints, the fanned kunai spinning their thrower, the coins, the spirit orbs
// and a throw without a path.
#include "effect/classes/ThrowItemEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/effect/EffectClassFixture.h"

namespace {

constexpr int kThrower = 30;
constexpr int kTarget = 31;

class ThrowItemTest : public EffectClassFixture {
 protected:
  // A throw from an actor at the origin to one at `target`.
  CThrowItemEffect* Throw(int id, const Vector3& target) {
    if (!thrower_) thrower_ = AddGameActor(kThrower, Vector3());
    if (!target_) target_ = AddGameActor(kTarget, target);
    target_->m_pos = target;
    return dynamic_cast<CThrowItemEffect*>(Launch(kThrower, id, Vector3(), kTarget));
  }
  // Runs the effect to its end; answers the ticks it ran.
  int RunOut(int id) {
    int ticks = 0;
    while (Running(kThrower, id) && ticks < 1000) {
      Tick();
      Frame(5);
      ++ticks;
    }
    return ticks;
  }
  CGameActor* thrower_ = nullptr;
  CGameActor* target_ = nullptr;
};

TEST_F(ThrowItemTest, StoneFliesPastItsTargetThenFadesWithItsGhosts) {
  CThrowItemEffect* stone = Throw(308, Vector3(30.0f, 0.0f, 0.0f));
  ASSERT_NE(stone, nullptr);
  ASSERT_EQ(stone->items.size(), 4u) << "the item and three ghosts";
  EXPECT_EQ(stone->flightTicks, 16) << "16 x 2 > 30";
  EXPECT_EQ(stone->duration, 300);
  Tick(17);
  CParticle* item = stone->items[0];
  EXPECT_NEAR(item->offset.x, 34.0f, 1e-4f) << "17 steps of 2";
  EXPECT_NEAR(item->offset.y, -8.0f, 1e-4f);
  EXPECT_EQ(item->alpha, 255);
  const int ghostAlpha[3] = {105, 80, 55};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(stone->items[j]->alpha, ghostAlpha[j - 1]) << j;
    EXPECT_NEAR(stone->items[j]->offset.x, 34.0f + 2.0f * static_cast<float>(j), 1e-4f)
        << "one step ahead each";
  }
  EXPECT_EQ(Frame(5), 4u);
  Tick();
  EXPECT_EQ(item->alpha, 235) << "landed: 17 / 16 > 1.05";
  EXPECT_NEAR(item->offset.x, 34.0f, 1e-4f);
  Tick(20);
  for (CParticle* p : stone->items) EXPECT_EQ(p->alpha, 0) << "clamped at 0";
  EXPECT_EQ(RunOut(308), 300 - 38 + 1);
  renderer_.ResetRenderLists();
  EXPECT_EQ(Free(kPoolParticle), Made(kPoolParticle));
  EXPECT_EQ(Made(kPoolParticle), 4u);
}

TEST_F(ThrowItemTest, BottleFlightLasts25Or26TicksWhateverTheDistance) {
  for (float d : {7.0f, 30.0f, 55.5f, 100.0f, 123.4f, 250.0f}) {
    CThrowItemEffect* bottle = Throw(298, Vector3(0.0f, 0.0f, d));
    ASSERT_NE(bottle, nullptr);
    EXPECT_TRUE(bottle->flightTicks == 25 || bottle->flightTicks == 26) << d << ": " << bottle->flightTicks;
    EXPECT_NEAR(bottle->items[0]->speed, d / 25.0f, 1e-5f);
    EXPECT_EQ(bottle->items[0]->userData[0].i, 90) << "heading toward +z";
  }
  // The green bottle plays its sound at its first tick.
  Tick();
  EXPECT_EQ(sound_.waves.size(), 6u);
}

TEST_F(ThrowItemTest, FireAndAcidBottlesWaitTheirDelayBeforeShowing) {
  CThrowItemEffect* fire = Throw(539, Vector3(40.0f, 0.0f, 0.0f));
  CThrowItemEffect* acid = Throw(980, Vector3(40.0f, 0.0f, 0.0f));
  ASSERT_TRUE(fire && acid);
  EXPECT_EQ(fire->startDelay, 5);
  EXPECT_EQ(acid->startDelay, 10);
  for (int tick = 0; tick < 5; ++tick) {
    Tick();
    EXPECT_EQ(Frame(5), 0u) << tick;
  }
  Tick();
  EXPECT_EQ(Frame(5), 4u) << "the fire bottle starts";
  Tick(4);
  EXPECT_EQ(Frame(5), 4u);
  Tick();
  EXPECT_EQ(Frame(5), 8u) << "then the acid bottle";
}

TEST_F(ThrowItemTest, TintedBottlesTakeTheirColourFromTheVariant) {
  struct Case {
    int variant;
    int r, g, b;
    int destBlend;
  };
  const Case cases[] = {{-1, 255, 135, 135, 6}, {1, 255, 135, 135, 6}, {2, 255, 205, 135, 6},
                        {3, 255, 255, 135, 6},  {4, 255, 255, 255, 6}, {5, 135, 135, 255, 6},
                        {6, 255, 255, 255, 2},  {9, 255, 255, 255, 6}};
  for (int id : {299, 541, 914}) {
    for (const Case& c : cases) {
      CThrowItemEffect e;
      e.effectId = id;
      e.variant = c.variant;
      e.attachPos = Vector3(10.0f, 0.0f, 0.0f);
      e.Init();
      ASSERT_EQ(e.items.size(), 4u);
      const CParticle* p = e.items[0];
      EXPECT_EQ(p->red, c.r) << id << " " << c.variant;
      EXPECT_EQ(p->green, c.g) << id << " " << c.variant;
      EXPECT_EQ(p->blue, c.b) << id << " " << c.variant;
      EXPECT_EQ(p->destBlend, c.destBlend) << id << " " << c.variant;
      e.Release();
    }
  }
  // Launched, the variant is still its first value (red) until the launcher stores its own, which
  // every item and ghost then takes.
  CThrowItemEffect* launched = Throw(299, Vector3(10.0f, 0.0f, 0.0f));
  ASSERT_NE(launched, nullptr);
  EXPECT_EQ(launched->items[0]->green, 135);
  for (const Case& c : {cases[4], cases[6], cases[1]}) {
    launched->SendMsg(CEffect::kMsgLevel, c.variant);
    for (const CParticle* p : launched->items) {
      EXPECT_EQ(p->red, c.r) << c.variant;
      EXPECT_EQ(p->green, c.g) << c.variant;
      EXPECT_EQ(p->blue, c.b) << c.variant;
      EXPECT_EQ(p->destBlend, c.destBlend) << c.variant;
    }
  }
  // Other throws keep their own colour.
  CThrowItemEffect* stone = Throw(298, Vector3(10.0f, 0.0f, 0.0f));
  ASSERT_NE(stone, nullptr);
  stone->SendMsg(CEffect::kMsgLevel, 5);
  EXPECT_EQ(stone->items[0]->red, 135);
  EXPECT_EQ(stone->items[0]->green, 255);
}

TEST_F(ThrowItemTest, KunaiFanOutAndSpinTheirThrower) {
  CThrowItemEffect* kunai = Throw(981, Vector3(0.0f, 0.0f, 20.0f));
  ASSERT_NE(kunai, nullptr);
  ASSERT_EQ(kunai->items.size(), 32u);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(kunai->items[static_cast<std::size_t>(4 * i)]->userData[0].i, (90 + 45 * i) % 360);
  thrower_->m_angle = 10.0f;
  Tick(3);
  EXPECT_EQ(thrower_->m_angle, 145.0f) << "45 degrees a tick";
  Tick(5);
  EXPECT_EQ(thrower_->m_angle, 10.0f + 45.0f * 8.0f - 360.0f);

  // Ten coins fly one path.
  CThrowItemEffect* coins = dynamic_cast<CThrowItemEffect*>(Launch(kThrower, 982, Vector3(), kTarget));
  ASSERT_NE(coins, nullptr);
  ASSERT_EQ(coins->items.size(), 40u);
  Tick(4);
  for (std::size_t i = 4; i < coins->items.size(); i += 4) {
    EXPECT_EQ(coins->items[i]->offset.x, coins->items[0]->offset.x);
    EXPECT_EQ(coins->items[i]->offset.z, coins->items[0]->offset.z);
  }
}

TEST_F(ThrowItemTest, SpiritOrbsFollowTheThrowersCount) {
  thrower_ = AddGameActor(kThrower, Vector3());
  thrower_->m_orbCount = 3;
  thrower_->m_orbKind = 3;
  CThrowItemEffect* orbs = Throw(989, Vector3(20.0f, 0.0f, 0.0f));
  ASSERT_NE(orbs, nullptr);
  ASSERT_EQ(orbs->items.size(), 3u) << "no ghosts";
  EXPECT_NE(orbs->items[0]->texture, nullptr);
  EXPECT_EQ(orbs->items[0]->destBlend, 2);
  EXPECT_NEAR(orbs->items[0]->offset.y, -15.0f, 1e-5f);
  Tick();
  EXPECT_EQ(Frame(5), 3u);

  // A thrower with a count beyond reason throws a bounded number; a gone thrower throws nothing.
  thrower_->m_orbCount = 1 << 30;
  CThrowItemEffect* many = Throw(989, Vector3(20.0f, 0.0f, 0.0f));
  ASSERT_NE(many, nullptr);
  EXPECT_LE(many->items.size(), 100u);
  CThrowItemEffect* none =
      dynamic_cast<CThrowItemEffect*>(manager_->LaunchEffect(77, 989, Vector3(), kTarget, -1, false));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->items.empty());
}

TEST_F(ThrowItemTest, ThrowWithoutAPathShowsNothingAndEnds) {
  CThrowItemEffect* e = Throw(298, Vector3());  // the target stands on the thrower
  ASSERT_NE(e, nullptr);
  for (int i = 0; i < 30; ++i) {
    Tick();
    EXPECT_EQ(Frame(5), 0u);
  }
  for (const CParticle* p : e->items) EXPECT_FALSE(std::isnan(p->offset.x));
  EXPECT_EQ(RunOut(298), 300 - 30 + 1);
  renderer_.ResetRenderLists();
  EXPECT_EQ(Free(kPoolParticle), 4u);
}

}  // namespace
