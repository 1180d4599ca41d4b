// IMF files and every accessor.
#include "FuzzSeeds.h"
#include "res/ImfRes.h"
#include "support/EffectWriters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CImfRes imf;
  if (imf.LoadFromMemory(data, size)) {
    for (int p = -1; p <= CImfRes::kMaxLayers; ++p) {
      imf.GetLayerAtPriority(p, 0, 0);
      imf.GetLayerAtPriority(p, 1, 1);
      imf.GetAnchor(p, 0, 1);
      imf.GetPriority(p, 1, 0);
      imf.GetLongestFrameCount(p);
    }
  }
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  fixtures::ImfFileDesc s;
  s.layers = {{{{1, 2, 3}, {0, 4, 5}}, {{2, 0, 0}}}, {{{0, 1, 1}}}, {}};
  seeds.push_back(fixtures::WriteImf(s));
}
