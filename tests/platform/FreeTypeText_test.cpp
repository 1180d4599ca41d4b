// The FreeType text port's lines: where a font of each cell height draws its letters, and which
// installed face stands in for a face that is missing. Skipped where FreeType or the fonts are not
// installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/api/Text.h"

namespace {

std::unique_ptr<plat::ITextPort> StartPort() {
  std::string error;
  return plat::CreateFreeTypeTextPort(error);
}

// The rows of the cell a glyph's ink covers: first and one past the last (0, 0 for no ink).
struct InkRows {
  int first = 0;
  int end = 0;
};

InkRows RowsOf(const plat::Glyph& g) {
  InkRows rows;
  bool any = false;
  for (int r = 0; r < g.height; ++r) {
    for (int c = 0; c < g.width; ++c) {
      if (!g.mask[static_cast<std::size_t>(r) * g.width + c]) continue;
      if (!any) rows.first = g.top + r;
      rows.end = g.top + r + 1;
      any = true;
      break;
    }
  }
  return rows;
}

int TextWidth(plat::ITextPort& port, plat::FontHandle f, std::u32string_view text) {
  int width = 0;
  for (char32_t c : text) width += port.GetGlyph(f, c)->advance;
  return width;
}

// A line of every cell height the interface asks for (its 12-pixel texts, and 15 where the service's
// language draws them 3 pixels taller) keeps its letters in its cell: the tops of the capitals and
// the ascenders at or below its first row, the descenders and the underscore above its last, for the
// default face of the Latin and of the Hangul character sets. Latin letters start at the first row
// (no room for accents above them), so that a 15-pixel Latin line ends within 13 or 14 rows.
TEST(FreeTypeText, TheLettersOfALineStayInsideItsCell) {
  const std::unique_ptr<plat::ITextPort> port = StartPort();
  if (!port) GTEST_SKIP() << "no FreeType";
  struct Case {
    int charset;
    std::u32string tall;  // letters reaching the top of the line
    std::u32string low;   // letters reaching its bottom
    bool onTop;           // the tall letters start at the first row
  };
  const Case cases[] = {
      {plat::kAnsiCharset, U"HdlbkfT0[", U"pgjqy_,;Q", true},
      {plat::kDefaultCharset, U"HdlbkfT0[", U"pgjqy_,;Q", true},
      {plat::kHangulCharset, U"HdlbkfT\uD55C\uAC00\uD7A3", U"pgjqy_\uD55C\uAC00\uD7A3", false},
  };
  for (const Case& c : cases) {
    for (int height = 9; height <= 20; ++height) {
      const plat::FontHandle f = port->CreateFont({"", height, 400, false, c.charset});
      ASSERT_NE(f, 0u) << "height " << height;
      const plat::FontMetrics m = port->Metrics(f);
      EXPECT_EQ(m.height, height);
      EXPECT_EQ(m.ascent + m.descent, height);
      int top = height;
      for (char32_t ch : c.tall) {
        const plat::Glyph* g = port->GetGlyph(f, ch);
        ASSERT_NE(g, nullptr);
        if (!g->mask) continue;  // not in any installed face
        top = std::min(top, RowsOf(*g).first);
        EXPECT_GE(RowsOf(*g).first, 0) << "U+" << std::hex << static_cast<unsigned>(ch) << std::dec
                                       << " at height " << height << ", charset " << c.charset;
      }
      if (c.onTop) {
        EXPECT_EQ(top, 0) << "height " << height;
      }
      for (char32_t ch : c.low) {
        const plat::Glyph* g = port->GetGlyph(f, ch);
        ASSERT_NE(g, nullptr);
        if (!g->mask) continue;
        EXPECT_LE(RowsOf(*g).end, height) << "U+" << std::hex << static_cast<unsigned>(ch) << std::dec
                                          << " at height " << height << ", charset " << c.charset;
      }
      port->DeleteFont(f);
    }
  }
}

// With no face named (the face asked for is missing), Latin text is set in a semi-condensed cut of
// the default sans when one is installed, narrower than its regular width; Hangul keeps its Hangul
// face, the same glyphs as that face named.
TEST(FreeTypeText, AMissingFaceIsStoodInForByANarrowSansForLatin) {
  const std::unique_ptr<plat::ITextPort> port = StartPort();
  if (!port) GTEST_SKIP() << "no FreeType";
  if (!port->FaceExists("DejaVu Sans Condensed", plat::kAnsiCharset) ||
      !port->FaceExists("NanumGothic", plat::kHangulCharset))
    GTEST_SKIP() << "DejaVu Sans Condensed or NanumGothic is not installed";
  const std::u32string latin = U"Status Sender Characters Equipment";
  const plat::FontHandle standIn = port->CreateFont({"", 15, 400, false, plat::kAnsiCharset});
  const plat::FontHandle regular = port->CreateFont({"DejaVu Sans", 15, 400, false, plat::kAnsiCharset});
  const plat::FontHandle condensed =
      port->CreateFont({"DejaVu Sans Condensed", 15, 400, false, plat::kAnsiCharset});
  EXPECT_LT(TextWidth(*port, standIn, latin), TextWidth(*port, regular, latin));
  EXPECT_EQ(TextWidth(*port, standIn, latin), TextWidth(*port, condensed, latin));
  for (bool bold : {false, true}) {
    const plat::FontHandle korean = port->CreateFont({"", 12, bold ? 700 : 400, false, plat::kHangulCharset});
    const plat::FontHandle nanum =
        port->CreateFont({"NanumGothic", 12, bold ? 700 : 400, false, plat::kHangulCharset});
    for (char32_t c : {U'\uD55C', U'\uAE00', U'A', U'p'}) {
      const plat::Glyph* a = port->GetGlyph(korean, c);
      const plat::Glyph* b = port->GetGlyph(nanum, c);
      ASSERT_TRUE(a && b && a->mask && b->mask);
      EXPECT_EQ(a->advance, b->advance);
      ASSERT_EQ(a->width * a->height, b->width * b->height);
      EXPECT_TRUE(std::equal(a->mask.get(), a->mask.get() + a->width * a->height, b->mask.get()));
    }
  }
}

}  // namespace

// fontconfig keeps allocations of its configuration until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libexpat.so\n";
}
