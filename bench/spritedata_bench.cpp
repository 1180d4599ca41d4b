// Lookups of the sprite action table: one GetFrameDelay and one GetFrameCount per iteration, for a
// name the tables hold and for one they do not.
#include <benchmark/benchmark.h>

#include <string>

#include "data/SpriteDataInfoMgr.h"

namespace {

CSpriteDataInfoMgr& Table() {
  static CSpriteDataInfoMgr* mgr = [] {
    CSpriteDataInfoMgr::CreateInstance();
    CSpriteDataInfoMgr::GetInstance()->Init();
    return CSpriteDataInfoMgr::GetInstance();
  }();
  return *mgr;
}

void Lookups(benchmark::State& state, const std::string& name) {
  const CSpriteDataInfoMgr& mgr = Table();
  std::int32_t slot = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mgr.GetFrameDelay(name, slot & ~7));
    benchmark::DoNotOptimize(mgr.GetFrameCount(name, slot));
    slot = (slot + 1) & 63;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

// 켈베로스쉐도우체이서_남_1.act: one of the longest held names, among many keys sharing its first bytes.
const std::string kHeldLong =
    "\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD_\xB3\xB2_1.act";
const std::string kHeldShort = "\xB0\xCB\xBB\xE7_\xB3\xB2.act";  // 검사_남.act

BENCHMARK_CAPTURE(Lookups, held_short, kHeldShort);
BENCHMARK_CAPTURE(Lookups, held_long, kHeldLong);
BENCHMARK_CAPTURE(Lookups, held_monster, std::string("golem.act"));
BENCHMARK_CAPTURE(Lookups, not_held, std::string("cursors.act"));
BENCHMARK_CAPTURE(Lookups, not_held_hangul, kHeldShort + "x");

}  // namespace
