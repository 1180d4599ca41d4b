// Guild emblems as a server sends them. The first byte chooses what the rest is: the emblem as sent
// (zlib data), or the bytes an emblem inflates to, compressed here so that every mutation reaches the
// image decoder instead of failing the zlib check.
#include <zlib.h>

#include "FuzzSeeds.h"
#include "res/EmblemRes.h"
#include "support/ImageWriters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CEmblemRes e;
  bool loaded = false;
  if (data[0] & 1) {
    uLongf packedSize = compressBound(static_cast<uLong>(size - 1));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress(packed.data(), &packedSize, data + 1, static_cast<uLong>(size - 1)) != Z_OK) return 0;
    loaded = e.LoadFromMemory(packed.data(), packedSize);
  } else {
    loaded = e.LoadFromMemory(data + 1, size - 1);
  }
  if (loaded) e.image.GetPixel(23, 23);
  return 0;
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
