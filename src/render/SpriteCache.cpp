#include "render/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/api/Clock.h"
#include "render/RenderPrimitive.h"
#include "render/SceneRenderer.h"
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

namespace {

// A point of a quad's texture (fractions of its width and height) as a vertex: `second` names the
// quad's second triangle (bottom left, top right, bottom right), else its first (top left, top right,
// bottom left). Within its triangle the point gets what the rasteriser interpolates there: positions
// and depths weighted by the perspective-correct barycentric weights, rhw their reciprocal, the
// texture coordinates of the point and the colours of the first corner.
TLVertex TexturePoint(const TLVertex corners[4], const AtlasRect& rect, float a, float b, bool second) {
  // The texture point's weights on the triangle's corners (texture corners (0,0), (1,0), (0,1), (1,1)).
  int index[3];
  float mu[3];
  if (!second) {
    index[0] = 0, index[1] = 1, index[2] = 2;
    mu[0] = 1.0f - a - b, mu[1] = a, mu[2] = b;
  } else {
    index[0] = 2, index[1] = 1, index[2] = 3;
    mu[0] = 1.0f - a, mu[1] = 1.0f - b, mu[2] = a + b - 1.0f;
  }
  float sw = 0.0f, sx = 0.0f, sy = 0.0f, sz = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const TLVertex& c = corners[index[i]];
    const float h = mu[i] / c.rhw;
    sw += h;
    sx += h * c.x;
    sy += h * c.y;
    sz += h * c.z;
  }
  TLVertex v = corners[0];
  v.x = sx / sw;
  v.y = sy / sw;
  v.z = sz / sw;
  v.rhw = 1.0f / sw;
  v.u = rect.u0 + (rect.u1 - rect.u0) * a;
  v.v = rect.v0 + (rect.v1 - rect.v0) * b;
  return v;
}

}  // namespace

bool TrimSpriteQuad(RenderQuad& quad, const AtlasRect& rect) {
  if (rect.keepLeft <= 0.0f && rect.keepTop <= 0.0f && rect.keepRight >= 1.0f && rect.keepBottom >= 1.0f)
    return false;
  const TLVertex* corners = quad.quad;
  if (quad.vertices != quad.quad || quad.vertexCount != 4 || quad.indexCount != 0) return false;
  bool flat = true;
  for (int k = 0; k < 4; ++k) {
    const TLVertex& c = corners[k];
    if (c.diffuse != corners[0].diffuse) return false;
    if (!(c.rhw > 0.0f) || !std::isfinite(c.rhw)) return false;
    flat = flat && c.rhw == corners[0].rhw;
  }
  if (corners[1].specular != corners[0].specular || corners[3].specular != corners[2].specular) return false;
  if (corners[2].specular != corners[0].specular) {
    // The specular colour (the fog) differs from the top edge to the bottom one: a new corner is put
    // only where the rasteriser has a whole value for it, on those edges. Each triangle keeps its
    // corners on the diagonal and moves its third along its edge, as far as the kept part lets it:
    // the first's top left to the right, the second's bottom right to the left.
    const float left = rect.keepLeft, right = rect.keepRight, top = rect.keepTop, bottom = rect.keepBottom;
    // The first keeps a >= p (1 - b), the second a <= 1 - (1 - q) b.
    const float p = top < 1.0f ? std::min(left / (1.0f - top), 1.0f) : 1.0f;
    const float q = bottom > 0.0f ? std::max(1.0f - (1.0f - right) / bottom, 0.0f) : 0.0f;
    if (p <= 0.0f && q >= 1.0f) return false;
    const TLVertex from[4] = {corners[0], corners[1], corners[2], corners[3]};
    quad.quad[0] = TexturePoint(from, rect, p, 0.0f, false);
    quad.quad[3] = TexturePoint(from, rect, q, 1.0f, true);
    quad.quad[3].specular = from[3].specular;
    quad.quad[1].u = rect.u1, quad.quad[1].v = rect.v0;
    quad.quad[2].u = rect.u0, quad.quad[2].v = rect.v1;
    return true;
  }
  const float left = rect.keepLeft, right = rect.keepRight, top = rect.keepTop, bottom = rect.keepBottom;
  // The quad's two triangles meet on its diagonal, where a + b = 1 in the texture. With one rhw at
  // every corner they map the texture alike; otherwise each maps its own half in its own perspective,
  // and a trimmed piece keeps to the triangle it lies in.
  const bool onlyFirst = flat || right + bottom <= 1.0f, onlySecond = !flat && left + top >= 1.0f;
  if (onlyFirst || onlySecond) {
    const TLVertex trimmed[4] = {TexturePoint(corners, rect, left, top, onlySecond),
                                 TexturePoint(corners, rect, right, top, onlySecond),
                                 TexturePoint(corners, rect, left, bottom, onlySecond),
                                 TexturePoint(corners, rect, right, bottom, onlySecond)};
    std::copy(trimmed, trimmed + 4, quad.quad);
    return true;
  }
  // The kept rectangle crosses the diagonal: its part on each side, a convex polygon, as a fan of
  // triangles of that side's vertices.
  CSceneRenderer* renderer = g_renderer;
  if (!renderer) return false;
  const float ring[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  TLVertex* v = renderer->AllocVertices(10);
  std::uint16_t* idx = renderer->AllocIndices(18);
  if (!v || !idx) return false;
  int nv = 0, ni = 0;
  for (int side = 0; side < 2; ++side) {
    const int first = nv;
    for (int k = 0; k < 4; ++k) {
      const float* p = ring[k];
      const float* q = ring[(k + 1) % 4];
      const float sp = p[0] + p[1] - 1.0f, sq = q[0] + q[1] - 1.0f;
      const bool inP = side == 0 ? sp <= 0.0f : sp >= 0.0f;
      const bool inQ = side == 0 ? sq <= 0.0f : sq >= 0.0f;
      if (inP) v[nv++] = TexturePoint(corners, rect, p[0], p[1], side == 1);
      if (inP != inQ && sp != 0.0f && sq != 0.0f) {
        // Where the edge crosses the diagonal.
        const float t = sp / (sp - sq);
        v[nv++] = TexturePoint(corners, rect, p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t, side == 1);
      }
    }
    for (int k = first + 1; k + 1 < nv; ++k) {
      idx[ni++] = static_cast<std::uint16_t>(first);
      idx[ni++] = static_cast<std::uint16_t>(k);
      idx[ni++] = static_cast<std::uint16_t>(k + 1);
    }
  }
  quad.vertices = v;
  quad.vertexCount = nv;
  quad.indices = idx;
  quad.indexCount = static_cast<std::uint32_t>(ni);
  quad.primitiveType = 4;  // a triangle list
  return true;
}
