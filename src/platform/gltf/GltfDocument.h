#pragma once
// The parts of a glTF 2.0 document the reader uses, taken from its JSON and its binary chunk. Numbers
// that name an object (an index) or count something are whole numbers within int range; -1 stands for
// "none". Buffers come from the binary chunk or from base64 "data:" URIs; any other URI, of a buffer
// or an image, names an outside file, which is never opened: the document notes it and is refused.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plat::gltf::doc {

// Accessor element types: the number of components.
enum : int { kScalar = 1, kVec2 = 2, kVec3 = 3, kVec4 = 4, kMat2 = 32, kMat3 = 33, kMat4 = 34 };
// Component types and the triangle-list mode, as glTF numbers them.
enum : int {
  kByte = 5120,
  kUnsignedByte = 5121,
  kShort = 5122,
  kUnsignedShort = 5123,
  kUnsignedInt = 5125,
  kFloat = 5126,
};
inline constexpr int kModeTriangles = 4;

struct Buffer {
  std::vector<std::uint8_t> data;
};
struct BufferView {
  int buffer = -1;
  std::size_t byteOffset = 0, byteLength = 0, byteStride = 0;
};
struct Accessor {
  int bufferView = -1;
  std::size_t byteOffset = 0;
  int componentType = 0;
  bool normalized = false;
  std::size_t count = 0;
  int type = 0;
  bool sparse = false;
};
struct Node {
  std::string name;
  std::vector<int> children;
  std::vector<double> translation, rotation, scale, matrix;  // empty when not given
  int mesh = -1, skin = -1;
};
struct Skin {
  std::string name;
  std::vector<int> joints;
  int inverseBindMatrices = -1;
};
struct Primitive {
  std::map<std::string, int> attributes;
  int indices = -1, material = -1, mode = -1;  // mode -1: not given (triangles)
};
struct Mesh {
  std::string name;
  std::vector<Primitive> primitives;
};
struct Material {
  int baseColorTexture = -1;
};
struct Texture {
  int source = -1;
};
struct Image {
  std::string name;
  int bufferView = -1;
  std::vector<std::uint8_t> uriData;  // a "data:" URI's bytes
};
struct Channel {
  int sampler = -1, node = -1;
  std::string path;
};
struct Sampler {
  int input = -1, output = -1;
  std::string interpolation = "LINEAR";
};
struct Animation {
  std::string name;
  std::vector<Channel> channels;
  std::vector<Sampler> samplers;
};
struct Scene {
  std::string name;
};

struct Document {
  std::vector<Buffer> buffers;
  std::vector<BufferView> bufferViews;
  std::vector<Accessor> accessors;
  std::vector<Node> nodes;
  std::vector<Skin> skins;
  std::vector<Mesh> meshes;
  std::vector<Material> materials;
  std::vector<Texture> textures;
  std::vector<Image> images;
  std::vector<Animation> animations;
  std::vector<Scene> scenes;
  bool outsideFile = false;  // a buffer or an image names an outside file
};

// Reads the JSON chunk and takes the buffers from the binary chunk (null: none). False, with the
// reason, for JSON that is not a glTF document of the expected shape, or a buffer whose bytes are not
// there. An outside URI stops the reading with outsideFile set.
bool ReadDocument(const char* json, std::size_t jsonSize, const std::uint8_t* bin, std::size_t binSize,
                  Document& out, std::string& error);

}  // namespace plat::gltf::doc
