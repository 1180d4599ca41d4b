// Runs a fuzz target without libFuzzer: replays the files named on the command line, or with no
// arguments runs the target's seeds (each must be accepted), deterministic mutations of them and a
// batch of random inputs. `--regressions DIR` first replays every file of DIR (inputs that once made
// the target fail; a missing folder holds none) and then goes on as without arguments. A broken
// invariant aborts the run (FUZZ_CHECK).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "FuzzTarget.h"

namespace {

bool RunOne(const FuzzInput& in) {
  return VelmoriaFuzzOne(in.empty() ? nullptr : in.data(), in.size());
}

// Runs `rounds` mutations of a seed; answers how many the target accepted.
std::size_t Mutate(const FuzzInput& seed, std::mt19937& rng, std::size_t rounds) {
  if (seed.empty()) return 0;
  std::size_t accepted = 0;
  for (std::size_t i = 0; i < rounds; ++i) {
    FuzzInput m = seed;
    switch (rng() % 5) {
      case 0:  // flip a few bits
        for (int k = 0; k < 1 + static_cast<int>(rng() % 4); ++k)
          m[rng() % m.size()] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
      case 1:  // truncate
        m.resize(rng() % m.size());
        break;
      case 2: {  // write a large or negative 32-bit value somewhere (counts, sizes, offsets)
        static const std::uint32_t values[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x10000u,
                                               0xFFFFu,     0u,          1u};
        std::uint32_t v = values[rng() % (sizeof values / sizeof values[0])];
        std::size_t at = rng() % m.size();
        for (int b = 0; b < 4 && at + b < m.size(); ++b) m[at + b] = static_cast<std::uint8_t>(v >> (8 * b));
        break;
      }
      case 3:  // random byte run
        for (std::size_t at = rng() % m.size(), n = 1 + rng() % 16; n && at < m.size(); --n, ++at)
          m[at] = static_cast<std::uint8_t>(rng());
        break;
      default:  // grow with garbage
        for (std::size_t n = rng() % 64; n; --n) m.push_back(static_cast<std::uint8_t>(rng()));
        break;
    }
    accepted += RunOne(m) ? 1 : 0;
  }
  return accepted;
}

bool ReadInput(const std::string& path, FuzzInput& in) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "cannot open %s\n", path.c_str());
    return false;
  }
  in.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

// Replays every regular file of the folder in name order; false when one cannot be read.
bool RunRegressions(const std::string& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return true;
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file()) files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  for (const std::string& path : files) {
    FuzzInput in;
    if (!ReadInput(path, in)) return false;
    RunOne(in);
  }
  std::printf("fuzz smoke: %zu regression inputs, no fault\n", files.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--regressions") == 0) {
    if (!RunRegressions(argv[2])) return 2;
    argc = 1;
  }
  if (argc > 1) {
    for (int i = 1; i < argc; ++i) {
      FuzzInput in;
      if (!ReadInput(argv[i], in)) return 2;
      std::printf("%s: %s\n", argv[i], RunOne(in) ? "accepted" : "refused");
    }
    return 0;
  }
  std::mt19937 rng(12345);
  std::vector<FuzzInput> seeds;
  VelmoriaFuzzSeeds(seeds);
  if (seeds.empty()) {
    std::fprintf(stderr, "fuzz smoke: the target has no seeds\n");
    return 1;
  }
  RunOne({});
  const std::size_t rounds = VelmoriaFuzzSmokeRounds();
  std::size_t accepted = 0;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    // A seed is a well-formed file: refusing it means the parser (or the seed) is broken.
    if (!RunOne(seeds[i])) {
      std::fprintf(stderr, "fuzz smoke: seed %zu of %zu (%zu bytes) was refused\n", i + 1, seeds.size(),
                   seeds[i].size());
      return 1;
    }
    accepted += Mutate(seeds[i], rng, rounds);
  }
  for (int i = 0; i < 500; ++i) {
    FuzzInput in(rng() % 256);
    for (auto& b : in) b = static_cast<std::uint8_t>(rng());
    RunOne(in);
  }
  std::printf("fuzz smoke: %zu seeds accepted, %zu of %zu mutations accepted, no fault\n", seeds.size(),
              accepted, seeds.size() * rounds);
  return 0;
}
