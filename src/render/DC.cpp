#include "render/DC.h"

#include <algorithm>
#include <cstddef>

bool FrameTexel(int format, std::uint16_t v, std::uint32_t& out) {
  if (format == 1) {
    if (v < 0x1000) return false;
    out =
        0xFF000000u | ((((v >> 8) & 0xFu) * 16) << 16) | ((((v >> 4) & 0xFu) * 16) << 8) | ((v & 0xFu) * 16);
    return true;
  }
  if (format == 0) {
    if (!(v & 0x8000)) return false;
    out =
        0xFF000000u | ((((v >> 10) & 0x1Fu) * 8) << 16) | ((((v >> 5) & 0x1Fu) * 8) << 8) | ((v & 0x1Fu) * 8);
    return true;
  }
  return false;
}

void DrawFrameOnPixels(std::uint32_t* pixels, int surfaceWidth, int surfaceHeight, int x, int y,
                       const FrameTexels& frame, int srcX, int srcY, int w, int h, bool mirrored, int scaleX,
                       int scaleY) {
  if (!pixels || !frame.pixels || scaleX <= 0 || scaleY <= 0) return;
  for (int row = 0; row < h; ++row) {
    const int sy = srcY + row;
    if (sy < 0 || sy >= frame.height) continue;
    for (int col = 0; col < w; ++col) {
      const int sx = srcX + col;
      if (sx < 0 || sx >= frame.width) continue;
      std::uint32_t colour;
      if (!FrameTexel(frame.format, frame.pixels[static_cast<std::size_t>(sy) * frame.pitch + sx], colour))
        continue;
      const int bx = x + (mirrored ? w - 1 - col : col) * scaleX, by = y + row * scaleY;
      for (int yy = std::max(by, 0); yy < std::min(by + scaleY, surfaceHeight); ++yy) {
        for (int xx = std::max(bx, 0); xx < std::min(bx + scaleX, surfaceWidth); ++xx) {
          pixels[static_cast<std::size_t>(yy) * surfaceWidth + xx] = colour;
        }
      }
    }
  }
}
