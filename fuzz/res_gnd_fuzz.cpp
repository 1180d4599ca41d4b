// Parses arbitrary bytes as a ground mesh file and reads every lightmap, surface and tile it gives.
// The sections of a loaded mesh fit in the file, and the mesh written back (texture names in fields
// just long enough) is no longer than the file and loads back the same.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzTarget.h"
#include "res/GndRes.h"
#include "writers/GndWriter.h"

namespace {

mapfiles::GndFile Describe(const CGndRes& gnd) {
  mapfiles::GndFile f;
  f.major = gnd.major;
  f.minor = gnd.minor;
  f.width = gnd.width;
  f.height = gnd.height;
  f.tileSize = gnd.tileSize;
  f.textures = gnd.textureNames;
  f.nameLength = 1;
  for (const std::string& t : f.textures)
    f.nameLength = std::max(f.nameLength, static_cast<std::int32_t>(t.size()) + 1);
  for (std::size_t at = 0; at < gnd.rawLightmaps.size(); at += kLightmapBytes) {
    f.rawLightmaps.emplace_back();
    std::memcpy(f.rawLightmaps.back().data(), gnd.rawLightmaps.data() + at, kLightmapBytes);
  }
  for (std::size_t at = 0; at < gnd.lightmapIndexes.size(); at += 4) {
    f.lightmapIndexes.push_back({gnd.lightmapIndexes[at], gnd.lightmapIndexes[at + 1],
                                 gnd.lightmapIndexes[at + 2], gnd.lightmapIndexes[at + 3]});
  }
  for (std::size_t at = 0; at < gnd.packedBlocks.size(); at += kPackedBlockBytes) {
    f.packedBlocks.emplace_back();
    std::memcpy(f.packedBlocks.back().data(), gnd.packedBlocks.data() + at, kPackedBlockBytes);
  }
  for (const GndSurface& s : gnd.surfaces) {
    mapfiles::GndSurfaceRec r;
    std::memcpy(r.u, s.u, sizeof r.u);
    std::memcpy(r.v, s.v, sizeof r.v);
    r.texture = s.texture, r.lightmap = s.lightmap, r.colour = s.colour;
    f.surfaces.push_back(r);
  }
  for (const GndTile& t : gnd.tiles) {
    mapfiles::GndTileRec r;
    std::memcpy(r.height, t.height, sizeof r.height);
    r.top = t.top, r.front = t.front, r.right = t.right;
    f.tiles.push_back(r);
  }
  return f;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  CGndRes gnd;
  if (!gnd.LoadFromMemory(data, size)) return false;
  const std::size_t tiles = static_cast<std::size_t>(gnd.width) * static_cast<std::size_t>(gnd.height);
  FUZZ_CHECK(gnd.tiles.size() == tiles && gnd.surfaces.size() == static_cast<std::size_t>(gnd.surfaceCount));
  FUZZ_CHECK(gnd.textureNames.size() == static_cast<std::size_t>(gnd.textureCount));
  if (gnd.minor == 7) {
    FUZZ_CHECK(gnd.rawLightmaps.size() == static_cast<std::size_t>(gnd.lightmapCount) * kLightmapBytes);
  } else {
    FUZZ_CHECK(gnd.lightmapIndexes.size() == static_cast<std::size_t>(gnd.lightmapCount) * 4);
  }
  FUZZ_CHECK(26 + gnd.rawLightmaps.size() + 4 * gnd.lightmapIndexes.size() + gnd.packedBlocks.size() +
                 sizeof(GndSurface) * gnd.surfaces.size() + sizeof(GndTile) * tiles <=
             size);

  std::uint8_t lm[kLightmapBytes];
  for (int n = -1; n <= gnd.lightmapCount && n < 4096; ++n) {
    const bool whole = gnd.GetLightmap(n, lm);
    FUZZ_CHECK(!whole || (n >= 0 && n < gnd.lightmapCount));
  }
  for (const GndSurface& s : gnd.surfaces) {
    const std::string* name = gnd.TextureOf(s);
    FUZZ_CHECK(!name || (s.texture >= 0 && name == &gnd.textureNames[static_cast<std::size_t>(s.texture)]));
    gnd.GetLightmap(s.lightmap, lm);
  }
  FUZZ_CHECK(gnd.Surface(-1) == nullptr && gnd.Surface(gnd.surfaceCount) == nullptr);
  FUZZ_CHECK(gnd.Tile(gnd.width, 0) == nullptr && gnd.Tile(0, gnd.height) == nullptr);
  for (int r = 0; r < gnd.height && r < 64; ++r) {
    for (int c = 0; c < gnd.width && c < 64; ++c) {
      const GndTile* t = gnd.Tile(c, r);
      FUZZ_CHECK(t == &gnd.tiles[static_cast<std::size_t>(r) * gnd.width + c]);
      gnd.Surface(t->top);
      gnd.Surface(t->front);
      gnd.Surface(t->right);
    }
  }

  const FuzzInput written = mapfiles::WriteGnd(Describe(gnd));
  FUZZ_CHECK(written.size() <= size);
  CGndRes back;
  FUZZ_CHECK(back.LoadFromMemory(written.data(), written.size()));
  FUZZ_CHECK(back.width == gnd.width && back.height == gnd.height && SameBytes(back.tileSize, gnd.tileSize));
  FUZZ_CHECK(back.textureNames == gnd.textureNames && back.rawLightmaps == gnd.rawLightmaps);
  FUZZ_CHECK(back.lightmapIndexes == gnd.lightmapIndexes && back.packedBlocks == gnd.packedBlocks);
  FUZZ_CHECK(SameBytes(back.surfaces, gnd.surfaces) && SameBytes(back.tiles, gnd.tiles));
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (std::uint8_t minor : {7, 9}) {
    mapfiles::GndFile f;
    f.minor = minor;
    f.width = 2, f.height = 2;
    f.nameLength = 16;
    f.textures = {"a.bmp", "b.bmp"};
    if (minor == 7) {
      f.rawLightmaps.resize(2);
    } else {
      f.packedBlocks.resize(2);
      f.lightmapIndexes = {{0, 1, 0, 1}, {1, 1, 1, 0}};
    }
    f.surfaces.resize(3);
    f.surfaces[1].texture = 1;
    f.surfaces[2].lightmap = 1;
    f.tiles.resize(4);
    f.tiles[0].top = 0, f.tiles[1].front = 1, f.tiles[2].right = 2;
    seeds.push_back(mapfiles::WriteGnd(f));
  }
}
