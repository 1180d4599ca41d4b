#include "render/EmbedFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/Text.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "writers/FontWriters.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes PlainEot() {
  return fixtures::WriteEot(fixtures::WriteTestTrueType());
}
Bytes XorEot() {
  fixtures::EotOptions o;
  o.flags = 0x10000000;
  return fixtures::WriteEot(fixtures::WriteTestTrueType(), o);
}

// The loader, the font cache and the text port are put back after every case, in the shut-down's order.
class EmbedFontTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ReleaseFontCache();
    CEmbedFont::DestroyInstance();
    plat::SetTextPort(nullptr);
    port_.reset();
  }
  // Installs the FreeType port; false (with the reason) when it cannot start.
  bool UseFreeType(std::string& error) {
    port_ = plat::CreateFreeTypeTextPort(error);
    plat::SetTextPort(port_.get());
    return port_ != nullptr;
  }
  TempWorkFolder dir_;
  std::unique_ptr<plat::ITextPort> port_;
  ScopedValue<int> language_{LanguageKind, 0};
};

TEST_F(EmbedFontTest, LoadsTheInterfaceFontsFromTheSystemFontFolderAndSkipsAbsentOnes) {
  port_ = plat::CreateFixedTextPort();
  plat::SetTextPort(port_.get());
  plat::ITextPort* port = port_.get();
  ASSERT_TRUE(dir_.Write("System/Font/RixMagic_10.eot", PlainEot()));
  ASSERT_TRUE(dir_.Write("System/Font/rixkid_10.EOT", XorEot())) << "names match without case";
  Bytes broken = PlainEot();
  broken[34] ^= 0xFF;  // the magic number
  ASSERT_TRUE(dir_.Write("System/Font/RixDiary_10.eot", broken));
  ASSERT_TRUE(dir_.Write("RixSquirrel_10.eot", PlainEot())) << "beside the client is not where they are";
  ASSERT_TRUE(dir_.Write("System/Font/RixJJangu_10.eot", Bytes()));

  std::vector<std::string> refused;
  LoadEmbeddedInterfaceFonts(&refused);
  ASSERT_NE(CEmbedFont::GetInstance(), nullptr);
  EXPECT_EQ(CEmbedFont::GetInstance()->LoadedFaces(),
            (std::vector<std::string>{"RixKid_10.eot", "RixMagic_10.eot"}));
  ASSERT_EQ(refused.size(), 2u) << "absent files are skipped without a word";
  EXPECT_EQ(refused[0].rfind("RixDiary_10.eot: ", 0), 0u) << refused[0];
  EXPECT_NE(refused[0].find("magic"), std::string::npos) << refused[0];
  EXPECT_EQ(refused[1].rfind("RixJJangu_10.eot: ", 0), 0u) << refused[1];

  EXPECT_TRUE(port->FaceExists("rixmagic_10.EOT", plat::kHangulCharset));
  EXPECT_TRUE(port->FaceExists("RixKid_10.eot", plat::kAnsiCharset));
  EXPECT_FALSE(port->FaceExists("RixDiary_10.eot", plat::kAnsiCharset));
  EXPECT_FALSE(port->FaceExists("RixSquirrel_10.eot", plat::kAnsiCharset));

  // A second load finds the names taken and keeps the first registration.
  EXPECT_EQ(CEmbedFont::GetInstance()->AddFontFile("RixMagic_10.eot"), CEmbedFont::AddResult::kRefused);
  EXPECT_EQ(CEmbedFont::GetInstance()->AddFontFile("NoSuchFont.eot"), CEmbedFont::AddResult::kAbsent);
  EXPECT_EQ(CEmbedFont::GetInstance()->LoadedFaces().size(), 2u);

  CEmbedFont::DestroyInstance();
  EXPECT_EQ(CEmbedFont::GetInstance(), nullptr);
  EXPECT_FALSE(port->FaceExists("RixMagic_10.eot", plat::kAnsiCharset)) << "the faces go with the loader";
}

// The ink of one glyph cell: its bounding box and whether every pixel inside it is ink.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
  bool Solid() const { return count > 0 && count == (right - left + 1) * (bottom - top + 1); }
};
Ink InkIn(const CDCBitmap& b, int x0, int x1) {
  Ink ink;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = x0; x < x1; ++x) {
      if (b.Pixel(x, y) == 0xFFFFFFFFu) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      ++ink.count;
    }
  }
  return ink;
}

std::vector<std::uint32_t> Draw(int face, int height, const char* text) {
  CDCBitmap bitmap(32, 20);
  bitmap.Fill(nullptr, 0xFFFFFFFF);
  CTextDC dc(&bitmap);
  dc.SelectFont(face, height, false, false);
  dc.TextOut(0, 0, text, -1);
  dc.Release();
  return std::vector<std::uint32_t>(bitmap.Pixels(), bitmap.Pixels() + 32 * 20);
}

// The real backend draws the embedded faces from the registered bytes.
TEST_F(EmbedFontTest, FreeTypeDrawsFace27WithTheEmbeddedFontAt13Pixels) {
  std::string error;
  if (!UseFreeType(error)) GTEST_SKIP() << error;
  plat::ITextPort* port = port_.get();
  ASSERT_TRUE(dir_.Write("System/Font/RixMagic_10.eot", PlainEot()));
  ASSERT_TRUE(dir_.Write("System/Font/RixKid_10.eot", XorEot()));
  std::vector<std::string> refused;
  LoadEmbeddedInterfaceFonts(&refused);
  EXPECT_TRUE(refused.empty()) << refused.front();
  ASSERT_TRUE(port->FaceExists("RIXMAGIC_10.eot", plat::kHangulCharset));

  CDCBitmap bitmap(32, 20);
  bitmap.Fill(nullptr, 0xFFFFFFFF);
  CTextDC dc(&bitmap);
  dc.SelectFont(27, 12, false, false);
  dc.SetTextColor(0x000000FF);
  dc.TextOut(0, 0, "AB", -1);
  const plat::FontHandle font = GetCachedFont(27, 12, dc.Charset(), false, false);
  ASSERT_NE(font, 0u);
  EXPECT_EQ(CachedFontSpec(font)->height, -13);
  const plat::FontMetrics m = port->Metrics(font);
  const int baseline = m.ascent;
  dc.Release();

  // 13 pixels per em: 'A' is a solid box 5 wide and 9 high on the baseline at x 1.3, 'B' the same box 4
  // high one advance (600 units, 8 pixels) further. A system face's letters would not be solid boxes.
  const int advance = (fixtures::kTestFontAdvance * 13 + 500) / 1000;
  const Ink a = InkIn(bitmap, 0, advance);
  const Ink b = InkIn(bitmap, advance, 32);
  EXPECT_EQ(bitmap.Pixel(3, baseline - 4), 0x00FF0000u) << "text colour, GDI order";
  for (const Ink* ink : {&a, &b}) {
    EXPECT_TRUE(ink->Solid());
    EXPECT_NEAR(ink->right - ink->left + 1, 5, 1);
    EXPECT_NEAR(ink->bottom, baseline - 1, 1);
  }
  EXPECT_NEAR(a.left, 1, 1);
  EXPECT_NEAR(b.left, advance + 1, 1);
  EXPECT_NEAR(a.bottom - a.top + 1, 9, 1);
  EXPECT_NEAR(b.bottom - b.top + 1, 4, 1);

  // Every requested height gives its own cache entry and the same 13-pixel font; the XOR-stored copy
  // (face 26) draws exactly as the plain one.
  const std::vector<std::uint32_t> at12 = Draw(27, 12, "AB");
  EXPECT_EQ(Draw(27, 16, "AB"), at12);
  EXPECT_EQ(Draw(26, 20, "AB"), at12);
  EXPECT_EQ(FontCacheSize(), 3u);
  EXPECT_NE(Draw(27, 12, "BA"), at12);
}

TEST_F(EmbedFontTest, FreeTypeMemoryFontsRefuseBadBytesAndOutliveTheirRegistration) {
  std::string error;
  if (!UseFreeType(error)) GTEST_SKIP() << error;
  plat::ITextPort* port = port_.get();
  EXPECT_FALSE(port->AddMemoryFont("Junk.eot", Bytes(300, 0x5A)));
  EXPECT_FALSE(port->FaceExists("Junk.eot", plat::kAnsiCharset));
  EXPECT_FALSE(port->AddMemoryFont("", fixtures::WriteTestTrueType()));
  ASSERT_TRUE(port->AddMemoryFont("Box.eot", fixtures::WriteTestTrueType()));
  EXPECT_FALSE(port->AddMemoryFont("BOX.EOT", fixtures::WriteTestTrueType())) << "the name is taken";

  const plat::FontHandle f = port->CreateFont({"box.eot", -13, 400, false, plat::kDefaultCharset});
  ASSERT_NE(f, 0u);
  port->RemoveMemoryFont("Box.eot");
  EXPECT_FALSE(port->FaceExists("Box.eot", plat::kAnsiCharset));
  // The font made before the removal still reads its face (ASan watches the bytes).
  const plat::Glyph* a = port->GetGlyph(f, U'A');
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->width * a->height, 20);
  EXPECT_EQ(a->advance, 8);
  port->DeleteFont(f);
}

// A glyph whose box on the pixel grid passes 4096 pixels either way is drawn as nothing and keeps its
// advance, without FreeType making a bitmap of that size first; a smaller one is drawn. ASan watches that no
// bitmap of the claimed size is read.
TEST_F(EmbedFontTest, FreeTypeGlyphsPastTheLargestBoxAreEmptyWithTheirAdvance) {
  std::string error;
  if (!UseFreeType(error)) GTEST_SKIP() << error;
  plat::ITextPort* port = port_.get();
  ASSERT_TRUE(port->AddMemoryFont("Box.eot", fixtures::WriteTestTrueType()));
  struct Case {
    int em;      // pixels per em
    bool drawn;  // 'B' is 400 x 300 units: 0.4 em wide, 0.3 em high
  };
  const Case cases[] = {{1000, true}, {11000, false}, {60000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.em);
    const plat::FontHandle f = port->CreateFont({"box.eot", -c.em, 400, false, plat::kDefaultCharset});
    ASSERT_NE(f, 0u);
    const plat::Glyph* b = port->GetGlyph(f, U'B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->advance, (fixtures::kTestFontAdvance * c.em + 500) / 1000);
    if (c.drawn) {
      EXPECT_NEAR(b->width, 400, 2);
      EXPECT_NEAR(b->height, 300, 2);
      EXPECT_NE(b->mask, nullptr);
    } else {
      EXPECT_EQ(b->width, 0);
      EXPECT_EQ(b->height, 0);
      EXPECT_TRUE(b->runs.empty());
    }
    port->DeleteFont(f);
  }
}

// A glyph box of more than four ems at the font's size (64 pixels at the least) is a broken outline:
// drawn as nothing with its advance, so that a font's glyphs cannot each keep megabytes. 'A' is
// stretched to 10 ems high; 'B' (0.4 by 0.3 em) is drawn.
TEST_F(EmbedFontTest, FreeTypeGlyphsOfManyEmsAreEmptyWithTheirAdvance) {
  std::string error;
  if (!UseFreeType(error)) GTEST_SKIP() << error;
  plat::ITextPort* port = port_.get();
  Bytes font = fixtures::WriteTestTrueType();
  // 'A's y deltas (0, +700, 0, -700) become (0, +10000, 0, -10000).
  const std::uint8_t ys[] = {0x00, 0x00, 0x02, 0xBC, 0x00, 0x00, 0xFD, 0x44};
  const auto at = std::search(font.begin(), font.end(), std::begin(ys), std::end(ys));
  ASSERT_NE(at, font.end());
  const std::uint8_t tall[] = {0x00, 0x00, 0x27, 0x10, 0x00, 0x00, 0xD8, 0xF0};
  std::copy(std::begin(tall), std::end(tall), at);
  ASSERT_TRUE(port->AddMemoryFont("Tall.eot", font));
  struct Case {
    int em;       // pixels per em
    bool aDrawn;  // 'A' is 10 ems high: drawn where 4 ems (at least 64 pixels) hold it
  };
  const Case cases[] = {{4, true}, {6, true}, {7, false}, {13, false}, {300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.em);
    const plat::FontHandle f = port->CreateFont({"tall.eot", -c.em, 400, false, plat::kDefaultCharset});
    ASSERT_NE(f, 0u);
    const plat::Glyph* a = port->GetGlyph(f, U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->advance, (fixtures::kTestFontAdvance * c.em + 500) / 1000);
    EXPECT_EQ(a->mask != nullptr, c.aDrawn);
    if (c.aDrawn) {
      EXPECT_NEAR(a->height, 10 * c.em, 2);
    } else {
      EXPECT_EQ(a->width, 0);
      EXPECT_EQ(a->height, 0);
      EXPECT_TRUE(a->runs.empty());
    }
    // 'B' at the sizes where it covers whole pixels: a letter of one em or less is drawn.
    if (c.em >= 13) {
      const plat::Glyph* b = port->GetGlyph(f, U'B');
      ASSERT_NE(b, nullptr);
      EXPECT_NE(b->mask, nullptr);
    }
    port->DeleteFont(f);
  }
}

// Fonts of two sizes made from one registered face, their glyphs asked for in turn: each glyph is drawn
// at its own font's size, however the requests interleave (the face is resized only when it must be).
TEST_F(EmbedFontTest, FreeTypeFontsSharingAFaceDrawAtTheirOwnSizesInAnyOrder) {
  std::string error;
  if (!UseFreeType(error)) GTEST_SKIP() << error;
  plat::ITextPort* port = port_.get();
  ASSERT_TRUE(port->AddMemoryFont("Box.eot", fixtures::WriteTestTrueType()));
  const plat::FontHandle small = port->CreateFont({"box.eot", -20, 400, false, plat::kDefaultCharset});
  const plat::FontHandle large = port->CreateFont({"box.eot", -100, 400, false, plat::kDefaultCharset});
  ASSERT_NE(small, 0u);
  ASSERT_NE(large, 0u);
  struct Step {
    plat::FontHandle font;
    char32_t letter;
    int height;  // 'A' is 0.7 em high, 'B' 0.3 em
  };
  const Step steps[] = {{small, U'A', 14}, {large, U'A', 70}, {small, U'B', 6}, {large, U'B', 30}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << (step.font == small ? "small " : "large ") << char(step.letter));
    const plat::Glyph* g = port->GetGlyph(step.font, step.letter);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->height, step.height, 1);
    EXPECT_EQ(g->advance, (fixtures::kTestFontAdvance * (step.font == small ? 20 : 100) + 500) / 1000);
  }
  port->DeleteFont(small);
  port->DeleteFont(large);
}

}  // namespace
