#include "render/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/TempWorkFolder.h"

namespace {

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(ScreenshotTest, BmpRowsArePaddedBottomUpWithTheHeader) {
  TempWorkFolder dir;
  const int w = 1366, h = 3;
  std::vector<std::uint32_t> screen(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) screen[y * w + x] = 0xFF000000u | (y << 16) | (x & 0xFF);
  }
  BackBufferView view{reinterpret_cast<const std::uint8_t*>(screen.data()), w, h, w * 4, 32};
  const std::vector<std::uint8_t> rows = BuildScreenshotRows(view, nullptr);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(w) * h * 3);
  EXPECT_EQ(BmpRowBytes(1366), 4100);
  const std::string path = dir.Host("shot.bmp");
  ASSERT_TRUE(WriteBmp24(path, w, h, rows));
  const std::vector<std::uint8_t> file = ReadFileBytes(path);
  std::remove(path.c_str());
  ASSERT_EQ(file.size(), 54u + 4100u * h);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(Le32(file, 2), file.size());
  EXPECT_EQ(Le32(file, 10), 54u);
  EXPECT_EQ(Le32(file, 14), 40u);
  EXPECT_EQ(Le32(file, 18), 1366u);
  EXPECT_EQ(Le32(file, 22), 3u);
  EXPECT_EQ(file[28], 24);
  // The first stored row is the bottom screen row: red = 2; blue = x & 0xFF; padding is zero.
  EXPECT_EQ(file[54 + 2], 2);
  EXPECT_EQ(file[54 + 3 * 5], 5);
  EXPECT_EQ(file[54 + 4098], 0);
  EXPECT_EQ(file[54 + 4099], 0);
  EXPECT_EQ(file[54 + 4100 * 2 + 2], 0) << "the top row comes last";
  EXPECT_FALSE(WriteBmp24(dir.Host("no/such/folder.bmp"), w, h, rows));
}

TEST(ScreenshotTest, SixteenBitPixelsAndTheLogoCorner) {
  // 5-6-5 screen of 4 x 3, all pure green; a 2 x 2 logo with one magenta pixel.
  const int w = 4, h = 3;
  std::vector<std::uint16_t> screen(w * h, 0x07E0);
  const std::uint32_t logoPixels[4] = {0xFFFF0000, 0xFFFF00FF, 0xFF0000FF, 0xFFFC03FC};
  const ScreenshotLogo logo{logoPixels, 2, 2};
  BackBufferView view{reinterpret_cast<const std::uint8_t*>(screen.data()), w, h, w * 2, 16};
  const std::vector<std::uint8_t> rows = BuildScreenshotRows(view, &logo);
  auto px = [&](int x, int y) {
    const std::uint8_t* p = &rows[(y * w + x) * 3];
    return (p[2] << 16) | (p[1] << 8) | p[0];
  };
  EXPECT_EQ(px(0, 0), 0x00FC00) << "green widened by its loss";
  EXPECT_EQ(px(2, 1), 0xFF0000) << "logo red at (width - 2, height - 2)";
  EXPECT_EQ(px(3, 1), 0x00FC00) << "magenta shows the screen";
  EXPECT_EQ(px(2, 2), 0x0000FF);
  EXPECT_EQ(px(3, 2), 0x00FC00) << "a near-magenta that packs like magenta is transparent too";
  EXPECT_EQ(px(1, 2), 0x00FC00);

  // On 32 bits only exact 0xFF00FF is transparent.
  std::vector<std::uint32_t> screen32(w * h, 0xFF00FF00);
  BackBufferView view32{reinterpret_cast<const std::uint8_t*>(screen32.data()), w, h, w * 4, 32};
  const std::vector<std::uint8_t> rows32 = BuildScreenshotRows(view32, &logo);
  EXPECT_EQ(rows32[(2 * w + 3) * 3 + 2], 0xFC);
  EXPECT_EQ(rows32[(1 * w + 3) * 3 + 2], 0x00);

  // A logo larger than the screen and a buffer with a bad pitch do no harm.
  std::vector<std::uint32_t> big(10 * 10, 0xFF123456);
  const ScreenshotLogo huge{big.data(), 10, 10};
  EXPECT_EQ(BuildScreenshotRows(view, &huge)[0], 0x56);
  view.pitch = 2;
  EXPECT_TRUE(BuildScreenshotRows(view, nullptr).empty());
}

TEST(ScreenshotTest, JpegIsWrittenAndDecodesAgain) {
  TempWorkFolder dir;
  const int w = 64, h = 32;
  std::vector<std::uint8_t> rows(w * h * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &rows[(y * w + x) * 3];
      p[0] = x < 32 ? 255 : 0;  // blue on the left half
      p[1] = 0;
      p[2] = x < 32 ? 0 : 255;  // red on the right half
    }
  }
  const std::string path = dir.Host("shot.jpg");
  ASSERT_TRUE(WriteJpeg24(path, w, h, rows));
  int rw = 0, rh = 0;
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(ReadJpeg24(path, rw, rh, back));
  std::remove(path.c_str());
  ASSERT_EQ(rw, w);
  ASSERT_EQ(rh, h);
  const std::uint8_t* left = &back[(16 * w + 8) * 3];
  const std::uint8_t* right = &back[(16 * w + 56) * 3];
  EXPECT_GT(left[0], 200);
  EXPECT_LT(left[2], 50);
  EXPECT_GT(right[2], 200);
  EXPECT_LT(right[0], 50);
  EXPECT_FALSE(ReadJpeg24(dir.Host("missing.jpg"), rw, rh, back));
  const std::string junk = dir.Host("junk.jpg");
  { std::ofstream(junk) << "not a jpeg"; }
  EXPECT_FALSE(ReadJpeg24(junk, rw, rh, back));
  std::remove(junk.c_str());
}

}  // namespace
