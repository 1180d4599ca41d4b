// Parses arbitrary bytes as a ground mesh file and reads every lightmap, surface and tile it gives.
#include <cstdint>
#include <vector>

#include "FuzzSeeds.h"
#include "res/GndRes.h"
#include "support/GndWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CGndRes gnd;
  if (!gnd.LoadFromMemory(data, size)) return 0;
  std::uint8_t lm[kLightmapBytes];
  for (int n = -1; n <= gnd.lightmapCount && n < 4096; ++n) gnd.GetLightmap(n, lm);
  for (const GndSurface& s : gnd.surfaces) {
    gnd.TextureOf(s);
    gnd.GetLightmap(s.lightmap, lm);
  }
  for (int r = 0; r < gnd.height && r < 64; ++r)
    for (int c = 0; c < gnd.width && c < 64; ++c) {
      const GndTile* t = gnd.Tile(c, r);
      gnd.Surface(t->top);
      gnd.Surface(t->front);
      gnd.Surface(t->right);
    }
  return 0;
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
