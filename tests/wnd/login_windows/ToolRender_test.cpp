// `velmoria-tool ui render` of the login road's windows in a folder with the sample data: the pictures'
// sizes and probe pixels (the edit background, the list background, the connect button's face).
#include <gtest/gtest.h>

#include <memory>

#include "samples/LoginRoadBitmaps.h"
#include "support/PngPicture.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

const std::string kSampleData = std::string(VELMORIA_BINARY_DIR) + "/tools/sample-data";
const std::string kTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";

class ToolRender : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessRun run = RunInFolder(dir_.Path(), kSampleData, ".");
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_TRUE(dir_.Write("Replay/VelmoriaReplay_0001.vrf", std::string("x")));
    ASSERT_TRUE(dir_.Write("Replay/VelmoriaReplay_0002.vrf", std::string("y")));
  }
  // Renders and reads one picture.
  PngPicture Render(int id, const std::string& file, const std::string& options = "") {
    ProcessRun run = RunInFolder(dir_.Path(), kTool,
                                 "ui render " + std::to_string(id) + " " + file + " --fixed-font " + options);
    EXPECT_EQ(run.status, 0) << run.out;
    PngPicture png;
    EXPECT_TRUE(ReadPngPicture(dir_.Host(file), png)) << file;
    return png;
  }
  TempWorkFolder dir_;
};

constexpr std::uint32_t kFace = fixtures::kLoginButtonFace & 0xFFFFFFu;

TEST_F(ToolRender, LoginWindowShowsTheGreyEditsAndTheConnectFace) {
  PngPicture png = Render(3, "login.png");
  ASSERT_EQ(png.width, 280);
  ASSERT_EQ(png.height, 120);
  // The password edit (92, 62), 100 x 16, away from its border; the connect button at (189, 96).
  EXPECT_EQ(png.Rgb(92 + 60, 62 + 8), 0xF2F2F2u);
  EXPECT_EQ(png.Rgb(92 + 60, 30 + 8), 0xF2F2F2u);
  EXPECT_EQ(png.Rgb(189 + 3, 96 + 3), kFace);
}

TEST_F(ToolRender, SelectionListWithThreeLines) {
  PngPicture png = Render(2, "select.png",
                          "--send 80,10003,NUMSERVER --line One --line Two --line Three --send 40 --send 89");
  ASSERT_EQ(png.width, 280);
  ASSERT_EQ(png.height, 200);
  // The list (12, 22), 256 x 145: below the three lines its background.
  EXPECT_EQ(png.Rgb(12 + 200, 22 + 130), 0xF0F0F0u);
  // The exit button covers the cancel button after 89.
  EXPECT_EQ(png.Rgb(234 + 3, 200 - 24 + 3), kFace);
}

TEST_F(ToolRender, ReplayFilesWithTwoListedFiles) {
  PngPicture png = Render(186, "replays.png");
  ASSERT_EQ(png.width, 280);
  ASSERT_EQ(png.height, 311);
  EXPECT_EQ(png.Rgb(6 + 200, 127 + 120), 0xF0F0F0u);
  EXPECT_NE(png.Rgb(6 + 200, 127 + 8), 0xF0F0F0u) << "the first line is selected";
}

TEST_F(ToolRender, PlaybackAndRecordingBars) {
  PngPicture play = Render(187, "play.png");
  EXPECT_EQ(play.width, 197);
  EXPECT_EQ(play.height, 138);
  const struct {
    const char* options;
    int height;
  } states[] = {
      {"", 34}, {"--replay-state 2", 34}, {"--send 6,408", 200}, {"--replay-ask-name --send 6,405", 34}};
  int n = 0;
  for (const auto& s : states) {
    SCOPED_TRACE(s.options);
    PngPicture rec = Render(198, "rec" + std::to_string(n++) + ".png", s.options);
    EXPECT_EQ(rec.width, 194);
    EXPECT_EQ(rec.height, s.height);
  }
}

TEST_F(ToolRender, AStepThatClosesTheWindowOrAnUnknownOptionFails) {
  // The replay button closes the login window: nothing to draw.
  ProcessRun run = RunInFolder(dir_.Path(), kTool, "ui render 3 gone.png --fixed-font --send 6,385");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.out.find("closed itself"), std::string::npos) << run.out;
  run = RunInFolder(dir_.Path(), kTool, "ui render 3 a.png --frobnicate");
  EXPECT_EQ(run.status, 2);
  run = RunInFolder(dir_.Path(), kTool, "ui render 3 a.png --line x");
  EXPECT_NE(run.status, 0) << "the login window has no list";
}

}  // namespace
