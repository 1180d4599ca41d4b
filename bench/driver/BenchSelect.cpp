// The choice of the benchmarks a run of the benchmark program registers. The name is the one the
// program was started by (argv[0], which the C library keeps from before main): the registrations run
// before main.
#include "driver/BenchSelect.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

const char* SelectBenchFile(const char* programName) {
  if (!programName) return nullptr;
  const char* slash = std::strrchr(programName, '/');
  const char* base = slash ? slash + 1 : programName;
  if (std::strcmp(base, "velmoria_bench") == 0) return "";
  if (std::strncmp(base, "bench_", 6) != 0) return nullptr;
  for (std::size_t i = 0; i < kBenchFileCount; ++i)
    if (std::strcmp(base + 6, kBenchFiles[i]) == 0) return kBenchFiles[i];
  return nullptr;
}

const char* SelectedBenchFile() {
  static const char* const file = SelectBenchFile(program_invocation_name);
  return file;
}

namespace benchmark::internal {

Benchmark* RegisterBenchmarkOfFile(const char* file, Benchmark* b) {
  const char* selected = SelectedBenchFile();
  if (selected && (!*selected || std::strcmp(selected, file) == 0)) return RegisterBenchmarkInternal(b);
  static std::vector<std::unique_ptr<Benchmark>> unregistered;
  unregistered.emplace_back(b);
  return b;
}

}  // namespace benchmark::internal
