#pragma once
// Writes animated model files (".rsx") for tests, fuzz seeds and tools. The counts written are the
// given ones (or, when kRsxCountFromData, the size of the data written), so a test can also write a file
// whose counts lie about its contents.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "math/MeshNormalBuilder.h"
#include "math/Vector3.h"

inline constexpr std::int32_t kRsxCountFromData = std::numeric_limits<std::int32_t>::min();

struct RsxNode {
  std::uint32_t leadMarker = 0x12345678u;
  std::string name;
  std::string parent;
  std::int32_t textureCount = kRsxCountFromData;  // kRsxCountFromData: textures.size()
  std::vector<std::int32_t> textures;             // indexes into the file's texture names
  std::int32_t vertexCount =
      kRsxCountFromData;                     // kRsxCountFromData: the size of frames[0] (0 without frames)
  std::vector<std::vector<Vector3>> frames;  // written frame after frame
  std::int32_t texVertexCount =
      kRsxCountFromData;  // kRsxCountFromData: the size of texSets[0] (0 without sets)
  std::int32_t shared = 0;
  std::vector<std::vector<ModelTexVertex>> texSets;  // one when shared, else one per frame
  std::int32_t faceCount = kRsxCountFromData;        // kRsxCountFromData: faces.size()
  std::vector<ModelFace> faces;
  std::uint32_t trailMarker = 0x12345678u;
};

struct RsxFile {
  std::uint8_t major = 1;
  std::uint8_t minor = 3;
  float scale = 1.0f;                 // written for major 1, minor 2 or more
  float headerFloats[3] = {0, 0, 0};  // likewise
  std::int32_t alpha = 255;           // written for version 1.3 only
  std::int32_t mode = 2;
  std::int32_t frameCount = 1;
  std::int32_t third = 0;
  std::vector<std::string> textures;
  std::string mainName = "root";
  std::int32_t nodeCount = kRsxCountFromData;  // kRsxCountFromData: nodes.size()
  std::vector<RsxNode> nodes;
};

std::vector<std::uint8_t> WriteRsx(const RsxFile& file);

// A node of `frames` frames of a single triangle, each frame moved by `k` along x, with one
// shared texture-vertex set of three.
RsxNode TriangleNode(const std::string& name, const std::string& parent, int frames);
