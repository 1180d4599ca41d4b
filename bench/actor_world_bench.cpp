// The actors' walking cost: CWorld::Process with 500 actors, each walking a 40-cell path in step with
// the server clock (one step look-up, one interpolation, the walk frame and the ground height a tick),
// re-planned from where it stands whenever it arrives. Target under 1 ms a tick.
// Run pinned to two cores: taskset -c 0,1 build/release/bench/bench_actor_world
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actor/GameActor.h"
#include "math/AngleTables.h"
#include "platform/headless/FakeClock.h"
#include "res/3dAttr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/world/WorldDoubles.h"
#include "world/CellPathFinder.h"
#include "world/View.h"
#include "world/World.h"
#include "writers/SpriteWriters.h"

namespace {

constexpr int kActors = 500;
constexpr int kSteps = 40;
constexpr int kCellMs = 150;
constexpr int kGrid = 200;
constexpr std::uint32_t kTickMs = 16;

// A walker that turns round at each end of its lane.
class Walker : public CGameActor {
 public:
  explicit Walker(int lane) : lane_(lane) {}
  bool OnProcess() override {
    if (m_state != kActorWalking) Plan();
    return ProcessState();
  }
  void Plan() {
    const int y = 20 + lane_ % 160;
    const int x0 = forward_ ? 20 : 20 + kSteps;
    const int x1 = forward_ ? 20 + kSteps : 20;
    forward_ = !forward_;
    m_path.steps.clear();
    const std::uint32_t now = g_clientState.GetTicksSinceStamp();
    for (int i = 0; i <= kSteps; ++i) {
      PathStep s;
      s.x = x0 + (x1 > x0 ? i : -i);
      s.y = y;
      s.direction = x1 > x0 ? 6 : 2;
      s.time = now + static_cast<std::uint32_t>(i * kCellMs);
      m_path.steps.push_back(s);
    }
    m_path.segmentCache = 0;
    m_lastServerTime = now;
    SetState(kActorWalking, 0);
  }

 private:
  int lane_;
  bool forward_ = true;
};

void WorldProcessWith500Walkers(benchmark::State& state) {
  BuildTrigTables();
  ResetStateGlobals();
  RecordingErrorSink errors;
  ScopedEmptyResources resources;
  plat::ScopedFakeClock clock(100000);
  {
    fixtures::ActFileDesc act;
    for (int a = 0; a < 104; ++a) {
      std::vector<fixtures::ActFrameDesc> frames(8);
      for (auto& f : frames) f.layers.push_back(fixtures::ActLayerDesc{});
      act.actions.push_back(frames);
    }
    act.delays.assign(104, 4.0f);
    CQPakWriter archive;
    archive.Add("data\\sprite\\b\\walker.act", fixtures::WriteAct(act));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  }
  C3dAttr attr;
  attr.SetSize(kGrid, kGrid);
  CView view;
  CWorld world;
  world.attr = &attr;
  RecordingGameMode mode;
  mode.view = &view;
  mode.world = &world;
  SetGameModeLink(&mode);
  for (int i = 0; i < kActors; ++i) {
    auto w = std::make_unique<Walker>(i);
    w->LoadActRes("b\\walker.act");
    w->SetJob(1002);
    w->m_actorId = static_cast<std::uint32_t>(10000 + i);
    mode.CellToWorld(20, 20 + i % 160, w->m_pos.x, w->m_pos.z);
    w->Plan();
    world.AddActor(std::move(w));
  }
  for (auto _ : state) {
    clock.Advance(kTickMs);
    world.Process();
  }
  state.counters["actors"] = static_cast<double>(world.Actors().size());
  world.ClearObjects();
  world.attr = nullptr;
  SetGameModeLink(nullptr);
}
BENCHMARK(WorldProcessWith500Walkers)->Unit(benchmark::kMicrosecond);

}  // namespace
