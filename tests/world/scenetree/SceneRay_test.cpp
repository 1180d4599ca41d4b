// Rays through the scene tree (the leaves a mouse ray passes) and the overlap test of oriented boxes
// against the tree's boxes.
#include <cmath>
#include <set>

#include "SceneTreeTest.h"

namespace {

using Rays = SceneTreeTest;

std::vector<const SceneTreeNode*> Down(const Vector3& at, const SceneTreeNode& root) {
  SceneRayQuery query;
  query.Run(at, Vector3(0, 1, 0), root);  // straight down (heights grow downward)
  return query.leaves;
}

// The leaf reached by taking child 0, 3, 0, 3, 0 from the root: its centre lies well inside every
// ancestor (its offsets from their centres alternate in direction).
const SceneTreeNode& Alternating(const SceneTreeNode& root) {
  const SceneTreeNode* n = &root;
  for (int depth = 0; depth < kSceneTreeLeafDepth; ++depth) n = n->children[depth % 2 ? 3 : 0].get();
  return *n;
}

TEST_F(Rays, AVerticalRayHitsOnlyLeavesWhoseCentresLieWithinSeventyPercentOfTheirHalfWidths) {
  Build();
  const SceneTreeNode& leaf = Alternating(root);
  const float h = leaf.boxMax.x - leaf.centre.x;
  struct Case {
    const char* what;
    Vector3 origin;
    std::size_t leaves;
  };
  const Case cases[] = {
      {"through a leaf's centre", {leaf.centre.x, 0, leaf.centre.z}, 1},
      {"0.69 of its half width off the centre", {leaf.centre.x + 0.69f * h, 0, leaf.centre.z}, 1},
      {"0.75 off: neither it nor its neighbour", {leaf.centre.x + 0.75f * h, 0, leaf.centre.z}, 0},
      {"the map's centre lies on the edge of every quarter", {root.centre.x, 0, root.centre.z}, 0},
  };
  for (const Case& c : cases) {
    const auto hit = Down(c.origin, root);
    EXPECT_EQ(hit.size(), c.leaves) << c.what;
    if (c.leaves == 1 && !hit.empty()) {
      EXPECT_EQ(hit[0], &leaf) << c.what;
    }
  }
  // Over a grid of rays, every leaf found holds the ray within 70 % of its half widths.
  int found = 0;
  for (float x = -317.0f; x < 320.0f; x += 23.0f) {
    for (float z = -311.0f; z < 320.0f; z += 29.0f) {
      for (const SceneTreeNode* n : Down(Vector3(x, 0, z), root)) {
        ++found;
        EXPECT_LE(std::fabs(n->centre.x - x), 0.7f * (n->boxMax.x - n->centre.x));
        EXPECT_LE(std::fabs(n->centre.z - z), 0.7f * (n->boxMax.z - n->centre.z));
      }
    }
  }
  EXPECT_GT(found, 0);
}

TEST_F(Rays, AMouseRayFromTheCameraPassesTheLeavesUnderItsAim) {
  C3dModelInstance* target = Place(*box, Vector3(52, 0, 37));
  Build();
  const Vector3 eye(30, -200, -163);
  Vector3 direction = Vector3(52, -4, 37) - eye;
  direction.Normalize();
  SceneRayQuery query;
  query.Run(eye, direction, root);
  ASSERT_FALSE(query.leaves.empty());
  const std::set<const SceneTreeNode*> unique(query.leaves.begin(), query.leaves.end());
  EXPECT_EQ(unique.size(), query.leaves.size());
  bool modelLeaf = false;
  for (const SceneTreeNode* leaf : query.leaves)
    for (const C3dModelInstance* i : leaf->instances) modelLeaf = modelLeaf || i == target;
  EXPECT_TRUE(modelLeaf);
  // A ray pointing away from the map finds nothing.
  SceneRayQuery away;
  away.Run(eye, Vector3(0, -1, 0), root);
  EXPECT_TRUE(away.leaves.empty());
}

OrientedBox AxisBox(const Vector3& centre, float half) {
  OrientedBox b;
  b.centre = centre;
  for (int i = 0; i < 3; ++i) b.halfExtent[i] = half;
  b.axis[0] = Vector3(1, 0, 0);
  b.axis[1] = Vector3(0, 1, 0);
  b.axis[2] = Vector3(0, 0, 1);
  return b;
}

// A unit-half box turned 45 degrees about y, its centre d along the diagonal (1, 0, 1) / sqrt 2.
OrientedBox Turned(float d) {
  const float k = 0.70710678f;
  OrientedBox b = AxisBox(Vector3(d * k, 0, d * k), 1.0f);
  b.axis[0] = Vector3(k, 0, k);
  b.axis[2] = Vector3(-k, 0, k);
  return b;
}

TEST(OrientedBoxOverlap, TouchingOverlapsSeparatedByMoreThanAMillionthDoesNot) {
  const Vector3 lo(-1, -1, -1), hi(1, 1, 1);
  struct Case {
    const char* what;
    OrientedBox box;
    bool overlaps;
  };
  const Case cases[] = {
      {"inside", AxisBox(Vector3(0, 0, 0), 0.5f), true},
      {"touching at x = 1", AxisBox(Vector3(2, 0, 0), 1.0f), true},
      {"5e-7 apart: within the tolerance", AxisBox(Vector3(2.0000005f, 0, 0), 1.0f), true},
      {"2e-6 apart", AxisBox(Vector3(2.000002f, 0, 0), 1.0f), false},
      {"apart along y only", AxisBox(Vector3(0, 2.5f, 0), 1.0f), false},
      // The turned box's own axis separates what the world axes cannot.
      {"turned 45 degrees, clear of the corner", Turned(2.6f), false},
      {"turned 45 degrees, cutting the corner", Turned(2.3f), true},
  };
  for (const Case& c : cases) EXPECT_EQ(OrientedBoxOverlapsBox(c.box, lo, hi), c.overlaps) << c.what;
}

}  // namespace
