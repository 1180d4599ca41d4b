#pragma once
// The generated sample map: a ground mesh, an attribute grid and a world file drawn by this code, with
// the textures they name. Shared by the sample-data tool (which puts "sample.rsw" into data.qrf), the
// tests and the benchmarks. Features sit at fixed fractions of the map, so a larger map has the same
// layout: a plain of grass, a hill, a plateau of grass with rock walls (a cliff), a pond of sand
// below the water level and a strip of plain under a dark lightmap. Its scenery is a few flat-coloured
// models standing on the ground: a house, a tree, a windmill, a crate five cells off the centre cell
// (where a player starts by default) in x and z, a second tree far out in a corner, and a cluster of
// six crates more than 200 units from the centre cell, which the client leaves to its model loader
// thread.
// On the pond's shore a sound source repeats a soft tone.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "writers/GatWriter.h"
#include "writers/GndWriter.h"
#include "writers/RsmWriter.h"
#include "writers/RswWriter.h"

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
  bool textures = true;   // the ground textures, the 32 water frames and "grid.tga"
  int models = 0;         // crates placed on the plain (from the seed), with their model file
  bool scenery = true;    // the house, the trees, the windmill and the near crate, with their files
  bool pondSound = true;  // a sound source on the pond's shore, with its wave (with the pond only)
  std::uint32_t seed = 1;
};

// Tiles (column, row) inside each feature, for probes; -1 when the feature is off.
struct SampleMapPlaces {
  int plain[2] = {-1, -1};      // flat grass beside the dark strip
  int darkStrip[2] = {-1, -1};  // flat grass under the dark lightmap
  int pond[2] = {-1, -1};       // the pond's deepest tile
  int hill[2] = {-1, -1};       // the hill's top
  int plateau[2] = {-1, -1};    // the plateau's middle
  // Where the scenery stands (world x, y, z of each model entry's position); zero when it is off.
  float house[3] = {0, 0, 0};
  float tree[3] = {0, 0, 0};
  float windmill[3] = {0, 0, 0};
  float nearCrate[3] = {0, 0, 0};
  float farTree[3] = {0, 0, 0};
  // The middle of the far cluster: crates 8 wide at (-12, -8), (0, -8), (12, -8), (-12, 8), (0, 8)
  // and (12, 8) from it in x and z; the nearest more than 205 units from the centre cell's centre.
  float farCluster[3] = {0, 0, 0};
  // The sound source on the pond's +x shore (world x, y, z); zero when it is off.
  float pondSound[3] = {0, 0, 0};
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

// The scenery's models. The house (flat shading, one volume box around its walls) is 20 wide in x and
// 16 deep in z, with walls 12 high and a roof of two 45-degree slopes meeting 22 above the ground along
// z; its texture is white and its texture vertices light at full scale (colour 0). Above the middle of
// each slope, relative to the house's position: (-5, -17, 0) on the slope facing -x, (5, -17, 0) on the
// slope facing +x.
// The windmill: a tower 8 x 30 x 8 and a node "blades" of four blades 14 long in the x-y plane, turning
// about z a quarter turn every 1000 frames (length 4000, looping); the hub stands at (0, -26, -4.5)
// from the windmill's position and a blade runs from the hub along +x at frame 0.
constexpr float kSampleHouseSlopeA[3] = {-5.0f, -17.0f, 0.0f};
constexpr float kSampleHouseSlopeB[3] = {5.0f, -17.0f, 0.0f};
constexpr float kSampleWindmillHub[3] = {0.0f, -26.0f, -4.5f};
constexpr std::uint32_t kSampleHouseWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kSampleBlade = 0xFF842121u;

// The pond's sound source: its wave ("wav\\sample_pond.wav" among the files: 400 ms of a soft 440 Hz
// tone, 16-bit mono PCM at 22050 Hz), the rectangle it covers, its range and its period in seconds.
constexpr const char kSamplePondWave[] = "sample_pond.wav";
constexpr std::int32_t kSamplePondSoundSide = 20;
constexpr float kSamplePondSoundRange = 60.0f;
constexpr float kSamplePondSoundCycle = 3.0f;

SampleMap MakeSampleMap(const SampleMapOptions& options = {});
// An archive (the bytes of a ".qrf") holding every file of the map under "data\\".
std::vector<std::uint8_t> SampleMapArchive(const SampleMap& map);

}  // namespace mapfiles
