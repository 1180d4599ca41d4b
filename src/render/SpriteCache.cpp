#include "render/SpriteCache.h"

#include <memory>

#include "platform/api/Clock.h"
#include "render/Texture.h"
#include "res/ServiceSettings.h"
#include "res/SprRes.h"

namespace {

std::unique_ptr<CSpriteAtlas> g_atlas;

// One step of the palette fingerprint: folds a word into the running value (multiply and shift, so
// that every bit of the word reaches the high and the low half).
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h = (h ^ v) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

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

AtlasKey SpriteAtlasKey(const SprImage* image, const std::uint32_t* palette) {
  // The image by its serial (taken when it was made or its pixels changed); the palette by a short
  // fingerprint of 18 of its colours, folded in two independent chains so that the steps overlap.
  AtlasKey key;
  key.image = image;
  key.palette = palette;
  if (image) key.imageGeneration = image->serial.Value();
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

CTexture* FindCachedTexture(const SprImage* image, const std::uint32_t* palette, AtlasRect& out) {
  if (!image) return nullptr;
  CSpriteAtlas& atlas = SpriteAtlas();
  const AtlasKey key = SpriteAtlasKey(image, palette);
  return static_cast<CTexture*>(g_inSpriteFrame
                                    ? atlas.Find(key, image->width, image->height, out, SpriteLookUpTime())
                                    : atlas.Find(key, image->width, image->height, out));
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
