// Text on window surfaces with the fixed-metric font (height 12: ASCII advances 6, bold 7, Hangul 12):
// colour codes, rich text, cutting and splitting by pixels and by bytes, item-name runs, money.
#include <algorithm>
#include <string>
#include <vector>

#include "UiCoreTest.h"
#include "ui/UIWindow.h"
#include "ui/UiText.h"

namespace {

class Text : public UiCoreTest {
 protected:
  // A white window surface to draw on.
  UIWindow* Canvas(int w, int h) {
    window_.Create(w, h);
    window_.ClearSurface(0xFFFFFFFF);
    return &window_;
  }
  // The colours (RGB) found in a column band of a row band, white left out.
  std::vector<std::uint32_t> Ink(int x0, int x1, int y0, int y1) {
    std::vector<std::uint32_t> out;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const std::uint32_t c = Rgb(window_.Surface(), x, y);
        if (c != 0xFFFFFF && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
      }
    return out;
  }
  UIWindow window_;
};

// True when no piece ends in the lead byte of a double-byte character.
bool WholeCharacters(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b >= 0x81 && b <= 0xFE) {
      if (i + 1 >= s.size()) return false;
      i += 2;
    } else {
      ++i;
    }
  }
  return true;
}

TEST_F(Text, RichTextSegments) {
  struct Seg {
    std::string text;
    std::uint32_t colour;
    bool bold;
    int x, width;
  };
  struct Case {
    const char* what;
    const char* text;
    int multi;
    std::vector<Seg> expected;
  };
  const Case cases[] = {
      {"two colour codes",
       "^FF0000red^0000FFblue",
       0,
       {{"red", 0x0000FF, false, 0, 18}, {"blue", 0xFF0000, false, 18, 24}}},
      {"lower case digits", "^ff8000x", 0, {{"x", 0x0080FF, false, 0, 6}}},
      {"not hexadecimal", "^GG0000x", 0, {{"^GG0000x", 0x123456, false, 0, 48}}},
      {"five digits at the end", "ab^12345", 0, {{"ab^12345", 0x123456, false, 0, 48}}},
      {"a caret at the end", "ab^", 0, {{"ab^", 0x123456, false, 0, 18}}},
      {"bold span",
       "a^bB^/bc",
       0,
       {{"a", 0x123456, false, 0, 6}, {"B", 0x123456, true, 6, 7}, {"c", 0x123456, false, 13, 6}}},
      {"escape in the multi-code-page mode",
       "|81" HANGUL_GA "^0000FF" HANGUL_NA,
       1,
       {{"|81" HANGUL_GA, 0x123456, false, 0, 12}, {"|81" HANGUL_NA, 0xFF0000, false, 12, 12}}},
      {"escape as text without it", "|81" HANGUL_GA, 0, {{"|81" HANGUL_GA, 0x123456, false, 0, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedValue<int> multi(MultiCodePageMode, c.multi);
    std::vector<RichSegment> segs;
    EXPECT_EQ(UIWindow::ParseRichText(c.text, 0, 0, 12, 0x123456, false, segs), 1);
    ASSERT_EQ(segs.size(), c.expected.size());
    for (std::size_t i = 0; i < segs.size(); ++i) {
      EXPECT_EQ(segs[i].text, c.expected[i].text) << i;
      EXPECT_EQ(segs[i].colour, c.expected[i].colour) << i;
      EXPECT_EQ(segs[i].bold, c.expected[i].bold) << i;
      EXPECT_EQ(segs[i].x, c.expected[i].x) << i;
      EXPECT_EQ(segs[i].width, c.expected[i].width) << i;
      EXPECT_EQ(segs[i].line, 0);
    }
  }
}

TEST_F(Text, RichTextWrapsWordsAndBreaksLines) {
  std::vector<RichSegment> segs;
  // "aaa bbb" is 42 pixels, " ccc" would make 66.
  EXPECT_EQ(UIWindow::ParseRichText("aaa bbb ccc", 45, 0, 12, 0, false, segs), 2);
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0].text, "aaa bbb");
  EXPECT_EQ(segs[1].text, "ccc");
  EXPECT_EQ(segs[1].line, 1);
  EXPECT_EQ(segs[1].x, 0);
  // A word wider than the line is broken between characters, never inside a syllable.
  EXPECT_EQ(UIWindow::ParseRichText(HANGUL_GA HANGUL_NA HANGUL_DA, 30, 0, 12, 0, false, segs), 2);
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0].text, HANGUL_GA HANGUL_NA);
  EXPECT_EQ(segs[1].text, HANGUL_DA);
  // Line breaks.
  EXPECT_EQ(UIWindow::ParseRichText("a\r\nb\n\nc", 0, 0, 12, 0, false, segs), 4);
  ASSERT_EQ(segs.size(), 3u);
  EXPECT_EQ(segs[2].line, 3);

  // Drawn centred: line 0 ("aaa bbb", 42 wide) starts at (60 - 42) / 2, line 1 at y + 12 + 3.
  UIWindow* w = Canvas(80, 40);
  EXPECT_EQ(w->PrintRichText(0, 0, "aaa bbb ^FF0000ccc", 60, 3, 6, 0, 12, 0, false), 2);
  EXPECT_EQ(Ink(0, 9, 0, 12).size(), 0u);
  EXPECT_EQ(Ink(9, 12, 0, 12), (std::vector<std::uint32_t>{0x000000}));
  EXPECT_EQ(Ink(0, 80, 15, 27), (std::vector<std::uint32_t>{0xFF0000}));  // red, not blue
  EXPECT_EQ(Ink(0, 21, 15, 27).size(), 0u);                               // (60 - 18) / 2
}

TEST_F(Text, PrintTextColoursThePiecesAndSkipsTheCodes) {
  UIWindow* w = Canvas(60, 14);
  w->PrintText(0, 0, "^FF0000A^0000FFB^GG0000", 0, 0, 12, 0x00FF00);
  EXPECT_EQ(Ink(0, 6, 0, 14), (std::vector<std::uint32_t>{0xFF0000}));
  EXPECT_EQ(Ink(6, 12, 0, 14), (std::vector<std::uint32_t>{0x0000FF}));
  EXPECT_EQ(Ink(12, 60, 0, 14), (std::vector<std::uint32_t>{0x0000FF}));  // "^GG0000" drawn as text
  EXPECT_EQ(UIWindow::GetTextWidth("^FF0000A^0000FFB^GG0000"), 6 + 6 + 42);
  EXPECT_EQ(UIWindow::GetTextWidth("abcdef", 3), 18);
  EXPECT_EQ(UIWindow::GetTextWidth("ab", 0, 0, 12, true), 14);
  EXPECT_EQ(UIWindow::GetTextHeight("ab"), 12);
  EXPECT_EQ(UIWindow::GetTextHeight(""), 12);

  // Shadowed: the shadow ignores the colour codes; outlined: four outline copies around the text.
  w = Canvas(60, 14);
  w->PrintTextShadowed(0, 0, "^0000FFAB", 0, 0xFFFFFF, 0x000000);
  EXPECT_EQ(Rgb(w->Surface(), 11, 11), 0x000000u);  // the shadow's last pixel, one right and down
  EXPECT_EQ(Rgb(w->Surface(), 3, 5), 0x0000FFu);
  w = Canvas(60, 14);
  w->PrintTextOutlined(2, 1, "A", 0, 0xFFFFFF, 0x0000FF);
  EXPECT_EQ(Rgb(w->Surface(), 2, 3), 0xFF0000u);  // left copy
  EXPECT_EQ(Rgb(w->Surface(), 4, 5), 0xFFFFFFu);  // the text on top
  w = Canvas(60, 14);
  w->PrintTextRightAligned(30, 0, "abc");
  EXPECT_EQ(Ink(0, 12, 0, 14).size(), 0u);
  EXPECT_FALSE(Ink(12, 30, 0, 14).empty());
  w = Canvas(60, 14);
  w->PrintTextCentred(0, 0, "ab", 60);
  EXPECT_EQ(Ink(0, 24, 0, 14).size(), 0u);
  EXPECT_FALSE(Ink(24, 36, 0, 14).empty());
}

TEST_F(Text, FitTextWithEllipsis) {
  struct Case {
    const char* what;
    const char* text;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"exact fit", HANGUL_GA HANGUL_NA HANGUL_DA HANGUL_RA, 48, HANGUL_GA HANGUL_NA HANGUL_DA HANGUL_RA},
      {"one pixel short", HANGUL_GA HANGUL_NA HANGUL_DA HANGUL_RA, 47, HANGUL_GA HANGUL_NA "..."},
      {"lead byte at the cut", "a" HANGUL_GA HANGUL_NA, 29, "a..."},
      {"nothing fits but the dots", "abcdef", 20, "..."},
      {"codes take no room", "^FF0000abc", 18, "^FF0000abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string got = UIWindow::FitTextWithEllipsis(c.text, c.width);
    EXPECT_EQ(got, c.expected);
    EXPECT_TRUE(WholeCharacters(got));
  }
}

TEST_F(Text, SplitTextToLinesByPixels) {
  struct Case {
    const char* what;
    const char* text;
    int width;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"exact fit",
       HANGUL_GA HANGUL_NA " " HANGUL_DA HANGUL_RA,
       54,
       {HANGUL_GA HANGUL_NA " " HANGUL_DA HANGUL_RA}},
      {"one pixel short breaks at the blank",
       HANGUL_GA HANGUL_NA " " HANGUL_DA HANGUL_RA,
       53,
       {HANGUL_GA HANGUL_NA, HANGUL_DA HANGUL_RA}},
      {"no blank breaks between syllables",
       HANGUL_GA HANGUL_NA HANGUL_DA HANGUL_RA,
       47,
       {HANGUL_GA HANGUL_NA HANGUL_DA, HANGUL_RA}},
      {"lead byte at the cut", "a" HANGUL_GA HANGUL_NA, 29, {"a" HANGUL_GA, HANGUL_NA}},
      {"a character wider than the line still moves on", HANGUL_GA HANGUL_NA, 5, {HANGUL_GA, HANGUL_NA}},
      {"line feeds", "ab\ncd", 100, {"ab", "cd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines;
    UIWindow::SplitTextToLines(c.text, lines, c.width);
    EXPECT_EQ(lines, c.expected);
  }
  // The escape in force starts every later line.
  ScopedValue<int> multi(MultiCodePageMode, 1);
  std::vector<std::string> lines;
  UIWindow::SplitTextToLines("|81" HANGUL_GA HANGUL_NA HANGUL_DA, lines, 30);
  EXPECT_EQ(lines, (std::vector<std::string>{"|81" HANGUL_GA HANGUL_NA, "|81" HANGUL_DA}));
}

TEST_F(Text, SplitTextByLengthIn72Bytes) {
  auto hangul = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += HANGUL_GA;
    return s;
  };
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::size_t> sizes;
  };
  const Case cases[] = {
      {"exact fit", hangul(36), {72}},
      {"one byte over", hangul(36) + "a", {72, 1}},
      {"lead byte at the cut", "a" + hangul(36), {71, 2}},
      {"a blank within reach", std::string(60, 'x') + " " + std::string(20, 'y'), {60, 20}},
      {"leading blanks dropped", "   " + std::string(72, 'z') + "   w", {72, 1}},
      {"nothing", "   ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> pieces;
    SplitTextByLength(c.text.c_str(), pieces, 72);
    ASSERT_EQ(pieces.size(), c.sizes.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].size(), c.sizes[i]) << i;
      EXPECT_TRUE(WholeCharacters(pieces[i])) << i;
      EXPECT_NE(pieces[i][0], ' ') << i;
    }
  }
  std::vector<std::string> pieces;
  SplitTextByLength(HANGUL_GA, pieces, 1);  // a character longer than the limit is kept whole
  EXPECT_EQ(pieces, (std::vector<std::string>{HANGUL_GA}));
  pieces.clear();
  SplitTextByLength("abc", pieces, 0);
  EXPECT_TRUE(pieces.empty());
}

TEST_F(Text, StripAndFindColorCodes) {
  EXPECT_EQ(UIWindow::StripColorCodes("^FF0000a^00ff00b^GG0000c^1"), "ab^GG0000c^1");
  EXPECT_EQ(UIWindow::FindNextColorCode("ab^FF0000c"), 2u);
  EXPECT_EQ(UIWindow::FindNextColorCode("ab^FF0000c", 3), 10u);
  EXPECT_EQ(UIWindow::FindNextColorCode("ab^FF00"), 7u);
  // A code's caret inside a double-byte character is not a code.
  EXPECT_EQ(UIWindow::FindNextColorCode("\x81^FF0000"), 8u);
}

TEST_F(Text, DrawTextRunsOnOneLineOrTwo) {
  const char* text = "abcdef";
  UIWindow* w = Canvas(120, 40);
  // Fits: "ab" in the normal colour, "cdef" (the highlighted run) in the highlight colour.
  EXPECT_EQ(w->DrawTextRuns(10, 14, 100, {text + 2, text + 6}, text, text + 2, 0x0000FF, 0x000000, 12),
            10 + 36);
  auto has = [](const std::vector<std::uint32_t>& v, std::uint32_t c) {
    return std::find(v.begin(), v.end(), c) != v.end();
  };
  const auto normal = Ink(10, 22, 14, 26), hl = Ink(23, 46, 14, 26);
  EXPECT_TRUE(has(normal, 0x000000));
  EXPECT_FALSE(has(normal, 0xFF0000));
  EXPECT_TRUE(has(hl, 0xFF0000));
  EXPECT_TRUE(has(hl, 0xE0E0E0));  // the shadow
  EXPECT_FALSE(has(hl, 0x000000));

  // Too wide: "abcd" on the line at y - 6, then "e" and "..." on the line below.
  const char* longer = "abcdefghijkl";
  w = Canvas(120, 40);
  EXPECT_EQ(w->DrawTextRuns(0, 20, 20, {longer + 12}, longer, nullptr, 0x0000FF, 0x000000, 12), 24);
  EXPECT_FALSE(Ink(0, 24, 14, 26).empty());
  EXPECT_TRUE(Ink(25, 120, 14, 26).empty());
  EXPECT_FALSE(Ink(0, 24, 27, 39).empty());
  EXPECT_TRUE(Ink(25, 120, 27, 40).empty());
}

TEST_F(Text, MoneyColoursByDigits) {
  struct Case {
    std::int64_t amount;
    std::uint32_t colour;
  };
  for (const Case c : {Case{0, 0x000000}, Case{9999, 0x000000}, Case{10000, 0x008000}, Case{-10000, 0x008000},
                       Case{999999, 0xC80000}, Case{1000000, 0xB400B4}, Case{12345678, 0x0064C8},
                       Case{100000000, 0x0000DC}, Case{INT64_MIN, 0x0000DC}}) {
    EXPECT_EQ(UIWindow::MoneyAmountColor(c.amount), c.colour) << c.amount;
  }
  UIWindow* w = Canvas(80, 14);
  w->PrintMoneyAmount(70, 0, 1234567, true);  // "1,234,567": 54 pixels ending at 70
  EXPECT_TRUE(Ink(0, 16, 0, 14).empty());
  EXPECT_EQ(Ink(16, 70, 0, 14), (std::vector<std::uint32_t>{0xB400B4}));
}

}  // namespace
