// The benchmark program's entry: the benchmarks its name selects (driver/BenchSelect.h), run as
// Google Benchmark's own entry runs them.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>

#include "driver/BenchSelect.h"

int main(int argc, char** argv) {
  if (!SelectedBenchFile()) {
    std::fprintf(stderr,
                 "%s names no benchmark program; run it as velmoria_bench (every benchmark) or as "
                 "bench_<name>, one of:\n",
                 program_invocation_name);
    for (std::size_t i = 0; i < kBenchFileCount; ++i) std::fprintf(stderr, "  bench_%s\n", kBenchFiles[i]);
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
