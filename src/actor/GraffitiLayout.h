#pragma once
// The layout of a graffiti text (the graffiti skill unit): where each letter of the text is copied from
// the 32 x 32 glyph cells of "effect\alpabet.bmp" (eight to a row) onto the 384 x 384 canvas, and the
// texture coordinates with which the canvas is laid over an 18 x 18 block of ground cells.
#include <cstddef>
#include <cstdint>
#include <vector>

struct GraffitiGlyph {
  int glyph;  // the cell of the glyph sheet
  int x, y;   // where it goes on the canvas (pixels)
  int width;  // how wide it is copied (the cell's 32 rows are kept)
};

class GraffitiLayout {
 public:
  static constexpr int kCanvasSize = 384;
  static constexpr int kCellSize = 32;
  static constexpr int kLineHeight = 36;
  static constexpr int kWrapAt = 352;
  static constexpr int kBlockCells = 18;

  // The glyphs of a text of `length` bytes (read no further), in order; the glyphs that fall wholly
  // outside the canvas are left out, those partly inside are kept for a clipped copy.
  static std::vector<GraffitiGlyph> LayOut(const char* text, std::size_t length);
  // The line the layout starts on: ((144 - length) / 24) x 36, below 0 for a text over 144 bytes.
  static std::int64_t FirstLine(std::size_t length);
  // The texture coordinates of block corner (row a, column b), 0 to 18, at a rotation in degrees.
  static void CornerUv(int a, int b, float angle, float& u, float& v);
};
