#pragma once
// JPEG pictures decoded with libjpeg, for every loader that reads them (bitmaps, a model's textures).
#include <cstddef>
#include <cstdint>

namespace plat {

// Decodes a JPEG into RGB rows (three bytes a pixel, top row first) in a buffer the caller frees with
// std::free. Refused, with nothing left to free: damaged data, a picture of no pixels, a side longer
// than maxSide, and (when maxPixelsPerByte is not 0) a picture that claims more pixels than that many
// for each byte of its data, which no real picture packs, so that no block is made for a forged size.
bool DecodeJpegRgb(const std::uint8_t* data, std::size_t size, int maxSide, std::uint64_t maxPixelsPerByte,
                   std::uint8_t** rgb, int* width, int* height);

}  // namespace plat
