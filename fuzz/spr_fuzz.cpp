// Sprite image files with every halving mode.
#include "FuzzSeeds.h"
#include "platform/api/MessageBox.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "support/SpriteWriters.h"
#include "support/platform/RecordingMessageBoxPort.h"
#include "support/res/ScopedCpuTextureFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  ScopedCpuTextureFactory textures;
  for (int mode : {0, 1, 2}) {
    ScopedSpriteHalving halving(SpriteHalvingSwitches::FromSpriteMode(mode));
    CSprRes spr;
    if (!spr.LoadFromMemory(data, size, "sprite\\fuzz.spr")) return 0;
    for (const auto& img : spr.images[0]) CSprRes::ExpandPaletteImage(img, spr.palette);
  }
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (std::uint16_t v : {0x0100, 0x0101, 0x0200, 0x0201}) {
    fixtures::SprFileDesc s;
    s.version = v;
    s.paletteImages = {{5, 3, {1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 4, 0, 0, 5}}, {1, 1, {0}}};
    s.trueColourImages = {{2, 3, {1, 2, 3, 4, 5, 6}}};
    seeds.push_back(fixtures::WriteSpr(s));
  }
}
