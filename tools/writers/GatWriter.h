#pragma once
// Writes ground attribute files (".gat") for tests, tools and the sample data.
#include <cstdint>
#include <vector>

namespace mapfiles {

struct GatCell {
  float height[4] = {0, 0, 0, 0};
  std::int32_t type = 0;
};

struct GatFile {
  char magic[4] = {'Q', 'R', 'A', 'T'};
  std::uint8_t major = 1, minor = 2;
  std::int32_t width = 0, height = 0;
  std::vector<GatCell> cells;  // row by row; written as given (may differ from width * height)
};

std::vector<std::uint8_t> WriteGat(const GatFile& f);

}  // namespace mapfiles
