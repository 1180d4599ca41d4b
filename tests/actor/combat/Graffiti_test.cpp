// The graffiti layout: lines, wrapping, the canvas bounds and the block's texture coordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/GraffitiLayout.h"

namespace {

TEST(GraffitiLayoutTest, Lines) {
  struct Case {
    std::string text;
    std::vector<int> xs, ys, glyphs;
  } cases[] = {
      {"ABCDE", {0, 32, 64, 96, 128}, {180, 180, 180, 180, 180}, {0, 1, 2, 3, 4}},
      {"az09?!", {0, 32, 64, 96, 128, 144}, {180, 180, 180, 180, 180, 180}, {26, 51, 54, 63, 53, 54}},
      {"AAAAAAAAAAB",
       {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 0},
       {180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 216},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      // The next word does not fit: the space breaks the line before it.
      {"AAAAAAAAA BBB",
       {0, 32, 64, 96, 128, 160, 192, 224, 256, 32, 64, 96},
       {180, 180, 180, 180, 180, 180, 180, 180, 180, 216, 216, 216},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto glyphs = GraffitiLayout::LayOut(c.text.data(), c.text.size());
    std::vector<int> xs, ys, ids;
    for (const GraffitiGlyph& g : glyphs) {
      xs.push_back(g.x);
      ys.push_back(g.y);
      ids.push_back(g.glyph);
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(ys, c.ys);
    EXPECT_EQ(ids, c.glyphs);
  }
}

TEST(GraffitiLayoutTest, ALongTextStaysInsideTheCanvas) {
  EXPECT_EQ(GraffitiLayout::FirstLine(5), 180);
  EXPECT_LT(GraffitiLayout::FirstLine(200), 0);
  const std::string text(200, 'W');
  const auto glyphs = GraffitiLayout::LayOut(text.data(), text.size());
  EXPECT_FALSE(glyphs.empty());
  EXPECT_LT(glyphs.size(), text.size());
  for (const GraffitiGlyph& g : glyphs) {
    EXPECT_GT(g.y + GraffitiLayout::kCellSize, 0);
    EXPECT_LT(g.y, GraffitiLayout::kCanvasSize);
    EXPECT_GE(g.x, 0);
    EXPECT_LE(g.x + g.width, GraffitiLayout::kCanvasSize);
  }
  // Only the given length is read.
  EXPECT_EQ(GraffitiLayout::LayOut("ABCDEFG", 2).size(), 2u);
  EXPECT_TRUE(GraffitiLayout::LayOut(nullptr, 5).empty());
}

TEST(GraffitiLayoutTest, TextureCoordinatesAtAngleZero) {
  struct Case {
    int a, b;
    float u, v;
  } cases[] = {{0, 0, 1.0f, 0.0f}, {0, 18, 0.0f, 0.0f}, {18, 0, 1.0f, 1.0f}, {9, 9, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    float u = -1.0f, v = -1.0f;
    GraffitiLayout::CornerUv(c.a, c.b, 0.0f, u, v);
    EXPECT_NEAR(u, c.u, 1e-6f) << c.a << "," << c.b;
    EXPECT_NEAR(v, c.v, 1e-6f) << c.a << "," << c.b;
  }
}

}  // namespace
