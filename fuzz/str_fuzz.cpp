// Effect animation files and their texture look-ups.
#include "FuzzSeeds.h"
#include "platform/api/MessageBox.h"
#include "res/EZeffectRes.h"
#include "support/EffectWriters.h"
#include "support/platform/RecordingMessageBoxPort.h"
#include "support/res/ScopedCpuTextureFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  ScopedCpuTextureFactory textures;
  CEZeffectRes str;
  if (str.LoadFromMemory(data, size, "texture\\effect\\fuzz.str")) {
    for (int l = 0; l <= str.layerCount && l <= CEZeffectRes::kMaxLayers; ++l) {
      str.GetTexture(l, 0);
      str.GetTextureInFolder(l, 1, "f\\");
    }
  }
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  fixtures::StrFileDesc s;
  s.layers.resize(3);
  s.layers[0].textureNames = {"a", "b.tga"};
  s.layers[0].keys = {fixtures::MakeStrKey(0, 0), fixtures::MakeStrKey(3, 1)};
  s.layers[2].keys = {fixtures::MakeStrKey(1, 0)};
  seeds.push_back(fixtures::WriteStr(s));
}
