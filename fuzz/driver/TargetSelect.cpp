// The fuzz program's entry points, each the one of the target its name says. The name is the one the
// program was started by (argv[0], which the C library keeps from before main): the leak checker asks
// for its suppressions before main runs.
#include "driver/TargetSelect.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kDefaultSmokeRounds = 2000;

const FuzzTargetEntry* Started() {
  static const FuzzTargetEntry* const target = FindFuzzTarget(program_invocation_name);
  return target;
}

// The target of this run; without one the run cannot go on.
const FuzzTargetEntry& Target() {
  const FuzzTargetEntry* target = Started();
  if (!target) {
    std::fprintf(stderr, "%s names no fuzz target; run it as fuzz_<target>, one of:\n",
                 program_invocation_name);
    for (std::size_t i = 0; i < kFuzzTargetCount; ++i)
      std::fprintf(stderr, "  fuzz_%s\n", kFuzzTargets[i].name);
    std::exit(2);
  }
  return *target;
}

}  // namespace

const FuzzTargetEntry* FindFuzzTarget(const char* programName) {
  if (!programName) return nullptr;
  const char* slash = std::strrchr(programName, '/');
  const char* base = slash ? slash + 1 : programName;
  if (std::strncmp(base, "fuzz_", 5) != 0) return nullptr;
  for (std::size_t i = 0; i < kFuzzTargetCount; ++i)
    if (std::strcmp(base + 5, kFuzzTargets[i].name) == 0) return &kFuzzTargets[i];
  return nullptr;
}

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  return Target().one(data, size);
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  Target().seeds(seeds);
}

std::size_t VelmoriaFuzzSmokeRounds() {
  const FuzzTargetEntry& target = Target();
  return target.smokeRounds ? target.smokeRounds() : kDefaultSmokeRounds;
}

extern "C" const char* __lsan_default_suppressions() {
  const FuzzTargetEntry* target = Started();
  return target && target->lsanSuppressions ? target->lsanSuppressions() : "";
}
