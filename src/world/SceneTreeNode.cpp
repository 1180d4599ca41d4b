// The scene tree: its split, instance insertion and removal, cell ranges, height ranges, stored bounds,
// the ray query and the overlap test.
#include "world/SceneTreeNode.h"

#include <algorithm>
#include <cmath>

#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"

namespace {

constexpr float kOpen = 999999.0f;
constexpr float kSeparation = 0.000001f;
constexpr float kParallel = 0.00001f;
constexpr TileRect kNoCells{0, 0, -1, -1};

// floor(v / size) + half (a far-off cell stands in for one beyond a billion); false when that is not a
// finite number. The division and the floor are those of C3dGround15::WorldToTile, so finite boxes
// give the same tiles.
bool CellOf(float v, float size, int half, long long& out) {
  const float q = std::floor(v / size);
  if (!std::isfinite(q)) return false;
  out = static_cast<long long>(std::clamp(q, -1.0e9f, 1.0e9f)) + half;
  return true;
}

// The cells of a box on a grid of w x h cells of the given size centred on the origin, inclusive and
// within the grid; empty when the box is not finite or lies beside the grid.
TileRect CellRange(const Vector3& min, const Vector3& max, float size, int w, int h) {
  long long x0, y0, x1, y1;
  if (!CellOf(min.x, size, w / 2, x0) || !CellOf(min.z, size, h / 2, y0) || !CellOf(max.x, size, w / 2, x1) ||
      !CellOf(max.z, size, h / 2, y1))
    return kNoCells;
  x0 = std::max(x0, 0LL);
  y0 = std::max(y0, 0LL);
  x1 = std::min(x1, static_cast<long long>(w) - 1);
  y1 = std::min(y1, static_cast<long long>(h) - 1);
  if (x0 > x1 || y0 > y1) return kNoCells;
  return TileRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

float Component(const Vector3& v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

}  // namespace

SceneTreeNode::~SceneTreeNode() = default;

void SceneTreeNode::MarkDirtyUp() {
  for (SceneTreeNode* n = this; n; n = n->parent) n->dirty = 1;
}

void SceneTreeNode::Split(int depth) {
  boxMin.y = -kOpen;
  boxMax.y = kOpen;
  centre.y = 0.0f;
  centre.x = (boxMin.x + boxMax.x) / 2.0f;
  centre.z = (boxMin.z + boxMax.z) / 2.0f;
  if (depth >= kSceneTreeLeafDepth) return;
  for (int i = 0; i < 4; ++i) {
    auto child = std::make_unique<SceneTreeNode>();
    child->parent = this;
    const bool highX = i & 1, highZ = i & 2;
    child->boxMin.x = highX ? centre.x : boxMin.x;
    child->boxMax.x = highX ? boxMax.x : centre.x;
    child->boxMin.z = highZ ? centre.z : boxMin.z;
    child->boxMax.z = highZ ? boxMax.z : centre.z;
    child->Split(depth + 1);
    children[i] = std::move(child);
  }
}

void SceneTreeNode::Insert(C3dModelInstance* instance, int depth) {
  if (!instance) return;
  if (depth >= kSceneTreeLeafDepth) {
    instances.push_back(instance);
    MarkDirtyUp();
    return;
  }
  for (auto& child : children)
    if (child && OrientedBoxOverlapsBox(instance->box, child->boxMin, child->boxMax))
      child->Insert(instance, depth + 1);
}

void SceneTreeNode::RemoveInstance(const C3dModelInstance* instance, int depth) {
  if (depth >= kSceneTreeLeafDepth || IsLeaf()) {
    const auto end = std::remove(instances.begin(), instances.end(), instance);
    if (end == instances.end()) return;
    instances.erase(end, instances.end());
    MarkDirtyUp();
    return;
  }
  for (auto& child : children)
    if (child) child->RemoveInstance(instance, depth + 1);
}

void SceneTreeNode::SetGroundCells(C3dGround15* g, int depth) {
  ground = g;
  dirty = 1;
  groundCells = g ? CellRange(boxMin, boxMax, g->tileSize, g->width, g->height) : kNoCells;
  if (depth >= kSceneTreeLeafDepth) return;
  for (auto& child : children)
    if (child) child->SetGroundCells(g, depth + 1);
}

void SceneTreeNode::SetAttrCells(const C3dAttr* a, int depth) {
  attr = a;
  dirty = 1;
  attrCells = a ? CellRange(boxMin, boxMax, static_cast<float>(a->cellSize), a->width, a->height) : kNoCells;
  if (depth >= kSceneTreeLeafDepth) return;
  for (auto& child : children)
    if (child) child->SetAttrCells(a, depth + 1);
}

void SceneTreeNode::ComputeHeightRange(int depth) {
  dirty = 0;
  if (depth < kSceneTreeLeafDepth) {
    for (auto& child : children)
      if (child && child->dirty) child->ComputeHeightRange(depth + 1);
    return;
  }
  float lowest = kOpen, highest = -kOpen;
  if (ground) {
    float lo = 0.0f, hi = 0.0f;
    ground->GetRectHeightRange(groundCells, lo, hi);
    lowest = std::min(lowest, lo);
    highest = std::max(highest, hi);
  }
  if (attr) {
    float lo = 0.0f, hi = 0.0f;
    attr->GetHeightRange(attrCells.left, attrCells.top, attrCells.right, attrCells.bottom, lo, hi);
    lowest = std::min(lowest, lo);
    highest = std::max(highest, hi);
  }
  for (const C3dModelInstance* instance : instances) {
    lowest = std::min(lowest, instance->worldMin.y);
    highest = std::max(highest, instance->worldMax.y);
  }
  boxMin.y = lowest;
  boxMax.y = highest;
  // Every ancestor holds the leaf's span; only leaves get their own.
  for (SceneTreeNode* n = this; n; n = n->parent) {
    if (lowest < n->boxMin.y) n->boxMin.y = lowest;
    if (highest > n->boxMax.y) n->boxMax.y = highest;
    n->centre.y = (n->boxMin.y + n->boxMax.y) * 0.5f;
    n->halfExtent = n->boxMax - n->centre;
  }
}

void SceneTreeNode::CopyBounds(int depth, const WorldQuadNode* source) {
  if (source) {
    boxMax = source->max;
    boxMin = source->min;
    halfExtent = source->halfSize;
    centre = source->centre;
  }
  dirty = 0;
  if (depth >= kSceneTreeLeafDepth) return;
  for (int i = 0; i < 4; ++i)
    if (children[i]) children[i]->CopyBounds(depth + 1, source ? source->child[i].get() : nullptr);
}

void SceneTreeNode::FreeChildren() {
  for (auto& child : children) child.reset();
  std::vector<C3dModelInstance*>().swap(instances);
}

void SceneTreeNode::DrawLeaf(const Matrix3x4& view, int frame, int clip) {
  for (C3dModelInstance* instance : instances) {
    if (instance->drawnFrame == frame) continue;
    instance->drawnFrame = frame;
    instance->Render(view, clip);
  }
  if (ground) ground->DrawBlock(view, groundCells, clip);
}

// ---- Ray query ----

void SceneRayQuery::Run(const Vector3& o, const Vector3& d, const SceneTreeNode& root) {
  origin = o;
  direction = d;
  maxDistance = kOpen;
  for (const auto& child : root.children)
    if (child && HitsBox(child->boxMin, child->boxMax)) Descend(*child, 1);
}

void SceneRayQuery::Descend(const SceneTreeNode& node, int depth) {
  if (depth >= kSceneTreeLeafDepth) {
    leaves.push_back(&node);
    return;
  }
  for (const auto& child : node.children)
    if (child && HitsBox(child->boxMin, child->boxMax)) Descend(*child, depth + 1);
}

bool SceneRayQuery::HitsBox(const Vector3& min, const Vector3& max) const {
  float nearT = -kOpen, farT = kOpen;
  for (int i = 0; i < 3; ++i) {
    const float lo = Component(min, i), hi = Component(max, i);
    const float c = (lo + hi) / 2.0f;
    const float h = hi - c;
    const float d = c - Component(origin, i);
    const float dir = Component(direction, i);
    if (std::fabs(dir) > kParallel) {
      const float t1 = (d + h) / dir, t2 = (d - h) / dir;
      nearT = std::max(nearT, std::min(t1, t2));
      farT = std::min(farT, std::max(t1, t2));
      if (nearT > farT || farT < 0.0f) return false;
    } else if (std::fabs(d) > h) {
      // No motion along this axis: the ray stays within the box's slab exactly when its origin lies
      // in it (a camera looking straight along z casts rays with x = 0 through the screen's middle).
      return false;
    }
  }
  return nearT > 0.0f ? nearT <= maxDistance : farT <= maxDistance;
}

// ---- Overlap ----

bool OrientedBoxOverlapsBox(const OrientedBox& box, const Vector3& min, const Vector3& max) {
  const Vector3 centre((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f, (min.z + max.z) / 2.0f);
  const Vector3 half = max - centre;
  const Vector3 between = box.centre - centre;
  const Vector3 world[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
  auto separates = [&](const Vector3& axis) {
    const float distance = std::fabs(Dot(between, axis));
    const float boxRadius =
        std::fabs(axis.x) * half.x + std::fabs(axis.y) * half.y + std::fabs(axis.z) * half.z;
    float orientedRadius = 0.0f;
    for (int k = 0; k < 3; ++k) orientedRadius += std::fabs(Dot(box.axis[k], axis)) * box.halfExtent[k];
    return distance - (boxRadius + orientedRadius) > kSeparation;
  };
  for (const Vector3& axis : world)
    if (separates(axis)) return false;
  for (const Vector3& axis : box.axis)
    if (separates(axis)) return false;
  for (const Vector3& w : world)
    for (const Vector3& a : box.axis)
      if (separates(CrossProduct(w, a))) return false;
  return true;
}

// ---- The world's tree ----

void FreeSceneTree(SceneTreeNode& root) {
  root.FreeChildren();
}

void BuildSceneTree(SceneTreeNode& root, const std::vector<C3dModelInstance*>& instances, C3dGround15* ground,
                    const C3dAttr* attribute, const WorldQuadNode* stored) {
  FreeSceneTree(root);
  if (!ground) return;  // no ground, no map to cover
  const float w = static_cast<float>(ground->width), h = static_cast<float>(ground->height);
  const float t = ground->tileSize;
  root.boxMin.x = w * t * -0.5f;
  root.boxMax.x = w * t * 0.5f - 1.0f;
  root.boxMin.z = h * t * -0.5f;
  root.boxMax.z = h * t * 0.5f - 1.0f;
  root.Split(0);
  for (C3dModelInstance* instance : instances) {
    if (!instance) continue;
    for (auto& child : root.children)
      if (child && OrientedBoxOverlapsBox(instance->box, child->boxMin, child->boxMax))
        child->Insert(instance, 1);
  }
  // The root's cells and those of every node below.
  root.SetGroundCells(ground, 0);
  root.SetAttrCells(attribute, 0);
  if (stored) {
    root.CopyBounds(0, stored);
    return;
  }
  root.dirty = 0;
  for (auto& child : root.children)
    if (child && child->dirty) child->ComputeHeightRange(1);
}
