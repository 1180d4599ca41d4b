// One pass of the game mode's frame on the sample map (packets, input, one logic tick of the world and
// the view, weather, the view's drawing into the render lists and their flush on a recording device),
// with the world alone and with 200 sprite actors standing on cells in view. The figure that counts is
// the cost each added actor brings: (with - alone) / 200, target under 6 µs.
// Run pinned: taskset -c 0,1 build/release/bench/bench_game_frame
#include <benchmark/benchmark.h>

#include <memory>

#include "actor/GameActor.h"
#include "core/FrameTimer.h"
#include "core/ModeController.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "math/AngleTables.h"
#include "platform/headless/FakeClock.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextureMgr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "support/game/GameDoubles.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "support/res/ScopedEmptyResources.h"
#include "world/World.h"
#include "writers/SampleMap.h"
#include "writers/SpriteWriters.h"

namespace {

constexpr int kActors = 200;
constexpr std::uint32_t kTickMs = 17;  // one whole 1/60 s period a pass

fixtures::SprPaletteImageDesc Filled(int w, int h) {
  fixtures::SprPaletteImageDesc image;
  image.width = static_cast<std::uint16_t>(w);
  image.height = static_cast<std::uint16_t>(h);
  image.indexes.assign(static_cast<std::size_t>(w * h), 1);
  return image;
}

// The sample map, a standing actor's sprite and the shadow, mounted.
void MountFiles() {
  const mapfiles::SampleMap map = mapfiles::MakeSampleMap();
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
  fixtures::SprFileDesc spr;
  spr.palette[4] = 0x40;
  spr.paletteImages = {Filled(24, 40)};
  fixtures::ActFileDesc act;
  for (int a = 0; a < 8; ++a) {
    fixtures::ActFrameDesc frame;
    fixtures::ActLayerDesc layer;
    layer.x = -12;
    layer.y = -40;
    frame.layers = {layer};
    act.actions.push_back({frame});
  }
  act.delays.assign(8, 4.0f);
  CQPakWriter archive;
  archive.Add("data\\sprite\\b\\stand.act", fixtures::WriteAct(act));
  archive.Add("data\\sprite\\b\\stand.spr", fixtures::WriteSpr(spr));
  archive.Add("data\\sprite\\shadow.act", fixtures::WriteAct(act));
  archive.Add("data\\sprite\\shadow.spr", fixtures::WriteSpr(spr));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void GameFramePass(benchmark::State& state) {
  const int actors = static_cast<int>(state.range(0));
  BuildTrigTables();
  ResetStateGlobals();
  ResetGameGlobals();
  RecordingErrorSink errors;
  ScopedEmptyResources resources;
  ScopedCpuTextureFactory textures;
  plat::ScopedFakeClock clock(100000);
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
  renderer.SetDevice(&device);
  renderer.SetScreenSize(1024, 768);
  CSceneRenderer* previous = g_renderer;
  g_renderer = &renderer;
  MountFiles();
  GameEventLog log;
  GameRecordingEffectMgr effects(log);
  GameTestObjectFactory factory;
  GameRecordingConnection connection;
  g_clientState.m_posX = 40;
  g_clientState.m_posY = 40;
  {
    CGameMode mode(&connection);
    g_modeController.current = &mode;
    g_modeController.currentType = kModeGame;
    mode.OnInit("sample.rsw");
    if (!mode.m_world->player) mode.m_world->CreatePlayer();
    // Actors on the cells round the start cell, in view of the camera.
    for (int i = 0; i < actors; ++i) {
      auto a = std::make_unique<CGameActor>();
      a->LoadActRes("b\\stand.act");
      a->LoadSprRes("b\\stand.spr");
      a->m_actorId = static_cast<std::uint32_t>(10000 + i);
      mode.CellToWorld(30 + i % 20, 30 + i / 20, a->m_pos.x, a->m_pos.z);
      mode.m_world->AddActor(std::move(a));
    }
    ResetFrameTimer();
    for (auto _ : state) {
      clock.Advance(kTickMs);
      connection.sent.clear();
      device.ClearRecords();
      mode.OnUpdate();
    }
    state.counters["actors"] = static_cast<double>(mode.m_world->Actors().size());
    state.counters["ground"] = mode.m_world->ground ? 1.0 : 0.0;
    state.counters["device calls"] = static_cast<double>(device.records.size());
    mode.OnExit();
    g_modeController.current = nullptr;
  }
  renderer.ResetRenderLists();
  ShutdownSpriteAtlas();
  g_texMgr.ReleaseAll();
  g_renderer = previous;
}
BENCHMARK(GameFramePass)->Arg(0)->Arg(kActors)->Unit(benchmark::kMicrosecond);

}  // namespace
