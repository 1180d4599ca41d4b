// Actors through the game mode's packet loop on a generated 32-tile map: 1,000 appearance packets
// (0x09DD, standing monsters) in a pass, and one actor's move (0x0086) with 50 and with 2,000 actors
// listed. The world answers an id without walking its actor list, so a move among 2,000 costs about
// what one among 50 does. Run it on the reserved cores: taskset -c 0,1 build/release/bench/bench_game_actors.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ModeController.h"
#include "game/mode/GameMode.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "state/ClientState.h"
#include "support/game/GameDoubles.h"
#include "support/world/TestMaps.h"
#include "world/World.h"

namespace {

// What every case runs on: the generated map, an effect manager and an object factory of the tests.
struct ActorBenchWorld {
  ActorBenchWorld() {
    mapfiles::LoadMapSpec layout;
    layout.name = "actorbench";
    layout.tiles = 32;
    GetFileStore().AddArchiveFile(
        std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(mapfiles::MakeLoadMap(layout))));
  }
  GameEventLog log;
  GameRecordingEffectMgr effects{log};
  GameTestObjectFactory factory;
};

ActorBenchWorld& BenchWorld() {
  static ActorBenchWorld world;
  return world;
}

void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A standing monster (0x09DD, type 5, job 1002) on a cell of the plain.
void AppendStanding(std::vector<std::uint8_t>& bytes, std::uint32_t id, int x, int y) {
  std::vector<std::uint8_t> p(78, 0);
  p[0] = 0xDD, p[1] = 0x09, p[2] = 78, p[4] = 5;
  PutU32(p, 5, id);
  p[13] = 150;
  p[23] = 0xEA, p[24] = 0x03;
  p[59] = static_cast<std::uint8_t>(x >> 2);
  p[60] = static_cast<std::uint8_t>((x & 3) << 6 | y >> 4);
  p[61] = static_cast<std::uint8_t>((y & 15) << 4);
  bytes.insert(bytes.end(), p.begin(), p.end());
}

// One step of an actor (0x0086) between two cells of the plain.
std::vector<std::uint8_t> MovePacket(std::uint32_t id, int x0, int y0, int x1, int y1, std::uint32_t tick) {
  std::vector<std::uint8_t> p(16, 0);
  p[0] = 0x86;
  PutU32(p, 2, id);
  p[6] = static_cast<std::uint8_t>(x0 >> 2);
  p[7] = static_cast<std::uint8_t>((x0 & 3) << 6 | y0 >> 4);
  p[8] = static_cast<std::uint8_t>((y0 & 15) << 4 | x1 >> 6);
  p[9] = static_cast<std::uint8_t>((x1 & 63) << 2 | y1 >> 8);
  p[10] = static_cast<std::uint8_t>(y1 & 255);
  p[11] = 0x88;
  PutU32(p, 12, tick);
  return p;
}

class RunningMode {
 public:
  RunningMode() {
    BenchWorld();
    g_modeController.current = &mode;
    g_modeController.currentType = kModeGame;
    mode.OnInit("actorbench.rsw");
  }
  ~RunningMode() {
    mode.OnExit();
    g_modeController.current = nullptr;
  }
  RunningMode(const RunningMode&) = delete;
  RunningMode& operator=(const RunningMode&) = delete;
  void Feed(const std::vector<std::uint8_t>& bytes) {
    connection.InjectReceived(bytes.data(), static_cast<int>(bytes.size()));
    mode.ProcessPackets();
  }
  GameRecordingConnection connection;
  CGameMode mode{&connection};
};

void BM_AppearPackets(benchmark::State& state) {
  RunningMode run;
  std::vector<std::uint8_t> pass;
  for (std::uint32_t i = 0; i < 1000; ++i)
    AppendStanding(pass, 500000 + i, 10 + static_cast<int>(i % 40), 10 + static_cast<int>(i / 40));
  run.Feed(pass);  // listed once: the timed passes update them
  for (auto _ : state) run.Feed(pass);
  if (run.mode.m_world->Actors().size() != 1000) state.SkipWithError("the actors were not all listed");
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AppearPackets)->Unit(benchmark::kMicrosecond);

void BM_MoveAmongActors(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  RunningMode run;
  std::vector<std::uint8_t> listed;
  for (int i = 0; i < count; ++i)
    AppendStanding(listed, 600000 + static_cast<std::uint32_t>(i), 10 + i % 40, 10 + (i / 40) % 40);
  run.Feed(listed);
  // The last one listed walks: a walk through the list would meet every other actor first.
  const std::uint32_t walker = 600000 + static_cast<std::uint32_t>(count - 1);
  const std::vector<std::uint8_t> there =
      MovePacket(walker, 20, 20, 23, 20, g_clientState.GetTicksSinceStamp());
  const std::vector<std::uint8_t> back =
      MovePacket(walker, 23, 20, 20, 20, g_clientState.GetTicksSinceStamp());
  bool out = true;
  for (auto _ : state) {
    run.Feed(out ? there : back);
    out = !out;
  }
  if (static_cast<int>(run.mode.m_world->Actors().size()) != count)
    state.SkipWithError("the actors were not listed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveAmongActors)->Arg(50)->Arg(2000);

}  // namespace
