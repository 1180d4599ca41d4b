// The start-up table loading as a whole (its 24 steps) in a temporary working folder: an empty folder,
// and a folder whose job-name scripts name every job and headgear id the tables ask for (with the
// sample game data set beside them). Targets: under 20 ms and under 60 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "data/BuiltinMessageTable.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "state/WordFilter.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "writers/GameDataBuilder.h"

namespace {

struct Folder {
  explicit Folder(const fixtures::GameDataBuilder& data) {
    data.WriteFolder(folder.Path());
    SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
  }
  ~Folder() {
    GetLuaBridge().Close();
    SetBuiltinMessageTable(nullptr, 0);
    ResetMessageTable();
    g_wordFilter.Clear();
  }
  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ScopedValue<int> service{ServiceType, 0};
  ScopedValue<int> codePage{ServiceCodePage, 949};
};

void Run(benchmark::State& state, const fixtures::GameDataBuilder& data) {
  Folder folder(data);
  for (auto _ : state) {
    auto client = std::make_unique<CClientState>();
    benchmark::DoNotOptimize(client->LoadStartupTables());
    state.PauseTiming();
    client.reset();
    GetLuaBridge().Close();
    state.ResumeTiming();
  }
}

void BM_LoadStartupTablesEmptyFolder(benchmark::State& state) {
  Run(state, fixtures::GameDataBuilder());
}
BENCHMARK(BM_LoadStartupTablesEmptyFolder)->Unit(benchmark::kMillisecond);

void BM_LoadStartupTablesNamingScripts(benchmark::State& state) {
  fixtures::GameDataBuilder data = fixtures::GameDataBuilder::Sample();
  data.Lua("Lua Files\\DataInfo\\jobName",
           "function ReqPCJobNameMan(id) return 'Man' .. id end\n"
           "function ReqPCJobNameWoman(id) return 'Woman' .. id end\n"
           "function ReqJobName(id) return 'MONSTER_' .. id end\n");
  data.Lua("Lua Files\\DataInfo\\accName", "function ReqAccName(id) return '_headgear' .. id end\n");
  data.DataFile("BuyingStoreItemList.txt", "501#502#\r\n601#\r\n");
  Run(state, data);
}
BENCHMARK(BM_LoadStartupTablesNamingScripts)->Unit(benchmark::kMillisecond);

}  // namespace
