#include "world/GroundLightmaps.h"

#include <algorithm>

#include "render/Texture.h"
#include "res/GndRes.h"

namespace {

constexpr int kLightmapEdge = 8;
constexpr int kTilesPerRow = kAtlasSize / kLightmapEdge;  // 32

float AtlasCoordinate(int texel) {
  return std::clamp(static_cast<float>(texel) / kAtlasSize, 0.0f, 1.0f);
}

// Intensity, red, green and blue of texel (row, column) of an unpacked 256-byte lightmap.
void Texel(const std::uint8_t* lightmap, int row, int column, std::uint8_t& i, std::uint8_t& r,
           std::uint8_t& g, std::uint8_t& b) {
  const int p = row * kLightmapEdge + column;
  i = lightmap[p];
  r = lightmap[64 + 3 * p];
  g = lightmap[65 + 3 * p];
  b = lightmap[66 + 3 * p];
}

}  // namespace

GroundLightmaps::~GroundLightmaps() {
  Release();
  delete neutral_;
}

void GroundLightmaps::Release() {
  while (!atlases.empty()) {
    delete atlases.back();
    atlases.pop_back();
  }
  records.clear();
  count = 0;
  atlasCount = 0;
}

const GroundLightmapRecord* GroundLightmaps::Record(int index) const {
  if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
  return &records[static_cast<std::size_t>(index)];
}

CTexture* GroundLightmaps::NeutralLightmap() {
  if (!neutral_) {
    const std::uint32_t full = 0xFF000000u;
    neutral_ = CreateTextureFromPixels(1, 1, &full, 1, false);
  }
  return neutral_;
}

void GroundLightmaps::Build(const CGndRes& gnd) {
  Release();
  count = std::max(gnd.lightmapCount, 0);
  records.resize(static_cast<std::size_t>(count));
  atlasCount = (count + kLightmapsPerAtlas - 1) / kLightmapsPerAtlas;
  // One atlas image, cleared for each atlas (a ground without lightmaps makes none). The image is the
  // building thread's own and kept from one build to the next: a fresh block of 256 KiB is mapped from
  // the system, faulted in page by page and unmapped again each time, which cost more than the build.
  static thread_local std::vector<std::uint32_t> pixels;
  std::uint8_t lightmap[kLightmapBytes];
  for (int k = 0; k < atlasCount; ++k) {
    pixels.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0u);  // within the kept storage
    for (int i = 0; i < kLightmapsPerAtlas && k * kLightmapsPerAtlas + i < count; ++i) {
      const int index = k * kLightmapsPerAtlas + i;
      gnd.GetLightmap(index, lightmap);
      const int c = i % kTilesPerRow, r = i / kTilesPerRow;
      for (int y = 0; y < kLightmapEdge; ++y) {
        std::uint32_t* row = &pixels[static_cast<std::size_t>(8 * r + y) * kAtlasSize + 8 * c];
        for (int x = 0; x < kLightmapEdge; ++x) {
          std::uint8_t in, red, green, blue;
          Texel(lightmap, y, x, in, red, green, blue);
          row[x] = static_cast<std::uint32_t>(in) << 24 | red << 16 | green << 8 | blue;
        }
      }
      GroundLightmapRecord& rec = records[static_cast<std::size_t>(index)];
      const float uL = AtlasCoordinate(8 * c + 1), uR = AtlasCoordinate(8 * c + 7);
      const float vN = AtlasCoordinate(8 * r + 1), vF = AtlasCoordinate(8 * r + 7);
      const float uv[4][2] = {{uL, vN}, {uR, vN}, {uL, vF}, {uR, vF}};
      std::copy(&uv[0][0], &uv[0][0] + 8, &rec.uv[0][0]);
      std::uint8_t in;
      Texel(lightmap, 4, 4, in, rec.centre[0], rec.centre[1], rec.centre[2]);
      const int at[4][2] = {{1, 1}, {1, 5}, {5, 1}, {5, 5}};
      for (int s = 0; s < 4; ++s) {
        std::uint8_t* out = rec.samples[s];
        Texel(lightmap, at[s][0], at[s][1], out[3], out[2], out[1], out[0]);
      }
    }
    atlases.push_back(CreateTextureFromPixels(kAtlasSize, kAtlasSize, pixels.data(), 1, false));
  }
  for (int i = 0; i < count; ++i)
    records[static_cast<std::size_t>(i)].atlas = atlases[static_cast<std::size_t>(i / kLightmapsPerAtlas)];
}
