// The four map and model formats through the resource cache: registered by extension, loaded from
// loose files under the data root, with the default folders of their types.
#include <gtest/gtest.h>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/3dAttr.h"
#include "res/3dModelRes.h"
#include "res/3dWorldRes.h"
#include "res/FileStore.h"
#include "res/GndRes.h"
#include "res/ResourceCache.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "writers/GatWriter.h"
#include "writers/GndWriter.h"
#include "writers/RsmWriter.h"
#include "writers/RswWriter.h"

namespace {

class WorldCacheTest : public ::testing::Test {
 protected:
  TempWorkFolder dir;
  ScopedEmptyResources resources;  // last: emptied before the folder goes
};

TEST_F(WorldCacheTest, LoadsEachFormatByExtension) {
  mapfiles::GatFile gat;
  gat.width = gat.height = 1;
  gat.cells.resize(1);
  gat.cells[0].type = 5;
  ASSERT_TRUE(dir.Write("data/prontera.gat", mapfiles::WriteGat(gat)));
  mapfiles::GndFile gnd;
  gnd.width = 1, gnd.height = 1;
  gnd.tiles.resize(1);
  ASSERT_TRUE(dir.Write("data/prontera.gnd", mapfiles::WriteGnd(gnd)));
  ASSERT_TRUE(dir.Write("data/prontera.rsw", mapfiles::WriteRsw(mapfiles::RswFile())));
  ASSERT_TRUE(dir.Write("data/model/tree.rsm", mapfiles::WriteRsm(mapfiles::RsmFile())));

  CResourceCache& cache = GetResourceCache();
  auto* attr = dynamic_cast<C3dAttr*>(cache.GetRes("Prontera.GAT"));
  ASSERT_NE(attr, nullptr);
  EXPECT_EQ(attr->GetCellType(0, 0), 5);
  auto* ground = dynamic_cast<CGndRes*>(cache.GetRes("prontera.gnd"));
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->tiles.size(), 1u);
  auto* world = dynamic_cast<C3dWorldRes*>(cache.GetRes("prontera.rsw"));
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->groundName, "map.gnd");
  auto* model = dynamic_cast<C3dModelRes*>(cache.GetRes("tree.rsm"));  // "model\\" is put in front
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->nodes.size(), 1u);
  EXPECT_EQ(model->name, "model\\tree.rsm");
  EXPECT_EQ(cache.GetRes("model\\tree.rsm"), model);
}

TEST_F(WorldCacheTest, MissingAndBadFilesLeaveNothingCached) {
  plat::ScopedMessageBoxRecorder boxes;
  CResourceCache& cache = GetResourceCache();
  EXPECT_EQ(cache.GetRes("nothing.rsw"), nullptr);
  EXPECT_EQ(cache.GetRes("nothing.gnd"), nullptr);
  EXPECT_EQ(cache.GetRes("nothing.rsm"), nullptr);
  EXPECT_TRUE(boxes.shown.empty());  // missing files fail silently...
  EXPECT_EQ(cache.GetRes("nothing.gat"), nullptr);
  ASSERT_FALSE(boxes.shown.empty());  // ...but a missing attribute file reads as a wrong magic
  EXPECT_EQ(boxes.shown[0].text.rfind("Block Attr", 0), 0u);
  ASSERT_TRUE(dir.Write("data/bad.rsw", std::string("QRSW\x03\x00", 6)));
  EXPECT_EQ(cache.GetRes("bad.rsw"), nullptr);
  EXPECT_EQ(boxes.shown.back().text, "C3dWorldRes :: Unsupported Version");
  EXPECT_EQ(cache.GetLoadedCount(), 0u);
}

}  // namespace
