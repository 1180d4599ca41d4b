#pragma once
// The fixture of the scene-tree tests: the model fixture's renderer and resources, a ground of 64 x 64
// tiles of 10 (x and z from -320 to 320; a tree leaf is about 20 wide and covers two or three tiles),
// its attribute grid of 128 x 128 cells of 5, box models, and walks over the tree.
#include <functional>
#include <memory>
#include <vector>

#include "res/3dAttr.h"
#include "res/GndRes.h"
#include "world/3dGround15.h"
#include "world/SceneTreeNode.h"
#include "world/models/ModelTest.h"
#include "writers/GatWriter.h"
#include "writers/GndWriter.h"

class SceneTreeTest : public ModelTest {
 protected:
  static constexpr int kTiles = 64;

  SceneTreeTest() {
    // Ground heights by column: 0, -1, -2, -3, 0, -1, ... (heights grow downward).
    mapfiles::GndFile g;
    g.minor = 7;
    g.width = g.height = kTiles;
    g.textures = {"ground.bmp"};
    for (int r = 0; r < kTiles; ++r) {
      for (int c = 0; c < kTiles; ++c) {
        g.surfaces.emplace_back();
        mapfiles::GndTileRec t;
        for (float& h : t.height) h = -static_cast<float>(c % 4);
        t.top = static_cast<std::int32_t>(g.surfaces.size() - 1);
        g.tiles.push_back(t);
      }
    }
    const std::vector<std::uint8_t> gndBytes = mapfiles::WriteGnd(g);
    EXPECT_TRUE(gnd.LoadFromMemory(gndBytes.data(), gndBytes.size()));
    ground.Build(gnd, Vector3(0, 1, 0), Vector3(1, 1, 1), Vector3(0, 0, 0));
    // Attribute heights by cell row: 0.5, 0.75, 1.0, 1.25, 0.5, ...
    mapfiles::GatFile a;
    a.width = a.height = 2 * kTiles;
    a.cells.resize(static_cast<std::size_t>(a.width) * a.height);
    for (int b = 0; b < a.height; ++b)
      for (int x = 0; x < a.width; ++x)
        for (float& h : a.cells[static_cast<std::size_t>(b) * a.width + x].height)
          h = 0.5f + 0.25f * static_cast<float>(b % 4);
    const std::vector<std::uint8_t> gatBytes = mapfiles::WriteGat(a);
    EXPECT_TRUE(attr.LoadFromMemory(gatBytes.data(), gatBytes.size()));
    ground.attr = &attr;
    box = Load(OneNode(BoxNode({-4, -8, -4}, {4, 0, 4})));
    small = Load(OneNode(BoxNode({-1, -2, -1}, {1, 0, 1})));
  }
  ~SceneTreeTest() override {
    root.FreeChildren();
    instances.clear();
    g_presenter.frameNumber = savedFrame_;
  }

 public:
  static mapfiles::RsmNode BoxNode(const mapfiles::Point& lo, const mapfiles::Point& hi) {
    mapfiles::RsmNode n = mapfiles::EmptyNode("root");
    mapfiles::AddBox(n, lo, hi, 0, mapfiles::AddTexVertex(n, 0));
    return n;
  }
  C3dModelInstance* Place(C3dModelRes& model, const Vector3& position) {
    instances.push_back(Instance(model, position));
    Light(*instances.back());
    return instances.back().get();
  }
  std::vector<C3dModelInstance*> Placed() const {
    std::vector<C3dModelInstance*> list;
    for (const auto& i : instances) list.push_back(i.get());
    return list;
  }
  void Build(const WorldQuadNode* stored = nullptr) {
    BuildSceneTree(root, Placed(), &ground, &attr, stored);
  }

  // Every node in depth-first pre-order (children in their order), with its depth.
  static void Walk(SceneTreeNode& node, const std::function<void(SceneTreeNode&, int)>& visit,
                   int depth = 0) {
    visit(node, depth);
    for (auto& child : node.children)
      if (child) Walk(*child, visit, depth + 1);
  }
  std::vector<SceneTreeNode*> Leaves() {
    std::vector<SceneTreeNode*> leaves;
    Walk(root, [&](SceneTreeNode& n, int depth) {
      if (depth == kSceneTreeLeafDepth) leaves.push_back(&n);
    });
    return leaves;
  }
  std::vector<SceneTreeNode*> LeavesHolding(const C3dModelInstance* instance) {
    std::vector<SceneTreeNode*> found;
    for (SceneTreeNode* leaf : Leaves())
      for (const C3dModelInstance* i : leaf->instances)
        if (i == instance) found.push_back(leaf);
    return found;
  }

 protected:
  CGndRes gnd;
  C3dAttr attr;
  C3dGround15 ground;
  std::unique_ptr<C3dModelRes> box;    // 8 x 8 x 8, standing on its position
  std::unique_ptr<C3dModelRes> small;  // 2 x 2 x 2
  std::vector<std::unique_ptr<C3dModelInstance>> instances;
  SceneTreeNode root;

 private:
  std::int32_t savedFrame_ = g_presenter.frameNumber;
};
