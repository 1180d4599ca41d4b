// `velmoria-tool ui render` of the character windows in a folder with the sample data: the selection
// window shows the test server's two characters in their slots and the creation window its preview
// (probe pixels of the sample body colour).
#include <gtest/gtest.h>

#include "samples/CharSelectSamples.h"
#include "support/PngPicture.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

const std::string kSampleData = std::string(VELMORIA_BINARY_DIR) + "/tools/sample-data";
const std::string kTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";
constexpr std::uint32_t kBody = fixtures::kSampleBodyColour & 0xFFFFFFu;

class CharToolRender : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessRun run = RunInFolder(dir_.Path(), kSampleData, ".");
    ASSERT_EQ(run.status, 0) << run.out;
  }
  PngPicture Render(int id, const std::string& file) {
    ProcessRun run =
        RunInFolder(dir_.Path(), kTool, "ui render " + std::to_string(id) + " " + file + " --fixed-font");
    EXPECT_EQ(run.status, 0) << run.out;
    PngPicture png;
    EXPECT_TRUE(ReadPngPicture(dir_.Host(file), png)) << file;
    return png;
  }
  TempWorkFolder dir_;
};

}  // namespace

TEST_F(CharToolRender, SelectionWindowShowsBothSampleCharacters) {
  PngPicture png = Render(5, "select.png");
  ASSERT_EQ(png.width, 576);
  ASSERT_EQ(png.height, 358);
  // Each body stands on the preview origin (124 + 163 k, 157), 20 x 40 pixels.
  EXPECT_EQ(png.Rgb(124, 140), kBody);
  EXPECT_EQ(png.Rgb(124 + 163, 140), kBody);
  EXPECT_NE(png.Rgb(124 + 326, 140), kBody) << "the third slot is empty";
  // The heads above them: skin between the hair and the neck.
  EXPECT_EQ(png.Rgb(124, 157 - 40 - 2), fixtures::kSampleSkinColour & 0xFFFFFFu);
}

TEST_F(CharToolRender, CreationWindowShowsItsPreview) {
  PngPicture png = Render(4, "make.png");
  ASSERT_EQ(png.width, 150);
  ASSERT_EQ(png.height, 326);
  EXPECT_EQ(png.Rgb(70, 123 - 20), kBody);
}
