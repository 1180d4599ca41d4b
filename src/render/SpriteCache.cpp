#include "render/SpriteCache.h"

#include <memory>

#include "render/Texture.h"
#include "res/ServiceSettings.h"
#include "res/SprRes.h"

namespace {

std::unique_ptr<CSpriteAtlas> g_atlas;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v;
  return h * 0x100000001B3ull;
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
  AtlasKey key;
  key.image = image;
  key.palette = palette;
  if (image) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    h = Mix(h, static_cast<std::uint16_t>(image->width));
    h = Mix(h, static_cast<std::uint16_t>(image->height));
    h = Mix(h, image->coded.size());
    h = Mix(h, reinterpret_cast<std::uintptr_t>(image->coded.data()));
    const std::size_t n = image->coded.size();
    for (std::size_t i = 0; n && i < 32; ++i) h = Mix(h, image->coded[i * n / 32]);
    key.imageGeneration = h;
  }
  if (palette) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (int i = 0; i < 256; i += 15) h = Mix(h, palette[i]);
    key.paletteGeneration = h;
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

std::uint32_t ExpireCachedTextures() {
  return SpriteAtlas().Expire();
}
void ReleaseCachedTextures() {
  if (g_atlas) g_atlas->ReleaseAll();
}
void DestroyPooledTextures() {
  if (g_atlas) g_atlas->DestroyPooled();
}
