#pragma once
// The fuzz targets linked into the fuzz program, and the one a run is for: the program runs the target
// its name says (fuzz_<name>, a link to the program, runs the target of <name>_fuzz.cpp). The table is
// made by fuzz/CMakeLists.txt.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzTarget.h"

struct FuzzTargetEntry {
  const char* name;
  bool (*one)(const std::uint8_t* data, std::size_t size);
  void (*seeds)(std::vector<FuzzInput>& seeds);
  std::size_t (*smokeRounds)();       // null: the standalone driver's default
  const char* (*lsanSuppressions)();  // null: none
};

extern const FuzzTargetEntry kFuzzTargets[];
extern const std::size_t kFuzzTargetCount;

// The target named by the program's name (fuzz_<name>, whatever its folder), or null.
const FuzzTargetEntry* FindFuzzTarget(const char* programName);
