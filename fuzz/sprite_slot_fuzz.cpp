// Zero-run coded palette images of any size and data written into atlas slots and window bitmaps,
// mirrored or not, partly off every edge.
#include <cstring>

#include "FuzzSeeds.h"
#include "render/DCBitmap.h"
#include "render/TextureUpload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const int iw = data[0] * 3, ih = data[1] * 3;
  const int x = static_cast<std::int8_t>(data[2]) * 4, y = static_cast<std::int8_t>(data[3]) * 4;
  const int slot = 32 << (data[4] % 5);
  std::uint32_t palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = 0x8000u | static_cast<std::uint32_t>(i);
  TexelBlock block;
  block.Reset(256, 256, kTexFormat1555);
  WriteSpriteSlot(block, x, y, slot, slot, iw, ih, data + 6, size - 6, palette);
  CDCBitmap bitmap(96, 64);
  bitmap.DrawPaletteImage(x / 4, y / 4, iw, ih, data + 6, size - 6, palette, data[5] & 1);
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  seeds.push_back({10, 4, 0, 0, 0, 1, 1, 2, 0, 5, 3, 0, 200, 9});
  seeds.push_back({200, 100, 250, 3, 4, 0, 7, 7, 7, 0, 0, 7});
}
