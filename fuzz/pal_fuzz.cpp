// Palette files of any length.
#include "FuzzSeeds.h"
#include "res/PaletteRes.h"
#include "support/SpriteWriters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CPaletteRes pal;
  pal.LoadFromMemory(data, size);
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  std::array<std::uint8_t, 1024> e{};
  for (std::size_t i = 0; i < e.size(); ++i) e[i] = static_cast<std::uint8_t>(i * 7);
  seeds.push_back(fixtures::WritePal(e));
}
