#include "res/GndRes.h"

#include <cstring>

#include "math/SpanReader.h"
#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {

constexpr int kBlockValues = 64;

CGndRes g_gndPrototype;
CResTypeRegistration g_gndType("gnd", &g_gndPrototype);

}  // namespace

bool CGndRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path, CFile::kModeRead, true)) return false;
  return LoadFromMemory(file.Data(), file.GetSize());
}

std::uint8_t Get5BitValue(const std::uint8_t* block, int k) {
  if (k < 0 || k >= kBlockValues) return 0;
  unsigned v = 0;
  for (int b = 0; b < 5; ++b) {
    const int bit = 5 * k + b;
    v = (v << 1) | ((block[bit >> 3] >> (7 - (bit & 7))) & 1u);
  }
  return static_cast<std::uint8_t>(v << 3);
}

void Set5BitValue(std::uint8_t* block, int k, std::uint8_t value) {
  if (k < 0 || k >= kBlockValues) return;
  const unsigned v = value >> 3;
  for (int b = 0; b < 5; ++b) {
    const int bit = 5 * k + b;
    const std::uint8_t mask = static_cast<std::uint8_t>(1u << (7 - (bit & 7)));
    if ((v >> (4 - b)) & 1u)
      block[bit >> 3] |= mask;
    else
      block[bit >> 3] &= static_cast<std::uint8_t>(~mask);
  }
}

void Unpack5BitBlock(const std::uint8_t* block, std::uint8_t* destination) {
  for (int k = 0; k < kBlockValues; ++k) destination[k] = Get5BitValue(block, k);
}

void Pack5BitBlock(const std::uint8_t* source, std::uint8_t* block) {
  for (int k = 0; k < kBlockValues; ++k) Set5BitValue(block, k, source[k]);
}

void CGndRes::Reset() {
  textureNames.clear();
  rawLightmaps.clear();
  lightmapIndexes.clear();
  packedBlocks.clear();
  surfaces.clear();
  tiles.clear();
}

bool CGndRes::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  Reset();
  SpanReader in(data, size);
  if (!in.ReadMagic("QRGN")) return false;
  headerFlag = 1;
  major = in.U8();
  minor = in.U8();
  if (in.Failed() || major != 1 || minor < 7) return false;

  const std::int32_t w = in.I32();
  const std::int32_t h = in.I32();
  const float tile = in.F32();
  const std::int32_t texCount = in.I32();
  const std::int32_t nameLength = in.I32();
  if (in.Failed() || w < 0 || h < 0 || texCount < 0 || nameLength < 0) return false;
  if (nameLength > 0 && !in.Fits(texCount, static_cast<std::size_t>(nameLength))) return false;
  if (nameLength == 0 && texCount > 0) return false;
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(texCount));
  for (std::int32_t i = 0; i < texCount; ++i)
    names.push_back(in.FieldText(static_cast<std::size_t>(nameLength)));

  const std::int32_t lmCount = in.I32();
  in.Skip(12);
  if (in.Failed() || lmCount < 0) return false;
  if (minor == 7) {
    if (!in.Fits(lmCount, kLightmapBytes)) return false;
    const std::uint8_t* p = in.Take(static_cast<std::size_t>(lmCount) * kLightmapBytes);
    if (lmCount) rawLightmaps.assign(p, p + static_cast<std::size_t>(lmCount) * kLightmapBytes);
  } else {
    if (!in.Fits(lmCount, 16)) return false;
    lightmapIndexes.resize(static_cast<std::size_t>(lmCount) * 4);
    in.Read(lightmapIndexes.data(), lightmapIndexes.size() * 4);
    const std::int32_t blockCount = in.I32();
    if (in.Failed() || !in.Fits(blockCount, kPackedBlockBytes)) return false;
    const std::uint8_t* p = in.Take(static_cast<std::size_t>(blockCount) * kPackedBlockBytes);
    if (blockCount) packedBlocks.assign(p, p + static_cast<std::size_t>(blockCount) * kPackedBlockBytes);
  }

  const std::int32_t surfCount = in.I32();
  if (in.Failed() || !in.Fits(surfCount, sizeof(GndSurface))) return false;
  surfaces.resize(static_cast<std::size_t>(surfCount));
  in.Read(surfaces.data(), surfaces.size() * sizeof(GndSurface));

  const std::uint64_t tileCount = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
  if (in.Failed() || tileCount > in.Remaining() / sizeof(GndTile)) return false;
  tiles.resize(static_cast<std::size_t>(tileCount));
  in.Read(tiles.data(), tiles.size() * sizeof(GndTile));
  if (in.Failed()) return false;

  width = w;
  height = h;
  tileSize = tile;
  textureCount = texCount;
  lightmapCount = lmCount;
  surfaceCount = surfCount;
  textureNames = std::move(names);
  return true;
}

bool CGndRes::GetLightmap(int n, std::uint8_t* destination) const {
  std::memset(destination, 0, kLightmapBytes);
  if (n < 0 || n >= lightmapCount) return false;
  if (minor == 7) {
    std::memcpy(destination, rawLightmaps.data() + static_cast<std::size_t>(n) * kLightmapBytes,
                kLightmapBytes);
    return true;
  }
  const std::size_t blockCount = packedBlocks.size() / kPackedBlockBytes;
  std::uint8_t unpacked[4][kBlockValues] = {};
  bool whole = true;
  for (int b = 0; b < 4; ++b) {
    const std::uint32_t block =
        lightmapIndexes[static_cast<std::size_t>(n) * 4 + static_cast<std::size_t>(b)];
    if (block >= blockCount) {
      whole = false;  // a missing block stays black
      continue;
    }
    Unpack5BitBlock(packedBlocks.data() + block * kPackedBlockBytes, unpacked[b]);
  }
  for (int i = 0; i < kBlockValues; ++i) {
    const int p = (i / 8) + (i % 8) * 8;
    destination[p] = unpacked[0][i];
    destination[64 + 3 * p] = unpacked[1][i];
    destination[65 + 3 * p] = unpacked[2][i];
    destination[66 + 3 * p] = unpacked[3][i];
  }
  return whole;
}

const GndSurface* CGndRes::Surface(std::int32_t n) const {
  if (n < 0 || n >= surfaceCount) return nullptr;
  return &surfaces[static_cast<std::size_t>(n)];
}

const std::string* CGndRes::TextureOf(const GndSurface& s) const {
  if (s.texture < 0 || s.texture >= textureCount) return nullptr;
  return &textureNames[static_cast<std::size_t>(s.texture)];
}

const GndTile* CGndRes::Tile(int column, int row) const {
  if (column < 0 || row < 0 || column >= width || row >= height) return nullptr;
  return &tiles[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(column)];
}
