// velmoria-tool state lua and state options on a folder whose data scripts are packed in "data.qrf".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "writers/GameDataBuilder.h"

namespace {

const std::string kTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";

std::vector<std::string> LinesOf(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::map<std::string, std::string> Values(const std::string& out) {
  std::map<std::string, std::string> values;
  for (const std::string& line : LinesOf(out)) {
    const std::size_t eq = line.find(" = ");
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 3);
  }
  return values;
}

class ToolStateLua : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::GameDataBuilder data;
    data.OptionScripts()
        .Lua("Lua Files\\HotKey", "function ResetTheHotKey() end")
        .Lua("Lua Files\\Common", "x = = 1");
    const std::vector<std::uint8_t> archive = data.BuildArchive();
    ASSERT_TRUE(dir.Write("data.qrf", archive));
    ASSERT_TRUE(dir.Write("SaveData/OptionInfo.lua",
                          "OptionInfoList[\"WIDTH\"] = 800\r\nOptionInfoList[\"LockMouse\"] = 5\r\n"));
  }
  ProcessRun Run(const std::string& args) {
    return RunInFolder(dir.Path(), kTool, "state " + args + " --dir .");
  }
  std::string Saved() const {
    std::ifstream in(dir.Host("SaveData/OptionInfo.lua"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  TempWorkFolder dir;
};

}  // namespace

TEST_F(ToolStateLua, ListsTheSixtyThreeRows) {
  const ProcessRun run = Run("lua");
  ASSERT_EQ(run.status, 0) << run.out;
  int rows = 0;
  for (const std::string& line : LinesOf(run.out)) rows += line.rfind("row ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(rows, 63) << run.out;
  const std::map<std::string, std::string> v = Values(run.out);
  EXPECT_EQ(v.at("row 1"), "missing, packed, Lua Files\\DataInfo\\ChangeDirectoryList");
  EXPECT_EQ(v.at("row 3"), "failed, packed, Lua Files\\Common");
  EXPECT_EQ(v.at("row 5"), "loaded, packed, Lua Files\\HotKey");
  EXPECT_EQ(v.at("row 6"), "missing, disk, SaveData\\UserKeys");
  EXPECT_EQ(v.at("row 33"), "loaded, packed, Lua Files\\OptionInfo\\CmdInfo");
  EXPECT_EQ(v.at("row 34"), "loaded, packed, Lua Files\\OptionInfo\\OptionInfo_F");
  EXPECT_EQ(v.at("row 35"), "loaded, disk, SaveData\\OptionInfo");
  EXPECT_EQ(v.at("loaded"), "4");
  EXPECT_EQ(v.at("missing"), "58");
  EXPECT_EQ(v.at("failed"), "1");
}

TEST_F(ToolStateLua, PrintsAndSavesTheOptions) {
  ProcessRun run = Run("options");
  ASSERT_EQ(run.status, 0) << run.out;
  std::map<std::string, std::string> v = Values(run.out);
  EXPECT_EQ(v.at("WIDTH"), "800");
  EXPECT_EQ(v.at("LockMouse"), "1");
  EXPECT_EQ(v.at("Indoor_ViewLatitude"), "-45.000000");
  EXPECT_EQ(v.count("SkinName"), 1u);
  EXPECT_EQ(v.size(), 29u) << run.out;
  EXPECT_EQ(Saved(), "OptionInfoList[\"WIDTH\"] = 800\r\nOptionInfoList[\"LockMouse\"] = 5\r\n")
      << "no --save";

  run = Run("options --save");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string first = Saved();
  int lines = 0;
  for (const std::string& line : LinesOf(first)) lines += line.rfind("OptionInfoList[\"", 0) == 0 ? 1 : 0;
  EXPECT_EQ(lines, 29) << first;
  EXPECT_NE(first.find("OptionInfoList[\"LockMouse\"] = 1\r\n"), std::string::npos);
  run = Run("options --save");
  EXPECT_EQ(Saved(), first);

  run = Run("options --bad");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.out.find("usage: velmoria-tool"), std::string::npos);
}
