// The normal builder on grid meshes of 1 000, 5 000 and 20 000 vertices (about two faces per vertex,
// four smoothing groups in bands). The linear build should grow with the mesh; the plain quadratic
// build is measured beside it at the smaller sizes for contrast.
#include <benchmark/benchmark.h>

#include <cmath>

#include "math/MeshNormalBuilder.h"

namespace {

CMeshNormalBuilder GridMesh(int vertexCount) {
  const int side = static_cast<int>(std::sqrt(static_cast<double>(vertexCount)));
  const int cols = side, rows = vertexCount / side;
  CMeshNormalBuilder m;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      m.vertices.emplace_back(static_cast<float>(c), std::sin(0.3f * c) * std::cos(0.2f * r),
                              static_cast<float>(r));
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < cols; ++c) {
      const int v = r * cols + c;
      ModelFace a, b;
      a.vertex[0] = static_cast<std::uint16_t>(v);
      a.vertex[1] = static_cast<std::uint16_t>(v + cols);
      a.vertex[2] = static_cast<std::uint16_t>(v + 1);
      b.vertex[0] = static_cast<std::uint16_t>(v + 1);
      b.vertex[1] = static_cast<std::uint16_t>(v + cols);
      b.vertex[2] = static_cast<std::uint16_t>(v + cols + 1);
      a.smoothGroup = b.smoothGroup = (4 * r) / rows;
      m.faces.push_back(a);
      m.faces.push_back(b);
    }
  }
  return m;
}

void BM_BuildLinear(benchmark::State& state) {
  CMeshNormalBuilder m = GridMesh(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    m.Build();
    benchmark::DoNotOptimize(m.cornerNormals.data());
  }
  state.counters["faces"] = static_cast<double>(m.faces.size());
  state.counters["ns_per_vertex"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(state.range(0));
}

void BM_BuildQuadratic(benchmark::State& state) {
  CMeshNormalBuilder m = GridMesh(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    m.BuildQuadratic();
    benchmark::DoNotOptimize(m.cornerNormals.data());
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_BuildLinear)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_BuildQuadratic)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
