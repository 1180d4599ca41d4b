// Rays through the scene tree (the leaves a mouse or see-through ray passes, the box test itself with
// rays along the axes) and the overlap test of oriented boxes against the tree's boxes.
#include <algorithm>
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

// The box test alone, on the box from (-10, -10, -10) to (10, 10, 10): rays along the axes (components
// of exactly 0), rays starting inside, rays that pass beside it or point away.
TEST(RayBox, AxisAlignedRaysHitWhenTheirOriginLiesWithinTheBoxsExtentOnTheirStillAxes) {
  const Vector3 lo(-10, -10, -10), hi(10, 10, 10);
  struct Case {
    const char* what;
    Vector3 origin, direction;
    bool hits;
  };
  const Case cases[] = {
      {"along z through the centre", {0, 0, -50}, {0, 0, 1}, true},
      {"along z, 0.75 of the half width off in x", {7.5f, 0, -50}, {0, 0, 1}, true},
      {"along z, 0.95 off in x and in y", {9.5f, -9.5f, -50}, {0, 0, 1}, true},
      {"along z, on the box's face x = 10", {10, 0, -50}, {0, 0, 1}, true},
      {"along z, just beside the face", {10.01f, 0, -50}, {0, 0, 1}, false},
      {"along z, pointing away", {0, 0, -50}, {0, 0, -1}, false},
      {"straight down (y grows downward) from above", {-9, -50, 9}, {0, 1, 0}, true},
      {"straight up from above", {-9, -50, 9}, {0, -1, 0}, false},
      {"a component of 0.000001 counts as none", {9, 0, -50}, {0.000001f, 0, 1}, true},
      {"slanted in y and z with x = 0, the see-through ray's shape",
       {8, -150, -150},
       {0, 0.698f, 0.716f},
       true},
      {"the same ray 30 to the side", {8, -150, -180}, {0, 0.698f, 0.716f}, false},
      {"diagonal passing the corner", {-30, 0, 0}, {0.7071f, 0, 0.7071f}, false},
      {"diagonal into the box", {-15, 0, -5}, {0.7071f, 0, 0.7071f}, true},
      {"starting inside, along an axis", {3, 3, 3}, {1, 0, 0}, true},
      {"starting inside, slanted", {-9, 9, 0}, {0.6f, -0.8f, 0}, true},
      {"no direction at all, inside", {9, 9, 9}, {0, 0, 0}, true},
      {"no direction at all, outside", {11, 0, 0}, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SceneRayQuery query;
    query.origin = c.origin;
    query.direction = c.direction;
    EXPECT_EQ(query.HitsBox(lo, hi), c.hits) << c.what;
  }
  // A box whose near side lies beyond the query's maximum distance is not hit.
  SceneRayQuery far;
  far.origin = Vector3(0, 0, 0);
  far.direction = Vector3(0, 0, 1);
  EXPECT_TRUE(far.HitsBox(Vector3(-1, -1, 999990), Vector3(1, 1, 999998)));
  EXPECT_FALSE(far.HitsBox(Vector3(-1, -1, 1500000), Vector3(1, 1, 1600000)));
}

TEST_F(Rays, AVerticalRayFindsExactlyTheLeavesWhoseBoxesHoldIt) {
  Build();
  const SceneTreeNode& leaf = Alternating(root);
  const float h = leaf.boxMax.x - leaf.centre.x;
  // The leaves whose x and z ranges hold the point, edges included.
  const auto holding = [&](float x, float z) {
    std::set<const SceneTreeNode*> found;
    for (const SceneTreeNode* n : Leaves())
      if (n->boxMin.x <= x && x <= n->boxMax.x && n->boxMin.z <= z && z <= n->boxMax.z) found.insert(n);
    return found;
  };
  struct Case {
    const char* what;
    float x, z;
    std::size_t leaves;
  };
  const Case cases[] = {
      {"through a leaf's centre", leaf.centre.x, leaf.centre.z, 1},
      {"0.69 of its half width off the centre", leaf.centre.x + 0.69f * h, leaf.centre.z, 1},
      {"0.95 off the centre", leaf.centre.x + 0.95f * h, leaf.centre.z, 1},
      {"in the outer band of a quarter of the map", -300, -300, 1},
      {"on the edge between two leaves", leaf.boxMax.x, leaf.centre.z, 2},
      {"the map's centre, a corner of four leaves", root.centre.x, root.centre.z, 4},
  };
  for (const Case& c : cases) {
    const auto hit = Down(Vector3(c.x, -100, c.z), root);
    const std::set<const SceneTreeNode*> unique(hit.begin(), hit.end());
    EXPECT_EQ(unique.size(), hit.size()) << c.what;
    EXPECT_EQ(hit.size(), c.leaves) << c.what;
    EXPECT_EQ(unique, holding(c.x, c.z)) << c.what;
  }
  // Over a grid of rays across the whole map: each finds the leaves holding it, none other.
  for (float x = -317.0f; x < 320.0f; x += 23.0f) {
    for (float z = -311.0f; z < 320.0f; z += 29.0f) {
      const auto hit = Down(Vector3(x, -100, z), root);
      EXPECT_EQ(std::set<const SceneTreeNode*>(hit.begin(), hit.end()), holding(x, z)) << x << " " << z;
    }
  }
  // Beside the map nothing.
  EXPECT_TRUE(Down(Vector3(400, -100, 0), root).empty());
}

// The see-through ray: from the camera, looking along z (no x component), down toward the player, with
// a model standing on the ray before the player. Wherever across the map the player stands, the leaf
// holding the model and the leaf under the player are among those found.
TEST_F(Rays, ACameraRayWithoutAnXComponentFindsTheModelOnItWhereverItRuns) {
  const SceneTreeNode* quarter = nullptr;
  struct Case {
    const char* what;
    float x;
  };
  Build();
  quarter = root.children[0].get();
  const SceneTreeNode& leaf = Alternating(root);
  const float leafHalf = leaf.boxMax.x - leaf.centre.x;
  const float quarterHalf = quarter->boxMax.x - quarter->centre.x;
  const Case cases[] = {
      {"a leaf's centre", leaf.centre.x},
      {"0.85 of a leaf's half width off its centre", leaf.centre.x + 0.85f * leafHalf},
      {"the outer band of a quarter", quarter->centre.x - 0.8f * quarterHalf},
      {"the map's centre line", root.centre.x},
  };
  for (const Case& c : cases) {
    instances.clear();
    root.FreeChildren();
    const Vector3 player(c.x, 0, 37);
    C3dModelInstance* model = Place(*box, Vector3(c.x, 0, 17));  // 8 tall, 20 before the player
    Build();
    const Vector3 eye(c.x, -200, 37 - 205);
    Vector3 direction = Vector3(player.x, -6, player.z) - eye;
    direction.Normalize();
    ASSERT_EQ(direction.x, 0.0f) << c.what;
    SceneRayQuery query;
    query.Run(eye, direction, root);
    const std::set<const SceneTreeNode*> found(query.leaves.begin(), query.leaves.end());
    EXPECT_EQ(found.size(), query.leaves.size()) << c.what;
    const auto models = LeavesHolding(model);
    ASSERT_FALSE(models.empty()) << c.what;
    EXPECT_TRUE(
        std::any_of(models.begin(), models.end(), [&](const SceneTreeNode* n) { return found.count(n); }))
        << c.what << ": no leaf holding the model";
    bool underPlayer = false;
    for (const SceneTreeNode* n : found) {
      EXPECT_TRUE(n->boxMin.x <= c.x && c.x <= n->boxMax.x) << c.what;
      underPlayer = underPlayer || (n->boxMin.z <= player.z && player.z <= n->boxMax.z);
    }
    EXPECT_TRUE(underPlayer) << c.what << ": the leaf under the player is missing";
  }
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
