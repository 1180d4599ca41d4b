// The sprite effects: a sprite over its owner by id (first drawn after a tick, raised for a mount, its
// end by time, with the owner or after one play), the chimney smoke's cycle and the petals' fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "effect/SpriteParticle.h"
#include "effect/classes/ScatterEffect.h"
#include "effect/classes/SmokeEffect.h"
#include "effect/classes/SpriteEffect.h"
#include "support/effect/EffectClassFixture.h"

namespace {

class SpriteEffectsTest : public EffectClassFixture {
 protected:
  // A sprite of one 8 x 8 image and an action file of three actions of `frames` frames, one layer
  // each, under a name without extension.
  void AddSprite(const std::string& base, int frames = 4) {
    ActShape shape;
    shape.actions = 3;
    shape.frames = {frames};
    AddFile(base + ".act", MakeAct(shape));
    AddFile(base + ".spr", MakeSpr({{8, 8}}));
  }
  template <class T>
  static T* As(CEffect* e) {
    return dynamic_cast<T*>(e);
  }
};

TEST_F(SpriteEffectsTest, SpriteIsFirstDrawnAfterATickAndEndsAfter100Ticks) {
  AddSprite("\xC0\xCC\xC6\xD1\xC6\xAE\\m_ef03");  // "이팩트\m_ef03"
  MountFiles();
  CSpriteEffect* e = As<CSpriteEffect>(Launch(0, 990, Vector3(1.0f, 2.0f, 3.0f)));
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->sprites.size(), 1u);
  CSpriteParticle* p = e->sprites[0];
  EXPECT_NE(p->spriteRes, nullptr);
  EXPECT_EQ(p->size, 1.5f);
  EXPECT_EQ(p->frameDelay, 4.0f);
  EXPECT_EQ(Frame(512), 0u) << "not drawn on the frame it is launched";
  Tick();
  EXPECT_EQ(Frame(512), 1u) << "one quad per layer";
  EXPECT_EQ(p->position.y, 2.0f);
  Tick(98);
  EXPECT_TRUE(Running(0, 990));
  Tick(2);
  EXPECT_FALSE(Running(0, 990));
  renderer_.ResetRenderLists();
  EXPECT_EQ(Free(kPoolSprite), 1u);
  EXPECT_EQ(Made(kPoolSprite), 1u);
}

TEST_F(SpriteEffectsTest, MarksAndAuraStandOverTheirOwner) {
  for (const char* name : {"NOTHING", "UNDEAD"})
    AddSprite(std::string("\xC0\xCC\xC6\xD1\xC6\xAE\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_") +
              name);  // "이팩트\EF_IMMUNE_PROPERTY\EF_IMMUNE_PROPERTY_"
  AddSprite("\xC0\xCC\xC6\xD1\xC6\xAE\\subject_aura\\subject_aura");  // "이팩트\subject_aura\subject_aura"
  MountFiles();
  AddGameActor(20, Vector3(5.0f, 0.0f, 0.0f), 13);  // a mounted job: 6 units higher
  struct Case {
    int owner;
    int id;
    float y;
    int action;
    int flags;
  };
  const Case cases[] = {
      {20, 1151, -31.0f, 0, 512},  // 25 + 6
      {0, 1160, 2.0f - 25.0f, 0, 512},
      {20, 1211, -14.0f, 2, 257},  // 8 + 6
      {20, 1213, -14.0f, 1, 257},
  };
  for (const Case& c : cases) {
    CSpriteEffect* e = As<CSpriteEffect>(Launch(c.owner, c.id, Vector3(0.0f, 2.0f, 0.0f)));
    ASSERT_NE(e, nullptr) << c.id;
    ASSERT_EQ(e->sprites.size(), 1u);
    Tick();
    CSpriteParticle* p = e->sprites[0];
    EXPECT_NE(p->spriteRes, nullptr) << c.id;
    EXPECT_EQ(p->position.y, c.y) << c.id;
    EXPECT_EQ(p->action, c.action) << c.id;
    EXPECT_EQ(p->renderFlags, c.flags) << c.id;
    EXPECT_FLOAT_EQ(p->depthBias, 0.0003f);
  }
  // The aura of an owner that went stays where it was until the alive test ends it.
  CSpriteEffect* aura = As<CSpriteEffect>(manager_->FindEffect(20, 1211));
  ASSERT_NE(aura, nullptr);
  EXPECT_EQ(aura->sprites[0]->position.x, 5.0f);
  world_.RemoveActor(20);
  Tick();
  EXPECT_FALSE(Running(20, 1211));
  EXPECT_FALSE(Running(20, 1151));
  EXPECT_TRUE(Running(0, 1160)) << "no owner: it lives on";
}

TEST_F(SpriteEffectsTest, PlayOnceSpriteEndsWithItsAnimationAndAMissingOneNever) {
  AddSprite("\xC0\xCC\xC6\xD1\xC6\xAE\\soul_reaper\\soul_reaper", 3);  // "이팩트\soul_reaper\soul_reaper"
  MountFiles();
  ASSERT_NE(Launch(0, 1234), nullptr);
  ASSERT_NE(Launch(0, 1235), nullptr);  // its files are missing
  int ticks = 0;
  while (Running(0, 1234) && ticks < 200) {
    Tick();
    Frame(257);
    ++ticks;
  }
  EXPECT_LT(ticks, 30) << "three frames of four ticks each";
  Tick(100);
  Frame(257);
  EXPECT_TRUE(Running(0, 1235)) << "nothing to play, nothing ends it";
  manager_->StopEffect(0, 1235);
  renderer_.ResetRenderLists();
  EXPECT_EQ(Free(kPoolSprite), 2u);
}

TEST_F(SpriteEffectsTest, SmokeRestartsEvery50TicksWithOneToFourPuffs) {
  AddSprite("\xC0\xCC\xC6\xD1\xC6\xAE\\\xB1\xBC\xB6\xD2\xBF\xAC\xB1\xE2");  // "이팩트\굴뚝연기"
  MountFiles();
  std::srand(3);
  CSmokeEffect* smoke = As<CSmokeEffect>(Launch(0, 44));
  ASSERT_NE(smoke, nullptr);
  ASSERT_EQ(smoke->puffs.size(), 4u);
  for (int i = 0; i < 50; ++i) {
    Tick();
    ASSERT_EQ(Frame(1), 0u) << "no sprite before the first respawn, tick " << i;
  }
  std::size_t most = 0, fewest = 4;
  for (int cycle = 0; cycle < 20; ++cycle) {
    Tick();
    for (const CSpriteParticle* p : smoke->puffs) {
      EXPECT_EQ(p->age, 1) << "all puffs restart together";
      EXPECT_EQ(p->alpha, 255);
      EXPECT_TRUE(p->frameDelay == 0.3f || p->frameDelay == 0.4f || p->frameDelay == 0.5f);
    }
    const std::size_t shown = Frame(1);
    EXPECT_EQ(shown, static_cast<std::size_t>(smoke->visiblePuffs));
    most = std::max(most, shown);
    fewest = std::min(fewest, shown);
    Tick(49);
    // Rising, turning and fading: 15 less alpha a tick from age 35 to 49.
    EXPECT_EQ(smoke->puffs[0]->alpha, 255 - 15 * 15);
    EXPECT_LT(smoke->puffs[0]->transform.m[10], -9.0f) << "above its start";
  }
  EXPECT_GE(fewest, 1u);
  EXPECT_LE(most, 4u);
  EXPECT_GT(most, fewest);
}

TEST_F(SpriteEffectsTest, PetalsFallFromAboveFadeAndEndAfter300Ticks) {
  AddSprite("\xC0\xCC\xC6\xD1\xC6\xAE\\sakura01");  // "이팩트\sakura01"
  MountFiles();
  CScatterEffect* petals = As<CScatterEffect>(Launch(0, 1002));
  ASSERT_NE(petals, nullptr);
  ASSERT_EQ(petals->petals.size(), 50u);
  Tick();
  for (const CSpriteParticle* p : petals->petals) {
    EXPECT_EQ(p->alpha, 247);
    EXPECT_NEAR(p->transform.m[10], p->frameDelay - 40.0f, 1e-5f) << "40 units up, then falling";
    EXPECT_GE(p->size, 22.0f / 70.0f);
    EXPECT_LE(p->size, 27.0f / 70.0f);
  }
  EXPECT_EQ(Frame(1), 50u);
  Tick(84);
  for (const CSpriteParticle* p : petals->petals) EXPECT_EQ(p->alpha, 0);
  Tick(214);
  EXPECT_TRUE(Running(0, 1002));
  Tick(2);
  EXPECT_FALSE(Running(0, 1002));
  renderer_.ResetRenderLists();
  EXPECT_EQ(Free(kPoolSprite), 50u);
}

}  // namespace
