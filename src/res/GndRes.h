#pragma once
// The ground mesh file (".gnd"): a grid of tiles with four corner heights and up to three textured
// surfaces each (the top and the walls towards the next row and the next column), the texture names
// the surfaces use and the lightmaps of the surfaces. The world builds its ground from it and then
// unloads it.
//
// Every section is checked against the image before it is read, and the records are copied out of the
// image (they lie at unaligned offsets after the variable-length names), so no accessor can reach past
// what was loaded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "res/Res.h"

struct GndSurface {
  float u[4] = {0, 0, 0, 0};
  float v[4] = {0, 0, 0, 0};
  std::int16_t texture = -1;   // index into the texture names; outside them means no texture
  std::uint16_t lightmap = 0;  // an unknown lightmap is black
  std::uint32_t colour = 0;
};
static_assert(sizeof(GndSurface) == 40, "a surface is 40 bytes");

struct GndTile {
  float height[4] = {0, 0, 0, 0};  // low x low z, high x low z, low x high z, high x high z
  std::int32_t top = -1;           // surface numbers; outside 0..surface count - 1 means none
  std::int32_t front = -1;         // wall towards the next row
  std::int32_t right = -1;         // wall towards the next column
};
static_assert(sizeof(GndTile) == 28, "a tile is 28 bytes");

constexpr std::size_t kLightmapBytes = 256;
constexpr std::size_t kPackedBlockBytes = 40;

class CGndRes : public CRes {
 public:
  CRes* Clone() override { return new CGndRes; }
  // Reads the file through CFile; a missing file fails silently.
  bool Load(const char* path) override;
  // Empties the texture names, lightmaps, surfaces and tiles.
  void Reset() override;

  // Parses a whole file image: false for a wrong magic, a version below 1.7 or another major than 1,
  // or any section that does not fit in the image.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size);

  // Fills the 256 bytes of lightmap n (64 shadow bytes, then 64 colour triples). An unknown lightmap
  // number or a record naming a block that does not exist gives black for what is missing; the answer
  // is false then.
  bool GetLightmap(int n, std::uint8_t* destination) const;

  // The surface with that number, or null when the number names none.
  const GndSurface* Surface(std::int32_t n) const;
  // The texture name of a surface, or null for "no texture".
  const std::string* TextureOf(const GndSurface& s) const;
  const GndTile* Tile(int column, int row) const;

  int headerFlag = 0;  // 1 once the magic was read
  std::uint8_t major = 0, minor = 0;
  std::int32_t width = 0, height = 0;
  float tileSize = 10.0f;
  std::int32_t textureCount = 0, surfaceCount = 0, lightmapCount = 0;
  std::vector<std::string> textureNames;
  std::vector<std::uint8_t> rawLightmaps;      // version 1.7: lightmapCount * 256 bytes
  std::vector<std::uint32_t> lightmapIndexes;  // 1.8 and later: four block numbers per lightmap
  std::vector<std::uint8_t> packedBlocks;      // 1.8 and later: 40 bytes per block
  std::vector<GndSurface> surfaces;
  std::vector<GndTile> tiles;
};

// 64 five-bit values packed most significant bit first; a value v stands for the byte v * 8.
void Unpack5BitBlock(const std::uint8_t* block, std::uint8_t* destination);
void Pack5BitBlock(const std::uint8_t* source, std::uint8_t* block);
std::uint8_t Get5BitValue(const std::uint8_t* block, int k);
// Stores the top five bits of value as value k, keeping the other bits of the block.
void Set5BitValue(std::uint8_t* block, int k, std::uint8_t value);
