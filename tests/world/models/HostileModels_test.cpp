// Model files of hostile shape: a chain of nodes far deeper than any stack would take through nested
// calls, and a root with tens of thousands of children. Each loads, links, builds an instance, lights,
// animates, bounds, draws, marks and tears down without recursion, and (under the sanitizers) without a
// report.
#include "ModelTest.h"
#include "world/SceneTreeNode.h"

namespace {

class HostileModels : public ModelTest {};

TEST_F(HostileModels, DeepChainsAndWideTreesLoadDrawAndGo) {
  const struct {
    const char* what;
    mapfiles::RsmFile file;
    std::size_t nodes;
    std::size_t rootChildren;
  } rows[] = {
      {"30 000 deep", mapfiles::ChainModel(30000), 30000, 1},
      {"50 000 wide", mapfiles::WideModel(50000), 50001, 50000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::unique_ptr<C3dModelRes> model = Load(row.file);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->nodes.size(), row.nodes);
    EXPECT_EQ(model->nodes.front()->children.size(), row.rootChildren);
    EXPECT_EQ(model->nodes.back()->parent,
              row.rootChildren == 1 ? model->nodes[row.nodes - 2].get() : model->nodes.front().get());
    {
      std::unique_ptr<C3dModelInstance> instance = Instance(*model);
      instance->ApplyLighting(Vector3(0.5f, 0.7f, 0.5f), Vector3(1, 1, 1), Vector3(0.3f, 0.3f, 0.3f),
                              nullptr);
      instance->animType = 2;
      instance->Animate();
      instance->Render(Front(), 0);
      instance->Render(Front(), 1);
      instance->seeThroughEnabled = 1;
      instance->TestSeeThrough(BoundedRay{Vector3(0, 0, -100), Vector3(0, 0, 1), 1000.0f});
      // Every node is built: the last one sits deepest (or last) in the instance's tree.
      const C3dNode* last = instance->root.get();
      while (!last->children.empty()) last = last->children.back().get();
      EXPECT_EQ(last->name, model->nodes.back()->name);
      EXPECT_GT(instance->worldMax.x, instance->worldMin.x);
      EXPECT_GT(Opaque().size() + Blended().size(), 0u);
      renderer.ResetRenderLists();
    }
    model->Reset();
  }
}

}  // namespace
