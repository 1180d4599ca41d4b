// The status icon look-up as the icon layout runs it every frame: the script asked first (a script
// that knows half the ids), then the built-in table; and the table alone, without a script host.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "core/LuaBridge.h"
#include "state/ClientState.h"

namespace {

constexpr const char* kHalfScript = R"(
  function GetEFSTImgFileName(id, group)
    if id % 2 == 0 then return "effect\\script.tga" end
    return nil
  end
)";

// Status ids 0 to 699 over the four groups, as the layout walks the player's statuses.
void Walk(benchmark::State& run, CClientState& state) {
  int id = 0;
  for (auto _ : run) {
    for (int group = 0; group < 4; ++group) benchmark::DoNotOptimize(state.GetStatusIconFileName(id, group));
    id = (id + 1) % 700;
  }
  run.SetItemsProcessed(run.iterations() * 4);
}

void BM_StatusIconWithScript(benchmark::State& run) {
  CLuaBridge lua;
  lua.Open();
  luaL_dostring(lua.State(), kHalfScript);
  lua_settop(lua.State(), 0);
  CClientState state;
  state.m_luaHost = &lua;
  Walk(run, state);
  state.m_luaHost = nullptr;
}
BENCHMARK(BM_StatusIconWithScript);

void BM_StatusIconTableOnly(benchmark::State& run) {
  CClientState state;
  Walk(run, state);
}
BENCHMARK(BM_StatusIconTableOnly);

}  // namespace
