#pragma once
// Writes model files (".rsm") for tests, tools and the sample data, in the form of the file's version
// (8-byte texture vertices and 20-byte faces in 1.1, no position keys from 1.5, box records from 1.2).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mapfiles {

struct RsmFace {
  std::uint16_t vertex[3] = {0, 1, 2};
  std::uint16_t texVertex[3] = {0, 0, 0};
  std::uint16_t texture = 0;
  std::int32_t twoSided = 0;
  std::int32_t smoothGroup = 0;
};

struct RsmTexVertex {
  std::uint32_t colour = 0xFF808080u;
  float u = 0, v = 0;
};

struct RsmRotKey {
  std::int32_t frame = 0;
  float x = 0, y = 0, z = 0, w = 1;
};

struct RsmPosKey {
  std::int32_t frame = 0;
  float x = 0, y = 0, z = 0;
};

struct RsmNode {
  std::string name = "root";
  std::string parentName;
  std::vector<std::int32_t> textureIndexes = {0};
  float offset[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  float position[3] = {0, 0, 0};
  float angle = 0;
  float axis[3] = {0, 1, 0};
  float scale[3] = {1, 1, 1};
  std::vector<std::array<float, 3>> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  std::vector<RsmTexVertex> texVertices = {RsmTexVertex()};
  std::vector<RsmFace> faces = {RsmFace()};
  std::vector<RsmRotKey> rotKeys;
};

struct RsmBox {
  float size[3] = {10, 5, 10};
  float position[3] = {0, 0, 0};
  float rotation[3] = {0, 0, 0};
  std::int32_t flag = 0;
};

struct RsmFile {
  char magic[4] = {'Q', 'R', 'S', 'M'};
  std::uint8_t major = 1, minor = 5;
  std::int32_t animLength = 100;
  std::int32_t shadingType = 1;
  std::uint8_t alpha = 200;
  std::vector<std::string> textures = {"wood.bmp"};
  std::string mainNode = "root";
  std::vector<RsmNode> nodes = {RsmNode()};
  std::vector<RsmPosKey> posKeys;  // versions below 1.5
  std::vector<RsmBox> boxes;
};

std::vector<std::uint8_t> WriteRsm(const RsmFile& f);

}  // namespace mapfiles
