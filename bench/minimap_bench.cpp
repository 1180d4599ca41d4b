// One frame of the minimap with its markers queued: 12 party members, 255 blinking marks and 100
// quest markers on a 400 x 400 map, the player in the middle at zoom 1. The figure that counts is the
// time a marker takes: the frame's time / 367, target under 1 µs.
// Run pinned: taskset -c 0,1 build/release/bench/bench_minimap
#include <benchmark/benchmark.h>

#include "game/mode/GameMode.h"
#include "platform/headless/FakeClock.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "support/res/RecordingErrorSink.h"
#include "ui/UiState.h"
#include "uidriver/ScopedWindowMgr.h"
#include "world/World.h"

namespace {

constexpr int kParty = 12, kBlinks = 255, kQuests = 100;

void MinimapFrame(benchmark::State& state) {
  ResetStateGlobals();
  RecordingErrorSink errors;
  plat::ScopedFakeClock clock(100000);
  ScopedWindowMgr windows;
  SetUiScreenSize(1024, 768);
  windows->minimapZoom = 1.0f;
  C3dAttr attr;
  attr.SetSize(400, 400);
  CWorld world;
  world.attr = &attr;
  g_clientState.m_storeSearchValues[0] = g_clientState.m_storeSearchValues[1] = -1;
  {
    CGameMode mode;
    mode.m_world = &world;
    for (int i = 0; i < kParty; ++i)
      mode.m_partyMemberMap[static_cast<std::uint32_t>(1000 + i)] = {100 + 10 * i, 150 + 5 * i, 0xFF00FF00u};
    for (int i = 0; i < kBlinks; ++i)
      mode.m_blinkMarks[static_cast<std::uint32_t>(i)] = {(i * 37) % 400, (i * 53) % 400, 1, 0xFFFF0000u,
                                                          100000};
    for (int i = 0; i < kQuests; ++i)
      mode.m_questMarkers[static_cast<std::uint32_t>(5000 + i)] = {(i * 71) % 400, (i * 29) % 400, 1 + i % 4,
                                                                   0};
    for (auto _ : state) {
      mode.m_overlayQuads.clear();
      mode.DrawMinimap();
      benchmark::DoNotOptimize(mode.m_overlayQuads.data());
    }
    state.counters["per_marker_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (kParty + kBlinks + kQuests),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    mode.m_world = nullptr;
  }
  world.attr = nullptr;
}
BENCHMARK(MinimapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
