// A glyph's runs, built from its mask: every stretch of ink of a row, wherever it lies against the
// eight-pixel steps the blank stretches are skipped in.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/Text.h"

namespace {

// A one-row glyph from a picture: '.' blank, '#' ink (1), '2' ink of another value.
plat::Glyph GlyphRunsRow(const std::string& picture) {
  plat::Glyph g;
  g.width = static_cast<int>(picture.size());
  g.height = 1;
  g.mask.reset(new std::uint8_t[picture.size()]);
  for (std::size_t i = 0; i < picture.size(); ++i)
    g.mask[i] = picture[i] == '.' ? 0 : picture[i] == '2' ? 2 : 1;
  return g;
}

TEST(GlyphRuns, EveryStretchOfInkIsOneRunWhereverItFallsAgainstEightPixels) {
  struct Case {
    std::string picture;
    std::vector<std::pair<int, int>> runs;  // column, length
  };
  const Case cases[] = {
      {"#", {{0, 1}}},
      {".......", {}},
      {"........#", {{8, 1}}},
      {"......########...", {{6, 8}}},
      {"#...............................#", {{0, 1}, {32, 1}}},
      {"........................", {}},
      {"..2#2...........##", {{2, 3}, {16, 2}}},
      {"################", {{0, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    plat::Glyph g = GlyphRunsRow(c.picture);
    plat::FinishGlyph(g);
    ASSERT_EQ(g.runs.size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
      EXPECT_EQ(g.runs[i].row, 0);
      EXPECT_EQ(g.runs[i].column, c.runs[i].first);
      EXPECT_EQ(g.runs[i].length, c.runs[i].second);
    }
  }
}

TEST(GlyphRuns, RowsAreScannedEachOnTheirOwn) {
  plat::Glyph g;
  g.width = 9;
  g.height = 2;
  g.mask.reset(new std::uint8_t[18]{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  plat::FinishGlyph(g);
  ASSERT_EQ(g.runs.size(), 2u);
  EXPECT_EQ(g.runs[0].row, 0);
  EXPECT_EQ(g.runs[0].column, 8);
  EXPECT_EQ(g.runs[0].length, 1);
  EXPECT_EQ(g.runs[1].row, 1);
  EXPECT_EQ(g.runs[1].column, 0);
  EXPECT_EQ(g.runs[1].length, 1);
}

}  // namespace
