#include "render/SpriteCache.h"

#include <memory>
#include <utility>

#include "render/Texture.h"
#include "res/ServiceSettings.h"
#include "res/SprRes.h"

namespace {

std::unique_ptr<CSpriteAtlas> g_atlas;

// One step of the fingerprints: folds a word into the running value (multiply and shift, so that
// every bit of the word reaches the high and the low half).
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h = (h ^ v) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

// Eight of the 32 samples side by side in one word (samples First to First + 7 of bytes[i * n / 32]):
// packed, not summed, so none is lost; written out so that every shift is a constant.
template <std::size_t First, std::size_t... K>
std::uint64_t Packed(const std::uint8_t* bytes, std::size_t n, std::index_sequence<K...>) {
  return ((static_cast<std::uint64_t>(bytes[(First + K) * n / 32]) << (8 * K)) | ...);
}
template <std::size_t First>
std::uint64_t Packed(const std::uint8_t* bytes, std::size_t n) {
  return Packed<First>(bytes, n, std::make_index_sequence<8>());
}

}  // namespace

void InitSpriteAtlas() {
  if (g_atlas) return;
  g_atlas = std::make_unique<CSpriteAtlas>([](int w, int h) -> std::unique_ptr<CAtlasTexture> {
    return std::make_unique<CTexture>(w, h, kTexFormat1555);
  });
}

void ShutdownSpriteAtlas() {
  g_atlas.reset();
}

CSpriteAtlas& SpriteAtlas() {
  InitSpriteAtlas();
  return *g_atlas;
}

std::size_t SpriteAtlasFreeCount() {
  return g_atlas ? g_atlas->FreeCount() : 0;
}

AtlasKey SpriteAtlasKey(const SprImage* image, const std::uint32_t* palette) {
  // The fingerprints are taken on every look-up, so they are kept short: the image's size, its coded
  // length and buffer, 32 bytes spread over the coded indexes, and 18 colours of the palette, folded
  // in two independent chains each so that the steps overlap.
  AtlasKey key;
  key.image = image;
  key.palette = palette;
  if (image) {
    const std::size_t n = image->coded.size();
    const std::uint64_t size = static_cast<std::uint64_t>(static_cast<std::uint16_t>(image->width)) |
                               static_cast<std::uint64_t>(static_cast<std::uint16_t>(image->height)) << 16;
    std::uint64_t a = Mix(Mix(0xCBF29CE484222325ull, size), n);
    a = Mix(a, reinterpret_cast<std::uintptr_t>(image->coded.data()));
    std::uint64_t b = 0x84222325CBF29CE4ull;
    if (n) {
      const std::uint8_t* bytes = image->coded.data();
      a = Mix(a, Packed<0>(bytes, n));
      b = Mix(Mix(Mix(b, Packed<8>(bytes, n)), Packed<16>(bytes, n)), Packed<24>(bytes, n));
    }
    key.imageGeneration = Mix(a, b);
  }
  if (palette) {
    const auto pair = [palette](int i) {
      return static_cast<std::uint64_t>(palette[i]) | static_cast<std::uint64_t>(palette[i + 15]) << 32;
    };
    // Colours 0, 15, 30 ... 255.
    std::uint64_t a = 0xCBF29CE484222325ull, b = 0x84222325CBF29CE4ull;
    for (int i = 0; i < 120; i += 30) a = Mix(a, pair(i));
    for (int i = 120; i < 240; i += 30) b = Mix(b, pair(i));
    b = Mix(b, pair(240));
    key.paletteGeneration = Mix(a, b);
  }
  return key;
}

CTexture* FindCachedTexture(const SprImage* image, const std::uint32_t* palette, AtlasRect& out) {
  if (!image) return nullptr;
  return static_cast<CTexture*>(
      SpriteAtlas().Find(SpriteAtlasKey(image, palette), image->width, image->height, out));
}

CTexture* CreateCachedTexture(const SprImage* image, const std::uint32_t* palette, AtlasRect& out) {
  if (!image || !palette) return nullptr;
  CSpriteAtlas& atlas = SpriteAtlas();
  atlas.insetLargeImages = ServiceType == 10;
  const AtlasImage view{image->width, image->height, image->coded.data(), image->coded.size()};
  return static_cast<CTexture*>(atlas.Create(SpriteAtlasKey(image, palette), view, palette, out));
}

CTexture* CachedSpriteTexture(const SprImage* image, const std::uint32_t* palette, AtlasRect& out) {
  if (CTexture* t = FindCachedTexture(image, palette, out)) return t;
  return CreateCachedTexture(image, palette, out);
}

CTexture* CachedSpriteTexture(const SprImage* image, const std::uint32_t* palette, AtlasRect& out,
                              std::uint32_t now) {
  if (!image) return nullptr;
  if (CAtlasTexture* t =
          SpriteAtlas().Find(SpriteAtlasKey(image, palette), image->width, image->height, out, now))
    return static_cast<CTexture*>(t);
  return CreateCachedTexture(image, palette, out);
}

std::uint32_t ExpireCachedTextures() {
  return SpriteAtlas().Expire();
}
void ReleaseCachedTextures() {
  if (g_atlas) g_atlas->ReleaseAll();
}
void DestroyPooledTextures() {
  if (g_atlas) g_atlas->DestroyPooled();
}
