#pragma once
// The effect animation file (.str): up to 60 layers of textured quads, each naming up to 110 textures
// and listing key frames that set or change the quad at given ticks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "res/Res.h"
#include "res/TextureFactory.h"

// One key frame, 124 bytes in the file; the fields from x on are the layer's drawing state.
struct StrKeyFrame {
  std::int32_t frame;  // tick at which the key applies
  std::int32_t type;   // 0 a base key, else a delta key
  float x, y;          // on a 640 x 480 canvas whose (320, 240) is the origin
  float u, v, us, vs;  // texture left, top, width, height
  float unused[4];
  float cornerX[4];
  float cornerY[4];
  float textureIndex;
  std::int32_t textureAnimation;  // 0 none ... 5 forwards and backwards
  float speed;
  float angle;  // 1/1024 of a full turn
  float red, green, blue, alpha;
  std::int32_t srcBlend;
  std::int32_t destBlend;
  std::int32_t renderOption;
};
static_assert(sizeof(StrKeyFrame) == 124, "key frames are 124 bytes in the file");

struct StrLayer {
  static constexpr int kMaxTextures = 110;
  std::int32_t textureCount = 0;
  std::int32_t reserved = 0;
  std::array<TexturePtr, kMaxTextures> textures;
  std::vector<std::string> textureNames;  // kMaxTextures names; those past the count are "1.bmp"
  std::int32_t keyCount = 0;
  std::vector<StrKeyFrame> keys;
};

class CEZeffectRes : public CRes {
 public:
  static constexpr int kMaxLayers = 60;
  static constexpr std::int32_t kVersion = 0x94;

  CEZeffectRes();
  CRes* Clone() override { return new CEZeffectRes; }
  bool Load(const char* path) override;

  // Parses a file's bytes; path names the file in error boxes. A failed load leaves the resource reset.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& path);
  // Zeroes everything and releases the textures the layers hold.
  void Reset() override;

  // The layer's texture i, looked up on first use; the default texture for an index not below the
  // layer's texture count (or a layer that does not exist).
  TexturePtr GetTexture(int layer, int index);
  // The same, but a first look-up takes the name from "effect\\" + folder + the texture's name.
  TexturePtr GetTextureInFolder(int layer, int index, const std::string& folder);

  std::int32_t headerB = 0;
  std::int32_t headerA = 0;
  std::int32_t layerCount = 0;
  std::array<StrLayer, kMaxLayers> layers;

 private:
  TexturePtr Lookup(int layer, int index, const std::string& folder);
};
