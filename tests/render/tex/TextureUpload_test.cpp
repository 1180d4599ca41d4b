#include "render/TextureUpload.h"

#include <gtest/gtest.h>

#include <vector>

#include "res/ZeroRunCoder.h"

namespace {

TEST(TextureUploadTest, ConversionTablePerFormat) {
  struct Case {
    int format;
    std::uint32_t argb;
    bool black;
    std::uint32_t want;
    bool written;
  };
  const Case cases[] = {
      // 1-5-5-5: opaque magenta and (with the flag) black become transparent 0.
      {0, 0xFFFF00FF, false, 0x0000, true},
      {0, 0x7FFF00FF, false, 0x7C1F, true},  // magenta without alpha is not the key
      {0, 0xFF000000, false, 0x8000, true},
      {0, 0xFF000000, true, 0x0000, true},
      {0, 0xFF123456, false, 0x8000 | (0x12 >> 3) << 10 | (0x34 >> 3) << 5 | (0x56 >> 3), true},
      // 4-4-4-4: magenta of any alpha, and black with the flag.
      {1, 0x80FF00FF, false, 0x0000, true},
      {1, 0xFF000000, false, 0xF000, true},
      {1, 0xFF000000, true, 0x0000, true},
      {1, 0xC0123456, false, 0xC135, true},
      // 5-6-5: magenta is left as it was with the flag.
      {2, 0xFFFF00FF, false, 0xF81F, true},
      {2, 0xFFFF00FF, true, 0, false},
      {2, 0xFF000000, true, 0x0000, true},
      // 8-8-8-8 keeps everything.
      {4, 0xFFFF00FF, true, 0xFFFF00FF, true},
      {4, 0xFF000000, true, 0xFF000000, true},
      {3, 0xFFFFFFFF, false, 0, false},
  };
  for (const Case& c : cases) {
    bool written = false;
    const std::uint32_t got = ConvertTexel(c.format, c.argb, c.black, written);
    EXPECT_EQ(written, c.written) << c.format << " " << std::hex << c.argb;
    if (c.written) {
      EXPECT_EQ(got, c.want) << c.format << " " << std::hex << c.argb;
    }
  }
}

TEST(TextureUploadTest, StepsAndHalving) {
  EXPECT_EQ(UploadStep(300, 256), 2);
  EXPECT_EQ(HalveToFit(300, 256), 150);
  EXPECT_EQ(UploadStep(256, 256), 1);
  EXPECT_EQ(UploadStep(1000, 256), 4);
  EXPECT_EQ(UploadStep(769, 256), 3) << "the smallest k, not a power of two";
  EXPECT_EQ(UploadStep(768, 256), 3);
  EXPECT_EQ(HalveToFit(1000, 256), 250);
}

TEST(TextureUploadTest, WideImageIsSampledEverySecondColumn) {
  std::vector<std::uint32_t> image(300 * 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 300; ++x) image[y * 300 + x] = 0xFF000000u | (x << 8) | y;  // green = x & 0xFF
  }
  TexelBlock block;
  block.Reset(256, 2, kTexFormat8888);
  int rect[4];
  ASSERT_TRUE(UploadPixels(block, 0, 0, 300, 2, image.data(), false, 0, rect));
  EXPECT_EQ(rect[2], 150);
  EXPECT_EQ(rect[3], 2);
  EXPECT_EQ(block.Row32(0)[0], image[0]);
  EXPECT_EQ(block.Row32(0)[1], image[2]);
  EXPECT_EQ(block.Row32(1)[149], image[300 + 298]);
  EXPECT_EQ(block.Row32(0)[150], 0u) << "beyond the stepped image nothing is written";

  // Quality divisor 4: a 256 x 256 bitmap into a 64 x 64 texture samples every fourth pixel of every fourth
  // row.
  std::vector<std::uint32_t> big(256 * 256);
  for (int i = 0; i < 256 * 256; ++i) big[i] = 0xFF000000u | i;
  TexelBlock small;
  small.Reset(64, 64, kTexFormat8888);
  ASSERT_TRUE(UploadPixels(small, 0, 0, 256, 256, big.data(), false, 0));
  EXPECT_EQ(small.Row32(1)[1], big[4 * 256 + 4]);
  EXPECT_EQ(small.Row32(63)[63], big[252 * 256 + 252]);
}

TEST(TextureUploadTest, UploadIsClippedToTheBlock) {
  std::vector<std::uint32_t> image(10 * 10, 0xFFFFFFFFu);
  TexelBlock block;
  block.Reset(8, 8, kTexFormat1555);
  ASSERT_TRUE(UploadPixels(block, 5, 5, 6, 6, image.data(), false, 10));
  EXPECT_EQ(block.Row16(7)[7], 0xFFFF);
  EXPECT_EQ(block.Row16(4)[4], 0);
  EXPECT_FALSE(UploadPixels(block, 0, 0, 0, 4, image.data(), false, 0));
  EXPECT_FALSE(UploadPixels(block, 20, 20, 4, 4, image.data(), false, 0));
}

TEST(TextureUploadTest, SpriteSlotNeverWritesOutsideTheSlot) {
  std::uint32_t palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = 0x8000u | i;
  TexelBlock block;
  block.Reset(64, 64, kTexFormat1555);
  std::fill(block.bytes.begin(), block.bytes.end(), std::uint8_t{0xAA});
  // 40 x 2 image into a 32 x 32 slot at (32, 0): the last 8 columns are cut off.
  std::vector<std::uint8_t> coded;
  for (int i = 0; i < 80; ++i) coded.push_back(static_cast<std::uint8_t>(1 + i % 40));
  WriteSpriteSlot(block, 32, 0, 32, 32, 40, 2, coded.data(), coded.size(), palette);
  EXPECT_EQ(block.Row16(0)[32], 0x8001);
  EXPECT_EQ(block.Row16(0)[63], 0x8020);
  EXPECT_EQ(block.Row16(1)[32], 0x8001) << "the second row starts at the slot's left";
  EXPECT_EQ(block.Row16(2)[32], 0) << "rows below the image are cleared";
  EXPECT_EQ(block.Row16(31)[63], 0);
  EXPECT_EQ(block.Row16(32)[32], 0xAAAA) << "the slot below is untouched";
  EXPECT_EQ(block.Row16(0)[31], 0xAAAA) << "the slot to the left is untouched";

  // Runs go across rows; truncated data stops; a slot hanging off the block is clipped.
  const std::uint8_t runs[] = {7, 0, 3, 9, 0};
  WriteSpriteSlot(block, 0, 0, 2, 2, 2, 3, runs, sizeof runs, palette);
  EXPECT_EQ(block.Row16(0)[0], 0x8007);
  EXPECT_EQ(block.Row16(0)[1], 0);
  EXPECT_EQ(block.Row16(1)[0], 0);
  EXPECT_EQ(block.Row16(1)[1], 0);
  WriteSpriteSlot(block, 60, 60, 32, 32, 32, 32, coded.data(), coded.size(), palette);

  // A run of count 0 is one transparent pixel, as the resource's own decoder reads it.
  const std::uint8_t zeroRun[] = {0, 0, 5};
  WriteSpriteSlot(block, 0, 0, 2, 1, 2, 1, zeroRun, sizeof zeroRun, palette);
  std::vector<std::uint8_t> decoded;
  ZeroRunDecode(zeroRun, sizeof zeroRun, 2, decoded);
  EXPECT_EQ(decoded, (std::vector<std::uint8_t>{0, 5}));
  EXPECT_EQ(block.Row16(0)[0], 0);
  EXPECT_EQ(block.Row16(0)[1], 0x8005);
}

TEST(TextureUploadTest, MipChainHalvesByPointSampling) {
  TexelBlock top;
  top.Reset(4, 2, kTexFormat8888);
  for (int i = 0; i < 8; ++i) reinterpret_cast<std::uint32_t*>(top.bytes.data())[i] = i;
  std::vector<TexelBlock> levels;
  BuildMipChain(top, levels, 3);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].width, 2);
  EXPECT_EQ(levels[0].height, 1);
  EXPECT_EQ(levels[0].Row32(0)[1], 2u);
  EXPECT_EQ(levels[1].width, 1);
}

}  // namespace
