#include "render/TextDC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/api/Text.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/DCBitmap.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"

namespace {

// Settings the text rules read, put back after every case.
class TextTest : public ::testing::Test {
 protected:
  void TearDown() override { ReleaseFontCache(); }
  // Columns of row y that hold ink (text pixels have alpha 0 on a background of 0xFFFFFFFF).
  static std::vector<int> InkColumns(const CDCBitmap& b, int y) {
    std::vector<int> cols;
    for (int x = 0; x < b.Width(); ++x) {
      if (b.Pixel(x, y) != 0xFFFFFFFFu) cols.push_back(x);
    }
    return cols;
  }
  plat::ScopedFixedTextPort port_;
  ScopedValue<int> language_{LanguageKind, 0};
  ScopedValue<int> service_{ServiceType, 0};
  ScopedValue<int> multiCodePage_{MultiCodePageMode, 0};
  ScopedValue<int> userLanguage_{UserLanguageId, 9};
};

TEST_F(TextTest, EscapesSwitchCharacterSetAndCodePageWhenMultiCodePageModeIsOn) {
  multiCodePage_.Set(1);
  CDCBitmap bitmap(80, 16);
  bitmap.Fill(nullptr, 0xFFFFFFFF);
  CTextDC dc(&bitmap);
  dc.SelectFont(0, 12, false, false);
  dc.TextOut(0, 0, "|81abc|80def", -1);
  // Six glyphs of advance 6 back to back: "abc" then "def" right after it.
  const std::vector<int> ink = InkColumns(bitmap, 5);
  ASSERT_FALSE(ink.empty());
  EXPECT_EQ(ink.front(), 1);
  EXPECT_EQ(ink.back(), 34);
  // One font per character set, in the sets the escapes named.
  ASSERT_EQ(FontCacheSize(), 2u);
  EXPECT_EQ(CachedFontSpec(GetCachedFont(0, 12, 129, false, false))->charset, 129);
  EXPECT_EQ(CachedFontSpec(GetCachedFont(0, 12, 128, false, false))->charset, 128);
  EXPECT_EQ(FontCacheSize(), 2u);

  // The same two bytes are one Hangul syllable in 949 and two half-width katakana in 932.
  EXPECT_EQ(dc.GetTextExtent("|81\xB0\xA1", -1).cx, 12);
  EXPECT_EQ(dc.GetTextExtent("|80\xB0\xA1", -1).cx, 24);
  // One escape at most counts for an extent: the second one is measured as text.
  EXPECT_EQ(dc.GetTextExtent("|81abc|80def", -1).cx, 9 * 6);
  dc.Release();
}

TEST_F(TextTest, EscapesAreLiteralTextWhenTheModeIsOff) {
  CDCBitmap bitmap(100, 16);
  CTextDC dc(&bitmap);
  dc.SelectFont(0, 12, false, false);
  EXPECT_EQ(dc.GetTextExtent("|81abc|80def", -1).cx, 12 * 6);
  dc.TextOut(0, 0, "|81abc|80def", -1);
  EXPECT_EQ(FontCacheSize(), 1u);
  EXPECT_TRUE(IsPipeColorCode("|81abc"));
  EXPECT_EQ(FindPipeColorCode("|81abc", 6), 6);
  multiCodePage_.Set(1);
  EXPECT_FALSE(IsPipeColorCode("|81abc"));
  EXPECT_EQ(FindPipeColorCode("|81abc", 6), 0);
  dc.Release();
}

TEST_F(TextTest, EscapeGrammar) {
  multiCodePage_.Set(1);
  struct Case {
    const char* text;
    int found;
  };
  const Case cases[] = {
      {"|8A", 0}, {"|8", 2}, {"ab|8", 4}, {"|8g", 3}, {"x|a2y", 1}, {"|", 1}, {"", 0}, {"ab|FFc", 2},
  };
  for (const Case& c : cases) {
    // Exact-size copies without a terminator: the scanner must stay inside the given length.
    const std::size_t n = std::strlen(c.text);
    std::vector<char> bytes(c.text, c.text + n);
    EXPECT_EQ(FindPipeColorCode(n ? bytes.data() : nullptr, static_cast<int>(n)), c.found) << c.text;
  }
  EXPECT_EQ(PipeCodeValue("|8A"), 0x80) << "upper-case letters count as 0";
  EXPECT_EQ(PipeCodeValue("|a2"), 0xA2);
  EXPECT_EQ(PipeCodeValue("|81"), 0x81);

  multiCodePage_.Set(0);
  const char one[1] = {'|'};
  EXPECT_FALSE(IsPipeColorCode("|8"));
  EXPECT_FALSE(IsPipeColorCode("|"));
  EXPECT_EQ(FindPipeColorCode(one, 1), 1);

  const char* colour = "^ff00AAtext";
  EXPECT_TRUE(IsCaretColorCode(colour, colour + 11));
  EXPECT_TRUE(IsCaretColorCode(colour, colour + 7));
  EXPECT_FALSE(IsCaretColorCode(colour, colour + 6));
  EXPECT_FALSE(IsCaretColorCode("^ff00g0", nullptr));
  const char* bad = "^ff00g0";
  EXPECT_FALSE(IsCaretColorCode(bad, bad + 7));
}

TEST_F(TextTest, FaceZeroIsChosenByLanguageAndService) {
  struct Case {
    int language, service;
    bool turkish;
    int face, height, wantFace, wantHeight, wantCharset;
  };
  const Case cases[] = {
      {0, 0, false, 0, 12, 0, 12, 129},   {1, 6, false, 0, 12, 8, 14, 0},
      {1, 0, false, 0, 12, 1, 15, 0},     {1, 14, false, 0, 12, 9, 15, 204},
      {1, 0, true, 0, 12, 6, 15, 162},    {2, 0, false, 0, 12, 2, 12, 128},
      {3, 0, false, 0, 12, 3, 12, 134},   {4, 0, false, 0, 12, 4, 12, 136},
      {5, 0, false, 0, 12, 5, 15, 222},   {6, 12, false, 0, 12, 7, 13, 0},
      {6, 18, true, 0, 12, 6, 15, 162},   {6, 18, false, 0, 12, 7, 13, 0},
      {6, 0, false, 0, 12, 7, 15, 0},     {7, 0, false, 0, 12, 10, 15, 163},
      {11, 0, false, 0, 12, 11, 15, 178}, {8, 0, false, 0, 12, 0, 12, 129},
      {5, 0, false, 1, 12, 1, 12, 0},     {1, 0, false, 15, 12, 1, 15, 0},
      {0, 0, false, 23, 16, 23, 16, 129}, {1, 0, false, 23, 16, 23, 16, 0},
  };
  CDCBitmap bitmap(4, 4);
  for (const Case& c : cases) {
    language_.Set(c.language);
    service_.Set(c.service);
    userLanguage_.Set(c.turkish ? kLangTurkish : 9);
    CTextDC dc(&bitmap);
    dc.SelectFont(c.face, c.height, false, false);
    EXPECT_EQ(dc.Face(), c.wantFace) << c.language << "/" << c.service << "/" << c.face;
    EXPECT_EQ(dc.Height(), c.wantHeight) << c.language << "/" << c.service << "/" << c.face;
    EXPECT_EQ(dc.Charset(), c.wantCharset) << c.language << "/" << c.service << "/" << c.face;
    dc.Release();
  }
  EXPECT_STREQ(FindInterfaceFace(8)->primary, "Verdana");
  EXPECT_STREQ(FindInterfaceFace(5)->primary, "Tahoma");
  EXPECT_EQ(FindInterfaceFace(5)->charset, 222);
  EXPECT_EQ(FindInterfaceFace(12), nullptr);
}

TEST_F(TextTest, EmbeddedFacesAreAlwaysThirteenPixelsHigh) {
  CDCBitmap bitmap(64, 32);
  CTextDC dc(&bitmap);
  dc.SelectFont(23, 12, true, true);
  const plat::TextSize small = dc.GetTextExtent("ab", 2);
  dc.SelectFont(23, 16, false, false);
  const plat::TextSize large = dc.GetTextExtent("ab", 2);
  ASSERT_EQ(FontCacheSize(), 2u);
  EXPECT_EQ(small.cy, 13);
  EXPECT_EQ(large.cy, 13);
  const plat::FontSpec* spec = CachedFontSpec(GetCachedFont(23, 16, 129, false, false));
  EXPECT_EQ(spec->height, -13);
  EXPECT_EQ(spec->face, "RixDiary_10.eot");
  EXPECT_EQ(spec->charset, plat::kDefaultCharset);
  EXPECT_FALSE(spec->italic);
  dc.Release();
}

TEST_F(TextTest, FacesFoundByNeitherNameUseTheDefaultFace) {
  CDCBitmap bitmap(4, 4);
  CTextDC dc(&bitmap);
  dc.SelectFont(0, 12, true, false);
  dc.GetTextExtent("a", 1);
  const plat::FontSpec* spec = CachedFontSpec(GetCachedFont(0, 12, 129, true, false));
  ASSERT_NE(spec, nullptr);
  EXPECT_TRUE(spec->face.empty());
  EXPECT_EQ(spec->weight, 700);
  EXPECT_EQ(spec->height, 12);
  dc.Release();
}

TEST_F(TextTest, ItalicExtentLeavesOutTheLastOverhang) {
  CDCBitmap bitmap(64, 32);
  CTextDC dc(&bitmap);
  dc.SelectFont(1, 12, false, true);
  const plat::TextSize size = dc.GetTextExtent("abcd", 4);
  const plat::TextSize raw = dc.DC()->GetTextExtentPoint32W(u"abcd");
  EXPECT_EQ(raw.cx, 4 * 6 + 2);
  EXPECT_EQ(size.cx, raw.cx - 2);
  dc.SelectFont(1, 12, false, false);
  EXPECT_EQ(dc.GetTextExtent("abcd", 4).cx, 24);
  EXPECT_EQ(dc.GetTextExtent("", 0).cx, 0);
  EXPECT_EQ(dc.GetTextExtent("", 0).cy, 0);
  dc.Release();
}

TEST_F(TextTest, TextWithoutADeviceContextDrawsNothing) {
  CDCBitmap broken(0, 0);
  ASSERT_EQ(broken.Pixels(), nullptr);
  CTextDC dc(&broken);
  dc.SelectFont(0, 12, false, false);
  dc.TextOut(0, 0, "abc", 3);
  EXPECT_EQ(dc.GetTextExtent("abc", 3).cx, 18);  // measuring needs no pixels
  dc.Release();
}

TEST_F(TextTest, LeadingTextBeforeTheFirstEscapeIsDrawnInTheContextsSet) {
  multiCodePage_.Set(1);
  CDCBitmap bitmap(80, 16);
  bitmap.Fill(nullptr, 0xFFFFFFFF);
  CTextDC dc(&bitmap);
  dc.SelectFont(0, 12, false, false);
  dc.TextOut(0, 0, "ab|80cd", -1);
  const std::vector<int> ink = InkColumns(bitmap, 5);
  ASSERT_FALSE(ink.empty());
  EXPECT_EQ(ink.back(), 22) << "four glyphs back to back";
  // An escape with nothing after it ends the drawing: the bitmap stays blank.
  bitmap.Fill(nullptr, 0xFFFFFFFF);
  dc.TextOut(0, 0, "|80", -1);
  for (int y = 0; y < bitmap.Height(); ++y) EXPECT_TRUE(InkColumns(bitmap, y).empty()) << "row " << y;
  dc.Release();
}

}  // namespace
