#pragma once
// Writes world files (".rsw") for tests, tools and the sample data. Fields are written only where the
// version holds them, as the loader reads them.
#include <cstdint>
#include <string>
#include <vector>

namespace mapfiles {

struct RswModel {
  std::string name = "model";
  std::int32_t animType = 0;
  float animSpeed = 1.0f;
  std::int32_t blockType = 0;
  std::string modelName = "tree.rsm";
  std::string nodeName;
  float position[3] = {0, 0, 0}, rotation[3] = {0, 0, 0}, scale[3] = {1, 1, 1};
};

struct RswSound {
  std::string name = "sound", waveName = "water.wav";
  float position[3] = {0, 0, 0};
  float volume = 1.0f;
  std::int32_t width = 10, height = 10;
  float range = 100.0f, cycle = 8.0f;
};

struct RswEffect {
  std::string name = "effect";
  float position[3] = {0, 0, 0};
  std::int32_t effectId = 1;
  float emitSpeed = 1.0f;
  float param[4] = {0, 0, 0, 0};
};

// One object in file order: type 1 model, 2 light, 3 sound, 4 effect, anything else bare.
struct RswObject {
  std::int32_t type = 1;
  RswModel model;
  RswSound sound;
  RswEffect effect;
};

struct RswFile {
  char magic[4] = {'Q', 'R', 'S', 'W'};
  std::uint8_t major = 2, minor = 0;
  std::string groundName = "map.gnd", attrName = "map.gat", sourceName = "map.src";
  float waterLevel = 1.5f;
  std::int32_t waterType = 2;
  float waveHeight = 3.0f, waveSpeed = 4.0f, wavePitch = 60.0f;
  std::int32_t waterAnimSpeed = 5;
  std::int32_t lightLongitude = 90, lightLatitude = 30;
  float diffuse[3] = {0.9f, 0.8f, 0.7f};
  float ambient[3] = {0.4f, 0.5f, 0.6f};
  std::int32_t bounds[4] = {-100, 100, -200, 200};
  std::vector<RswObject> objects;
  // Written when set; leave unset to omit or shorten.
  std::int32_t objectCountOverride = -1;
  // For version 2.1: the quad tree of 1365 nodes is written with node i's floats all equal to i.
  bool writeQuadTree = true;
};

std::vector<std::uint8_t> WriteRsw(const RswFile& f);

// A world of the given version with one object of each kind, in the order model (at height 7), light,
// sound, a bare object of type 7, effect 44.
RswFile RswWithEachObjectKind(std::uint8_t major, std::uint8_t minor);

}  // namespace mapfiles
