#pragma once
// The generated sample map: a ground mesh, an attribute grid and a world file drawn by this code, with
// the textures they name. Shared by the sample-data tool (which puts "sample.rsw" into data.qrf), the
// tests and the benchmarks. Features sit at fixed fractions of the map, so a larger map has the same
// layout: a plain of grass, a hill, a plateau of grass with rock walls (a cliff), a pond of sand
// below the water level and a strip of plain under a dark lightmap.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/GatWriter.h"
#include "support/GndWriter.h"
#include "support/RsmWriter.h"
#include "support/RswWriter.h"

namespace mapfiles {

enum class SampleLightmaps { kNone, kShared, kPerSurface };

struct SampleMapOptions {
  std::string name = "sample";  // "sample.rsw", "sample.gnd", "sample.gat"
  int width = 40, height = 40;  // tiles
  float tileSize = 10.0f;
  bool hill = true;
  bool cliff = true;
  bool pond = true;
  bool darkStrip = true;
  float roughness = 0.0f;  // amplitude of random bumps on the plain (from the seed)
  SampleLightmaps lightmaps = SampleLightmaps::kPerSurface;
  bool textures = true;  // the ground textures, the 32 water frames and "grid.tga"
  int models = 0;        // crates placed on the plain (from the seed), with their model file
  std::uint32_t seed = 1;
};

// Tiles (column, row) inside each feature, for probes; -1 when the feature is off.
struct SampleMapPlaces {
  int plain[2] = {-1, -1};      // flat grass beside the dark strip
  int darkStrip[2] = {-1, -1};  // flat grass under the dark lightmap
  int pond[2] = {-1, -1};       // the pond's deepest tile
  int hill[2] = {-1, -1};       // the hill's top
  int plateau[2] = {-1, -1};    // the plateau's middle
};

struct SampleMap {
  GndFile gnd;
  GatFile gat;
  RswFile rsw;
  SampleMapPlaces places;
  // Every file by the name the client asks for ("sample.rsw", "texture\\grass.bmp", ...): prefix
  // "data\\" for an archive entry. Names are in the game's code page.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
};

constexpr float kSampleWaterLevel = 2.0f;
constexpr std::uint8_t kSampleDarkIntensity = 64;
// The flat colours of the three ground textures (ARGB).
constexpr std::uint32_t kSampleGrass = 0xFF4C9A3Cu;
constexpr std::uint32_t kSampleRock = 0xFF8A7F72u;
constexpr std::uint32_t kSampleSand = 0xFFC8B27Au;

SampleMap MakeSampleMap(const SampleMapOptions& options = {});
// An archive (the bytes of a ".qrf") holding every file of the map under "data\\".
std::vector<std::uint8_t> SampleMapArchive(const SampleMap& map);

}  // namespace mapfiles
