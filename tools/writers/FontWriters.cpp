#include "writers/FontWriters.h"

#include <cstring>
#include <utility>

#include "writers/FormatBytes.h"

namespace fixtures {
namespace {

// TrueType tables are big-endian.
class BigEndian {
 public:
  BigEndian& U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  BigEndian& U16(std::uint16_t v) {
    return U8(static_cast<std::uint8_t>(v >> 8)).U8(static_cast<std::uint8_t>(v));
  }
  BigEndian& I16(std::int16_t v) { return U16(static_cast<std::uint16_t>(v)); }
  BigEndian& U32(std::uint32_t v) {
    return U16(static_cast<std::uint16_t>(v >> 16)).U16(static_cast<std::uint16_t>(v));
  }
  BigEndian& Zeros(std::size_t n) {
    bytes.insert(bytes.end(), n, 0);
    return *this;
  }
  BigEndian& Raw(const Bytes& b) {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
  }
  Bytes bytes;
};

constexpr std::int16_t kAscender = 800;
constexpr std::int16_t kDescender = -200;
constexpr std::uint16_t kGlyphCount = 3;

// A simple glyph of one closed rectangle, clockwise, every point on the curve with 16-bit deltas.
Bytes BoxGlyph(const TestFontBox& b) {
  BigEndian g;
  g.I16(1).I16(static_cast<std::int16_t>(b.x0)).I16(static_cast<std::int16_t>(b.y0));
  g.I16(static_cast<std::int16_t>(b.x1)).I16(static_cast<std::int16_t>(b.y1));
  g.U16(3);                                // end point of the contour
  g.U16(0);                                // no instructions
  for (int i = 0; i < 4; ++i) g.U8(0x01);  // on curve, 16-bit x and y deltas
  const int xs[4] = {b.x0, b.x0, b.x1, b.x1};
  const int ys[4] = {b.y0, b.y1, b.y1, b.y0};
  int px = 0, py = 0;
  for (int x : xs) {
    g.I16(static_cast<std::int16_t>(x - px));
    px = x;
  }
  for (int y : ys) {
    g.I16(static_cast<std::int16_t>(y - py));
    py = y;
  }
  while (g.bytes.size() % 4) g.U8(0);
  return g.bytes;
}

std::uint32_t TableChecksum(const Bytes& t) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < t.size(); i += 4) {
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < t.size() ? t[i + k] : 0);
    sum += word;
  }
  return sum;
}

Bytes Head() {
  BigEndian t;
  t.U32(0x00010000).U32(0x00010000).U32(0).U32(0x5F0F3CF5);
  t.U16(0x000B).U16(kTestFontUnitsPerEm);
  t.Zeros(16);  // created, modified
  t.I16(0).I16(kDescender).I16(static_cast<std::int16_t>(kTestFontAdvance)).I16(kAscender);
  t.U16(0).U16(8).I16(2).I16(1).I16(0);  // macStyle, lowest ppem, direction hint, long loca, glyph format
  return t.bytes;
}

Bytes Hhea() {
  BigEndian t;
  t.U32(0x00010000).I16(kAscender).I16(kDescender).I16(0);
  t.U16(kTestFontAdvance).I16(0).I16(100).I16(500);  // max advance, min lsb, min rsb, max extent
  t.I16(1).I16(0).I16(0).Zeros(8).I16(0).U16(kGlyphCount);
  return t.bytes;
}

Bytes Maxp() {
  BigEndian t;
  t.U32(0x00010000).U16(kGlyphCount).U16(4).U16(1).U16(0).U16(0).U16(2);
  t.U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0);
  return t.bytes;
}

Bytes Os2() {
  BigEndian t;
  t.U16(4).I16(kTestFontAdvance).U16(400).U16(5).U16(0);  // version, avg width, weight, width, fsType
  t.I16(650).I16(700).I16(0).I16(140).I16(650).I16(700).I16(0).I16(480).I16(50).I16(250);
  t.I16(0).Zeros(10);                       // family class, PANOSE
  t.U32(1).U32(0).U32(0).U32(0);            // Unicode ranges: Basic Latin
  t.U8('V').U8('E').U8('L').U8('M');        // vendor
  t.U16(0x40).U16(0x41).U16(0x42);          // regular, first and last character
  t.I16(kAscender).I16(kDescender).I16(0);  // typographic metrics
  t.U16(kAscender).U16(-kDescender);        // Windows ascent and descent
  t.U32(1).U32(0);                          // code pages: Latin 1
  t.I16(300).I16(700).U16(0).U16(0x20).U16(1);
  return t.bytes;
}

Bytes Hmtx() {
  BigEndian t;
  t.U16(kTestFontAdvance).I16(0);
  t.U16(kTestFontAdvance).I16(static_cast<std::int16_t>(kTestFontBoxA.x0));
  t.U16(kTestFontAdvance).I16(static_cast<std::int16_t>(kTestFontBoxB.x0));
  return t.bytes;
}

// Format 4: 'A' and 'B' to glyphs 1 and 2, then the closing segment.
Bytes Cmap() {
  BigEndian t;
  t.U16(0).U16(1).U16(3).U16(1).U32(12);
  t.U16(4).U16(32).U16(0).U16(4).U16(4).U16(1).U16(0);  // format, length, language, 2 segments
  t.U16(0x42).U16(0xFFFF).U16(0);                       // end codes, pad
  t.U16(0x41).U16(0xFFFF);                              // start codes
  t.I16(1 - 0x41).I16(1);                               // deltas
  t.U16(0).U16(0);                                      // range offsets
  return t.bytes;
}

Bytes Name(const std::string& family) {
  const std::pair<std::uint16_t, std::string> names[] = {
      {1, family}, {2, "Regular"}, {4, family}, {6, "VelmoriaTestBox"}};
  BigEndian t, strings;
  t.U16(0).U16(4).U16(6 + 12 * 4);
  for (const auto& [id, text] : names) {
    t.U16(3).U16(1).U16(0x409).U16(id).U16(static_cast<std::uint16_t>(text.size() * 2));
    t.U16(static_cast<std::uint16_t>(strings.bytes.size()));
    for (char c : text) strings.U16(static_cast<std::uint8_t>(c));  // ASCII names as UTF-16BE
  }
  return t.Raw(strings.bytes).bytes;
}

Bytes Post() {
  BigEndian t;
  t.U32(0x00030000).U32(0).I16(-100).I16(50).Zeros(20);
  return t.bytes;
}

}  // namespace

Bytes WriteTestTrueType(const std::string& familyName) {
  Bytes glyf, loca;
  BigEndian locaBe;
  locaBe.U32(0);  // .notdef: no outline
  for (const TestFontBox& b : {kTestFontBoxA, kTestFontBoxB}) {
    locaBe.U32(static_cast<std::uint32_t>(glyf.size()));
    const Bytes g = BoxGlyph(b);
    glyf.insert(glyf.end(), g.begin(), g.end());
  }
  locaBe.U32(static_cast<std::uint32_t>(glyf.size()));
  loca = locaBe.bytes;

  // Directory order is the tags' byte order.
  const std::pair<const char*, Bytes> tables[] = {
      {"OS/2", Os2()},  {"cmap", Cmap()}, {"glyf", glyf},   {"head", Head()},           {"hhea", Hhea()},
      {"hmtx", Hmtx()}, {"loca", loca},   {"maxp", Maxp()}, {"name", Name(familyName)}, {"post", Post()},
  };
  constexpr std::uint16_t n = 10;
  BigEndian font;
  font.U32(0x00010000).U16(n).U16(128).U16(3).U16(n * 16 - 128);
  std::uint32_t offset = 12 + n * 16;
  std::size_t headAt = 0;
  for (const auto& [tag, body] : tables) {
    for (int i = 0; i < 4; ++i) font.U8(static_cast<std::uint8_t>(tag[i]));
    font.U32(TableChecksum(body)).U32(offset).U32(static_cast<std::uint32_t>(body.size()));
    if (std::strcmp(tag, "head") == 0) headAt = offset;
    offset += static_cast<std::uint32_t>((body.size() + 3) & ~std::size_t{3});
  }
  for (const auto& [tag, body] : tables) {
    font.Raw(body);
    while (font.bytes.size() % 4) font.U8(0);
  }
  // The whole font sums to 0xB1B0AFBA once head's adjustment is in place.
  const std::uint32_t adjust = 0xB1B0AFBAu - TableChecksum(font.bytes);
  for (int i = 0; i < 4; ++i) font.bytes[headAt + 8 + i] = static_cast<std::uint8_t>(adjust >> (24 - 8 * i));
  return font.bytes;
}

Bytes WriteEot(const Bytes& font, const EotOptions& o) {
  auto name = [](ByteBuilder& b, const std::u16string& text) {
    b.U16(0).U16(static_cast<std::uint16_t>(text.size() * 2));
    for (char16_t c : text) b.U16(c);
  };
  ByteBuilder b;
  b.U32(0).U32(static_cast<std::uint32_t>(font.size())).U32(o.version).U32(o.flags);
  for (int i = 0; i < 10; ++i) b.U8(i == 0 ? 2 : 0);   // PANOSE: Latin text
  b.U8(1).U8(0).U32(400).U16(0).U16(0x504C);           // charset, italic, weight, fsType, magic
  b.U32(1).U32(0).U32(0).U32(0).U32(1).U32(0).U32(0);  // ranges, checksum adjustment
  b.Zeros(16);
  name(b, o.familyName);
  name(b, o.styleName);
  name(b, o.versionName);
  name(b, o.fullName);
  if (o.version != 0x00010000) name(b, o.rootString);
  if (o.version == 0x00020002) {
    b.U32(0).U32(0).U16(0).U16(static_cast<std::uint16_t>(o.signature.size())).Append(o.signature);
    b.U32(0).U32(static_cast<std::uint32_t>(o.eudcData.size())).Append(o.eudcData);
  }
  for (std::uint8_t v : font) b.U8(o.flags & 0x10000000u ? static_cast<std::uint8_t>(v ^ 0x50) : v);
  PutI32(b.bytes, 0, static_cast<std::int32_t>(b.bytes.size()));
  return b.bytes;
}

}  // namespace fixtures
