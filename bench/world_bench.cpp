// The world's costs. Map load of a generated 300 x 300-cell map (150 x 150 tiles, a lightmap per
// surface) with 500 models of 10 model files spread over it: the time until LoadMap returns (the first
// frame can be drawn, the near models built) and until every model is in the scene tree (the loader
// thread's far models taken in tick by tick), beside the same load without the thread (everything
// before the first frame). Target under 1 s each. The path finder on that map's grid with 10 % of the
// cells blocked, start and goal 20 cells apart: paths a second (target over 50,000) and the ratio
// found (the search touches at most 149 cells), beside a textbook A* with arrays indexed by cell, an
// admissible estimate and no limit, on the same pairs.
// Run pinned to two cores: taskset -c 0,1 build/release/bench/bench_world
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <queue>
#include <thread>
#include <vector>

#include "res/3dAttr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/ResourceCache.h"
#include "support/world/TestMaps.h"
#include "support/world/WorldDoubles.h"
#include "world/ActorPath.h"
#include "world/CellPathFinder.h"
#include "world/World.h"

namespace {

constexpr int kTiles = 150;  // 300 x 300 cells

// The map's archive, mounted once for the process.
void MountMap() {
  static const bool mounted = [] {
    mapfiles::LoadMapSpec spec;
    spec.name = "bench";
    spec.tiles = kTiles;
    spec.lightmaps = mapfiles::SampleLightmaps::kPerSurface;
    spec.models = mapfiles::SpreadModels(500, kTiles * 10 / 2 - 10, 5);
    spec.modelFiles = 10;
    const mapfiles::SampleMap map = mapfiles::MakeLoadMap(spec);
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
    return true;
  }();
  (void)mounted;
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// One cold load per iteration (the resource cache emptied first): the time to LoadMap's return and
// until the loader's last model is in the tree.
void MapLoad(benchmark::State& state, CWorld::LoaderMode loaderMode) {
  MountMap();
  RecordingObjectFactory factory;
  RecordingGameMode mode;
  mode.worldFileName = "bench.rsw";
  mode.startX = mode.startY = kTiles;  // the centre cell
  double first = 0, all = 0;
  int near = 0, far = 0;
  for (auto _ : state) {
    GetResourceCache().UnloadAll();
    CWorld world;
    world.gameMode = &mode;
    mode.world = &world;
    world.loaderMode = loaderMode;
    const auto start = std::chrono::steady_clock::now();
    world.LoadMap();
    const auto loaded = std::chrono::steady_clock::now();
    while (world.IsLoadingModels()) {
      world.Process();
      std::this_thread::yield();
    }
    const auto done = std::chrono::steady_clock::now();
    first += Ms(loaded - start);
    all += Ms(done - start);
    near = world.NearModelCount();
    far = world.FarModelCount();
    if (world.TreeInstanceCount() != 500) state.SkipWithError("not every model reached the tree");
    state.PauseTiming();
    world.ExitMap();
    state.ResumeTiming();
  }
  state.counters["first_frame_ms"] = benchmark::Counter(first, benchmark::Counter::kAvgIterations);
  state.counters["all_models_ms"] = benchmark::Counter(all, benchmark::Counter::kAvgIterations);
  state.counters["near"] = near;
  state.counters["far"] = far;
}

void BM_MapLoadWithLoaderThread(benchmark::State& state) {
  MapLoad(state, CWorld::LoaderMode::kThread);
}
void BM_MapLoadWithoutThread(benchmark::State& state) {
  MapLoad(state, CWorld::LoaderMode::kMainThread);
}

BENCHMARK(BM_MapLoadWithLoaderThread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MapLoadWithoutThread)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- Paths ----

struct Pair {
  int sx, sy, gx, gy;
};

// The grid of the map with 10 % of its cells blocked, and 4096 walkable start and goal cells 20 apart.
struct PathBench {
  PathBench() {
    attr.SetSize(2 * kTiles, 2 * kTiles);
    std::uint32_t s = 77;
    auto next = [&s](int n) {
      s = s * 1664525u + 1013904223u;
      return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
    };
    const int w = attr.width, h = attr.height;
    for (int i = 0; i < w * h / 10; ++i) attr.GetCell(next(w), next(h))->type = 1;
    while (pairs.size() < 4096) {
      const int sx = next(w), sy = next(h);
      const double a = next(3600) / 3600.0 * 2 * 3.14159265358979;
      const int gx = sx + static_cast<int>(std::lround(20 * std::cos(a)));
      const int gy = sy + static_cast<int>(std::lround(20 * std::sin(a)));
      const AttrCell* start = attr.GetCell(sx, sy);
      const AttrCell* goal = attr.GetCell(gx, gy);
      if (!start || !goal || start->type == 1 || goal->type == 1) continue;
      pairs.push_back({sx, sy, gx, gy});
    }
  }
  C3dAttr attr;
  std::vector<Pair> pairs;
};

PathBench& Paths() {
  static PathBench bench;
  return bench;
}

void BM_CellPathFinder(benchmark::State& state) {
  PathBench& bench = Paths();
  CCellPathFinder finder;
  finder.attr = &bench.attr;
  CActorPath path;
  std::size_t i = 0;
  std::int64_t found = 0, tried = 0;
  for (auto _ : state) {
    const Pair& p = bench.pairs[i++ % bench.pairs.size()];
    found += finder.FindPath(1000, p.sx, p.sy, 8, 8, p.gx, p.gy, 150, path);
    ++tried;
    benchmark::DoNotOptimize(path.steps.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["paths_per_s"] = benchmark::Counter(static_cast<double>(tried), benchmark::Counter::kIsRate);
  state.counters["found_ratio"] = static_cast<double>(found) / static_cast<double>(tried ? tried : 1);
}
BENCHMARK(BM_CellPathFinder);

// A textbook A*: per-cell arrays of cost, parent and state (reset by a search stamp), a binary heap of
// (estimate, cell) with stale entries skipped, the octile estimate, no limit on the cells touched.
class TextbookAStar {
 public:
  explicit TextbookAStar(const C3dAttr& attr)
      : attr_(attr),
        w_(attr.width),
        h_(attr.height),
        cost_(w_ * h_),
        parent_(w_ * h_),
        stamp_(w_ * h_, 0),
        closed_(w_ * h_, 0) {}

  bool Find(const Pair& p, std::vector<int>& cells) {
    ++search_;
    const int goal = p.gy * w_ + p.gx;
    auto estimate = [&](int c) {
      const int dx = std::abs(c % w_ - p.gx), dy = std::abs(c / w_ - p.gy);
      return 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
    };
    auto open = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < w_ && y < h_ &&
             attr_.cells[static_cast<std::size_t>(y) * w_ + x].type != 1 &&
             attr_.cells[static_cast<std::size_t>(y) * w_ + x].type != 5;
    };
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
    const int start = p.sy * w_ + p.sx;
    Touch(start);
    cost_[start] = 0;
    parent_[start] = -1;
    heap.push({estimate(start), start});
    static const int kStep[8][3] = {{1, -1, 14}, {1, 0, 10},  {1, 1, 14},   {0, 1, 10},
                                    {-1, 1, 14}, {-1, 0, 10}, {-1, -1, 14}, {0, -1, 10}};
    while (!heap.empty()) {
      const int c = heap.top().second;
      heap.pop();
      if (closed_[c] == search_) continue;
      closed_[c] = search_;
      if (c == goal) {
        cells.clear();
        for (int k = c; k >= 0; k = parent_[k]) cells.push_back(k);
        return true;
      }
      const int x = c % w_, y = c / w_;
      for (const auto& s : kStep) {
        const int nx = x + s[0], ny = y + s[1];
        if (!open(nx, ny)) continue;
        if (s[0] && s[1] && !(open(x, ny) && open(nx, y))) continue;
        const int n = ny * w_ + nx;
        Touch(n);
        const int g = cost_[c] + s[2];
        if (closed_[n] == search_ || g >= cost_[n]) continue;
        cost_[n] = g;
        parent_[n] = c;
        heap.push({g + estimate(n), n});
      }
    }
    return false;
  }

 private:
  void Touch(int c) {
    if (stamp_[c] == search_) return;
    stamp_[c] = search_;
    cost_[c] = 1 << 30;
  }
  const C3dAttr& attr_;
  int w_, h_;
  std::vector<int> cost_, parent_;
  std::vector<std::uint32_t> stamp_, closed_;
  std::uint32_t search_ = 0;
};

void BM_TextbookAStar(benchmark::State& state) {
  PathBench& bench = Paths();
  TextbookAStar search(bench.attr);
  std::vector<int> cells;
  std::size_t i = 0;
  std::int64_t found = 0, tried = 0;
  for (auto _ : state) {
    found += search.Find(bench.pairs[i++ % bench.pairs.size()], cells);
    ++tried;
    benchmark::DoNotOptimize(cells.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["paths_per_s"] = benchmark::Counter(static_cast<double>(tried), benchmark::Counter::kIsRate);
  state.counters["found_ratio"] = static_cast<double>(found) / static_cast<double>(tried ? tried : 1);
}
BENCHMARK(BM_TextbookAStar);

}  // namespace
