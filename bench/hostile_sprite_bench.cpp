// A hostile sprite image file: 1 KB that claims images of 32767 x 32767 pixels. Loading it (here: being
// refused) must stay within a few milliseconds and megabytes in every sprite mode (Arg: 0 halves both
// sides, 1 halves the height, 2 keeps the full size). The "peak_rss_growth_kb" counter is how much the
// process's peak resident size grew over the whole run of the benchmark.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <vector>

#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "writers/FormatBytes.h"

namespace {

// Two palette images of 32767 x 32767, each with four coded bytes, and a palette: about 1 KB.
fixtures::Bytes HostileSprite() {
  fixtures::Bytes b = {'S', 'P', 0x01, 0x02};
  const int images = 2;
  b.push_back(images & 0xFF);
  b.push_back(images >> 8);
  b.push_back(0);  // no true-colour images
  b.push_back(0);
  for (int i = 0; i < images; ++i) {
    for (std::uint8_t v : {0xFF, 0x7F, 0xFF, 0x7F, 0x04, 0x00, 0x00, 0xFF, 0x00, 0xFF}) b.push_back(v);
  }
  b.resize(b.size() + 1024, 0);  // the palette
  return b;
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_HostileSpriteLoad(benchmark::State& state) {
  const fixtures::Bytes file = HostileSprite();
  plat::ScopedMessageBoxRecorder boxes;
  ScopedCpuTextureFactory textures;
  ScopedSpriteHalving halving(SpriteHalvingSwitches::FromSpriteMode(static_cast<int>(state.range(0))));
  const long before = PeakRssKb();
  bool loaded = false;
  for (auto _ : state) {
    CSprRes spr;
    loaded = spr.LoadFromMemory(file.data(), file.size(), "hostile.spr");
    benchmark::DoNotOptimize(loaded);
    boxes.shown.clear();
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
  state.counters["loaded"] = loaded ? 1 : 0;
  state.counters["peak_rss_growth_kb"] = static_cast<double>(PeakRssKb() - before);
}
BENCHMARK(BM_HostileSpriteLoad)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
