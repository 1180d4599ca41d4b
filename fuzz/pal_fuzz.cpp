// Palette files of any length. A file of at least 1024 bytes is a palette: its export is its first
// 1024 bytes, the converted colours follow from them, and the export loads back the same.
#include <cstring>

#include "FuzzTarget.h"
#include "res/PaletteRes.h"
#include "writers/SpriteWriters.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  CPaletteRes pal;
  FUZZ_CHECK(pal.LoadFromMemory(data, size));  // always succeeds
  std::uint8_t out[1100];
  std::memset(out, 0xA5, sizeof out);
  FUZZ_CHECK(pal.Export(out, 1023) == 0 && out[0] == 0xA5);
  FUZZ_CHECK(pal.Export(out, sizeof out) == 1024 && out[1024] == 0xA5);
  if (size < 1024) return false;
  FUZZ_CHECK(std::memcmp(out, data, 1024) == 0);
  std::uint32_t converted[256];
  ConvertPaletteEntries(converted, data, 256);
  FUZZ_CHECK(std::memcmp(converted, pal.converted, sizeof converted) == 0);
  CPaletteRes back;
  FUZZ_CHECK(back.LoadFromMemory(out, 1024) &&
             std::memcmp(back.converted, pal.converted, sizeof converted) == 0);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  std::array<std::uint8_t, 1024> e{};
  for (std::size_t i = 0; i < e.size(); ++i) e[i] = static_cast<std::uint8_t>(i * 7);
  seeds.push_back(fixtures::WritePal(e));
}
