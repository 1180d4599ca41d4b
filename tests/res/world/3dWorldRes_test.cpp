#include "res/3dWorldRes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "writers/RswWriter.h"

namespace {

using mapfiles::RswFile;
using mapfiles::RswObject;
using mapfiles::RswWithEachObjectKind;
using mapfiles::WriteRsw;

TEST(C3dWorldResTest, VersionTableWithDefaults) {
  struct Case {
    std::uint8_t major, minor;
    bool hasAttr, hasWaterLevel, hasWater, hasAnim, hasLight, hasBounds, hasTree;
  };
  const Case cases[] = {
      {0, 9, false, false, false, false, false, false, false},
      {1, 2, false, false, false, false, false, false, false},
      {1, 3, false, true, false, false, false, false, false},
      {1, 4, true, true, false, false, false, false, false},
      {1, 5, true, true, false, false, true, false, false},
      {1, 6, true, true, false, false, true, true, false},
      {1, 8, true, true, true, false, true, true, false},
      {1, 9, true, true, true, true, true, true, false},
      {2, 0, true, true, true, true, true, true, false},
      {2, 1, true, true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.major) << "." << int(c.minor));
    const auto bytes = WriteRsw(RswWithEachObjectKind(c.major, c.minor));
    C3dWorldRes w;
    ASSERT_TRUE(w.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(w.groundName, "map.gnd");
    EXPECT_EQ(w.sourceName, "map.src");
    EXPECT_EQ(w.attrName, c.hasAttr ? "map.gat" : "");
    EXPECT_EQ(w.waterLevel, c.hasWaterLevel ? 1.5f : 0.0f);
    EXPECT_EQ(w.waterType, c.hasWater ? 2 : 0);
    EXPECT_EQ(w.waveHeight, c.hasWater ? 3.0f : 1.0f);
    EXPECT_EQ(w.waveSpeed, c.hasWater ? 4.0f : 2.0f);
    EXPECT_EQ(w.wavePitch, c.hasWater ? 60.0f : 50.0f);
    EXPECT_EQ(w.waterAnimSpeed, c.hasAnim ? 5 : 3);
    EXPECT_EQ(w.lightLongitude, c.hasLight ? 90 : 45);
    EXPECT_EQ(w.diffuse[2], c.hasLight ? 0.7f : 1.0f);
    EXPECT_EQ(w.ambient[0], c.hasLight ? 0.4f : 0.3f);
    EXPECT_EQ(w.bounds[2], c.hasBounds ? -200 : -500);
    EXPECT_EQ(w.quadTree != nullptr, c.hasTree);
    ASSERT_EQ(w.models.size(), 1u);
    EXPECT_EQ(w.models[0].name, c.hasWaterLevel ? "model" : "");  // names from 1.3
    EXPECT_EQ(w.models[0].position.y, 7.0f);
    ASSERT_EQ(w.sounds.size(), 1u);
    EXPECT_EQ(w.sounds[0].cycle, c.major == 2 ? 8.0f : 4.0f);
    EXPECT_EQ(w.sounds[0].waveName, "water.wav");
    ASSERT_EQ(w.effects.size(), 1u);
    EXPECT_EQ(w.effects[0].effectId, 44);
    EXPECT_EQ(w.unknownObjects, 1);
  }
}

TEST(C3dWorldResTest, ModelSpeedsAndQuadTree) {
  RswFile f = RswWithEachObjectKind(2, 1);
  f.objects.clear();
  for (float speed : {0.0f, 150.0f, -1.0f, 100.0f, 50.0f}) {
    RswObject o;
    o.model.animSpeed = speed;
    f.objects.push_back(o);
  }
  const auto bytes = WriteRsw(f);
  C3dWorldRes w;
  ASSERT_TRUE(w.LoadFromMemory(bytes.data(), bytes.size()));
  ASSERT_EQ(w.models.size(), 5u);
  const float expect[] = {1.0f, 1.0f, 1.0f, 100.0f, 50.0f};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.models[i].animSpeed, expect[i]);
  // Depth first, each node before its four children; node i's floats all equal i.
  ASSERT_TRUE(w.quadTree);
  const WorldQuadNode& root = *w.quadTree;
  EXPECT_EQ(root.max.x, 0.0f);
  EXPECT_EQ(root.child[0]->centre.z, 1.0f);
  EXPECT_EQ(root.child[0]->child[0]->min.y, 2.0f);
  EXPECT_EQ(root.child[1]->max.x, 1.0f + 341.0f);  // after the 341 nodes of the first subtree
  EXPECT_EQ(root.child[0]->parent, &root);
  const WorldQuadNode* leaf = &root;
  int depth = 0;
  while (leaf->child[3]) leaf = leaf->child[3].get(), ++depth;
  EXPECT_EQ(depth, 5);
  EXPECT_EQ(leaf->max.x, 1364.0f);
  w.Reset();
  EXPECT_FALSE(w.quadTree);
  EXPECT_TRUE(w.models.empty());
}

TEST(C3dWorldResTest, RefusedAndMalformedFiles) {
  struct Case {
    const char* name;
    void (*edit)(RswFile&);
    std::size_t cut;  // bytes removed from the end
    const char* box;
  };
  const Case cases[] = {
      {"wrong magic", [](RswFile& f) { f.magic[0] = 'x'; }, 0, "Invalid Format"},
      {"2.2", [](RswFile& f) { f.minor = 2; }, 0, "C3dWorldRes :: Unsupported Version"},
      {"3.0", [](RswFile& f) { f.major = 3, f.minor = 0; }, 0, "C3dWorldRes :: Unsupported Version"},
      {"object count beyond the file", [](RswFile& f) { f.objectCountOverride = 0x7FFFFFFF; }, 0, nullptr},
      {"one object more than stored", [](RswFile& f) { f.objectCountOverride = 6; }, 0, nullptr},
      {"last record cut", [](RswFile&) {}, 10, nullptr},
      {"quad tree cut", [](RswFile& f) { f.minor = 1; }, 48, nullptr},
      {"quad tree missing", [](RswFile& f) { f.minor = 1, f.writeQuadTree = false; }, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ScopedMessageBoxRecorder boxes;
    RswFile f = RswWithEachObjectKind(2, 0);
    c.edit(f);
    auto bytes = WriteRsw(f);
    bytes.resize(bytes.size() - c.cut);
    C3dWorldRes w;
    EXPECT_FALSE(w.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_TRUE(w.models.empty());
    if (c.box) {
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].text, c.box);
    } else {
      EXPECT_TRUE(boxes.shown.empty());
    }
  }
  plat::ScopedMessageBoxRecorder boxes;
  const auto full = WriteRsw(RswWithEachObjectKind(2, 1));
  for (std::size_t n = 4; n < full.size(); n += 7) {
    C3dWorldRes w;
    EXPECT_FALSE(w.LoadFromMemory(full.data(), n));
  }
}

}  // namespace
