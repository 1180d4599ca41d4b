// Runs a fuzz target without libFuzzer: replays the files named on the command line, or with no
// arguments runs the target's seeds, deterministic mutations of them and a batch of random inputs.
#include "FuzzSeeds.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

namespace {

void RunOne(const FuzzInput& in) {
  LLVMFuzzerTestOneInput(in.empty() ? nullptr : in.data(), in.size());
}

void Mutate(const FuzzInput& seed, std::mt19937& rng, std::size_t rounds) {
  if (seed.empty()) return;
  for (std::size_t i = 0; i < rounds; ++i) {
    FuzzInput m = seed;
    switch (rng() % 5) {
      case 0:  // flip a few bits
        for (int k = 0; k < 1 + static_cast<int>(rng() % 4); ++k) m[rng() % m.size()] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
      case 1:  // truncate
        m.resize(rng() % m.size());
        break;
      case 2: {  // write a large or negative 32-bit value somewhere (counts, sizes, offsets)
        static const std::uint32_t values[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x10000u, 0xFFFFu, 0u, 1u};
        std::uint32_t v = values[rng() % (sizeof values / sizeof values[0])];
        std::size_t at = rng() % m.size();
        for (int b = 0; b < 4 && at + b < m.size(); ++b) m[at + b] = static_cast<std::uint8_t>(v >> (8 * b));
        break;
      }
      case 3:  // random byte run
        for (std::size_t at = rng() % m.size(), n = 1 + rng() % 16; n && at < m.size(); --n, ++at) m[at] = static_cast<std::uint8_t>(rng());
        break;
      default:  // grow with garbage
        for (std::size_t n = rng() % 64; n; --n) m.push_back(static_cast<std::uint8_t>(rng()));
        break;
    }
    RunOne(m);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    for (int i = 1; i < argc; ++i) {
      std::ifstream f(argv[i], std::ios::binary);
      if (!f) {
        std::fprintf(stderr, "cannot open %s\n", argv[i]);
        return 2;
      }
      FuzzInput in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      RunOne(in);
    }
    return 0;
  }
  std::mt19937 rng(12345);
  std::vector<FuzzInput> seeds;
  if (VelmoriaFuzzSeeds) VelmoriaFuzzSeeds(seeds);
  RunOne({});
  for (const FuzzInput& s : seeds) {
    RunOne(s);
    Mutate(s, rng, 2000);
  }
  for (int i = 0; i < 500; ++i) {
    FuzzInput in(rng() % 256);
    for (auto& b : in) b = static_cast<std::uint8_t>(rng());
    RunOne(in);
  }
  std::printf("fuzz smoke: %zu seeds, no fault\n", seeds.size());
  return 0;
}
