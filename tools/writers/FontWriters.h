#pragma once
// A minimal TrueType font made in code, and Embedded OpenType files around font bytes.
//
// The font has 1000 units per em, ascender 800, descender -200 and three glyphs, each advancing 600:
// glyph 0 (.notdef) is empty, 'A' (glyph 1) is a solid box over x 100-500 and y 0-700, 'B' (glyph 2) a
// solid box over x 100-500 and y 0-300. Tables: OS/2, cmap (format 4), glyf, head, hhea, hmtx, loca
// (long), maxp, name, post (format 3).
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

struct TestFontBox {
  int x0, y0, x1, y1;  // font units, y up from the baseline
};
constexpr int kTestFontUnitsPerEm = 1000;
constexpr int kTestFontAdvance = 600;
constexpr TestFontBox kTestFontBoxA{100, 0, 500, 700};
constexpr TestFontBox kTestFontBoxB{100, 0, 500, 300};

std::vector<std::uint8_t> WriteTestTrueType(const std::string& familyName = "Velmoria Test Box");

struct EotOptions {
  std::uint32_t version = 0x00020001;  // 0x00010000, 0x00020001 or 0x00020002
  std::uint32_t flags = 0;             // 0x10000000: the font bytes are written XOR 0x50
  std::u16string familyName = u"Velmoria Test Box";
  std::u16string styleName = u"Regular";
  std::u16string versionName = u"Version 1.0";
  std::u16string fullName = u"Velmoria Test Box";
  std::u16string rootString;
  std::vector<std::uint8_t> signature;  // version 0x00020002 only
  std::vector<std::uint8_t> eudcData;   // version 0x00020002 only
};

// Field offsets of the header, for making broken files from good ones.
constexpr std::size_t kEotSizeAt = 0;
constexpr std::size_t kEotFontDataSizeAt = 4;
constexpr std::size_t kEotVersionAt = 8;
constexpr std::size_t kEotFlagsAt = 12;
constexpr std::size_t kEotMagicAt = 34;
constexpr std::size_t kEotFamilyNameSizeAt = 82;

std::vector<std::uint8_t> WriteEot(const std::vector<std::uint8_t>& font, const EotOptions& options = {});

}  // namespace fixtures
