// One input pass of the game mode over the pick records of 500 actors in view (monsters, players and
// NPCs, as the drawn actors add them), the cursor moving across them from pass to pass so that each
// pass hovers another actor: the pick query, the cursor, the hover targets, the target marker, the
// camera and the wheel. Target: under 100 µs a pass.
// Run pinned: taskset -c 0,1 build/release/bench/bench_input
#include <benchmark/benchmark.h>

#include <memory>

#include "actor/GameActor.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "platform/api/Window.h"
#include "platform/headless/FakeClock.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "support/game/GameDoubles.h"
#include "support/res/RecordingErrorSink.h"
#include "world/ActorPickNode.h"
#include "world/World.h"

namespace {

constexpr int kInputBenchActors = 500;
constexpr int kInputBenchColumns = 25;
constexpr int kInputBenchCell = 40;  // pixels between the boxes

int InputBenchJob(int i) {
  return i % 5 == 0 ? 7 : i % 5 == 1 ? 60 : 1002;
}

void InputPass(benchmark::State& state) {
  ResetStateGlobals();
  ResetGameGlobals();
  RecordingErrorSink errors;
  plat::ScopedFakeClock clock(100000);
  plat::HeadlessWindowPort port;
  plat::SetWindowPort(&port);
  GameEventLog log;
  GameRecordingEffectMgr effects(log);
  GameTestObjectFactory factory;
  GameRecordingConnection connection;
  {
    CGameMode mode(&connection);
    g_modeController.current = &mode;
    g_modeController.currentType = kModeGame;
    mode.OnInit("prontera.rsw");
    if (!mode.m_world->player) mode.m_world->CreatePlayer();
    g_actorPickRoot.Clear();
    for (int i = 0; i < kInputBenchActors; ++i) {
      const int job = InputBenchJob(i);
      std::unique_ptr<CGameActor> actor = CGameMode::CreateNpcActor(job);
      actor->m_actorId = static_cast<std::uint32_t>(10000 + i);
      mode.m_world->AddActor(std::move(actor));
      auto box = std::make_unique<PickBox>();
      box->left = static_cast<float>((i % kInputBenchColumns) * kInputBenchCell);
      box->top = static_cast<float>((i / kInputBenchColumns) * kInputBenchCell);
      box->right = box->left + kInputBenchCell;
      box->bottom = box->top + kInputBenchCell;
      box->depth1 = box->depth2 = static_cast<float>(1 + i % 7);
      box->id = static_cast<std::uint32_t>(10000 + i);
      box->job = static_cast<std::uint32_t>(job);
      g_actorPickRoot.Insert(std::move(box));
    }
    int n = 0;
    for (auto _ : state) {
      const int i = n++ % kInputBenchActors;
      port.cursorX = (i % kInputBenchColumns) * kInputBenchCell + kInputBenchCell / 2;
      port.cursorY = (i / kInputBenchColumns) * kInputBenchCell + kInputBenchCell / 2;
      g_mouse.OnMouseMessage(0, plat::kWmMouseMove, 0, 0);
      clock.Advance(8);
      mode.ProcessInput();
    }
    state.counters["records"] = kInputBenchActors;
    state.counters["cursor"] = mode.cursorType;
    g_actorPickRoot.Clear();
    mode.OnExit();
    g_modeController.current = nullptr;
  }
  plat::SetWindowPort(nullptr);
  g_mouse = CMouse();
}
BENCHMARK(InputPass)->Unit(benchmark::kMicrosecond);

}  // namespace
