// `velmoria-tool game run`: the game mode headless on the sample data's map, without a server, and
// what it prints: the init steps, then the map server's announcement and the clock request.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

const std::string kGameTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";
const std::string kSampleDataTool = std::string(VELMORIA_BINARY_DIR) + "/tools/sample-data";

int LineOf(const std::string& out, const std::string& start) {
  std::istringstream in(out);
  int n = 0;
  for (std::string line; std::getline(in, line); ++n)
    if (line.compare(0, start.size(), start) == 0) return n;
  return -1;
}

TEST(GameRun, SampleMapListsTheInitStepsThenTheAnnouncementAndTheClockRequest) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  const ProcessRun run = RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 3");
  ASSERT_EQ(run.status, 0) << run.out;
  const int init = LineOf(run.out, "game init 2:"), loaded = LineOf(run.out, "game init 8: map loaded");
  const int announced = LineOf(run.out, "sent 7D 00"), clock = LineOf(run.out, "sent 60 03");
  const int done = LineOf(run.out, "game init 22: done"), exit = LineOf(run.out, "game exit 10: done");
  ASSERT_GE(init, 0) << run.out;
  EXPECT_GT(loaded, init);
  EXPECT_GT(announced, loaded);
  EXPECT_GT(clock, announced);
  EXPECT_GT(done, clock);
  EXPECT_GT(LineOf(run.out, "frame 3:"), done);
  EXPECT_GT(exit, done);
  // The sample map starts from the outdoor camera.
  EXPECT_GE(LineOf(run.out, "camera outdoor elevation -45 distance 300"), 0) << run.out;
  EXPECT_EQ(run.out.find("box "), std::string::npos) << run.out;
}

TEST(GameRun, MissingMapAndBadArgumentsFailWithoutACrash) {
  TempWorkFolder dir;
  struct Case {
    const char* args;
    int status;
  };
  for (const Case& c : {Case{"game run --map nowhere --frames 1", 1}, Case{"game", 2},
                        Case{"game run --frames", 2}, Case{"game run --frames -1", 2}}) {
    const ProcessRun run = RunInFolder(dir.Path(), kGameTool, c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
  }
}

}  // namespace
