// Effect animation files and their texture look-ups. A loaded file's layers and key frames fit in
// it, names past a layer's count are the filler, look-ups outside a layer's textures answer the
// default texture, and the file written back loads back the same.
#include <algorithm>
#include <cstring>

#include "FuzzTarget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/EZeffectRes.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "writers/EffectWriters.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  ScopedCpuTextureFactory textures;
  CEZeffectRes str;
  if (!str.LoadFromMemory(data, size, "texture\\effect\\fuzz.str")) {
    FUZZ_CHECK(str.layerCount == 0);  // a refused file leaves the resource reset
    return false;
  }
  FUZZ_CHECK(str.layerCount <= CEZeffectRes::kMaxLayers);  // a count of 0 or less reads no layer
  fixtures::StrFileDesc d;
  d.headerA = str.headerA;
  d.headerB = str.headerB;
  std::size_t bytes = 36;
  for (int l = 0; l < str.layerCount; ++l) {
    const StrLayer& layer = str.layers[l];
    const int textureCount = std::max(layer.textureCount, 0);  // a count of 0 or less reads no name
    FUZZ_CHECK(layer.textureCount <= StrLayer::kMaxTextures);
    FUZZ_CHECK(layer.keys.size() == static_cast<std::size_t>(std::max(layer.keyCount, 0)));
    FUZZ_CHECK(layer.textureNames.size() == static_cast<std::size_t>(StrLayer::kMaxTextures));
    bytes += 8 + 128 * static_cast<std::size_t>(textureCount) + sizeof(StrKeyFrame) * layer.keys.size();
    d.layers.push_back(
        {std::vector<std::string>(layer.textureNames.begin(), layer.textureNames.begin() + textureCount),
         layer.keys});
  }
  FUZZ_CHECK(bytes <= size);
  for (int l = 0; l <= str.layerCount && l <= CEZeffectRes::kMaxLayers; ++l) {
    const int count = l < str.layerCount ? str.layers[l].textureCount : 0;
    FUZZ_CHECK(str.GetTexture(l, count)->IsDefault());
    FUZZ_CHECK(str.GetTexture(l, -1)->IsDefault());
    str.GetTexture(l, 0);
    str.GetTextureInFolder(l, 1, "f\\");
  }

  const FuzzInput written = fixtures::WriteStr(d);
  CEZeffectRes back;
  FUZZ_CHECK(back.LoadFromMemory(written.data(), written.size(), "texture\\effect\\back.str"));
  FUZZ_CHECK(back.layerCount == std::max(str.layerCount, 0) && back.headerA == str.headerA &&
             back.headerB == str.headerB);
  for (int l = 0; l < str.layerCount; ++l) {
    FUZZ_CHECK(back.layers[l].textureCount == std::max(str.layers[l].textureCount, 0));
    FUZZ_CHECK(back.layers[l].textureNames == str.layers[l].textureNames);
    FUZZ_CHECK(SameBytes(back.layers[l].keys, str.layers[l].keys));
  }
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  fixtures::StrFileDesc s;
  s.layers.resize(3);
  s.layers[0].textureNames = {"a", "b.tga"};
  s.layers[0].keys = {fixtures::MakeStrKey(0, 0), fixtures::MakeStrKey(3, 1)};
  s.layers[2].keys = {fixtures::MakeStrKey(1, 0)};
  seeds.push_back(fixtures::WriteStr(s));
}
