// Zero-run coded palette images of any size and data written into atlas slots and window bitmaps,
// mirrored or not, partly off every edge. Nothing is written outside the slot (or, in the bitmap,
// outside the image's rectangle), the slot holds palette values or 0, and no more pixels are drawn
// than the coded bytes can describe (one byte per opaque pixel).
#include <algorithm>
#include <cstring>
#include <vector>

#include "FuzzTarget.h"
#include "render/DCBitmap.h"
#include "render/TextureUpload.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return false;
  const int iw = data[0] * 3, ih = data[1] * 3;
  const int x = static_cast<std::int8_t>(data[2]) * 4, y = static_cast<std::int8_t>(data[3]) * 4;
  const int slot = 32 << (data[4] % 5);
  const std::uint8_t* coded = data + 6;
  const std::size_t codedSize = size - 6;
  std::uint32_t palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = 0x8000u | static_cast<std::uint32_t>(i);

  // The block and the bitmap are made once (the block is 128 KiB: a fresh one a run costs more than
  // the writing) and filled anew for each input.
  static TexelBlock block = [] {
    TexelBlock b;
    b.Reset(256, 256, kTexFormat1555);
    return b;
  }();
  static const std::vector<std::uint8_t> untouched(static_cast<std::size_t>(block.Pitch()), 0x5A);
  std::memset(block.bytes.data(), 0x5A, block.bytes.size());
  WriteSpriteSlot(block, x, y, slot, slot, iw, ih, coded, codedSize, palette);
  std::size_t opaque = 0;
  // Outside the slot every texel is untouched; inside it, a palette value or 0.
  const int left = std::clamp(x, 0, block.width), right = std::clamp(x + slot, 0, block.width);
  for (int ty = 0; ty < block.height; ++ty) {
    const std::uint16_t* row = block.Row16(ty);
    if (ty < y || ty >= y + slot || left == right) {
      FUZZ_CHECK(std::memcmp(row, untouched.data(), untouched.size()) == 0);
      continue;
    }
    FUZZ_CHECK(std::memcmp(row, untouched.data(), 2 * static_cast<std::size_t>(left)) == 0);
    FUZZ_CHECK(
        std::memcmp(row + right, untouched.data(), 2 * static_cast<std::size_t>(block.width - right)) == 0);
    for (int tx = left; tx < right; ++tx) {
      FUZZ_CHECK(row[tx] == 0 || (row[tx] > 0x8000 && row[tx] <= 0x80FF));
      opaque += row[tx] != 0;
    }
  }
  FUZZ_CHECK(opaque <= codedSize);

  static CDCBitmap bitmap(96, 64);
  bitmap.Fill(nullptr, 0x12345678u);
  const std::uint32_t sentinel = bitmap.Pixel(0, 0);
  const int cx = x / 4, cy = y / 4, imageLeft = cx - iw / 2, top = cy - ih / 2;
  bitmap.DrawPaletteImage(cx, cy, iw, ih, coded, codedSize, palette, data[5] & 1);
  std::size_t drawn = 0;
  for (int py = 0; py < bitmap.Height(); ++py) {
    for (int px = 0; px < bitmap.Width(); ++px) {
      if (bitmap.Pixel(px, py) == sentinel) continue;
      ++drawn;
      FUZZ_CHECK(px >= imageLeft && px < imageLeft + iw && py >= top && py < top + ih);
    }
  }
  FUZZ_CHECK(drawn <= codedSize);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  seeds.push_back({10, 4, 0, 0, 0, 1, 1, 2, 0, 5, 3, 0, 200, 9});
  seeds.push_back({200, 100, 250, 3, 4, 0, 7, 7, 7, 0, 0, 7});
}
