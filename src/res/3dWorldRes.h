#pragma once
// The world file (".rsw"): the names of a map's ground mesh and ground attribute files, its water and
// light settings, its bounds, its objects (model instances, sound and effect sources; light sources are
// skipped) and, in version 2.1, a quad tree of bounding boxes over the map.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/Vector3.h"
#include "res/Res.h"

struct WorldModelInstance {
  std::string name;       // 40-byte field
  std::string modelName;  // 80-byte field
  std::string nodeName;   // 80-byte field
  Vector3 position, rotation, scale;
  std::int32_t animType = 0;
  std::int32_t blockType = 0;
  float animSpeed = 1.0f;
};

struct WorldSoundSource {
  std::string name;      // 80-byte field
  std::string waveName;  // 80-byte field
  Vector3 position;
  float volume = 0.0f;
  std::int32_t width = 0;
  std::int32_t height = 0;
  float range = 0.0f;
  float cycle = 4.0f;  // seconds
};

struct WorldEffectSource {
  std::string name;  // 80-byte field
  Vector3 position;
  std::int32_t effectId = 0;
  float emitSpeed = 0.0f;
  float param[4] = {0, 0, 0, 0};
};

struct WorldQuadNode {
  Vector3 max, min, halfSize, centre;
  WorldQuadNode* parent = nullptr;
  std::unique_ptr<WorldQuadNode> child[4];  // low x low z, high x low z, low x high z, high x high z
};

constexpr int kQuadTreeDepth = 5;
constexpr int kQuadTreeNodes = 1365;
constexpr std::size_t kQuadNodeBytes = 48;

class C3dWorldRes : public CRes {
 public:
  C3dWorldRes() = default;

  CRes* Clone() override { return new C3dWorldRes; }
  // Reads the file through CFile; a missing file fails silently.
  bool Load(const char* path) override;
  // Frees the model instances, effect and sound sources and the quad tree.
  void Reset() override;

  // Parses a whole file image. A wrong magic or an unsupported version shows its error box; those and
  // a file that ends inside its fields, objects or quad tree answer false.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size);

  // The version test of optional fields: present from 1.n on, and in every 2.x file.
  bool HasFrom(int n) const { return (major == 1 && minor >= n) || major == 2; }

  std::vector<WorldModelInstance> models;
  std::vector<WorldEffectSource> effects;
  std::vector<WorldSoundSource> sounds;
  std::unique_ptr<WorldQuadNode> quadTree;
  std::string groundName, attrName, sourceName;
  float waterLevel = 0.0f;
  std::int32_t waterType = 0;
  float waveHeight = 1.0f, waveSpeed = 2.0f, wavePitch = 50.0f;
  std::int32_t waterAnimSpeed = 3;
  std::int32_t lightLongitude = 45;  // about the y axis, whole degrees
  std::int32_t lightLatitude = 45;   // about the x axis, whole degrees
  Vector3 lightDirection;
  float diffuse[3] = {0, 0, 0};
  float ambient[3] = {0, 0, 0};
  std::uint8_t major = 0, minor = 0;
  std::int32_t bounds[4] = {-500, 500, -500, 500};
  // Records of unknown object types seen while loading (they carry no record).
  int unknownObjects = 0;
};
