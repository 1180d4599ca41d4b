#include "render/SpriteCache.h"

#include <memory>

#include "platform/api/Clock.h"
#include "render/Texture.h"
#include "res/ServiceSettings.h"
#include "res/SprRes.h"

namespace {

std::unique_ptr<CSpriteAtlas> g_atlas;

// The time of the frame being filed, read once at its first look-up (see BeginSpriteFrame).
bool g_inSpriteFrame = false;
bool g_spriteFrameTimeRead = false;
std::uint32_t g_spriteFrameTime = 0;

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

AtlasKey SpriteAtlasKey(const SprImage* image, const SpritePalette* palette) {
  AtlasKey key;
  key.image = image;
  if (image) key.imageGeneration = image->serial.Value();
  if (palette) {
    key.palette = palette->colours;
    key.paletteGeneration = palette->serial.Value();
  }
  return key;
}

void BeginSpriteFrame() {
  g_inSpriteFrame = true;
  g_spriteFrameTimeRead = false;
}

void EndSpriteFrame() {
  g_inSpriteFrame = g_spriteFrameTimeRead = false;
}

bool InSpriteFrame() {
  return g_inSpriteFrame;
}

std::uint32_t SpriteLookUpTime() {
  if (!g_inSpriteFrame) return plat::TimeGetTime();
  if (!g_spriteFrameTimeRead) {
    g_spriteFrameTime = plat::TimeGetTime();
    g_spriteFrameTimeRead = true;
  }
  return g_spriteFrameTime;
}

CTexture* FindCachedTexture(const SprImage* image, const SpritePalette* palette, AtlasRect& out) {
  if (!image) return nullptr;
  CSpriteAtlas& atlas = SpriteAtlas();
  const AtlasKey key = SpriteAtlasKey(image, palette);
  return static_cast<CTexture*>(g_inSpriteFrame
                                    ? atlas.Find(key, image->width, image->height, out, SpriteLookUpTime())
                                    : atlas.Find(key, image->width, image->height, out));
}

CTexture* CreateCachedTexture(const SprImage* image, const SpritePalette* palette, AtlasRect& out) {
  if (!image || !palette) return nullptr;
  CSpriteAtlas& atlas = SpriteAtlas();
  atlas.insetLargeImages = ServiceType == 10;
  const AtlasImage view{image->width, image->height, image->coded.data(), image->coded.size()};
  return static_cast<CTexture*>(atlas.Create(SpriteAtlasKey(image, palette), view, palette->colours, out));
}

CTexture* CachedSpriteTexture(const SprImage* image, const SpritePalette* palette, AtlasRect& out) {
  if (CTexture* t = FindCachedTexture(image, palette, out)) return t;
  return CreateCachedTexture(image, palette, out);
}

CTexture* CachedSpriteTexture(const SprImage* image, const SpritePalette* palette, AtlasRect& out,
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
