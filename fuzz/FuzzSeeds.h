#pragma once
// A fuzz target may define VelmoriaFuzzSeeds to hand the standalone driver a few valid inputs; the
// driver then runs each seed and many deterministic mutations of it (bit flips, truncations, grown
// counts). Under libFuzzer the function is unused.
#include <cstdint>
#include <vector>

using FuzzInput = std::vector<std::uint8_t>;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) __attribute__((weak));
