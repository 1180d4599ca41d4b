// Under libFuzzer: before fuzzing starts, the target's seeds are written as files into the corpus
// folder named on the command line (the first argument that is not an option; made when missing), so
// that libFuzzer starts from valid inputs instead of from nothing (its missing folders are made). A file
// named there (a crash being replayed) is left alone.
#include <cstdio>
#include <filesystem>
#include <string>

#include "FuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (!argc || !argv) return 0;
  const char* folder = nullptr;
  for (int i = 1; i < *argc; ++i) {
    const char* a = (*argv)[i];
    if (a && a[0] != '-') {
      folder = a;
      break;
    }
  }
  if (!folder) return 0;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) return 0;
  std::vector<FuzzInput> seeds;
  VelmoriaFuzzSeeds(seeds);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const std::string path = std::string(folder) + "/seed-" + std::to_string(i);
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
      if (!seeds[i].empty()) std::fwrite(seeds[i].data(), 1, seeds[i].size(), f);
      std::fclose(f);
    }
  }
  return 0;
}
