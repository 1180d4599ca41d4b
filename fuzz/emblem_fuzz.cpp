// Guild emblems as a server sends them.
#include "FuzzSeeds.h"
#include "res/EmblemRes.h"
#include "support/ImageWriters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CEmblemRes e;
  if (e.LoadFromMemory(data, size)) e.image.GetPixel(23, 23);
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  std::vector<std::uint32_t> px(576);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 977);
  seeds.push_back(fixtures::WriteEmblem(fixtures::WriteBmp24(24, 24, px)));
  seeds.push_back(fixtures::WriteEmblem(fixtures::WritePackedBmp24(24, 24, px)));
}
