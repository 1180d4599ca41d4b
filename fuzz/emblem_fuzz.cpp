// Guild emblems as a server sends them. Whatever the stream holds, a loaded emblem is a 24 x 24
// picture; a real one comes back the same through the emblem writer.
#include <algorithm>

#include "FuzzTarget.h"
#include "res/EmblemRes.h"
#include "support/ImageWriters.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  CEmblemRes e;
  if (!e.LoadFromMemory(data, size)) {
    FUZZ_CHECK(!data || size > CEmblemRes::kBufferSize);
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
  seeds.push_back(fixtures::WriteEmblem(fixtures::WriteBmp24(24, 24, px)));
  seeds.push_back(fixtures::WriteEmblem(fixtures::WritePackedBmp24(24, 24, px)));
}
