#pragma once
// The 2D text port: fonts by face name and height, monochrome glyphs, and a small device context that
// draws wide text into a 32-bit memory surface the way the game's text code expects of GDI (TextOut
// with the cell's top-left at the given point, transparent or opaque background, text colour as
// 0x00BBGGRR, extents and A-B-C widths).
//
// Backends: a fixed-metric font (tests, --headless) whose glyphs are plain boxes with known widths, and
// FreeType + fontconfig (the real one) that renders outlines without anti-aliasing. Both keep a glyph
// cache keyed by (font, code point).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

using FontHandle = std::uint32_t;  // 0: no font

// GDI character sets that choose the script (and the fontconfig language) of a font.
enum : int {
  kAnsiCharset = 0,
  kDefaultCharset = 1,
  kShiftJisCharset = 128,
  kHangulCharset = 129,
  kGb2312Charset = 134,
  kChineseBig5Charset = 136,
  kGreekCharset = 161,
  kTurkishCharset = 162,
  kVietnameseCharset = 163,
  kHebrewCharset = 177,
  kArabicCharset = 178,
  kBalticCharset = 186,
  kRussianCharset = 204,
  kThaiCharset = 222,
  kEastEuropeCharset = 238,
};

struct FontSpec {
  std::string face;  // UTF-8; empty: the default face of the character set
  // Like GDI: a positive height is the cell height (ascent + descent), a negative one the em height.
  int height = 12;
  int weight = 400;  // 700 and above: bold
  bool italic = false;
  int charset = kDefaultCharset;
};

struct FontMetrics {
  int height = 0;  // cell height in pixels
  int ascent = 0;
  int descent = 0;
  int overhang = 0;  // extra width an italic run reaches past its last advance
};

// GDI's A-B-C widths of a character: a + b + c is its advance.
struct CharAbc {
  int a = 0;
  int b = 0;
  int c = 0;
};

// A horizontal stretch of ink in a glyph's mask.
struct GlyphRun {
  std::int16_t row = 0;
  std::int16_t column = 0;
  std::int16_t length = 0;
};

// A monochrome glyph: `mask` holds width x height bytes (1: ink), top row first. left and top place the
// mask relative to the pen position at the top-left of the character cell. `runs` is the same ink as
// horizontal runs (what drawing uses); FinishGlyph builds it from the mask.
struct Glyph {
  int advance = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  CharAbc abc;
  std::unique_ptr<std::uint8_t[]> mask;
  std::vector<GlyphRun> runs;
};
void FinishGlyph(Glyph& glyph);

class ITextPort {
 public:
  virtual ~ITextPort() = default;
  // True when a face of that name (compared without case) is installed for the character set.
  virtual bool FaceExists(std::string_view face, int charset) = 0;
  virtual FontHandle CreateFont(const FontSpec& spec) = 0;  // 0 on failure
  virtual void DeleteFont(FontHandle font) = 0;
  virtual FontMetrics Metrics(FontHandle font) = 0;
  // The glyph of a code point, from the cache. A code point no face can draw gets the face's missing-
  // glyph box. Null only for an unknown font. The pointer stays valid until the font is deleted.
  virtual const Glyph* GetGlyph(FontHandle font, char32_t codePoint) = 0;
  virtual const char* Name() const = 0;
  // Registers a font held in memory (TrueType/OpenType bytes, which the port keeps) under a face name.
  // FaceExists answers true for that name in every character set and CreateFont uses the font for it
  // (names compared without case). False when the name is empty or taken, or the bytes are not a font
  // the port can read. A registration lasts until RemoveMemoryFont or the end of the port; fonts made
  // from it stay usable until they are deleted.
  virtual bool AddMemoryFont(std::string_view face, std::vector<std::uint8_t> bytes) = 0;
  virtual void RemoveMemoryFont(std::string_view face) = 0;
};

// A face name folded for comparison without case (ASCII letters to lower case; other bytes kept).
std::string FoldFaceName(std::string_view face);

// The port in use (the fixed-metric font until another is installed). The caller keeps ownership.
ITextPort& TextPort();
void SetTextPort(ITextPort* port);

std::unique_ptr<ITextPort> CreateFixedTextPort();
// FreeType + fontconfig; null with the reason when neither library can start.
std::unique_ptr<ITextPort> CreateFreeTypeTextPort(std::string& error);

// Installs the FreeType port for the run (the real backends); false with the reason when it cannot start
// (the fixed-metric font stays). RemoveRealTextPort puts the fixed font back and frees the real one;
// fonts made through it must be deleted first.
bool InstallRealTextPort(std::string& error);
void RemoveRealTextPort();

// The fixed-metric font: cell height = |requested height| (at least 1), ascent = height - height / 5.
// Code points below U+0100 advance height / 2 (at least 1), the others advance height; bold adds 1.
// Every glyph but the space is a filled box one pixel inside its advance and its cell; italic fonts
// report an overhang of max(1, height / 6); a glyph's A-B-C widths are (0, advance, 0). Tests rely on
// these numbers. Memory fonts are only recorded by name (FaceExists finds them); they draw as boxes too.
int FixedAdvance(int height, bool bold, char32_t codePoint);

// ---- The device context ------------------------------------------------------------------------
struct TextSize {
  int cx = 0;
  int cy = 0;
};
enum BkMode : int { kTransparent = 1, kOpaque = 2 };

// A drawing context over a block of 32-bit pixels 0xAARRGGBB (top row first). Text pixels are written
// as 0x00RRGGBB, the way GDI leaves the alpha byte of a 32-bit bitmap. All calls on a context without
// a surface measure but draw nothing.
class DeviceContext {
 public:
  void SetSurface(std::uint32_t* pixels, int width, int height, int pitchPixels);
  std::uint32_t* Pixels() const { return pixels_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  FontHandle SelectFont(FontHandle font);  // returns the previous font
  FontHandle CurrentFont() const { return font_; }
  std::uint32_t SetTextColor(std::uint32_t colorRef);  // returns the previous colour
  std::uint32_t TextColor() const { return textColor_; }
  int SetBkMode(int mode);
  int BkMode() const { return bkMode_; }
  std::uint32_t SetBkColor(std::uint32_t colorRef);

  // UTF-16 text; surrogate pairs are one character.
  bool TextOutW(int x, int y, std::u16string_view text);
  TextSize GetTextExtentPoint32W(std::u16string_view text);
  bool GetCharABCWidthsW(char32_t first, char32_t last, CharAbc* out);

 private:
  std::uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int pitch_ = 0;
  FontHandle font_ = 0;
  std::uint32_t textColor_ = 0;
  std::uint32_t bkColor_ = 0xFFFFFF;
  int bkMode_ = kOpaque;
};

// The next code point of UTF-16 text at i (advancing i); lone surrogates stand for themselves.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i);

}  // namespace plat
