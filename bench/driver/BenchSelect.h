#pragma once
// The benchmark files linked into the benchmark program, and the ones a run registers: started as
// bench_<name> (a link to the program) it runs the benchmarks of <name>_bench.cpp, started by its own
// name (velmoria_bench) every benchmark. The list of files is made by bench/CMakeLists.txt.
#include <benchmark/benchmark.h>

#include <cstddef>

extern const char* const kBenchFiles[];
extern const std::size_t kBenchFileCount;

// The file whose benchmarks the program started as `programName` (whatever its folder) runs: "" for
// every file, else the file's name; null when the name is no benchmark program's.
const char* SelectBenchFile(const char* programName);

// The file of this run (SelectBenchFile of the name the program was started by).
const char* SelectedBenchFile();

namespace benchmark::internal {
// What the registrations of benchmark file `file` call in place of RegisterBenchmarkInternal (the
// generated units rename it): `b` is registered when this run is for that file, else kept unregistered
// (the calls chained on it still configure it) until the program ends.
Benchmark* RegisterBenchmarkOfFile(const char* file, Benchmark* b);
}  // namespace benchmark::internal
