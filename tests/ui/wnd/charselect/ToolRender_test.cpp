// `velmoria-tool ui render` of the character windows in a folder with the sample data: the selection
// window shows the test server's two characters in their slots and the creation window its preview
// (probe pixels of the sample body colour).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>

#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "support/ui/CharSelectSamples.h"

namespace {

const std::string kSampleData = std::string(VELMORIA_BINARY_DIR) + "/tools/sample-data";
const std::string kTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";
constexpr std::uint32_t kBody = fixtures::kSampleBodyColour & 0xFFFFFFu;

struct Png {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint32_t Rgb(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
  }
};

bool ReadPng(const std::string& path, Png& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_read_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA && png_get_bit_depth(png, info) == 8) {
      out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
      for (int y = 0; y < out.height; ++y)
        png_read_row(png, &out.rgba[static_cast<std::size_t>(y) * out.width * 4], nullptr);
      ok = true;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return ok;
}

class CharToolRender : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessRun run = RunInFolder(dir_.Path(), kSampleData, ".");
    ASSERT_EQ(run.status, 0) << run.out;
  }
  Png Render(int id, const std::string& file) {
    ProcessRun run =
        RunInFolder(dir_.Path(), kTool, "ui render " + std::to_string(id) + " " + file + " --fixed-font");
    EXPECT_EQ(run.status, 0) << run.out;
    Png png;
    EXPECT_TRUE(ReadPng(dir_.Host(file), png)) << file;
    return png;
  }
  TempWorkFolder dir_;
};

}  // namespace

TEST_F(CharToolRender, SelectionWindowShowsBothSampleCharacters) {
  Png png = Render(5, "select.png");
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
  Png png = Render(4, "make.png");
  ASSERT_EQ(png.width, 150);
  ASSERT_EQ(png.height, 326);
  EXPECT_EQ(png.Rgb(70, 123 - 20), kBody);
}
