// Zero-run coded palette images of any size and data written into atlas slots and window bitmaps,
// mirrored or not, partly off every edge. Nothing is written outside the slot (or, in the bitmap,
// outside the image's rectangle), the slot holds palette values or 0, and no more pixels are drawn
// than the coded bytes can describe (one byte per opaque pixel).
#include <cstring>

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

  TexelBlock block;
  block.Reset(256, 256, kTexFormat1555);
  std::memset(block.bytes.data(), 0x5A, block.bytes.size());
  WriteSpriteSlot(block, x, y, slot, slot, iw, ih, coded, codedSize, palette);
  std::size_t opaque = 0;
  for (int ty = 0; ty < block.height; ++ty) {
    const std::uint16_t* row = block.Row16(ty);
    for (int tx = 0; tx < block.width; ++tx) {
      const bool inSlot = tx >= x && tx < x + slot && ty >= y && ty < y + slot;
      if (!inSlot) {
        FUZZ_CHECK(row[tx] == 0x5A5A);
      } else {
        FUZZ_CHECK(row[tx] == 0 || (row[tx] > 0x8000 && row[tx] <= 0x80FF));
        opaque += row[tx] != 0;
      }
    }
  }
  FUZZ_CHECK(opaque <= codedSize);

  CDCBitmap bitmap(96, 64);
  bitmap.Fill(nullptr, 0x12345678u);
  const std::uint32_t sentinel = bitmap.Pixel(0, 0);
  const int cx = x / 4, cy = y / 4, left = cx - iw / 2, top = cy - ih / 2;
  bitmap.DrawPaletteImage(cx, cy, iw, ih, coded, codedSize, palette, data[5] & 1);
  std::size_t drawn = 0;
  for (int py = 0; py < bitmap.Height(); ++py) {
    for (int px = 0; px < bitmap.Width(); ++px) {
      if (bitmap.Pixel(px, py) == sentinel) continue;
      ++drawn;
      FUZZ_CHECK(px >= left && px < left + iw && py >= top && py < top + ih);
    }
  }
  FUZZ_CHECK(drawn <= codedSize);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  seeds.push_back({10, 4, 0, 0, 0, 1, 1, 2, 0, 5, 3, 0, 200, 9});
  seeds.push_back({200, 100, 250, 3, 4, 0, 7, 7, 7, 0, 0, 7});
}
