// The sample map's scenery read the way the client reads it (world file and models through the resource
// cache from an archive), made into lit instances over the built ground and put in the scene tree.
#include <cmath>

#include "ModelTest.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "res/FileStore.h"
#include "res/GndRes.h"
#include "res/MemFile.h"
#include "res/ResourceCache.h"
#include "world/3dGround15.h"
#include "world/SceneTreeNode.h"
#include "writers/SampleMap.h"

namespace {

class SampleScenery : public ModelTest {
 protected:
  void SetUp() override {
    map = mapfiles::MakeSampleMap();
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
    world = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetRes("sample.rsw"));
    ASSERT_NE(world, nullptr);
    auto* gnd = dynamic_cast<CGndRes*>(GetResourceCache().GetResByString(world->groundName));
    auto* attr = dynamic_cast<C3dAttr*>(GetResourceCache().GetResByString(world->attrName));
    ASSERT_NE(gnd, nullptr);
    ASSERT_NE(attr, nullptr);
    const Vector3 diffuse(world->diffuse[0], world->diffuse[1], world->diffuse[2]);
    const Vector3 ambient(world->ambient[0], world->ambient[1], world->ambient[2]);
    ground.Build(*gnd, world->lightDirection, diffuse, ambient);
    ground.attr = attr;
    for (const WorldModelInstance& entry : world->models) {
      auto instance = CreateModelInstance(entry, world->lightDirection, diffuse, ambient, &ground);
      ASSERT_NE(instance, nullptr) << entry.name;
      instances.push_back(std::move(instance));
    }
    std::vector<C3dModelInstance*> placed;
    for (const auto& i : instances) placed.push_back(i.get());
    BuildSceneTree(root, placed, &ground, attr, world->quadTree.get());
  }
  void TearDown() override {
    root.FreeChildren();
    instances.clear();
    ground.attr = nullptr;
  }
  C3dModelInstance& Named(const std::string& name) {
    for (const auto& i : instances)
      if (i->name == name) return *i;
    ADD_FAILURE() << "no model " << name;
    return *instances.front();
  }
  int LeavesHolding(const C3dModelInstance& instance) {
    int n = 0;
    std::vector<SceneTreeNode*> stack{&root};
    while (!stack.empty()) {
      SceneTreeNode* node = stack.back();
      stack.pop_back();
      for (const C3dModelInstance* i : node->instances) n += i == &instance;
      for (auto& c : node->children)
        if (c) stack.push_back(c.get());
    }
    return n;
  }

  mapfiles::SampleMap map;
  C3dWorldRes* world = nullptr;
  C3dGround15 ground;
  std::vector<std::unique_ptr<C3dModelInstance>> instances;
  SceneTreeNode root;
};

TEST_F(SampleScenery, EveryModelEntryBecomesALitInstanceInTheTree) {
  ASSERT_EQ(instances.size(), 11u);
  for (const auto& i : instances) EXPECT_GT(LeavesHolding(*i), 0) << i->name;
  C3dModelInstance& house = Named("house");
  EXPECT_EQ(house.shadingType, 1);
  ASSERT_EQ(house.volumeBoxes.size(), 1u);
  EXPECT_EQ(house.volumeBoxes[0].half.x, 10.0f);
  // The house stands on the ground: its lowest point at the entry's position, its walls a volume.
  EXPECT_NEAR(house.worldMax.y, map.places.house[1], 1e-4f);
  EXPECT_TRUE(
      house.IsInVolume(Vector3(map.places.house[0] + 5, map.places.house[1] - 6, map.places.house[2])));
  C3dModelInstance& tree = Named("tree");
  EXPECT_EQ(tree.shadingType, 2);
  EXPECT_EQ(tree.root->textureCount, 2);
  // The near crate lies across two leaf lines 25 units off the map's centre lines: in four leaves.
  EXPECT_EQ(LeavesHolding(Named("near crate")), 4);
  // No model stands on the centre cell (x and z from 0 to 5), where a player starts by default, so the
  // whole character shows there.
  for (const auto& i : instances) {
    const bool overX = i->worldMin.x < 5.0f && i->worldMax.x > 0.0f;
    const bool overZ = i->worldMin.z < 5.0f && i->worldMax.z > 0.0f;
    EXPECT_FALSE(overX && overZ) << i->name;
  }
  // The far tree stands more than 200 from the centre cell, where a player starts by default.
  const C3dModelInstance& far = Named("far tree");
  EXPECT_GT(std::hypot(far.position.x - 2.5f, far.position.z - 2.5f), 200.0f);
  // So does every crate of the far cluster.
  for (int n = 1; n <= 6; ++n) {
    const C3dModelInstance& crate = Named("far crate " + std::to_string(n));
    EXPECT_GT(std::hypot(crate.position.x - 2.5f, crate.position.z - 2.5f), 205.0f) << n;
    const float* middle = map.places.farCluster;
    EXPECT_LT(std::hypot(crate.position.x - middle[0], crate.position.z - middle[2]), 15.0f) << n;
  }
}

// The house's roof slope turned to the world's light is brighter than the one turned away; the
// sample's lightmaps carry no colour, so the ground adds nothing to the face light records.
TEST_F(SampleScenery, TheHouseRoofSlopeTurnedToTheLightIsBrighter) {
  const C3dNode& house = *Named("house").root;
  int brightest = 0, darkest = 255;
  for (std::size_t f = 0; f < house.faceDraw.size(); ++f) {
    const int grey = static_cast<int>(house.faceDraw[f].colour[0] & 0xFF);
    brightest = std::max(brightest, grey);
    darkest = std::min(darkest, grey);
    EXPECT_EQ(house.faceLight[f].rgb[0][0], grey);
  }
  EXPECT_EQ(brightest, 255);  // the slope facing -x: d = 0.85, capped
  EXPECT_EQ(darkest, 76);     // faces turned from the light keep the ambient 0.3
}

TEST_F(SampleScenery, TheWindmillLoopsAndTurnsItsBlades) {
  C3dModelInstance& mill = Named("windmill");
  EXPECT_EQ(mill.animType, 2);
  EXPECT_EQ(mill.animLength, 4000);
  EXPECT_EQ(mill.animSpeed, 0.5f);
  ASSERT_EQ(mill.root->children.size(), 1u);
  const C3dNode& blades = *mill.root->children[0];
  EXPECT_EQ(blades.name, "blades");
  const Vector3 tip(14, 0, 0);
  const Vector3 before = blades.animMatrix.TransformPoint(tip);
  for (int i = 0; i < 21; ++i) mill.Animate();  // the tree at frame 1000: a quarter turn
  const Vector3 after = blades.animMatrix.TransformPoint(tip);
  EXPECT_NEAR(before.x, 14.0f, 1e-4f);
  EXPECT_NEAR(after.x, 0.0f, 1e-3f);
  EXPECT_NEAR(std::fabs(after.y - before.y), 14.0f, 1e-3f);
  for (int i = 0; i < 60; ++i) mill.Animate();  // past the length: round again
  EXPECT_LT(mill.animFrame, 4000);
}

}  // namespace
