// The .str animation effect: the file of each id (hat files from the Lua data, kept inside their
// folder), its end after one play or with its owner, single hats per owner, the head placement, the
// hidden owner, the screen darkening, sounds and shakes, and a file that does not load.
#include "effect/classes/EZ2STREffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effect/EZ2STRParticle.h"
#include "effect/EffectFunctions.h"
#include "res/EZeffectRes.h"
#include "state/OptionBits.h"
#include "support/effect/EffectClassFixture.h"
#include "writers/EffectWriters.h"

namespace {

// A 20 x 20 white quad at the anchor.
StrKeyFrame StrTestKey(int frame) {
  StrKeyFrame k = fixtures::MakeStrKey(frame, 0);
  k.x = 320.0f;
  k.y = 240.0f;
  k.us = k.vs = 1.0f;
  const float xs[4] = {-10.0f, 10.0f, -10.0f, 10.0f}, ys[4] = {-10.0f, -10.0f, 10.0f, 10.0f};
  for (int i = 0; i < 4; ++i) {
    k.cornerX[i] = xs[i];
    k.cornerY[i] = ys[i];
  }
  k.red = k.green = k.blue = k.alpha = 255.0f;
  k.srcBlend = 5;
  k.destBlend = 2;
  return k;
}

// An animation whose one drawn layer runs from frame 0 to frame `last`.
fixtures::Bytes StrTestFile(int last) {
  fixtures::StrFileDesc file;
  fixtures::StrLayerDesc layer;
  layer.textureNames.push_back("t.bmp");
  layer.keys = {StrTestKey(0), StrTestKey(last)};
  file.layers = {fixtures::StrLayerDesc{}, layer};
  return fixtures::WriteStr(file);
}

class StrEffectTest : public EffectClassFixture {
 protected:
  // Mounts animations of `last` frames under the .str folder.
  void AddStr(const std::vector<std::string>& names, int last = 10) {
    for (const std::string& n : names) AddDataFile("texture\\effect\\" + n, StrTestFile(last));
    MountFiles();
  }
  static CEZ2STREffect* Str(CEffect* e) { return dynamic_cast<CEZ2STREffect*>(e); }
  // The hat data: index 1 "hat\h1.str" at +4, drawn before its character; index 2 a name that leaves
  // the folder; index 3 no data at all.
  void HatData() {
    UseLua(
        "function GetHatEfResName(i) if i == 1 then return 'hat\\\\h1.str' elseif i == 2 then "
        "return '..\\\\..\\\\h1.str' end end\n"
        "function GetHatEfPos(i) if i == 1 then return 4 end return 0 end\n"
        "function IsRenderBeforeCharacter(i) return i == 1 end\n");
    // The hat ids the data counts at start-up, as the id table registers them.
    for (int id = kFirstHatEffectId; id <= kHatEffectBase + 40; ++id)
      manager_->RegisterAllocator(id, MakeEffectAllocator<CEZ2STREffect>());
  }
};

TEST_F(StrEffectTest, EachIdLoadsItsOwnFile) {
  struct Case {
    int id;
    int minEffect;
    std::string file;
  };
  const std::vector<Case> cases = {
      {204, 0, "\xBB\xA1\xB0\xA3\xC6\xF7\xBC\xC7.str"},  // "빨간포션.str" in the data's code page
      {1079, 0, "EFST_DECORATION_OF_MUSIC\\note_1.str"},
      {1247, 0, "test_effect\\03\\03.str"},
      {1253, 0, "test_effect\\09\\09.str"},
      {1593, 1, "mineffect\\new_reverberation\\new_reverberation_hit\\new_reverberation_hit.str"},
      {1593, 0, "new_reverberation\\new_reverberation_hit\\new_reverberation_hit.str"},
      {1593, 2, "new_reverberation\\new_reverberation_hit\\new_reverberation_hit.str"},
  };
  for (const Case& c : cases) AddStr({c.file});
  for (const Case& c : cases) {
    game_.simplified = c.minEffect == 1;
    CEZ2STREffect* e = Str(Launch(0, c.id));
    ASSERT_NE(e, nullptr) << c.id;
    ASSERT_NE(e->strParticle, nullptr);
    EXPECT_NE(e->strParticle->strRes, nullptr) << c.id << " " << c.minEffect;
    const std::size_t slash = c.file.find_last_of('\\');
    EXPECT_EQ(e->strParticle->folder, slash == std::string::npos ? "" : c.file.substr(0, slash + 1)) << c.id;
  }
  game_.simplified = false;
}

TEST_F(StrEffectTest, MeteorPicksOneOfItsThreeFilesAtEveryLaunch) {
  AddStr({"MeteorStorm\\meteor1.str", "MeteorStorm\\meteor2.str", "MeteorStorm\\meteor3.str"});
  std::srand(7);
  std::vector<const CEZeffectRes*> seen;
  for (int i = 0; i < 40; ++i) {
    CEZ2STREffect* e = Str(Launch(0, 1163));
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->strParticle->strRes, nullptr) << "never meteor0";
    if (std::find(seen.begin(), seen.end(), e->strParticle->strRes) == seen.end())
      seen.push_back(e->strParticle->strRes);
    ASSERT_EQ(e->timedEvents.size(), 2u);
    EXPECT_EQ(e->timedEvents[1].kind, TimedEvent::kCameraShake);
    EXPECT_EQ(e->timedEvents[1].frame, 40);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(StrEffectTest, PlaysOnceWithItsSoundAndGivesItsParticleBackOnce) {
  AddStr({"\xBB\xA1\xB0\xA3\xC6\xF7\xBC\xC7.str"}, 10);  // "빨간포션.str"
  CEffect* e = Launch(0, 204);
  ASSERT_NE(e, nullptr);
  EXPECT_NE(Launch(0, 204), e) << "potions are not single";
  manager_->StopEffect(0, 204);  // the first one; the second plays on
  EXPECT_EQ(Made(kPoolStr), 2u);
  int ticks = 0;
  std::size_t drawn = 0;
  while (Running(0, 204) && ticks < 100) {
    Tick();
    ++ticks;
    drawn = std::max(drawn, Frame(5));
  }
  EXPECT_EQ(ticks, 13) << "11 frames played, the end found by the 12th, the effect gone at the 13th";
  EXPECT_EQ(drawn, 1u) << "layer 1 drawn in the blended list of flags 5";
  EXPECT_EQ(std::count(sound_.waves.begin(), sound_.waves.end(), "_heal_effect.wav"), 1);
  EXPECT_EQ(Free(kPoolStr), 2u);
  EXPECT_EQ(Made(kPoolStr), 2u) << "each particle went back exactly once";
}

TEST_F(StrEffectTest, HatFromTheLuaDataHangsAtTheHeadOncePerOwner) {
  HatData();
  AddStr({"hat\\h1.str"});
  CGameActor* owner = AddGameActor(9, Vector3(), 4023);  // a baby job
  owner->m_formFlag = 1;
  CEZ2STREffect* hat = Str(Launch(9, kHatEffectBase + 1));
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(Launch(9, kHatEffectBase + 1), hat) << "one hat per owner";
  EXPECT_NE(Launch(10, kHatEffectBase + 1), hat);
  EXPECT_TRUE(hat->strParticle->loop);
  EXPECT_NE(hat->strParticle->strRes, nullptr);
  EXPECT_EQ(hat->strParticle->renderFlags, 13) << "drawn before the character";

  Tick();
  // The camera looks straight along z: the head is 21 + 4 - 7 units up the screen, so up in the world.
  EXPECT_NEAR(hat->strParticle->position.y, -18.0f, 1e-4f);
  EXPECT_NEAR(hat->strParticle->position.x, 0.0f, 1e-4f);
  EXPECT_EQ(Frame(13), 1u);

  // Hidden, it goes on playing but draws nothing; shown again, it draws its current frame.
  const int frame = hat->strParticle->strFrame;
  owner->m_isVisible = 0;
  Tick(3);
  EXPECT_EQ(Frame(13), 0u);
  EXPECT_EQ(hat->strParticle->strFrame, frame + 3);
  owner->m_isVisible = 1;
  owner->m_option = 4;  // hiding bit 2
  EXPECT_EQ(Frame(13), 0u);
  owner->m_option = 0;
  EXPECT_EQ(Frame(13), 1u);

  // It lives as long as its owner, looping.
  Tick(50);
  EXPECT_TRUE(Running(9, kHatEffectBase + 1));
  world_.RemoveActor(9);
  Tick();
  EXPECT_FALSE(Running(9, kHatEffectBase + 1));
  renderer_.ResetRenderLists();
  EXPECT_EQ(Free(kPoolStr), 2u) << "with the hat of owner 10, which never existed";
}

TEST_F(StrEffectTest, HatNamesThatLeaveTheirFolderOrAreMissingLoadNothing) {
  HatData();
  AddStr({"hat\\h1.str"});
  AddDataFile("h1.str", StrTestFile(5));  // what "..\..\h1.str" would reach
  MountFiles();
  AddGameActor(9, Vector3());
  for (int index : {2, 3, 40}) {
    CEZ2STREffect* hat = Str(Launch(9, kHatEffectBase + index));
    ASSERT_NE(hat, nullptr) << index;
    EXPECT_EQ(hat->strParticle->strRes, nullptr) << index;
    EXPECT_EQ(hat->strParticle->renderFlags, 5) << index;
  }
  Tick(5);
  EXPECT_EQ(Frame(5), 0u);
  // Without any Lua data the hat draws nothing either.
  g_clientState.m_luaHost = nullptr;
  CEZ2STREffect* bare = Str(Launch(11, kHatEffectBase + 1));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->strParticle->strRes, nullptr);
}

TEST_F(StrEffectTest, HeadHeightFollowsTheOwnersBodyAndTheId) {
  struct Case {
    int id;
    int job;
    int form;
    int height;
  };
  const Case cases[] = {
      {1593, 0, 0, 8},      // base - 10, not base - 17
      {1593, 4023, 1, 11},  // baby on a mount
      {1228, 0, 1, 0},      // 23 - 16 - 7
      {1219, 0, 0, 7},      // 18 - 4 - 7
      {1614, 4023, 0, 3},   // 16 - 6 - 7
      {1597, 0, 0, 9},      // 18 - 2 - 7
  };
  for (const Case& c : cases) {
    CGameActor actor;
    actor.m_job = c.job;
    actor.m_formFlag = c.form;
    EXPECT_EQ(CEZ2STREffect::GetHeadHeight(c.id, &actor), c.height) << c.id;
  }
  EXPECT_EQ(CEZ2STREffect::GetHeadHeight(1228, nullptr), -23);
  // A head effect whose owner is gone is drawn 80 pixels up from its anchor instead.
  AddStr({"soul_golem\\soul_golem.str"});
  CEZ2STREffect* e = Str(Launch(0, 1228, Vector3(0.0f, 0.0f, 0.0f)));
  ASSERT_NE(e, nullptr);
  Tick();
  EXPECT_EQ(e->strParticle->position.y, 0.0f);
  EXPECT_NEAR(e->strParticle->anchor[1], 240.0f - 80.0f, 1e-3f);
}

TEST_F(StrEffectTest, EnchantIntroDarkensTheScreenPerDrawnFrameUpTo170) {
  AddStr({"grade_enchant\\new_intro\\new_intro.str"}, 200);
  CEZ2STREffect* e = Str(Launch(0, 1607));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->strParticle->renderFlags, 0x205);
  Frame(5);
  EXPECT_EQ(e->screenFade, 0x02000000u);
  Tick(3);  // logic ticks do not step it
  EXPECT_EQ(e->screenFade, 0x02000000u);
  manager_->Render(view_.viewMatrix);
  const std::vector<const RenderPrimitive*> blended =
      renderer_.ListPrimitives(CSceneRenderer::ListForFlags(0x205));
  ASSERT_FALSE(blended.empty());
  const auto* rect = static_cast<const RenderQuad*>(blended[0]);
  EXPECT_EQ(rect->quad[0].diffuse, 0x04000000u) << "black at the new alpha, the whole screen";
  EXPECT_EQ(rect->quad[3].x, 640.0f);
  renderer_.DrawScene();
  for (int i = 0; i < 100; ++i) Frame(5);
  EXPECT_EQ(e->screenFade, 170u << 24);
}

TEST_F(StrEffectTest, SpellSoundsAndShakesComeAtTheirFrames) {
  AddStr({"grade_enchant\\new_failed\\new_failed.str", "lord_of_vermillion\\lord_of_vermillion.str"}, 300);
  ASSERT_NE(Launch(0, 1609), nullptr);
  Tick(180);
  EXPECT_TRUE(game_.messages.empty());
  Tick();
  ASSERT_EQ(game_.messages.size(), 1u);
  EXPECT_EQ(game_.messages[0].id, 122);

  game_.messages.clear();
  CEffect* lord = Launch(0, 1162);
  ASSERT_NE(lord, nullptr);
  Tick(260);
  EXPECT_EQ(game_.messages.size(), 5u) << "shakes at 50, 100, 150, 200 and 250";
  EXPECT_EQ(std::count(sound_.waves.begin(), sound_.waves.end(), "effect\\wizard_meteo.wav"), 9);
  EXPECT_EQ(std::count(sound_.waves.begin(), sound_.waves.end(), "effect\\hunter_blastmine.wav"), 2);
}

TEST_F(StrEffectTest, MissingFileDrawsNothingAndLivesUntilStopped) {
  CEffect* e = Launch(0, 205);
  ASSERT_NE(e, nullptr);
  Tick(200);
  EXPECT_EQ(Frame(5), 0u);
  EXPECT_TRUE(Running(0, 205)) << "an animation that never plays never ends";
  manager_->StopEffect(0, 205);
  renderer_.ResetRenderLists();
  EXPECT_EQ(Free(kPoolStr), 1u);

  // Owner-bound ids end with their owner whatever the file.
  AddGameActor(12, Vector3());
  ASSERT_NE(Launch(12, 998), nullptr);
  Tick(3);
  world_.RemoveActor(12);
  Tick();
  EXPECT_FALSE(Running(12, 998));
}

}  // namespace
