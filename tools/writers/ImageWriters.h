#pragma once
// Writers for the picture formats: Windows BMP (8 and 24 bits), the packed BMP variant, Targa (plain and
// run-length), JPEG (through libjpeg) and guild emblems (a zlib stream of a BMP).
#include <cstdint>
#include <vector>

#include "encoders/JpegWriter.h"
#include "writers/FormatBytes.h"

namespace fixtures {

// Pixels are 0xAARRGGBB, top row first, everywhere below.

Bytes WriteBmp24(int width, int height, const std::vector<std::uint32_t>& pixels);

struct Bmp8Desc {
  int width = 0, height = 0;
  std::vector<std::uint8_t> indexes;   // top row first
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB entries; colours used = its size (0 written for 256)
  std::int64_t dataOffset = -1;        // -1: right after the palette
  bool writeZeroForFullPalette = true;
};
Bytes WriteBmp8(const Bmp8Desc& desc);

// The packed variant: kind 0 (24-bit planes) and kind 1 (palette and indexed rows).
Bytes WritePackedBmp24(int width, int height, const std::vector<std::uint32_t>& pixels);
Bytes WritePackedBmp8(int width, int height, const std::vector<std::uint8_t>& indexes,
                      const std::vector<std::uint32_t>& palette);

// bits 24 or 32; runLength writes image type 10 with packets that never cross a row's end.
Bytes WriteTga(int width, int height, const std::vector<std::uint32_t>& pixels, int bits, bool runLength);

// A zlib stream of the given bytes (usually a BMP).
Bytes WriteEmblem(const Bytes& picture);

}  // namespace fixtures
