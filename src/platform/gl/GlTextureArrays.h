#pragma once
// The device's textures, kept in GL array textures. Textures of one size and mip count share an array,
// one layer each, so draws that differ only in their texture can go to GL as one draw call: each vertex
// carries its layer. A texture too large to share (or every texture, while sharing is off) has an array
// of its own. Every texture is stored as 8-8-8-8; a texture with a colour key also has a layer in the
// array's key array (one byte per texel, 255 where the texel is the key). The pixels as given are kept
// for read-back and for moving the layers when a shared array grows.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/api/Device3D.h"

namespace plat {

class GlTextureArrays {
 public:
  struct Texture {
    TextureDesc desc;
    int array = -1;
    int layer = 0;
    std::vector<std::vector<std::uint8_t>> levels;  // the pixels as given
    std::vector<std::uint8_t> given;  // per level: pixels were given (else the level is zero, with no key)
  };
  struct Array {
    unsigned colour = 0, key = 0;  // key: 0 until a texture with a colour key joins
    int width = 0, height = 0, mipLevels = 1;
    bool shared = false;
    int used = 0;
    std::vector<TextureHandle> layers;  // one entry per layer of the array; 0: free
  };

  // With the context current. share: textures of one size share arrays.
  void Start(int maxTextureSize, bool share);
  // With the context current: deletes every GL object and forgets every texture.
  void Stop();

  // These bind GL_TEXTURE_2D_ARRAY on the active texture unit.
  TextureHandle Create(const TextureDesc& desc);
  void Destroy(TextureHandle handle);
  bool Update(TextureHandle handle, int level, const void* pixels, int pitch);
  bool Read(TextureHandle handle, int level, std::vector<std::uint8_t>& pixels, int& pitch) const;

  const Texture* Find(TextureHandle handle) const;
  // nullptr for an index that holds no array.
  const Array* ArrayAt(int index) const;
  // A white one-layer array and a zero key array, bound where a stage has no array.
  unsigned EmptyColour() const { return emptyColour_; }
  unsigned EmptyKey() const { return emptyKey_; }
  std::size_t ArrayCount() const;

 private:
  int LayerCap(int width, int height) const;
  int PlaceInArray(const TextureDesc& desc);
  void MakeStorage(Array& a, int capacity, bool withKey);
  void Grow(int index);
  void AddKey(Array& a);
  void UploadLevel(const Texture& t, int level);

  bool share_ = true;
  int maxTextureSize_ = 2048;
  int maxLayers_ = 256;
  unsigned emptyColour_ = 0, emptyKey_ = 0;
  std::vector<Array> arrays_;
  std::vector<std::unique_ptr<Texture>> textures_;  // handle - 1
};

}  // namespace plat
