#pragma once
// The model file (".rsm"): a header, the model's texture names and a list of nodes, each a mesh with
// its own textures, an offset transform baked into its vertices, a local transform (position,
// axis-angle rotation, scale), rotation keys and a parent link by name; the main node of older files
// also has position keys, and newer files end with volume boxes.
//
// Every count is checked against the bytes that remain, every face's vertex, texture-vertex and
// texture index and its smoothing group against the node, and parent links that form a cycle are
// refused, so a loaded model is always a forest its users can walk.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "math/KeyTrack.h"
#include "math/MeshNormalBuilder.h"
#include "math/Vector3.h"
#include "res/Res.h"
#include "res/TextureFactory.h"

class C3dModelRes;

class C3dModelNode {
 public:
  std::string name;        // at most 39 characters
  std::string parentName;  // empty for a root
  C3dModelRes* model = nullptr;
  C3dModelNode* parent = nullptr;
  std::vector<C3dModelNode*> children;  // in node-list order
  std::unique_ptr<CMeshNormalBuilder> mesh;
  // The node's textures, one per texture index of its faces: the file names, and the textures
  // acquired by those names through the texture factory in use, each holding one use of its texture
  // until the node is released.
  std::vector<std::string> textureNames;
  std::vector<TexturePtr> textures;
  Vector3 position;
  Vector3 rotationAxis;
  float rotationAngle = 0.0f;  // radians
  Vector3 scale;
  std::uint8_t alpha = 255;
  PosKeyTrack posKeys;
  RotKeyTrack rotKeys;

  int TextureCount() const { return static_cast<int>(textureNames.size()); }
};

struct ModelVolumeBox {
  Vector3 size;
  Vector3 position;
  Vector3 rotation;
  std::int32_t flag = 0;
};

class C3dModelRes : public CRes {
 public:
  C3dModelRes() = default;

  CRes* Clone() override { return new C3dModelRes; }
  // Reads the file through CFile; a missing file fails silently.
  bool Load(const char* path) override;
  // Releases every node (and with it each node's textures) and empties the node list, root names,
  // mesh map and volume boxes.
  void Reset() override;

  // Parses a whole file image; `path` becomes the model's name. A wrong magic or version shows its
  // error box; those and any malformed content answer false and leave the object empty. The nodes'
  // textures are acquired once the whole file has been accepted, so a refused file asks for none.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& path = std::string());

  // The first node in node-list order with exactly this name, or null.
  C3dModelNode* FindNode(const std::string& nodeName) const;

  std::vector<std::unique_ptr<C3dModelNode>> nodes;  // file order
  std::vector<std::string> rootNames;
  std::map<std::string, CMeshNormalBuilder*> meshes;  // node name -> that node's mesh
  std::string name;                                   // at most 79 characters
  std::int32_t shadingType = 0;
  std::int32_t animLength = 0;
  std::vector<ModelVolumeBox> volumeBoxes;
  std::uint8_t alpha = 255;
  std::uint8_t major = 0, minor = 0;
  std::vector<std::string> textureNames;  // the model's texture list, in file order

 private:
  bool Parse(const std::uint8_t* data, std::size_t size);
  bool ReadNode(class SpanReader& in, C3dModelNode& node);
  bool LinkParents();
  void AcquireTextures();
};
