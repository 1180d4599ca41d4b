#pragma once
// The scene tree: a fixed quadtree over the map's ground plane, five levels below the root (1,024
// leaves). Each leaf lists the model instances whose oriented boxes overlap it and knows the ground
// tiles and attribute cells under it. The view culls and draws leaf by leaf, the game mode casts its
// mouse rays through it (SceneRayQuery), skill objects add their models to it and take them out.
//
// The root lives in the world; the other nodes are made by Split and owned by their parent. Children
// are ordered (low x, low z), (high x, low z), (low x, high z), (high x, high z).
#include <memory>
#include <vector>

#include "math/Matrix3x4.h"
#include "math/Ray.h"
#include "math/Vector3.h"
#include "world/3dGround.h"

class C3dAttr;
class C3dGround15;
class C3dModelInstance;
struct WorldQuadNode;

constexpr int kSceneTreeLeafDepth = 5;

class SceneTreeNode {
 public:
  SceneTreeNode() = default;
  ~SceneTreeNode();
  SceneTreeNode(const SceneTreeNode&) = delete;
  SceneTreeNode& operator=(const SceneTreeNode&) = delete;

  // Opens the node's y range to +-999,999, centres it on x and z and, above the leaves, makes the four
  // children over its quarters and splits them.
  void Split(int depth);
  // Below the leaves: appends the instance to the leaf and marks it and its ancestors dirty. Above:
  // goes on into each child whose box the instance's oriented box overlaps (the node itself is not
  // tested). The skill objects call it on the world's root with depth 0.
  void Insert(C3dModelInstance* instance, int depth);
  // Takes every occurrence of the instance out of the leaves below; a leaf that lost one is marked
  // dirty with its ancestors.
  void RemoveInstance(const C3dModelInstance* instance, int depth);
  // Store the ground (the attribute grid), mark the node dirty and compute the node's cell range, down
  // to the leaves. Cell ranges lie within the grids; a box without finite bounds, or beside the grid,
  // gets an empty range (right < left).
  void SetGroundCells(C3dGround15* ground, int depth);
  void SetAttrCells(const C3dAttr* attribute, int depth);
  // The y ranges of the dirty leaves below: from the ground's and the attribute grid's heights under
  // the leaf, widened by its models; every ancestor widened to hold them. Clears the dirty flags.
  void ComputeHeightRange(int depth);
  // Box, centre and half extent from the node at the same place of a stored tree, down to the leaves;
  // clears the dirty flags.
  void CopyBounds(int depth, const WorldQuadNode* source);
  // Deletes the four subtrees and frees the instance list.
  void FreeChildren();
  // A leaf's share of a frame: its instances not yet drawn in this frame (each stamped with the frame,
  // so a model in several leaves is drawn once), then the ground tiles under it.
  void DrawLeaf(const Matrix3x4& view, int frame, int clip);

  bool IsLeaf() const { return !children[0]; }

  SceneTreeNode* parent = nullptr;
  std::unique_ptr<SceneTreeNode> children[4];
  Vector3 boxMin, boxMax;
  Vector3 centre;
  Vector3 halfExtent;
  int dirty = 1;
  std::vector<C3dModelInstance*> instances;  // leaves only; not owned
  C3dGround15* ground = nullptr;
  TileRect groundCells;  // inclusive
  const C3dAttr* attr = nullptr;
  TileRect attrCells;  // inclusive

 private:
  void MarkDirtyUp();
};

// The leaves that a ray passes through, in the order found.
class SceneRayQuery {
 public:
  // Origin and direction of the ray (the direction used as given), a maximum distance of 999,999, and
  // the leaves of the root's tree that the ray hits appended to the list.
  void Run(const Vector3& origin, const Vector3& direction, const SceneTreeNode& root);
  // Whether the ray hits a node's box (its boundary included). On an axis where the direction has
  // (almost) no component the origin must lie within the box's extent on that axis.
  bool HitsBox(const Vector3& min, const Vector3& max) const;

  std::vector<const SceneTreeNode*> leaves;
  Vector3 origin;
  Vector3 direction;
  float maxDistance = 999999.0f;

 private:
  void Descend(const SceneTreeNode& node, int depth);
};

// Separating-axis test of an oriented box against an axis-aligned box (min, max): the three world axes,
// the box's three axes and their nine cross products. Touching boxes overlap; boxes separate when on
// some axis the centres lie more than 0.000001 further apart than the two projected radii.
bool OrientedBoxOverlapsBox(const OrientedBox& box, const Vector3& min, const Vector3& max);

// Deletes the root's subtrees.
void FreeSceneTree(SceneTreeNode& root);

// Builds the map's tree after the near models are made: the root over the ground (w x h tiles of edge
// t: x from -w t / 2 to w t / 2 - 1, z likewise), split; the instances inserted in order; the ground
// and attribute cell ranges set; then the bounds of a stored tree (a world file of version 2.1) copied,
// or without one the leaves' height ranges computed.
void BuildSceneTree(SceneTreeNode& root, const std::vector<C3dModelInstance*>& instances, C3dGround15* ground,
                    const C3dAttr* attribute, const WorldQuadNode* stored);
