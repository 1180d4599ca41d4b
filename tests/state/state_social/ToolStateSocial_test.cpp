// velmoria-tool state chat, startup and banlog.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "state/ChatBanLog.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "writers/GameDataBuilder.h"

namespace {

const std::string kTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";

std::vector<std::string> Lines(const std::string& out, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

bool Has(const std::string& out, const std::string& line) {
  return out.find(line + "\n") != std::string::npos;
}

}  // namespace

TEST(ToolStateSocial, ChatLines) {
  TempWorkFolder dir;
  ProcessRun run = RunInFolder(dir.Path(), kTool, "state chat '/b  hi'");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Has(run.out, "id = 1")) << run.out;
  EXPECT_TRUE(Has(run.out, "offset = 4")) << run.out;
  EXPECT_TRUE(Has(run.out, "message = hi")) << run.out;

  run = RunInFolder(dir.Path(), kTool, "state chat '/mm prontera 150 180'");
  EXPECT_TRUE(Has(run.out, "id = 49") && Has(run.out, "arg1 = prontera") && Has(run.out, "arg2 = 150") &&
              Has(run.out, "arg3 = 180"))
      << run.out;
  run = RunInFolder(dir.Path(), kTool, "state chat '/ㅈ'");  // a UTF-8 line is taken as code page 949
  EXPECT_TRUE(Has(run.out, "id = 6")) << run.out;

  run = RunInFolder(dir.Path(), kTool, "state chat");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.out.find("usage: velmoria-tool"), std::string::npos);
}

TEST(ToolStateSocial, StartupPrintsTheStepsOnAnEmptyFolderAndOnTheSampleSet) {
  TempWorkFolder empty;
  ProcessRun run = RunInFolder(empty.Path(), kTool, "state startup --dir .");
  ASSERT_EQ(run.status, 0) << run.out;
  std::vector<std::string> steps = Lines(run.out, "step ");
  ASSERT_EQ(steps.size(), 24u) << run.out;
  EXPECT_NE(steps[0].find("weapon hit sounds"), std::string::npos);
  EXPECT_NE(steps[17].find("commands=289"), std::string::npos) << steps[17];
  EXPECT_NE(steps[10].find("mapNames=0"), std::string::npos) << steps[10];
  EXPECT_NE(steps[23].find(" ms"), std::string::npos);

  TempWorkFolder sample;
  fixtures::GameDataBuilder data = fixtures::GameDataBuilder::Sample();
  data.DataFile("BuyingStoreItemList.txt", "501#502#\r\n601#\r\n");
  ASSERT_TRUE(data.WriteFolder(sample.Path()));
  run = RunInFolder(sample.Path(), kTool, "state startup --dir .");
  ASSERT_EQ(run.status, 0) << run.out;
  steps = Lines(run.out, "step ");
  ASSERT_EQ(steps.size(), 24u) << run.out;
  EXPECT_NE(steps[10].find("mapNames=3"), std::string::npos) << steps[10];
  EXPECT_NE(steps[22].find("buyingStoreItems=3"), std::string::npos) << steps[22];
  EXPECT_EQ(run.out.find("[box]"), std::string::npos) << run.out;
}

TEST(ToolStateSocial, BanLog) {
  TempWorkFolder dir;
  ChatBanRecord r;
  r.targetId = 7;
  r.targetAppearId = 70;
  r.minutes = 10;
  r.date = 2024u * 65536 + 3 * 256 + 5;
  r.time = 14u * 65536 + 7 * 256 + 9;
  SetChatBanText(r.accountName, kChatBanUnassignedAccount);
  SetChatBanText(r.charName, "Spammer");
  SetChatBanText(r.serverName, "Iris");
  std::vector<std::uint8_t> bytes = {2, 0, 0, 0};
  AppendChatBanRecordBytes(bytes, r);
  ASSERT_TRUE(dir.Write("log.gd", bytes));
  const ProcessRun run = RunInFolder(dir.Path(), kTool, "state banlog log.gd");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Has(run.out, "count = 2")) << run.out;
  EXPECT_TRUE(Has(run.out, "read = 1")) << run.out;
  EXPECT_TRUE(Has(run.out, "complete = 0")) << run.out;
  EXPECT_NE(run.out.find("target 7 appear 70 minutes 10 at 2024-03-05 14:07:09"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("name \"Spammer\" server \"Iris\""), std::string::npos) << run.out;
  EXPECT_EQ(RunInFolder(dir.Path(), kTool, "state banlog missing.gd").status, 1);
}
