#pragma once
// What a fuzz target defines, and how it checks what it parsed.
//
// VelmoriaFuzzOne runs one input through the target's parser, checks invariants of what was parsed
// (a round trip through the file writers, counts and sizes bounded by the input's size, accessors
// that stay in range) with FUZZ_CHECK, and answers whether the parser accepted the input as a
// well-formed file. libFuzzer reaches it through LLVMFuzzerTestOneInput (driver/Entry.cpp).
//
// VelmoriaFuzzSeeds hands the standalone driver a few well-formed inputs; the driver fails when
// VelmoriaFuzzOne refuses one of them, then runs many deterministic mutations of each (bit flips,
// truncations, grown counts). Under libFuzzer they are the corpus it starts from (driver/SeedCorpus.cpp).
//
// Each target's file is compiled in a namespace of its own (fuzz/CMakeLists.txt): it leaves no macro
// defined and specialises nothing of another namespace.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

using FuzzInput = std::vector<std::uint8_t>;

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size);
void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds);

// How many mutations of each seed the standalone driver runs: 2 000 unless the target defines
//   extern "C" std::size_t VelmoriaFuzzSmokeRounds()
// (one whose every input makes windows, fonts or script states says fewer, so that its smoke run stays
// within seconds under the sanitizers). A target may also define the leak checker's
//   extern "C" const char* __lsan_default_suppressions()
// Both are the fuzz program's own (driver/TargetSelect.cpp), which answer the running target's.
std::size_t VelmoriaFuzzSmokeRounds();

// Prints the broken invariant and aborts, so that libFuzzer and the standalone driver both report it.
[[noreturn]] void FuzzCheckFailed(const char* condition, const char* file, int line);
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : FuzzCheckFailed(#condition, __FILE__, __LINE__))

// Byte-wise equality of plain values and of vectors of them (a NaN read back equals itself).
template <typename T>
bool SameBytes(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
