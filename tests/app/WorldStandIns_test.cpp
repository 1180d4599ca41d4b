// The stand-ins that answer for the world's neighbours not built yet (the game mode's values and the
// effect manager) carry a map load: each says so once in the trace, and the window manager's link shows
// the load's percentages in the trace without a loading window to show them; the local player,
// the actor layer's own, stands at the selected character's cell, the effect emitter keeps its record,
// the sound sources are the actor layer's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "actor/ActorObjectFactory.h"
#include "actor/ArrowEffect.h"
#include "actor/EffectMaker.h"
#include "actor/GameActor.h"
#include "actor/Player.h"
#include "actor/SoundMaker.h"
#include "app/AppEffects.h"
#include "app/StandIns.h"
#include "core/SetupRegistry.h"
#include "render/TextureMgr.h"
#include "res/ActRes.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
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
  CWindowMgrCoreLink windows;  // no window manager: the percentages go to the trace only
  InstallEffectManagers();     // the program's: it runs no effect id of a class not built
  SetWindowMgrLink(&windows);
  SetWorldObjectFactory(&ActorObjectFactory());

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
  g_clientState.m_posX = 44;
  g_clientState.m_posY = 38;
  SetGameModeLink(&mode);
  {
    CWorld world;
    world.gameMode = &mode;
    mode.world = &world;
    world.LoadMap();
    EXPECT_TRUE(errors.texts.empty()) << errors.texts.front();
    EXPECT_EQ(mode.mapBounds[1], 200);
    ASSERT_NE(world.player, nullptr);
    EXPECT_NE(dynamic_cast<CPlayer*>(world.player), nullptr);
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
    EXPECT_EQ(effectMakers, 1) << "the effect manager runs no effect id of a class not built";
    EXPECT_EQ(soundMakers, 1);
    world.ExitMap();
    mode.world = nullptr;
  }
  RemoveEffectManagers();
  SetWindowMgrLink(nullptr);
  SetWorldObjectFactory(nullptr);
  SetGameModeLink(nullptr);
  g_texMgr.ReleaseAll();  // the ground's textures

  for (const char* what : {"game mode"}) {
    const std::string line = std::string("stand-in: ") + what;
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), line), 1) << line;
  }
  // The player, the sound and the effect sources are the actor layer's own.
  EXPECT_FALSE(trace.Logged("stand-in: loading window")) << "the loading window is built";
  EXPECT_FALSE(trace.Logged("stand-in: player"));
  EXPECT_FALSE(trace.Logged("stand-in: sound maker"));
  EXPECT_FALSE(trace.Logged("stand-in: effect maker"));
  EXPECT_TRUE(trace.Logged("map load 50%"));
  EXPECT_TRUE(trace.Logged("map load 100%"));
}

TEST(WorldStandIns, ShootArrowsOnlyAtActorsOfTheWorld) {
  ScopedEmptyResources resources;
  TraceCatcher trace;
  CStandInGameMode& mode = StandInGameMode();
  CWorld world;
  world.gameMode = &mode;
  mode.world = &world;
  auto actor = std::make_unique<CGameActor>();
  actor->m_actorId = 150030;
  world.AddActor(std::move(actor));
  const auto arrows = [&] {
    std::size_t n = 0;
    for (const auto& o : world.Objects()) n += dynamic_cast<const CArrowEffect*>(o.get()) != nullptr;
    return n;
  };
  const struct {
    const char* what;
    std::uint32_t targetId;
    std::size_t arrows;
  } cases[] = {
      {"an actor of the world", 150030, 1},
      {"an actor that left", 150031, 0},
      {"no target", 0, 0},
  };
  const Vector3 from(0.0f, 0.0f, 0.0f);
  for (const auto& c : cases) {
    const std::size_t before = arrows();
    mode.ShootArrowAtActor(from, c.targetId, 3, 1002);
    EXPECT_EQ(arrows() - before, c.arrows) << c.what;
  }
  mode.ShootArrowToGround(from, Vector3(10.0f, 0.0f, 10.0f), 1.0f);
  EXPECT_EQ(arrows(), 2u) << "an arrow at the ground flies at nobody";
  mode.world = nullptr;
}

}  // namespace
