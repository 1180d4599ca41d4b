#pragma once
// The renderer's sprite atlas: one CSpriteAtlas over device textures, made with the renderer (its pool
// of 50 textures) and given up with it. Drawers look an image up every frame and decode it on a miss.
#include <cstddef>
#include <cstdint>

#include "render/SpriteAtlas.h"

struct SprImage;
struct SpritePalette;
struct RenderQuad;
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

// Trims a filed quad showing a whole atlas image (its own four corners in strip order: the image's top
// left, top right, bottom left and bottom right) to the part of the image the rectangle keeps, so that
// its transparent border is never rasterised. Each new corner is a point of one of the quad's two
// triangles with what the rasteriser interpolates there (position, depth, rhw, texture coordinates),
// so the same pixels are drawn: a kept part that crosses the diagonal of a quad in perspective (whose
// triangles map the texture each in its own way) becomes a triangle list of the frame's vertices with
// a fan on each side. A quad whose specular colour (the fog) differs from its top edge to its bottom
// edge gets new corners on those edges only (where the rasteriser has whole values): each triangle's
// corner off the diagonal moves along its edge, which trims part of the border. Only a quad of one
// colour at every corner, and one specular colour along each of those edges, is trimmed; false when
// it is left as it was.
bool TrimSpriteQuad(RenderQuad& quad, const AtlasRect& rect);
