#pragma once
// Writes ground mesh files (".gnd") for tests, tools and the sample data.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mapfiles {

struct GndSurfaceRec {
  float u[4] = {0, 1, 0, 1};
  float v[4] = {0, 0, 1, 1};
  std::int16_t texture = 0;
  std::uint16_t lightmap = 0;
  std::uint32_t colour = 0xFFFFFFFFu;
};

struct GndTileRec {
  float height[4] = {0, 0, 0, 0};
  std::int32_t top = -1, front = -1, right = -1;
};

struct GndFile {
  char magic[4] = {'Q', 'R', 'G', 'N'};
  std::uint8_t major = 1, minor = 8;
  std::int32_t width = 0, height = 0;
  float tileSize = 10.0f;
  std::int32_t nameLength = 80;
  std::vector<std::string> textures;
  // Version 1.7: raw 256-byte lightmaps. 1.8 and later: index records and packed 40-byte blocks.
  std::vector<std::array<std::uint8_t, 256>> rawLightmaps;
  std::vector<std::array<std::uint32_t, 4>> lightmapIndexes;
  std::vector<std::array<std::uint8_t, 40>> packedBlocks;
  std::vector<GndSurfaceRec> surfaces;
  std::vector<GndTileRec> tiles;  // row by row; written as given
};

std::vector<std::uint8_t> WriteGnd(const GndFile& f);

}  // namespace mapfiles
