#define GL_GLEXT_PROTOTYPES 1
#include "platform/gl/GlTextureArrays.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

namespace plat {

namespace {
// Textures up to this many texels share arrays; larger ones have an array each.
constexpr long kLargestShared = 512L * 512L;
// A shared array grows (doubling from the first size) up to this many bytes of its top level.
constexpr long kSharedArrayBytes = 64L << 20;
constexpr int kFirstCapacity = 4;

int LevelWidth(const TextureDesc& d, int level) {
  return std::max(1, d.width >> level);
}
int LevelHeight(const TextureDesc& d, int level) {
  return std::max(1, d.height >> level);
}
}  // namespace

void GlTextureArrays::Start(int maxTextureSize, bool share) {
  share_ = share;
  maxTextureSize_ = maxTextureSize;
  GLint layers = 256;
  glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &layers);
  maxLayers_ = std::clamp(layers, 1, 256);
  const std::uint32_t white = 0xFFFFFFFFu;
  const std::uint8_t zero = 0;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glGenTextures(1, &emptyColour_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, emptyColour_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 1, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &white);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
  glGenTextures(1, &emptyKey_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, emptyKey_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_R8, 1, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &zero);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
}

void GlTextureArrays::Stop() {
  for (Array& a : arrays_) {
    if (a.colour) glDeleteTextures(1, &a.colour);
    if (a.key) glDeleteTextures(1, &a.key);
  }
  arrays_.clear();
  textures_.clear();
  if (emptyColour_) glDeleteTextures(1, &emptyColour_);
  if (emptyKey_) glDeleteTextures(1, &emptyKey_);
  emptyColour_ = emptyKey_ = 0;
}

std::size_t GlTextureArrays::ArrayCount() const {
  return static_cast<std::size_t>(
      std::count_if(arrays_.begin(), arrays_.end(), [](const Array& a) { return a.colour != 0; }));
}

const GlTextureArrays::Texture* GlTextureArrays::Find(TextureHandle handle) const {
  if (handle == 0 || handle > textures_.size()) return nullptr;
  return textures_[handle - 1].get();
}

const GlTextureArrays::Array* GlTextureArrays::ArrayAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= arrays_.size() || !arrays_[index].colour)
    return nullptr;
  return &arrays_[index];
}

int GlTextureArrays::LayerCap(int width, int height) const {
  const long perLayer = static_cast<long>(width) * height * 4;
  return static_cast<int>(std::clamp<long>(kSharedArrayBytes / perLayer, 1, maxLayers_));
}

void GlTextureArrays::MakeStorage(Array& a, int capacity, bool withKey) {
  a.layers.assign(static_cast<std::size_t>(capacity), 0);
  glGenTextures(1, &a.colour);
  glBindTexture(GL_TEXTURE_2D_ARRAY, a.colour);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, a.mipLevels - 1);
  TextureDesc d;
  d.width = a.width;
  d.height = a.height;
  for (int level = 0; level < a.mipLevels; ++level)
    glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, LevelWidth(d, level), LevelHeight(d, level), capacity,
                 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  a.key = 0;
  if (withKey) AddKey(a);
}

void GlTextureArrays::AddKey(Array& a) {
  glGenTextures(1, &a.key);
  glBindTexture(GL_TEXTURE_2D_ARRAY, a.key);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, a.mipLevels - 1);
  TextureDesc d;
  d.width = a.width;
  d.height = a.height;
  const std::size_t layers = a.layers.size();
  std::vector<std::uint8_t> zero(static_cast<std::size_t>(a.width) * a.height * layers, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0; level < a.mipLevels; ++level)
    glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_R8, LevelWidth(d, level), LevelHeight(d, level),
                 static_cast<GLsizei>(layers), 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
}

void GlTextureArrays::Grow(int index) {
  Array& a = arrays_[index];
  const unsigned oldColour = a.colour, oldKey = a.key;
  std::vector<TextureHandle> layers = a.layers;
  const int capacity = std::min(static_cast<int>(layers.size()) * 2, LayerCap(a.width, a.height));
  MakeStorage(a, capacity, oldKey != 0);
  std::copy(layers.begin(), layers.end(), a.layers.begin());
  for (TextureHandle h : layers)
    if (h)
      for (int level = 0; level < a.mipLevels; ++level) UploadLevel(*textures_[h - 1], level);
  glDeleteTextures(1, &oldColour);
  if (oldKey) glDeleteTextures(1, &oldKey);
}

int GlTextureArrays::PlaceInArray(const TextureDesc& desc) {
  const bool shared = share_ && static_cast<long>(desc.width) * desc.height <= kLargestShared;
  if (shared) {
    int growable = -1;
    for (std::size_t i = 0; i < arrays_.size(); ++i) {
      const Array& a = arrays_[i];
      if (!a.colour || !a.shared || a.width != desc.width || a.height != desc.height ||
          a.mipLevels != desc.mipLevels)
        continue;
      if (a.used < static_cast<int>(a.layers.size())) return static_cast<int>(i);
      if (growable < 0 && static_cast<int>(a.layers.size()) < LayerCap(a.width, a.height))
        growable = static_cast<int>(i);
    }
    if (growable >= 0) {
      Grow(growable);
      return growable;
    }
  }
  std::size_t slot = 0;
  while (slot < arrays_.size() && arrays_[slot].colour) ++slot;
  if (slot == arrays_.size()) arrays_.emplace_back();
  Array& a = arrays_[slot];
  a = Array{};
  a.width = desc.width;
  a.height = desc.height;
  a.mipLevels = desc.mipLevels;
  a.shared = shared;
  MakeStorage(a, shared ? std::min(kFirstCapacity, LayerCap(desc.width, desc.height)) : 1, false);
  return static_cast<int>(slot);
}

TextureHandle GlTextureArrays::Create(const TextureDesc& desc) {
  if (desc.width <= 0 || desc.height <= 0 || desc.width > maxTextureSize_ || desc.height > maxTextureSize_ ||
      BytesPerPixel(desc.format) == 0 || desc.mipLevels < 1 || desc.mipLevels > 16)
    return 0;
  auto t = std::make_unique<Texture>();
  t->desc = desc;
  t->array = PlaceInArray(desc);
  Array& a = arrays_[t->array];
  if (desc.colorKey && !a.key) AddKey(a);
  t->layer = static_cast<int>(std::find(a.layers.begin(), a.layers.end(), 0u) - a.layers.begin());
  for (int level = 0; level < desc.mipLevels; ++level) {
    t->levels.emplace_back(static_cast<std::size_t>(LevelWidth(desc, level)) * LevelHeight(desc, level) *
                               BytesPerPixel(desc.format),
                           0);
    t->given.push_back(0);
  }
  textures_.push_back(std::move(t));
  const TextureHandle handle = static_cast<TextureHandle>(textures_.size());
  a.layers[textures_.back()->layer] = handle;
  ++a.used;
  for (int level = 0; level < desc.mipLevels; ++level) UploadLevel(*textures_.back(), level);
  return handle;
}

void GlTextureArrays::Destroy(TextureHandle handle) {
  const Texture* t = Find(handle);
  if (!t) return;
  Array& a = arrays_[t->array];
  a.layers[t->layer] = 0;
  if (--a.used == 0) {
    glDeleteTextures(1, &a.colour);
    if (a.key) glDeleteTextures(1, &a.key);
    a = Array{};
  }
  textures_[handle - 1].reset();
}

void GlTextureArrays::UploadLevel(const Texture& t, int level) {
  const Array& a = arrays_[t.array];
  const int w = LevelWidth(t.desc, level), h = LevelHeight(t.desc, level);
  const int bpp = BytesPerPixel(t.desc.format);
  const bool given = t.given[level] != 0;
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h, 0);
  std::vector<std::uint8_t> key(a.key ? argb.size() : 0, 0);
  if (given) {
    const std::uint8_t* pixels = t.levels[level].data();
    for (std::size_t i = 0; i < argb.size(); ++i) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, pixels + i * bpp, bpp);
      argb[i] = PixelToArgb(t.desc.format, pixel);
      if (a.key && t.desc.colorKey) key[i] = pixel == t.desc.colorKeyValue ? 255 : 0;
    }
  }
  // The first row given is GL's t = 0, as it is v = 0 of the vertices.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, a.colour);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, t.layer, w, h, 1, GL_BGRA, GL_UNSIGNED_BYTE, argb.data());
  if (a.key) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, a.key);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, t.layer, w, h, 1, GL_RED, GL_UNSIGNED_BYTE, key.data());
  }
}

bool GlTextureArrays::Update(TextureHandle handle, int level, const void* pixels, int pitch) {
  if (handle == 0 || handle > textures_.size() || !textures_[handle - 1]) return false;
  Texture& t = *textures_[handle - 1];
  if (!pixels || level < 0 || level >= t.desc.mipLevels) return false;
  const int w = LevelWidth(t.desc, level), h = LevelHeight(t.desc, level);
  const std::size_t row = static_cast<std::size_t>(w) * BytesPerPixel(t.desc.format);
  if (pitch < static_cast<int>(row)) return false;
  for (int y = 0; y < h; ++y)
    std::memcpy(&t.levels[level][y * row],
                static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch, row);
  t.given[level] = 1;
  UploadLevel(t, level);
  return true;
}

bool GlTextureArrays::Read(TextureHandle handle, int level, std::vector<std::uint8_t>& pixels,
                           int& pitch) const {
  const Texture* t = Find(handle);
  if (!t || level < 0 || level >= t->desc.mipLevels) return false;
  pixels = t->levels[level];
  pitch = LevelWidth(t->desc, level) * BytesPerPixel(t->desc.format);
  return true;
}

}  // namespace plat
