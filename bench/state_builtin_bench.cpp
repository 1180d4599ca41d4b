// The built-in job tables: a "d>s" script call through the bridge against a bare lua_pcall of the same
// function, and the three job table builders with a script that names every id they ask for (about
// 29 300 calls) and without scripts (the host open, the functions not defined).
#include <benchmark/benchmark.h>

#include <lua.hpp>
#include <optional>
#include <string>

#include "core/LuaBridge.h"
#include "state/ClientState.h"

namespace {

constexpr const char* kNamingScript = R"(
  function ReqPCJobNameMan(id) return "Man" .. id end
  function ReqPCJobNameWoman(id) return "Woman" .. id end
  function ReqJobName(id) return "MONSTER_" .. id end
  function ReqAccName(id) return "_headgear" .. id end
)";

struct Host {
  explicit Host(const char* script) {
    lua.Open();
    luaL_dostring(lua.State(), script);
    lua_settop(lua.State(), 0);
  }
  CLuaBridge lua;
};

void BM_CallFunctionTextResult(benchmark::State& state) {
  Host host(kNamingScript);
  const std::string name = "ReqJobName";
  int id = 0;
  for (auto _ : state) {
    std::string text;
    host.lua.CallFunction(name, "d>s", id++ & 0x7FFF, &text);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_CallFunctionTextResult);

void BM_BareLuaPcall(benchmark::State& state) {
  Host host(kNamingScript);
  lua_State* L = host.lua.State();
  int id = 0;
  for (auto _ : state) {
    std::string text;
    lua_getglobal(L, "ReqJobName");
    lua_pushinteger(L, id++ & 0x7FFF);
    if (lua_pcall(L, 1, 1, 0) == 0) {
      std::size_t len = 0;
      const char* s = lua_tolstring(L, -1, &len);
      if (s) text.assign(s, len);
    }
    lua_settop(L, 0);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_BareLuaPcall);

void BuildJobTables(CClientState& s) {
  s.BuildJobScaleTable();
  s.BuildJobSpriteNameTable();
  s.BuildJobDisplayNames();
}

void BM_BuildJobTablesWithScripts(benchmark::State& state) {
  Host host(kNamingScript);
  CClientState s;
  s.m_luaHost = &host.lua;
  for (auto _ : state) BuildJobTables(s);
  s.m_luaHost = nullptr;
}
BENCHMARK(BM_BuildJobTablesWithScripts)->Unit(benchmark::kMillisecond);

void BM_BuildJobTablesWithoutScripts(benchmark::State& state) {
  Host host("x = 1");
  CClientState s;
  s.m_luaHost = &host.lua;
  for (auto _ : state) BuildJobTables(s);
  s.m_luaHost = nullptr;
}
BENCHMARK(BM_BuildJobTablesWithoutScripts)->Unit(benchmark::kMillisecond);

}  // namespace
