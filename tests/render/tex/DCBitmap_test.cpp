#include "render/DCBitmap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "res/ActRes.h"
#include "res/SprRes.h"

namespace {

TEST(DCBitmapTest, TilesAreCutIn256PiecesRowByRow) {
  struct Case {
    int w, h;
    std::vector<DCTile> tiles;
  };
  const Case cases[] = {
      {300, 100, {{0, 0, 256, 100}, {256, 0, 44, 100}}},
      {256, 256, {{0, 0, 256, 256}}},
      {257, 300, {{0, 0, 256, 256}, {256, 0, 1, 256}, {0, 256, 256, 44}, {256, 256, 1, 44}}},
      {0, 10, {}},
  };
  for (const Case& c : cases) {
    const std::vector<DCTile> got = DCTileLayout(c.w, c.h);
    ASSERT_EQ(got.size(), c.tiles.size()) << c.w << "x" << c.h;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].left, c.tiles[i].left);
      EXPECT_EQ(got[i].top, c.tiles[i].top);
      EXPECT_EQ(got[i].width, c.tiles[i].width);
      EXPECT_EQ(got[i].height, c.tiles[i].height);
    }
  }
}

TEST(DCBitmapTest, FillSwapsRedAndBlueAndClips) {
  CDCBitmap b(8, 4);
  b.Fill(nullptr, 0x80112233);
  EXPECT_EQ(b.Pixel(0, 0), 0x80332211u);
  EXPECT_EQ(b.Pixel(7, 3), 0x80332211u);
  const DCRect r{6, 2, 20, 10};
  b.Fill(&r, 0xFF0000FF);
  EXPECT_EQ(b.Pixel(6, 2), 0xFFFF0000u);
  EXPECT_EQ(b.Pixel(7, 3), 0xFFFF0000u);
  EXPECT_EQ(b.Pixel(5, 3), 0x80332211u);
}

// Fills of rectangles of every kind of width (1, odd, a power of two and one past it, the whole row,
// past the edges, empty) set exactly the pixels inside the clipped rectangle, on new surfaces of such
// sizes too.
TEST(DCBitmapTest, FilledRectanglesSetExactlyTheirPixels) {
  const struct {
    int w, h;
    DCRect rect;
  } cases[] = {
      {1, 1, {0, 0, 1, 1}},     {7, 3, {0, 0, 7, 3}},     {33, 5, {1, 1, 32, 4}},  {17, 9, {-4, -2, 5, 40}},
      {64, 2, {31, 0, 64, 1}},  {65, 3, {0, 2, 65, 3}},   {9, 9, {4, 4, 4, 8}},    {9, 9, {8, 8, 2, 2}},
      {300, 7, {3, 1, 299, 6}}, {5, 5, {-10, -10, 2, 2}}, {12, 4, {11, 3, 12, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " [" << c.rect.left << "," << c.rect.top << ","
                                    << c.rect.right << "," << c.rect.bottom << ")");
    CDCBitmap b(c.w, c.h, 0x01020304u);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) ASSERT_EQ(b.Pixel(x, y), 0x01020304u);
    b.Fill(&c.rect, 0xFFAABBCC);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        const bool inside = x >= c.rect.left && x < c.rect.right && y >= c.rect.top && y < c.rect.bottom;
        ASSERT_EQ(b.Pixel(x, y), inside ? 0xFFCCBBAAu : 0x01020304u) << x << "," << y;
      }
    }
  }
}

TEST(DCBitmapTest, CopyKeyedCutsAtTheEdgesAndSkipsTheKey) {
  std::unique_ptr<CDCBitmap> target(NewColorKeyedDCBitmap(40, 20));
  CDCBitmap source(50, 30);
  source.Fill(nullptr, 0xFF0000FF);  // red
  source.Pixels()[1] = kDCColorKey;

  target->CopyKeyed(40, 0, 50, 10, &source);
  for (int x = 0; x < 40; ++x) ASSERT_EQ(target->Pixel(x, 0), kDCColorKey);

  target->CopyKeyed(30, 5, 50, 10, &source);
  int copied = 0;
  for (int x = 0; x < 40; ++x) copied += target->Pixel(x, 5) == 0xFFFF0000u;
  EXPECT_EQ(copied, 9) << "10 columns, one of them the key";
  EXPECT_EQ(target->Pixel(31, 5), kDCColorKey);
  EXPECT_EQ(target->Pixel(39, 14), 0xFFFF0000u);
  EXPECT_EQ(target->Pixel(39, 15), kDCColorKey);

  target->CopyKeyed(-1, 0, 5, 5, &source);
  EXPECT_EQ(target->Pixel(0, 0), kDCColorKey);

  // A source smaller than the block is never read past its end.
  CDCBitmap tiny(2, 2);
  tiny.Fill(nullptr, 0xFF00FF00);
  target->CopyKeyed(0, 0, 30, 30, &tiny);
  EXPECT_EQ(target->Pixel(1, 1), 0xFF00FF00u);
  EXPECT_EQ(target->Pixel(2, 1), kDCColorKey);
}

TEST(DCBitmapTest, ResizeOnlyGrows) {
  CDCBitmap b(10, 10);
  b.Fill(nullptr, 0x00ABCDEF);
  b.ClearDirty();
  b.Resize(5, 5);
  EXPECT_EQ(b.Width(), 10);
  EXPECT_EQ(b.Pixel(9, 9), 0x00EFCDABu);
  EXPECT_FALSE(b.Dirty());
  b.Resize(12, 10);
  EXPECT_EQ(b.Width(), 12);
  EXPECT_EQ(b.Pixel(9, 9), 0u) << "the pixels are lost";
  EXPECT_TRUE(b.Dirty());
}

TEST(DCBitmapTest, ColorKeyedBitmapIsTheKeyEverywhereUntilItGrows) {
  struct Case {
    int w, h;
    std::size_t pixels;
  };
  const Case cases[] = {{1, 1, 1}, {540, 16, 540 * 16}, {1, 400, 400},
                        {0, 5, 0}, {-3, 4, 0},          {CDCBitmap::kMaxSide + 1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    std::unique_ptr<CDCBitmap> keyed(NewColorKeyedDCBitmap(c.w, c.h));
    CDCBitmap plain(c.w, c.h);
    auto count = [](const CDCBitmap& b) {
      return b.Pixels() ? static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height()) : 0;
    };
    ASSERT_EQ(count(*keyed), c.pixels);
    ASSERT_EQ(count(plain), c.pixels);
    for (std::size_t i = 0; i < c.pixels; ++i) {
      ASSERT_EQ(keyed->Pixels()[i], kDCColorKey) << i;
      ASSERT_EQ(plain.Pixels()[i], 0u) << i;
    }
    if (c.pixels == 0) continue;
    // A grown surface starts again from nothing drawn, not from the key.
    keyed->Resize(c.w + 1, c.h);
    EXPECT_EQ(keyed->Pixel(0, 0), 0u);
    EXPECT_EQ(keyed->Pixel(c.w, c.h - 1), 0u);
  }
}

TEST(DCBitmapTest, AdjustBrightnessClampsAndKeepsTheKey) {
  std::unique_ptr<CDCBitmap> b(NewColorKeyedDCBitmap(4, 2));
  b->Pixels()[0] = 0x00102030;
  b->Pixels()[1] = 0x80FFFFFF;
  b->AdjustBrightness(0, 0, 4, 2, -300);
  EXPECT_EQ(b->Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(b->Pixel(1, 0), 0xFF000000u);
  EXPECT_EQ(b->Pixel(2, 0), kDCColorKey);
  b->Pixels()[0] = 0x00F01020;
  b->AdjustBrightness(0, 0, 100, 100, 20);
  EXPECT_EQ(b->Pixel(0, 0), 0xFFFF2434u);
  b->AdjustBrightness(5, 0, 1, 1, 20);  // x beyond the width: nothing
  b->AdjustBrightness(0, 0, 0, 1, 20);
  EXPECT_EQ(b->Pixel(0, 0), 0xFFFF2434u);
}

TEST(DCBitmapTest, CopyPixelsKeyedAndClipped) {
  CDCBitmap b(4, 4);
  const std::uint32_t src[6] = {1, kDCColorKey, 3, 4, 5, 6};
  b.CopyPixels(2, 3, 3, 2, src, true);
  EXPECT_EQ(b.Pixel(2, 3), 1u);
  EXPECT_EQ(b.Pixel(3, 3), 0u);
  b.CopyPixels(-1, -1, 3, 2, src, false);
  EXPECT_EQ(b.Pixel(0, 0), 5u);
  EXPECT_EQ(b.Pixel(1, 0), 6u);
}

TEST(DCBitmapTest, CopyBlockSkipsWhatLiesOutsideEitherBitmap) {
  CDCBitmap source(4, 4), target(3, 3);
  for (int i = 0; i < 16; ++i) source.Pixels()[i] = static_cast<std::uint32_t>(i + 1);
  target.CopyBlock(-1, 1, 2, 2, 4, 4, source);
  EXPECT_EQ(target.Pixel(0, 1), 12u) << "source (3, 2)";
  EXPECT_EQ(target.Pixel(0, 2), 16u);
  EXPECT_EQ(target.Pixel(1, 1), 0u) << "source (4, 2) is outside";
  EXPECT_EQ(target.Pixel(0, 0), 0u);
}

TEST(DCBitmapTest, ScaledCopyMapsCornersToCorners) {
  const std::uint32_t src[4] = {1, 2, 3, 4};  // 2 x 2
  CDCBitmap up(4, 4);
  up.CopyPixelsScaled(0, 0, 2, 2, 4, 4, src, 0);
  EXPECT_EQ(up.Pixel(0, 0), 1u);
  EXPECT_EQ(up.Pixel(3, 0), 2u);
  EXPECT_EQ(up.Pixel(0, 3), 3u);
  EXPECT_EQ(up.Pixel(3, 3), 4u);
  std::vector<std::uint32_t> big(16);
  for (int i = 0; i < 16; ++i) big[i] = i;
  CDCBitmap down(3, 3);
  down.CopyPixelsScaled(1, 1, 4, 4, 2, 2, big.data(), 0);
  EXPECT_EQ(down.Pixel(1, 1), 0u);
  EXPECT_EQ(down.Pixel(2, 1), 3u);
  EXPECT_EQ(down.Pixel(2, 2), 15u);
}

TEST(DCBitmapTest, SpriteFrameFormatsScaleAndMirror) {
  // 2 x 1 frames: one visible and one transparent texel.
  const std::uint16_t f0[2] = {0x8000 | (31 << 10), 0x7FFF};
  const std::uint16_t f1[2] = {0x1F00, 0x0FFF};
  CDCBitmap b(6, 4);
  b.DrawSpriteFrame(0, 0, FrameTexels{f0, 2, 1, 2, 0}, 0, 0, 2, 1, false, 2, 2);
  EXPECT_EQ(b.Pixel(0, 0), 0xFFF80000u);
  EXPECT_EQ(b.Pixel(1, 1), 0xFFF80000u);
  EXPECT_EQ(b.Pixel(2, 0), 0u);
  b.DrawSpriteFrame(4, 2, FrameTexels{f1, 2, 1, 2, 1}, 0, 0, 2, 1, true, 1, 1);
  EXPECT_EQ(b.Pixel(5, 2), 0xFFF00000u) << "mirrored: the first column lands on the right";
  EXPECT_EQ(b.Pixel(4, 2), 0u);
  // Scaled blocks past the edge are clipped; other formats draw nothing.
  b.DrawSpriteFrame(5, 3, FrameTexels{f0, 2, 1, 2, 0}, 0, 0, 2, 1, false, 4, 4);
  b.DrawSpriteFrame(0, 3, FrameTexels{f0, 2, 1, 2, 2}, 0, 0, 2, 1, false, 1, 1);
  EXPECT_EQ(b.Pixel(0, 3), 0u);
}

TEST(DCBitmapTest, ScaledFrameStaysInsideItsRectangle) {
  std::vector<std::uint16_t> frame(4 * 4, 0xFFFF);  // 4-4-4-4 white
  const FrameTexels tex{frame.data(), 4, 4, 4, 1};
  CDCBitmap b(10, 10);
  b.DrawScaledFrame(2, 2, 5, 5, &tex, 4, 4, 1.0f, 1.0f, 0xFFFFFFFF, false, 4, 0, 0, 0);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x == 6 && y >= 2 && y < 6;
      ASSERT_EQ(b.Pixel(x, y) == 0xFFF0F0F0u, inside) << x << "," << y;
    }
  }
  // Tint: half alpha blends half of the target with half of red-tinted source.
  CDCBitmap c(2, 1);
  c.Fill(nullptr, 0x00000000);
  c.DrawScaledFrame(0, 0, 2, 1, &tex, 1, 1, 2.0f, 1.0f, 0x80FF0000, false, 0, 0, 0, 0);
  EXPECT_EQ(c.Pixel(1, 0), 0xFF780000u);
  // Rectangles that leave the bitmap and empty tints draw nothing.
  c.DrawScaledFrame(1, 0, 2, 1, &tex, 1, 1, 1.0f, 1.0f, 0xFFFFFFFF, false, 0, 0, 0, 0);
  c.DrawScaledFrame(0, 0, 1, 1, &tex, 1, 1, 1.0f, 1.0f, 0, false, 0, 0, 0, 0);
  c.DrawScaledFrame(0, 0, 1, 1, nullptr, 1, 1, 1.0f, 1.0f, 0xFFFFFFFF, false, 0, 0, 0, 0);
  EXPECT_EQ(c.Pixel(0, 0), 0xFF780000u);
}

TEST(DCBitmapTest, PaletteImageClippedAndMirroredNeverLeavesTheBitmap) {
  std::uint32_t palette[256] = {};
  palette[1] = 0x8000 | (31 << 10);  // red
  palette[2] = 0x8000 | 31;          // blue
  // 4 x 2 image: row 0 = 1 2 [run of 2], row 1 = [run of 1] 1 1 2
  const std::uint8_t coded[] = {1, 2, 0, 3, 1, 1, 2};
  CDCBitmap b(3, 3);
  b.DrawPaletteImage(2, 1, 4, 2, coded, sizeof coded, palette, false);  // left 0, top 0
  EXPECT_EQ(b.Pixel(0, 0), 0xFFF80000u);
  EXPECT_EQ(b.Pixel(1, 0), 0xFF0000F8u);
  EXPECT_EQ(b.Pixel(2, 0), 0u);
  EXPECT_EQ(b.Pixel(1, 1), 0xFFF80000u);
  CDCBitmap m(3, 3);
  m.DrawPaletteImage(0, 1, 4, 2, coded, sizeof coded, palette, true);  // left -2
  // Mirrored from left -2: image column c lands at 1 - c.
  EXPECT_EQ(m.Pixel(1, 0), 0xFFF80000u);
  EXPECT_EQ(m.Pixel(0, 0), 0xFF0000F8u);
  EXPECT_EQ(m.Pixel(2, 0), 0u);
  EXPECT_EQ(m.Pixel(0, 1), 0xFFF80000u);
  EXPECT_EQ(m.Pixel(1, 1), 0u);
  // Truncated data and an image far outside do no harm.
  m.DrawPaletteImage(-100, 500, 300, 300, coded, 3, palette, true);
}

TEST(DCBitmapTest, ActLayersDrawPaletteImagesCentredAndSkipTheOthers) {
  CSprRes sprite;
  SprImage image;
  image.width = 2;
  image.height = 2;
  image.coded = {1, 1, 1, 1};
  sprite.images[CSprRes::kPaletteImages].push_back(image);
  CActFrame frame;
  frame.layers.resize(4);
  frame.layers[0].imageIndex = 0;
  frame.layers[0].x = 50;  // the layer's own offset is not used
  frame.layers[1].imageIndex = -1;
  frame.layers[2].imageIndex = 0;
  frame.layers[2].imageKind = 1;   // true-colour: skipped
  frame.layers[3].imageIndex = 7;  // past the list: skipped
  std::uint32_t palette[256] = {};
  palette[1] = 0x8000 | (31 << 5);
  CDCBitmap b(4, 4);
  b.DrawActLayers(2, 2, &sprite, &frame, palette);
  EXPECT_EQ(b.Pixel(1, 1), 0xFF00F800u);
  EXPECT_EQ(b.Pixel(2, 2), 0xFF00F800u);
  EXPECT_EQ(b.Pixel(0, 0), 0u);
  EXPECT_EQ(b.Pixel(3, 3), 0u);
  b.DrawActLayers(2, 2, nullptr, &frame, palette);
}

}  // namespace
