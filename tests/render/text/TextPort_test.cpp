#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/Text.h"
#include "platform/headless/ScopedFixedTextPort.h"

namespace {

struct Surface {
  Surface(int w, int h, std::uint32_t fill)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  int width, height;
  std::vector<std::uint32_t> pixels;
};

TEST(TextPortTest, FixedFontMetricsAndGlyphCache) {
  plat::ScopedFixedTextPort scoped;
  plat::ITextPort& port = plat::TextPort();
  const plat::FontHandle f = port.CreateFont({"", 12, 400, false, plat::kHangulCharset});
  const plat::FontHandle em = port.CreateFont({"", -13, 700, true, plat::kDefaultCharset});
  ASSERT_NE(f, 0u);
  EXPECT_EQ(port.Metrics(f).height, 12);
  EXPECT_EQ(port.Metrics(f).ascent + port.Metrics(f).descent, 12);
  EXPECT_EQ(port.Metrics(em).height, 13);
  EXPECT_EQ(port.Metrics(em).overhang, 2);
  EXPECT_EQ(port.GetGlyph(f, U'a')->advance, 6);
  EXPECT_EQ(port.GetGlyph(f, U'\uD55C')->advance, 12);
  EXPECT_EQ(port.GetGlyph(em, U'a')->advance, 7) << "bold adds one";
  EXPECT_EQ(port.GetGlyph(f, U'a'), port.GetGlyph(f, U'a')) << "glyphs come from the cache";
  EXPECT_EQ(port.GetGlyph(f, U' ')->mask, nullptr);
  port.DeleteFont(f);
  EXPECT_EQ(port.GetGlyph(f, U'a'), nullptr);
  EXPECT_EQ(port.GetGlyph(0, U'a'), nullptr);
}

TEST(TextPortTest, DeviceContextDrawsClippedInkAndOpaqueBackground) {
  plat::ScopedFixedTextPort scoped;
  const plat::FontHandle f = plat::TextPort().CreateFont({"", 10, 400, false, 0});
  Surface s(12, 8, 0xFFFFFFFFu);
  plat::DeviceContext dc;
  dc.SetSurface(s.pixels.data(), s.width, s.height, s.width);
  dc.SelectFont(f);
  dc.SetTextColor(0x00332211);  // GDI order: red 0x11, green 0x22, blue 0x33
  dc.SetBkMode(plat::kTransparent);
  // Partly off every edge: nothing may be written outside the surface (ASan watches).
  EXPECT_TRUE(dc.TextOutW(-3, -4, u"ab"));
  EXPECT_TRUE(dc.TextOutW(9, 5, u"ab"));
  EXPECT_EQ(s.At(0, 0), 0x00112233u);
  EXPECT_EQ(s.At(10, 6), 0x00112233u);
  EXPECT_EQ(s.At(9, 6), 0xFFFFFFFFu) << "one pixel inside the cell";
  EXPECT_EQ(s.At(5, 7), 0xFFFFFFFFu);

  Surface o(12, 12, 0xFFFFFFFFu);
  dc.SetSurface(o.pixels.data(), o.width, o.height, o.width);
  dc.SetBkMode(plat::kOpaque);
  dc.SetBkColor(0x000000FF);
  dc.TextOutW(0, 0, u" ");
  EXPECT_EQ(o.At(0, 0), 0x00FF0000u);
  EXPECT_EQ(o.At(4, 9), 0x00FF0000u);
  EXPECT_EQ(o.At(5, 0), 0xFFFFFFFFu);
  EXPECT_EQ(dc.GetTextExtentPoint32W(u"a\U0001F600").cx, 5 + 10) << "a surrogate pair is one character";
}

// The real backend, when FreeType and a Korean face are installed.
TEST(TextPortTest, FreeTypeRendersMonochromeKoreanGlyphs) {
  std::string error;
  std::unique_ptr<plat::ITextPort> port = plat::CreateFreeTypeTextPort(error);
  if (!port) GTEST_SKIP() << error;
  if (!port->FaceExists("NanumGothic", plat::kHangulCharset)) GTEST_SKIP() << "no Korean face installed";
  EXPECT_TRUE(port->FaceExists("nanumgothic", plat::kHangulCharset));
  EXPECT_FALSE(port->FaceExists("No Such Face Anywhere", plat::kHangulCharset));
  const plat::FontHandle f = port->CreateFont({"", 16, 400, false, plat::kHangulCharset});
  ASSERT_NE(f, 0u);
  EXPECT_EQ(port->Metrics(f).height, 16);
  const plat::Glyph* han = port->GetGlyph(f, U'\uD55C');
  ASSERT_NE(han, nullptr);
  ASSERT_NE(han->mask, nullptr);
  int ink = 0;
  for (int i = 0; i < han->width * han->height; ++i) {
    ASSERT_LE(han->mask[i], 1) << "monochrome";
    ink += han->mask[i];
  }
  EXPECT_GT(ink, 20);
  EXPECT_GT(han->advance, 8);
  EXPECT_GE(han->top, 0);
  EXPECT_LE(han->top + han->height, 17);
  EXPECT_EQ(port->GetGlyph(f, U'\uD55C'), han);
  // Bold is wider or equal; a Latin face falls back to a Hangul-capable font for Hangul.
  const plat::FontHandle latin = port->CreateFont({"DejaVu Sans", 16, 400, false, plat::kAnsiCharset});
  const plat::Glyph* fallback = port->GetGlyph(latin, U'\uD55C');
  ASSERT_NE(fallback, nullptr);
  EXPECT_NE(fallback->mask, nullptr);
  port->DeleteFont(f);
  port->DeleteFont(latin);
}

}  // namespace

// fontconfig keeps allocations of its configuration until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libexpat.so\n";
}
