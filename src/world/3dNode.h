#pragma once
// One node of a placed model: the resource node's mesh (shared with the resource, which the instance
// keeps locked), its textures, its key tracks and the matrix of the current frame, the colours that
// lighting gave its faces and its children. A node's full transform is its animation matrix times its
// parent's full transform; the root's parent transform is the instance matrix.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/KeyTrack.h"
#include "math/Matrix3x4.h"
#include "math/Vector3.h"

class C3dGround15;
class C3dModelInstance;
class C3dModelNode;
class CMeshNormalBuilder;
class CTexture;

// A face as lighting left it: the colour of each corner (ARGB) and its texture coordinates, already
// scaled to the part of the texture surface that the image fills.
struct FaceDrawRecord {
  std::uint32_t colour[3] = {0, 0, 0};
  float uv[3][2] = {};
};

// A face's corner colours brightened by the ground's cell colour under each corner: red, green and
// blue of each corner, 0..255.
struct FaceLightRecord {
  int rgb[3][3] = {};
};

// The world's directional light: the direction, and the diffuse and ambient colours as factors.
struct ModelLight {
  Vector3 direction;
  Vector3 diffuse;
  Vector3 ambient;
};

class C3dNode {
 public:
  C3dNode(C3dModelInstance* owner, C3dNode* parent);
  virtual ~C3dNode();
  C3dNode(const C3dNode&) = delete;
  C3dNode& operator=(const C3dNode&) = delete;

  // Takes the resource node's alpha, name, textures and mesh, its key tracks (a missing position or
  // rotation track becomes one key of the node's own position or rotation, the scale track is always
  // one key of its scale), and builds the children in the resource's order.
  //
  // Every walk of the tree (building, frames, bounds, lighting, drawing, tear-down) keeps its own stack
  // of pending nodes instead of recursing: a model file's chain of nodes can be far deeper than the
  // thread's stack.
  virtual void BuildFromResource(const C3dModelNode& node);
  // Lights the node's faces (and its children's) with the world's light by the model's shading type:
  // 0 every corner white, 1 one normal per face, 2 one normal per corner. Writes the face draw records
  // and the face light records (the ground's cell colours added; none added without a ground). Writes
  // only this node's own records, so instances may be lit on two threads at once.
  virtual void ApplyLighting(const Matrix3x4& parent, const ModelLight& light, int shadingType,
                             const C3dGround15* ground);
  // Projects the node into the renderer's lists: one primitive per run of faces of one texture, back
  // faces dropped (by screen winding, reversed when mirrored; two-sided faces kept), and with clip set
  // faces wholly beside the screen (or, while the clip-rectangle switch is on, not strictly inside the
  // clip rectangle) dropped. Main thread only.
  virtual void Render(const Matrix3x4& parent, bool mirrored, int clip);

  // The animation matrix of every node of the tree for frame f: scale, then rotation, then position.
  void SetFrame(int frame);
  // Every corner's ground cell colour added to its colour (each channel at most 255). `world` is the
  // node's full transform, which places the corners on the map.
  void ApplyGroundColour(const Matrix3x4& world, const C3dGround15* ground);
  // Marks the node and its children see-through for the next drawn frame.
  void MarkSeeThrough();

  // Widens min and max by the node's vertices (and its children's) under their full transforms.
  void ExtendBox(const Matrix3x4& parent, Vector3& min, Vector3& max) const;
  // The world box of the node and of its children: the corners of each node's own vertex box under its
  // full transform (parent = the transform above it without the instance), through the instance matrix.
  void ComputeWorldBox(const Matrix3x4& parent, const Matrix3x4& instance);
  // The texture of a face's texture id (id modulo the texture count); null without textures.
  CTexture* FaceTexture(int textureId) const;

  // Calls enter(node, parent transform) for every node of the tree, this one first, in depth-first
  // order with the children in their order; enter answers the node's full transform, which its
  // children get as their parent transform. The pending path is kept on the heap.
  template <typename Node, typename Enter>
  static void WalkTree(Node& root, const Matrix3x4& parentMatrix, Enter enter) {
    struct Frame {
      Node* node;
      Matrix3x4 full;
      std::size_t next;
    };
    std::vector<Frame> path;
    path.push_back(Frame{&root, enter(root, parentMatrix), 0});
    while (!path.empty()) {
      Frame& top = path.back();
      if (top.next >= top.node->children.size()) {
        path.pop_back();
        continue;
      }
      Node* child = top.node->children[top.next++].get();
      if (!child) continue;
      const Matrix3x4 full = enter(*child, top.full);
      path.push_back(Frame{child, full, 0});
    }
  }

  C3dModelInstance* owner = nullptr;
  C3dNode* parent = nullptr;
  std::vector<std::unique_ptr<C3dNode>> children;
  const CMeshNormalBuilder* mesh = nullptr;  // the resource's
  std::string name;                          // at most 127 characters
  std::vector<CTexture*> textures;           // the resource node's, in order (null where none is made)
  int textureCount = 0;
  float alpha = 1.0f;  // the resource's alpha byte / 255
  Matrix3x4 animMatrix;
  PosKeyTrack posKeys;
  RotKeyTrack rotKeys;
  ScaleKeyTrack scaleKeys;
  std::vector<FaceDrawRecord> faceDraw;
  std::vector<FaceLightRecord> faceLight;
  int seeThrough = 0;
  Vector3 worldMin, worldMax;

 private:
  // Everything of the resource node but its children.
  void TakeResourceNode(const C3dModelNode& node);
  // This node's own part of ApplyLighting and Render, under its full transform W.
  void LightOwnFaces(const Matrix3x4& W, const ModelLight& light, int shadingType, const C3dGround15* ground);
  void RenderOwnFaces(const Matrix3x4& W, bool mirrored, int clip);

  // The corners a frame draws: within each run of faces of one texture, one corner per distinct
  // vertex, texture coordinates, face colour and ground colour, so that a vertex shared by faces is
  // written once and the faces are drawn as indices into their run's corners. Made at the first
  // drawing after lighting. A run holds at most 65,536 corners; a longer run is drawn in parts.
  struct DrawRun {
    std::uint16_t texture = 0;
    bool twoSided = false;  // a face of the run is two-sided
    bool direct = false;    // the first run, with one corner per vertex of the node, corner k at vertex k
    std::uint32_t firstFace = 0, endFace = 0;
    std::uint32_t firstCorner = 0, cornerCount = 0;
  };
  // A corner's screen vertex after its position: the colour as drawn, no fog, texture coordinates.
  struct DrawnCorner {
    std::uint32_t diffuse = 0, specular = 0;
    float u = 0, v = 0;
  };
  void BuildDrawCorners();
  // Writes the corners of the run's faces that stay into `indices` (room for three per face and one
  // more) and gives their count.
  struct FaceView;
  std::uint32_t KeptFaceCorners(const DrawRun& run, const FaceView& view, std::uint16_t* indices) const;
  // Every corner with its colour as drawn by the rule in force: blind, see-through, the ground's
  // colours or the face colours, the factors and the instance alpha. Kept from frame to frame while
  // they stay the same; lighting forgets them.
  const DrawnCorner* DrawnCorners(std::uint32_t instanceAlpha);

  std::vector<DrawRun> drawRuns_;
  std::vector<std::uint32_t> cornerSources_;  // each corner's face x 3 + corner of a face that has it
  // A face as drawing reads it: its vertices, whether it is two-sided, and its corners' places in its
  // run (the fourth always 0, so the three are written as one 8-byte word).
  struct RenderFace {
    std::uint16_t vertex[3] = {0, 0, 0};
    std::uint16_t twoSided = 0;
    std::uint16_t corner[4] = {0, 0, 0, 0};
  };
  std::vector<std::uint32_t> cornerVertices_;  // each corner's vertex
  std::vector<RenderFace> renderFaces_;
  // Each face's plane in the node's own space: the normal (p1 - p0) x (p2 - p0) and its product with p0.
  std::vector<float> planeX_, planeY_, planeZ_, planeD_;
  bool drawCornersMade_ = false;
  std::vector<DrawnCorner> drawnCorners_;
  int drawnRule_ = -1;  // -1: to be made
  float drawnFactors_[3] = {0, 0, 0};
  std::uint32_t drawnAlpha_ = 0;
};
