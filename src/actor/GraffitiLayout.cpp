#include "actor/GraffitiLayout.h"

#include <cmath>

namespace {

constexpr float kGraffitiPi = 3.141592f;

// The glyph and advance width of a character (-1: no glyph).
void GlyphOf(char c, int& glyph, int& width) {
  glyph = -1;
  width = 16;
  if (c >= 'A' && c <= 'Z') {
    glyph = c - 'A';
    width = 32;
  } else if (c >= 'a' && c <= 'z') {
    glyph = 26 + (c - 'a');
    width = 32;
  } else if (c >= '0' && c <= '9') {
    glyph = 54 + (c - '0');
    width = 32;
  } else if (c == '?') {
    glyph = 53;
  } else if (c == '!') {
    glyph = 54;
  }
}

}  // namespace

std::int64_t GraffitiLayout::FirstLine(std::size_t length) {
  // The length comes from a packet: kept in 64 bits, the start line of a long text is only negative.
  const std::int64_t n = static_cast<std::int64_t>(length > 1000000 ? 1000000 : length);
  return (144 - n) / 24 * kLineHeight;
}

std::vector<GraffitiGlyph> GraffitiLayout::LayOut(const char* text, std::size_t length) {
  std::vector<GraffitiGlyph> glyphs;
  if (!text) return glyphs;
  std::int64_t x = 0;
  std::int64_t y = FirstLine(length);
  int lastWidth = 32;  // a space advances by the width of the character before it
  for (std::size_t i = 0; i < length; ++i) {
    const char c = text[i];
    int glyph = -1, width = 16;
    if (c == ' ') {
      std::size_t word = 0;
      for (std::size_t k = i + 1; k < length && text[k] != ' '; ++k) ++word;
      if (x + 32 * static_cast<std::int64_t>(word) >= kWrapAt) {
        y += kLineHeight;
        x = 0;
      }
      width = lastWidth;
    } else {
      GlyphOf(c, glyph, width);
    }
    if (x + width >= kWrapAt) {
      y += kLineHeight;
      x = 0;
    }
    // Only what lies on the canvas is copied.
    if (glyph >= 0 && y + kCellSize > 0 && y < kCanvasSize)
      glyphs.push_back({glyph, static_cast<int>(x), static_cast<int>(y), width});
    x += width;
    lastWidth = width;
  }
  return glyphs;
}

void GraffitiLayout::CornerUv(int a, int b, float angle, float& u, float& v) {
  const float t = angle * kGraffitiPi / 180.0f;
  const float s = std::sin(t), c = std::cos(t);
  const float ap = static_cast<float>(a - kBlockCells / 2), bp = static_cast<float>(b - kBlockCells / 2);
  u = 1.0f - (ap * s + bp * c + 9.0f) / 18.0f;
  v = (ap * c - bp * s + 9.0f) / 18.0f;
}
