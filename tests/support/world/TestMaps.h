#pragma once
// Maps for the world's tests and benchmarks: the generated sample ground (flat unless asked otherwise)
// with a world file whose models, effect sources and sound sources the caller places, and box models
// of their own files. The files go into an archive for the resource cache.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "writers/SampleMap.h"

namespace mapfiles {

struct LoadMapSpec {
  std::string name = "test";  // "test.rsw", "test.gnd", "test.gat"
  int tiles = 40;             // tiles a side (10 units each): cells a side are twice as many
  SampleLightmaps lightmaps = SampleLightmaps::kNone;
  bool textures = false;
  // Model entries at these positions, using the box model files round robin ("box0.rsm", ...).
  std::vector<std::array<float, 3>> models;
  int modelFiles = 1;
  std::string modelExtension = "rsm";  // of the model files' names
  std::vector<RswEffect> effects;
  std::vector<RswSound> sounds;
  // Cells of the attribute grid (x, y) made unwalkable (type 1).
  std::vector<std::array<int, 2>> blocked;
  bool writeAttr = true;
  std::string attrName;  // when set, the world file names this attribute file
  std::string groundName;
};

// A box of the given edge standing on its position (y from 0 up to -edge), one texture.
RsmFile BoxModel(float edge);
// The name of box model file i.
std::string BoxModelName(int i, const std::string& extension = "rsm");
SampleMap MakeLoadMap(const LoadMapSpec& spec);

// The positions of n models spread over a square of the given half width (from the seed).
std::vector<std::array<float, 3>> SpreadModels(int n, float halfWidth, std::uint32_t seed);

}  // namespace mapfiles
