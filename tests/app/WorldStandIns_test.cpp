// The stand-ins that answer for the world's neighbours not built yet (the game mode's values, the game
// objects, the effect manager and the loading window) carry a map load: each says so once in the
// trace, the player stands at the start cell, the effect emitter keeps its record, the sound sources
// are the actor layer's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "actor/EffectMaker.h"
#include "actor/SoundMaker.h"
#include "app/StandIns.h"
#include "core/SetupRegistry.h"
#include "render/TextureMgr.h"
#include "res/ActRes.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/StateGlobals.h"
#include "state/UIResourceMgr.h"
#include "support/ScopedValue.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/world/TestMaps.h"
#include "world/World.h"
#include "writers/SpriteWriters.h"

namespace {

TEST(WorldStandIns, CarryAMapLoadAndSayWhoTheyAre) {
  // The job tables as a fresh client has them: without its name table the default NPC job names no
  // sprite, and every sprite object starts with the look added below.
  ResetStateGlobals();
  ScopedEmptyResources resources;
  RecordingErrorSink errors;
  TraceCatcher trace;
  ScopedValue<std::int32_t> sound(g_setupRegistry.soundMode, 1);
  CStandInWindowMgrLink windows;  // the loading window's stand-in
  SetEffectMgrLink(&StandInEffectMgr());
  SetWindowMgrLink(&windows);
  SetWorldObjectFactory(&StandInObjectFactory());

  mapfiles::LoadMapSpec spec;
  spec.models = {{0, 0, 0}, {300, 0, 0}};
  mapfiles::RswEffect effect;
  effect.effectId = 42;
  effect.position[0] = 12;
  mapfiles::RswSound wave;
  wave.waveName = "river.wav";
  spec.effects = {effect};
  spec.sounds = {wave};
  const mapfiles::SampleMap map = mapfiles::MakeLoadMap(spec);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
  // The look every sprite object starts with (the sound sources are sprite objects that draw nothing).
  CQPakWriter npc;
  npc.Add("data\\sprite\\npc\\.spr", fixtures::WriteSpr(fixtures::SprFileDesc{}));
  npc.Add("data\\sprite\\npc\\.act", fixtures::WriteAct(fixtures::ActFileDesc{}));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(npc.Build()));

  CStandInGameMode& mode = StandInGameMode();
  mode.worldFileName = "test.rsw";
  mode.startX = 44;
  mode.startY = 38;
  {
    CWorld world;
    world.gameMode = &mode;
    mode.world = &world;
    world.LoadMap();
    EXPECT_TRUE(errors.texts.empty()) << errors.texts.front();
    EXPECT_EQ(mode.mapBounds[1], 200);
    ASSERT_NE(world.player, nullptr);
    Vector3 at;
    ASSERT_TRUE(world.player->GetWorldPos(at));
    EXPECT_EQ(at.x, 22.5f);  // (44 - 40) x 5 + 2.5
    EXPECT_EQ(at.z, -7.5f);
    int effectMakers = 0, soundMakers = 0;
    for (const auto& o : world.Objects()) {
      if (auto* e = dynamic_cast<const CEffectMaker*>(o.get())) {
        ++effectMakers;
        EXPECT_EQ(e->m_effectId, 42);
        EXPECT_EQ(e->m_pos.x, 12.0f);
      }
      if (auto* s = dynamic_cast<const CSoundMaker*>(o.get())) {
        ++soundMakers;
        EXPECT_EQ(s->m_waveName, "river.wav");
      }
    }
    EXPECT_EQ(effectMakers, 1) << "the stand-in effect manager runs no effect id";
    EXPECT_EQ(soundMakers, 1);
    world.ExitMap();
    mode.world = nullptr;
  }
  SetEffectMgrLink(nullptr);
  SetWindowMgrLink(nullptr);
  SetWorldObjectFactory(nullptr);
  g_texMgr.ReleaseAll();  // the ground's textures

  for (const char* what : {"game mode", "loading window", "effect manager", "player"}) {
    const std::string line = std::string("stand-in: ") + what;
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), line), 1) << line;
  }
  // The sound and effect sources are the actor layer's own.
  EXPECT_FALSE(trace.Logged("stand-in: sound maker"));
  EXPECT_FALSE(trace.Logged("stand-in: effect maker"));
  EXPECT_TRUE(trace.Logged("map load 50%"));
  EXPECT_TRUE(trace.Logged("map load 100%"));
}

}  // namespace

namespace {

// A game mode that is not the map viewer's: the world's player shows the selected character.
struct PlayingGameMode : CStandInGameMode {};

TEST(WorldStandIns, ThePlayerOfAGameShowsTheCharactersBodyAndTakesEffects) {
  ResetStateGlobals();
  ScopedEmptyResources resources;
  g_clientState.m_job = 0;
  g_clientState.m_accountId = 2000001;
  g_clientState.BuildJobSpriteNameTable();
  const bool madeNames = CUIResourceMgr::CreateInstance();
  const std::string spr = g_clientState.GetBodySprName(0, g_clientState.GetCharSex());
  const std::string act = g_clientState.GetBodyActName(0, g_clientState.GetCharSex());
  RecordingErrorSink errors;
  CQPakWriter body;
  // The look every sprite object starts with, and the character's body.
  body.Add("data\\sprite\\npc\\.spr", fixtures::WriteSpr(fixtures::SprFileDesc{}));
  body.Add("data\\sprite\\npc\\.act", fixtures::WriteAct(fixtures::ActFileDesc{}));
  body.Add(("data\\sprite\\" + spr).c_str(), fixtures::WriteSpr(fixtures::SprFileDesc{}));
  body.Add(("data\\sprite\\" + act).c_str(), fixtures::WriteAct(fixtures::ActFileDesc{}));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(body.Build()));
  struct Case {
    CStandInGameMode* mode;
    bool shown;
  };
  PlayingGameMode playing;
  for (const Case& c : {Case{&StandInGameMode(), false}, Case{&playing, true}}) {
    SCOPED_TRACE(c.shown);
    CWorld world;
    world.gameMode = c.mode;
    auto made = StandInObjectFactory().CreatePlayer(world);
    auto* player = dynamic_cast<CStandInPlayer*>(made.get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(static_cast<CRes*>(player->GetSprRes()) == GetResourceCache().GetRes(spr.c_str()), c.shown);
    EXPECT_EQ(static_cast<CRes*>(player->GetActRes()) == GetResourceCache().GetRes(act.c_str()), c.shown);
    EXPECT_EQ(player->GetServerId(), 2000001u);
    // An effect owner and the world's view of an actor, for the weather and the presentation.
    EXPECT_NE(dynamic_cast<CAbleToMakeEffect*>(made.get()), nullptr);
    EXPECT_NE(dynamic_cast<IStateActor*>(made.get()), nullptr);
  }
  EXPECT_TRUE(errors.texts.empty());
  if (madeNames) CUIResourceMgr::DestroyInstance();
  ResetStateGlobals();
}

}  // namespace
