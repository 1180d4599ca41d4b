// `velmoria-tool ui render frame` over the sample data: the written picture shows the title white on
// its black copy, red text from "^FF0000", transparent key pixels and the close button at (w - 14, 3).
#include <png.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "UiCoreTest.h"
#include "core/MsgStringTable.h"
#include "res/BitmapRes.h"
#include "res/FileStore.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "ui/UiResources.h"

namespace {

const std::string kBin = VELMORIA_BINARY_DIR;

struct Rgba {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;
  const std::uint8_t* At(int x, int y) const { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
  bool Is(int x, int y, int r, int g, int b) const {
    const std::uint8_t* p = At(x, y);
    return p[3] == 255 && p[0] == r && p[1] == g && p[2] == b;
  }
};

bool ReadPng(const std::string& path, Rgba& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  out.w = static_cast<int>(image.width);
  out.h = static_cast<int>(image.height);
  out.px.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, out.px.data(), 0, nullptr) != 0;
}

class RenderFrame : public UiCoreTest {
 protected:
  // The tool draws with the real fonts: fontconfig keeps its configuration until the process ends, which
  // the leak checker of a sanitized build is told (the variable only reaches the child processes).
  RenderFrame() {
    const char* old = std::getenv("LSAN_OPTIONS");
    saved_ = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LSAN_OPTIONS",
           ("suppressions=" + std::string(VELMORIA_SOURCE_DIR) + "/tests/render/text/lsan-fontconfig.supp")
               .c_str(),
           1);
  }
  ~RenderFrame() override {
    if (saved_) {
      setenv("LSAN_OPTIONS", saved_->c_str(), 1);
    } else {
      unsetenv("LSAN_OPTIONS");
    }
  }
  std::optional<std::string> saved_;
};

TEST_F(RenderFrame, TheToolDrawsAFramedWindowFromTheSampleData) {
  TempWorkFolder dir;
  ProcessRun made = RunInFolder(dir.Path(), kBin + "/tools/sample-data", ".");
  ASSERT_EQ(made.status, 0) << made.out;
  // A Korean title ("창 제목") and red text.
  ProcessRun drawn =
      RunInFolder(dir.Path(), kBin + "/tools/velmoria-tool",
                  "ui render frame --out frame.png --title '\xEC\xB0\xBD \xEC\xA0\x9C\xEB\xAA\xA9' "
                  "--text '^FF0000red ^000000text'");
  ASSERT_EQ(drawn.status, 0) << drawn.out;
  Rgba png;
  ASSERT_TRUE(ReadPng(dir.Host("frame.png"), png));
  ASSERT_GT(png.w, 100);
  ASSERT_GT(png.h, 60);

  // The title bar's rounded corner is the colour key: transparent.
  EXPECT_EQ(png.At(0, 0)[3], 0);
  // The close button's own top-left pixel at (w - 14, 3).
  ASSERT_TRUE(GetFileStore().AddArchive("data.qrf"));
  const CBitmapRes* close = LoadUiBitmap(UiPath("basic_interface\\sys_close_off.bmp"));
  ASSERT_NE(close, nullptr);
  const std::uint32_t c = close->GetPixel(0, 0);
  EXPECT_TRUE(png.Is(png.w - 14, 3, (c >> 16) & 255, (c >> 8) & 255, c & 255));
  EXPECT_FALSE(png.Is(png.w - 15, 3, (c >> 16) & 255, (c >> 8) & 255, c & 255));

  // The title: somewhere in the bar a white pixel whose up-left neighbour is black.
  bool titled = false;
  for (int y = 4; y < 17 && !titled; ++y)
    for (int x = 19; x < png.w - 30 && !titled; ++x)
      titled = png.Is(x, y, 255, 255, 255) && png.Is(x - 1, y - 1, 0, 0, 0);
  EXPECT_TRUE(titled);
  // The text below the bar holds pure red, and no pure blue (swapped channels).
  int red = 0, blue = 0;
  for (int y = 17; y < png.h - 21; ++y)
    for (int x = 0; x < png.w; ++x) {
      red += png.Is(x, y, 255, 0, 0);
      blue += png.Is(x, y, 0, 0, 255);
    }
  EXPECT_GT(red, 5);
  EXPECT_EQ(blue, 0);

  // With the sample skin the frame is drawn in the skin's bitmaps (unpacked into the temporary folder).
  ProcessRun skinned = RunInFolder(dir.Path(), kBin + "/tools/velmoria-tool",
                                   "ui render frame --out dusk.png --skin Dusk --fixed-font");
  ASSERT_EQ(skinned.status, 0) << skinned.out;
  Rgba dusk;
  ASSERT_TRUE(ReadPng(dir.Host("dusk.png"), dusk));
  EXPECT_NE(std::vector<std::uint8_t>(dusk.At(png.w - 14, 3), dusk.At(png.w - 14, 3) + 4),
            std::vector<std::uint8_t>(png.At(png.w - 14, 3), png.At(png.w - 14, 3) + 4));
  ProcessRun missing =
      RunInFolder(dir.Path(), kBin + "/tools/velmoria-tool", "ui render frame --out none.png --skin Nowhere");
  EXPECT_NE(missing.status, 0);
}

}  // namespace
