// The libFuzzer entry point of every fuzz target and the report of a broken invariant.
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VelmoriaFuzzOne(size ? data : nullptr, size);
  return 0;
}

// Under AddressSanitizer: a freed block waits in a quarantine of 32 MiB before it is handed out again
// (rather than 256 MiB). A use after free within an input, and within the next several inputs, is still
// reported; but the targets that allocate much per input (script states, windows, registry stores) no
// longer spend their first minutes faulting in fresh pages and then run on a working set that stays in
// the caches: they run one and a half to two and a half times as fast. ASAN_OPTIONS still overrides it.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=32";
}

void FuzzCheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", condition, file, line);
  std::abort();
}
