// Guild emblems as a server sends them. The first byte chooses what the rest is: the emblem as sent
// (zlib data), or the bytes an emblem inflates to, compressed here so that every mutation reaches the
// image decoder instead of failing the zlib check. Whatever the stream holds, a loaded emblem is a
// 24 x 24 picture; a real one comes back the same through the emblem writer.
#include <zlib.h>

#include <algorithm>

#include "FuzzTarget.h"
#include "res/EmblemRes.h"
#include "writers/ImageWriters.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (!data || size == 0) return false;
  const std::uint8_t* in = data + 1;
  std::size_t n = size - 1;
  std::vector<std::uint8_t> packed;
  if (data[0] & 1) {
    uLongf packedSize = compressBound(static_cast<uLong>(n));
    packed.resize(packedSize);
    if (compress(packed.data(), &packedSize, in, static_cast<uLong>(n)) != Z_OK) return false;
    in = packed.data();
    n = packedSize;
  }
  CEmblemRes e;
  if (!e.LoadFromMemory(in, n)) {
    FUZZ_CHECK(n > CEmblemRes::kBufferSize);
    return false;
  }
  const CBitmapRes& img = e.image;
  FUZZ_CHECK(img.width == CEmblemRes::kSide && img.height == CEmblemRes::kSide);
  FUZZ_CHECK(img.pixels.size() == static_cast<std::size_t>(CEmblemRes::kSide * CEmblemRes::kSide));
  FUZZ_CHECK(img.GetPixel(23, 23) == img.pixels.back() && img.GetPixel(24, 0) == CBitmapRes::kOutsidePixel);
  // The blank stand-in is all white: only a decoded picture counts as accepted.
  const bool blank =
      std::all_of(img.pixels.begin(), img.pixels.end(), [](std::uint32_t p) { return p == 0xFFFFFFFFu; });
  if (blank) return false;
  const FuzzInput again =
      fixtures::WriteEmblem(fixtures::WriteBmp24(CEmblemRes::kSide, CEmblemRes::kSide, img.pixels));
  CEmblemRes back;
  FUZZ_CHECK(back.LoadFromMemory(again.data(), again.size()) && back.image.pixels == img.pixels);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  std::vector<std::uint32_t> px(576);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 977);
  for (const FuzzInput& bmp : {fixtures::WriteBmp24(24, 24, px), fixtures::WritePackedBmp24(24, 24, px)}) {
    FuzzInput sent = {0};
    const FuzzInput emblem = fixtures::WriteEmblem(bmp);
    sent.insert(sent.end(), emblem.begin(), emblem.end());
    seeds.push_back(sent);
    FuzzInput inflated = {1};
    inflated.insert(inflated.end(), bmp.begin(), bmp.end());
    seeds.push_back(inflated);
  }
}
