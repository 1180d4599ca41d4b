#pragma once
// The renderer's sprite atlas: one CSpriteAtlas over device textures, made with the renderer (its pool
// of 50 textures) and given up with it. Drawers look an image up every frame and decode it on a miss.
#include <cstddef>
#include <cstdint>

#include "render/SpriteAtlas.h"

struct SprImage;
struct SpritePalette;
class CTexture;

// Makes the atlas and its pool (renderer construction); a second call does nothing.
void InitSpriteAtlas();
// Gives up every page and the pool (renderer destruction).
void ShutdownSpriteAtlas();
CSpriteAtlas& SpriteAtlas();
// Textures waiting in the atlas's pool; 0 while there is no atlas (it is not made for the question).
std::size_t SpriteAtlasFreeCount();

// The identity of an image and a palette: their addresses with their serials (taken when each was made,
// copied or changed), so that a new image or palette at a freed address does not find the old slot.
AtlasKey SpriteAtlasKey(const SprImage* image, const SpritePalette* palette);

// A frame of look-ups, from the start of the scene's filing to its drawing: the first look-up reads the
// clock and the frame's others use that time. Outside a frame each look-up reads the clock.
void BeginSpriteFrame();
void EndSpriteFrame();
bool InSpriteFrame();
// The time a look-up now marks its slot with: the frame's, else the clock's.
std::uint32_t SpriteLookUpTime();

CTexture* FindCachedTexture(const SprImage* image, const SpritePalette* palette, AtlasRect& out);
CTexture* CreateCachedTexture(const SprImage* image, const SpritePalette* palette, AtlasRect& out);
// Find, else create.
CTexture* CachedSpriteTexture(const SprImage* image, const SpritePalette* palette, AtlasRect& out);
// The same with the time of the look-up read once by the caller for a run of look-ups (one object's
// layers): the clock is read again only to make a new entry.
CTexture* CachedSpriteTexture(const SprImage* image, const SpritePalette* palette, AtlasRect& out,
                              std::uint32_t now);
std::uint32_t ExpireCachedTextures();
void ReleaseCachedTextures();
void DestroyPooledTextures();
