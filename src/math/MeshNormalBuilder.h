#pragma once
// The mesh of one model node: vertices, texture vertices and faces as read from the model file, and
// the normals built from them. Normals are smoothed by smoothing group only: a face's corner gets the
// normalised sum of the face normals of every face of its group that uses the corner's vertex. A face
// whose group number lies outside 0..31 belongs to no group: its corners get its own face normal.
#include <cstdint>
#include <vector>

#include "math/Vector3.h"

constexpr int kSmoothingGroups = 32;

// One triangle; 24 bytes, the same in memory as in the model file.
struct ModelFace {
  std::uint16_t vertex[3] = {0, 0, 0};
  std::uint16_t texVertex[3] = {0, 0, 0};
  std::uint16_t texture = 0;  // index into the node's texture list
  std::uint16_t unused = 0;
  std::int32_t twoSided = 0;
  std::int32_t smoothGroup = 0;  // 0..31; a face of any other number is flat, in no group
};

struct ModelTexVertex {
  std::uint32_t colour = 0xFFFFFFFFu;
  float u = 0.0f;
  float v = 0.0f;
};

static_assert(sizeof(ModelFace) == 24 && sizeof(ModelTexVertex) == 12, "model record sizes");

class CMeshNormalBuilder {
 public:
  // True when every face's vertex indexes lie below the vertex count: the only meshes Build works on.
  bool IsValid() const;

  // Face normals, group face lists and corner normals, in time linear in vertices plus faces. The
  // sums are taken in face order, so the result is bit for bit that of BuildQuadratic. Answers false
  // (and builds nothing) for a mesh that is not valid.
  bool Build();
  // The plain form: every vertex against every face of each group. Kept as the reference the fast
  // build is tested and measured against.
  bool BuildQuadratic();

  std::vector<Vector3> vertices;
  std::vector<ModelFace> faces;
  std::vector<ModelTexVertex> texVertices;
  std::vector<Vector3> faceNormals;    // one per face
  std::vector<Vector3> cornerNormals;  // three per face, in corner order
  std::vector<std::int32_t> groupFaces[kSmoothingGroups];

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  int FaceCount() const { return static_cast<int>(faces.size()); }
  int TexVertexCount() const { return static_cast<int>(texVertices.size()); }

 private:
  void BuildFaceNormalsAndGroups();
  // The corners of the faces in no group take their face normal.
  void FlatOutsideGroups();
};
