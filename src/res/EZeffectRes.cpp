#include "res/EZeffectRes.h"

#include <algorithm>
#include <cstring>

#include "math/SpanReader.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {

constexpr std::size_t kEffectNameField = 128;
constexpr std::size_t kKeyBytes = 124;
const char kFillerName[] = "1.bmp";

void ClearLayer(StrLayer& l) {
  l.textureCount = 0;
  l.reserved = 0;
  for (auto& t : l.textures) t.reset();
  l.textureNames.clear();
  l.keyCount = 0;
  l.keys.clear();
}

CEZeffectRes g_strPrototype;
CResTypeRegistration g_strType("str", &g_strPrototype);

}  // namespace

CEZeffectRes::CEZeffectRes() = default;

bool CEZeffectRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path)) {
    ShowErrorBox((std::string("Str::Cannot find File : ") + path).c_str());
    Reset();
    return false;
  }
  return LoadFromMemory(file.Data(), file.GetSize(), path);
}

void CEZeffectRes::Reset() {
  headerA = headerB = layerCount = 0;
  for (auto& l : layers) ClearLayer(l);
}

bool CEZeffectRes::LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string&) {
  Reset();
  SpanReader in(data, size);
  std::int32_t first = 0, version = 0, a = 0, b = 0, count = 0;
  in.Read(first);
  in.Read(version);
  if (version != kVersion) {
    ShowErrorBox("LoadAniClip: Version is incorrect");
    return false;
  }
  auto malformed = [this] {
    ShowErrorBox("Illegal File Format");
    Reset();
    return false;
  };
  if (!in.Read(a) || !in.Read(b) || !in.Read(count) || !in.Skip(16)) return malformed();
  // Counts of 0 or less are kept as read and read nothing: no layers, no texture names (every name is
  // the filler), no keys. Counts past the fixed arrays are refused.
  if (count > kMaxLayers) return malformed();
  headerA = a;
  headerB = b;
  layerCount = count;
  for (int i = 0; i < count; ++i) {
    StrLayer& l = layers[i];
    if (!in.Read(l.textureCount) || l.textureCount > StrLayer::kMaxTextures ||
        !in.Fits(std::max(l.textureCount, 0), kEffectNameField)) {
      return malformed();
    }
    l.textureNames.assign(StrLayer::kMaxTextures, kFillerName);
    for (int t = 0; t < l.textureCount; ++t) l.textureNames[t] = in.FixedText(kEffectNameField);
    if (!in.Read(l.keyCount) || !in.Fits(std::max(l.keyCount, 0), kKeyBytes)) return malformed();
    l.keys.resize(static_cast<std::size_t>(std::max(l.keyCount, 0)));
    if (l.keyCount > 0) in.Read(l.keys.data(), l.keys.size() * kKeyBytes);
  }
  return true;
}

TexturePtr CEZeffectRes::Lookup(int layer, int index, const std::string& folder) {
  TextureFactory& factory = GetTextureFactory();
  // Counts are kept as read and may be 0 or less: compared as signed numbers.
  if (layer < 0 || layer >= layerCount || layer >= kMaxLayers) return factory.DefaultTexture();
  StrLayer& l = layers[layer];
  if (index < 0 || index >= l.textureCount || index >= StrLayer::kMaxTextures)
    return factory.DefaultTexture();
  if (!l.textures[index]) {
    std::string name = "effect\\" + folder + l.textureNames[index];
    if (name.find('.') == std::string::npos) name += ".bmp";
    l.textures[index] = factory.AcquireNamed(name);
  }
  return l.textures[index];
}

TexturePtr CEZeffectRes::GetTexture(int layer, int index) {
  return Lookup(layer, index, std::string());
}

TexturePtr CEZeffectRes::GetTextureInFolder(int layer, int index, const std::string& folder) {
  return Lookup(layer, index, folder);
}
