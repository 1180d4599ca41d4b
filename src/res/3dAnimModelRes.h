#pragma once
// The animated model file (".rsx"): like the static model a tree of named nodes with textures and
// faces, but each node stores one complete vertex array per animation frame instead of key-framed
// transforms.
//
// Every count is checked against the bytes that remain, in 64-bit arithmetic, before anything is
// allocated for it; the frame tables of all nodes together never outnumber the file's bytes; node
// texture indexes, face vertex indexes and smoothing groups are checked against the node, and parent
// links that form a cycle are refused, so the loaded nodes are always a forest their users can walk.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/Matrix3x4.h"
#include "math/MeshNormalBuilder.h"
#include "math/Vector3.h"
#include "res/Res.h"
#include "res/TextureFactory.h"

class C3dAnimModelRes;

// One frame of a node: its vertices and, unless the node shares frame 0's, its texture vertices.
struct AnimModelFrame {
  std::vector<Vector3> vertices;
  std::vector<ModelTexVertex> texVertices;
};

class C3dAnimModelNode {
 public:
  enum ShadeKind : int { kShadeNone = 0, kShadeFlat = 1, kShadeSmooth = 2 };

  // Lights the faces of one frame of this node and of every node below it: each corner colour
  // becomes alpha << 24 plus the lit colour (see the .cpp). Frame numbers outside the frames leave
  // the lit kinds' colours as they are. An unknown kind gives white and shows "Invalid Shade Type".
  void ComputeVertexColours(int frame, const Matrix3x4& m, const Vector3& light, const Vector3& diffuse,
                            const Vector3& ambient, int kind, std::uint8_t alpha);

  std::string name;
  std::string parentName;  // empty for a root
  C3dAnimModelRes* model = nullptr;
  C3dAnimModelNode* parent = nullptr;
  std::vector<C3dAnimModelNode*> children;
  std::int32_t vertexCount = 0;     // per frame
  std::int32_t texVertexCount = 0;  // per set
  std::int32_t faceCount = 0;
  std::int32_t textureCount = 0;
  std::vector<std::uint32_t> cornerColours;  // three per face
  std::vector<AnimModelFrame> frames;        // one per frame of the model
  std::vector<ModelFace> faces;
  // The node's textures, one per texture index of its faces: the file names, and the textures
  // acquired by those names, each holding one use of its texture until the node is released.
  std::vector<std::string> textureNames;
  std::vector<TexturePtr> textures;
  std::int32_t sharedTexVertices = 0;  // non-zero: only frame 0 has texture vertices

 private:
  void LightOne(int frame, const Matrix3x4& m, const Vector3& light, const Vector3& diffuse,
                const Vector3& ambient, int kind, std::uint8_t alpha);
};

class C3dAnimModelRes : public CRes {
 public:
  static constexpr std::uint32_t kNodeMarker = 0x12345678u;

  C3dAnimModelRes() = default;

  CRes* Clone() override { return new C3dAnimModelRes; }
  // Reads the file through CFile; a missing file fails silently.
  bool Load(const char* path) override;
  // Releases every node (and the uses of its textures) and empties the node list.
  void Reset() override;

  // Parses a whole file image. A bad node marker or content that does not fit the file shows
  // "data corrupt" and answers false; the nodes read before it stay until Reset.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size);

  // The first node in node-list order whose name equals `nodeName` exactly, or null.
  C3dAnimModelNode* FindNode(const std::string& nodeName) const;

  std::vector<std::unique_ptr<C3dAnimModelNode>> nodes;  // file order
  std::vector<std::string> rootNames;
  std::int32_t mode = 2;
  std::int32_t frameCount = 0;
  std::int32_t thirdValue = 0;
  float scale = 1.0f;
  float headerFloats[3] = {0.0f, 0.0f, 0.0f};
  std::int32_t alpha = 255;
  std::uint8_t major = 0, minor = 0;
  std::vector<std::string> textureNames;  // the model's texture list, in file order

 private:
  bool LinkParents();
};
