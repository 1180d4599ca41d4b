// The scene tree: its shape, where models stand in it, drawing each model once a frame, removal, the
// leaves' height ranges, a stored tree's bounds, and the cell ranges of odd boxes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "SceneTreeTest.h"
#include "res/3dWorldRes.h"
#include "writers/RswWriter.h"

namespace {

using Tree = SceneTreeTest;

TEST_F(Tree, TheSplitMakesQuartersFiveLevelsDeep) {
  Build();
  int nodes = 0;
  Walk(root, [&](SceneTreeNode& n, int depth) {
    ++nodes;
    EXPECT_EQ(n.IsLeaf(), depth == kSceneTreeLeafDepth);
    if (n.IsLeaf()) return;
    // Children in the order (low x, low z), (high x, low z), (low x, high z), (high x, high z).
    for (int i = 0; i < 4; ++i) {
      const SceneTreeNode& c = *n.children[i];
      EXPECT_EQ(c.parent, &n);
      EXPECT_EQ(c.boxMin.x, i & 1 ? n.centre.x : n.boxMin.x);
      EXPECT_EQ(c.boxMax.x, i & 1 ? n.boxMax.x : n.centre.x);
      EXPECT_EQ(c.boxMin.z, i & 2 ? n.centre.z : n.boxMin.z);
      EXPECT_EQ(c.boxMax.z, i & 2 ? n.boxMax.z : n.centre.z);
    }
  });
  EXPECT_EQ(nodes, 1365);
  EXPECT_EQ(Leaves().size(), 1024u);
  EXPECT_EQ(root.boxMin.x, -320.0f);
  EXPECT_EQ(root.boxMax.x, 319.0f);
  EXPECT_EQ(root.boxMin.z, -320.0f);
  EXPECT_EQ(root.boxMax.z, 319.0f);
  FreeSceneTree(root);
  EXPECT_TRUE(root.IsLeaf());
}

TEST_F(Tree, AModelAcrossTheCentreLinesStandsInTheFourCentreLeavesAndIsDrawnOnce) {
  C3dModelInstance* across = Place(*small, Vector3(-0.5f, 0, -0.5f));  // the root's centre
  Build();
  const auto leaves = LeavesHolding(across);
  ASSERT_EQ(leaves.size(), 4u);
  for (const SceneTreeNode* leaf : leaves) {
    EXPECT_TRUE(leaf->boxMin.x == -0.5f || leaf->boxMax.x == -0.5f);
    EXPECT_TRUE(leaf->boxMin.z == -0.5f || leaf->boxMax.z == -0.5f);
  }
  Matrix3x4 view;
  view.MakeLookAt(Vector3(0, -200, -200), Vector3(0, 0, 0), Vector3(0, 1, 0));
  for (int frame = 1; frame <= 2; ++frame) {
    renderer.ResetRenderLists();
    g_presenter.frameNumber = frame;
    for (SceneTreeNode* leaf : Leaves()) leaf->DrawLeaf(view, frame, 0);
    EXPECT_EQ(Opaque().size(), 1u) << frame;             // the model: one texture run, once
    EXPECT_EQ(renderer.ListSize(kListLightmap), 4096u);  // every tile of the ground once
    EXPECT_EQ(across->drawnFrame, frame);
  }
}

TEST_F(Tree, AModelOutsideTheRootsBoxIsInNoLeaf) {
  C3dModelInstance* outside = Place(*box, Vector3(500, 0, 500));
  C3dModelInstance* inside = Place(*box, Vector3(100, 0, 100));
  Build();
  EXPECT_TRUE(LeavesHolding(outside).empty());
  EXPECT_FALSE(LeavesHolding(inside).empty());
}

TEST_F(Tree, AModelInsertedAtDepthZeroAndRemovedLeavesNoPointerAndMarksItsLeavesAncestors) {
  Build();
  auto skillModel = Instance(*small, Vector3(-0.5f, 0, -0.5f));
  root.Insert(skillModel.get(), 0);
  const auto held = LeavesHolding(skillModel.get());
  ASSERT_EQ(held.size(), 4u);
  Walk(root, [](SceneTreeNode& n, int) { n.dirty = 0; });
  root.RemoveInstance(skillModel.get(), 0);
  EXPECT_TRUE(LeavesHolding(skillModel.get()).empty());
  // Dirty: the four leaves and every ancestor of them (four disjoint chains of five, and the root).
  std::vector<const SceneTreeNode*> expected;
  for (const SceneTreeNode* leaf : held)
    for (const SceneTreeNode* n = leaf; n; n = n->parent) expected.push_back(n);
  int dirty = 0;
  Walk(root, [&](SceneTreeNode& n, int) {
    const bool ancestor = std::find(expected.begin(), expected.end(), &n) != expected.end();
    EXPECT_EQ(n.dirty != 0, ancestor);
    dirty += n.dirty != 0;
  });
  EXPECT_EQ(dirty, 4 * 5 + 1);
  root.RemoveInstance(skillModel.get(), 0);  // again: nothing to take, nothing more marked
}

TEST_F(Tree, WithoutAStoredTreeLeavesSpanTheirGroundAndAttributeHeightsWidenedByTheirModels) {
  C3dModelInstance* model = Place(*box, Vector3(-310, 0, -310));  // in the first leaf, 8 tall
  Build();
  const auto leaves = Leaves();
  // The first leaf: x and z from -320 to about -300, tiles 0 and 1 (heights 0 and -1), attribute cells
  // 0 to 3 (heights 0.5 to 1.25), and the model reaching up to -8.
  const SceneTreeNode& first = *leaves[0];
  ASSERT_EQ(LeavesHolding(model).size(), 1u);
  EXPECT_EQ(LeavesHolding(model)[0], &first);
  EXPECT_EQ(first.groundCells.left, 0);
  EXPECT_EQ(first.groundCells.right, 1);
  EXPECT_EQ(first.attrCells.left, 0);
  EXPECT_EQ(first.attrCells.bottom, 3);
  EXPECT_FLOAT_EQ(first.boxMin.y, -8.0f);
  EXPECT_FLOAT_EQ(first.boxMax.y, 1.25f);
  EXPECT_FLOAT_EQ(first.centre.y, -3.375f);
  EXPECT_FLOAT_EQ(first.halfExtent.y, 4.625f);
  EXPECT_FLOAT_EQ(first.halfExtent.x, first.boxMax.x - first.centre.x);
  // Its neighbour has no model: the ground and the attribute grid alone.
  const SceneTreeNode& second = *leaves[1];
  EXPECT_FLOAT_EQ(second.boxMin.y, std::min(-3.0f, 0.5f));
  EXPECT_FLOAT_EQ(second.boxMax.y, 1.25f);
  Walk(root, [](SceneTreeNode& n, int depth) {
    EXPECT_EQ(n.dirty, 0);
    if (depth < kSceneTreeLeafDepth) {
      EXPECT_EQ(n.boxMin.y, -999999.0f);
      EXPECT_EQ(n.boxMax.y, 999999.0f);
    } else {
      EXPECT_LE(n.boxMin.y, n.boxMax.y);
    }
  });
}

TEST_F(Tree, AStoredTreeReplacesEveryBoundAndClearsEveryDirtyFlag) {
  mapfiles::RswFile file;
  file.minor = 1;  // 2.1: the tree is stored, node i of the pre-order with every float equal to i
  const std::vector<std::uint8_t> bytes = mapfiles::WriteRsw(file);
  C3dWorldRes world;
  ASSERT_TRUE(world.LoadFromMemory(bytes.data(), bytes.size()));
  ASSERT_NE(world.quadTree, nullptr);
  Place(*box, Vector3(-310, 0, -310));
  Build(world.quadTree.get());
  int index = 0;
  Walk(root, [&](SceneTreeNode& n, int) {
    const float v = static_cast<float>(index++);
    for (const Vector3* p : {&n.boxMin, &n.boxMax, &n.centre, &n.halfExtent}) {
      EXPECT_EQ(p->x, v);
      EXPECT_EQ(p->y, v);
      EXPECT_EQ(p->z, v);
    }
    EXPECT_EQ(n.dirty, 0);
  });
  EXPECT_EQ(index, 1365);
  // The cell ranges were taken from the ground before the bounds came: they stay on the grids.
  EXPECT_EQ(Leaves()[0]->groundCells.right, 1);
}

// Stored bounds are file data: boxes that are not finite, or that reach beyond the grids, give cell
// ranges within the grids (empty when nothing of the grid lies under them).
TEST_F(Tree, CellRangesStayOnTheGridsForAnyBox) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    float x0, x1;
    TileRect ground, cells;
  };
  const Case cases[] = {
      {"inside", -300, -290, {2, 2, 3, 3}, {4, 4, 6, 6}},
      {"reaching out to the left", -330, -300, {0, 2, 2, 3}, {0, 4, 4, 6}},
      {"wholly beside the grid", -400, -330, {0, 0, -1, -1}, {0, 0, -1, -1}},
      {"reaching far beyond the right", 300, 1e30f, {62, 2, 63, 3}, {124, 4, 127, 6}},
      {"not a number", nan, -290, {0, 0, -1, -1}, {0, 0, -1, -1}},
      {"infinite", -inf, -290, {0, 0, -1, -1}, {0, 0, -1, -1}},
  };
  for (const Case& c : cases) {
    SceneTreeNode node;
    node.boxMin = Vector3(c.x0, 0, -300);
    node.boxMax = Vector3(c.x1, 0, -290);
    node.SetGroundCells(&ground, kSceneTreeLeafDepth);
    node.SetAttrCells(&attr, kSceneTreeLeafDepth);
    const TileRect* got[2] = {&node.groundCells, &node.attrCells};
    const TileRect* want[2] = {&c.ground, &c.cells};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(got[i]->left, want[i]->left) << c.what << " " << i;
      EXPECT_EQ(got[i]->top, want[i]->top) << c.what << " " << i;
      EXPECT_EQ(got[i]->right, want[i]->right) << c.what << " " << i;
      EXPECT_EQ(got[i]->bottom, want[i]->bottom) << c.what << " " << i;
    }
    node.ComputeHeightRange(kSceneTreeLeafDepth);  // reads only cells that exist
  }
  // A grid whose cell size is 0 has no cells under any box.
  C3dAttr zero;
  zero.width = zero.height = 4;
  zero.cellSize = 0;
  SceneTreeNode node;
  node.boxMax = Vector3(10, 0, 10);
  node.SetAttrCells(&zero, kSceneTreeLeafDepth);
  EXPECT_GT(node.attrCells.left, node.attrCells.right);
}

}  // namespace
