// velmoria-tool state tables, item, map and filter on a folder of the game-data builder's sample set.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "writers/GameDataBuilder.h"

namespace {

const std::string kTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";

// The "key = value" lines of a run.
std::map<std::string, std::string> Values(const std::string& out) {
  std::map<std::string, std::string> values;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t eq = line.find(" = ");
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 3);
  }
  return values;
}

class ToolStateTables : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fixtures::GameDataBuilder::Sample().WriteFolder(dir.Path())); }
  ProcessRun Run(const std::string& args) {
    return RunInFolder(dir.Path(), kTool, "state " + args + " --dir .");
  }
  TempWorkFolder dir;
};

}  // namespace

TEST_F(ToolStateTables, RowCountsOfEveryTable) {
  const ProcessRun run = Run("tables");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find("[box]"), std::string::npos) << run.out;
  const std::map<std::string, std::string> expected = {{"mapObjLights", "2"},
                                                       {"mapMusic", "2"},
                                                       {"indoorMaps", "1"},
                                                       {"viewPoints", "1"},
                                                       {"forbiddenWords", "2"},
                                                       {"petTalkPets", "1"},
                                                       {"monsterSkillMonsters", "1"},
                                                       {"monsterTalkMonsters", "1"},
                                                       {"mapNames", "3"},
                                                       {"items", "7"},
                                                       {"cards", "4"},
                                                       {"books", "1"},
                                                       {"quests", "0"},
                                                       {"metalProcessGroups", "0"},
                                                       {"fogParameters", "1"},
                                                       {"mapPositions", "3"},
                                                       {"mapPosGroups", "2"},
                                                       {"mapInfoProperties", "54"},
                                                       {"tips", "2"}};
  EXPECT_EQ(Values(run.out), expected) << run.out;
}

TEST_F(ToolStateTables, ItemMapAndFilter) {
  ProcessRun run = Run("item 1201 --refine 5 --cards 4001,4001,4002,0 --service 1");
  ASSERT_EQ(run.status, 0) << run.out;
  std::map<std::string, std::string> v = Values(run.out);
  EXPECT_EQ(v["name"], "Knife");
  EXPECT_EQ(v["unidentifiedName"], "Dagger");
  EXPECT_EQ(v["slotCount"], "3");
  EXPECT_EQ(v["displayName"], "+5 NO MSG Lucky Knife of Vitality [3]") << "no message table in the sample";

  run = Run("map 1234@sample.rsw");
  ASSERT_EQ(run.status, 0) << run.out;
  v = Values(run.out);
  EXPECT_EQ(v["foldedName"], "4@sample.rsw");
  run = Run("map sample.rsw");
  v = Values(run.out);
  EXPECT_EQ(v["displayName"], "Sample Field");
  EXPECT_EQ(v["music"], "bgm\\x5C12.mp3");
  EXPECT_EQ(v["viewPoint"], "230 | 170 | 300 | -360 | 360 | 0 | -25 | -65 | -45");
  EXPECT_EQ(v.count("worldMapRect"), 0u) << "the world map names its maps without extension";
  v = Values(Run("map sample").out);
  EXPECT_EQ(v["worldMapRect"], "500 | 380 | 560 | 440");

  run = Run("filter \"You BadWord!\"");
  v = Values(run.out);
  EXPECT_EQ(v["verdict"], "refused");
  EXPECT_EQ(v["masked"], "you *******!");
  run = Run("filter fine");
  EXPECT_EQ(Values(run.out)["verdict"], "accepted");

  EXPECT_NE(Run("item notanumber").status, 0);
  EXPECT_NE(Run("nothing").status, 0);
}
