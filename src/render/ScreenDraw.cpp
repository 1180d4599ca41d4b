#include "render/ScreenDraw.h"

#include <cmath>

#include "math/FloatMath.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"

CTexture* ScreenDefaultTexture = nullptr;

namespace {
constexpr float kScreenZ = 0.000001f;

// A rectangle's quad with its texture coordinates spanning (u0, v0)-(u1, v1).
RenderQuad* FillRect(float x, float y, float w, float h, std::uint32_t colour, float rhw, CTexture* texture,
                     float u0, float v0, float u1, float v1) {
  if (!g_renderer) return nullptr;
  RenderQuad* q = g_renderer->NewQuad();
  const float xs[4] = {x, x + w, x, x + w};
  const float ys[4] = {y, y, y + h, y + h};
  SetQuadCorners(q, xs, ys, kScreenZ, rhw, colour, u0, v0, u1, v1);
  q->texture = texture;
  return q;
}

bool Visible(std::uint32_t colour) {
  return (colour >> 24) != 0;
}
}  // namespace

void SetQuadCorners(RenderQuad* q, const float xs[4], const float ys[4], float z, float rhw,
                    std::uint32_t colour, float u0, float v0, float u1, float v1) {
  const float us[4] = {u0, u1, u0, u1};
  const float vs[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    TLVertex& v = q->vertices[i];
    v.x = xs[i];
    v.y = ys[i];
    v.z = z;
    v.rhw = rhw;
    v.diffuse = colour;
    v.u = us[i];
    v.v = vs[i];
  }
}

void DrawScreenRect(int x, int y, int width, int height, std::uint32_t colour) {
  if (!Visible(colour)) return;
  RenderQuad* q = FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                           static_cast<float>(height), colour, 0.999999f, ScreenDefaultTexture, 0, 0, 0, 0);
  if (!q) return;
  g_renderer->AddPrimitive(q, kRenderScreen | kRenderTranslucent);
}

void DrawScreenRectBlended(int x, int y, int width, int height, std::uint32_t colour) {
  if (!Visible(colour)) return;
  RenderQuad* q = FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                           static_cast<float>(height), colour, 0.000001f, ScreenDefaultTexture, 0, 0, 0, 0);
  if (!q) return;
  q->srcBlend = plat::kBlendSrcAlpha;
  q->destBlend = plat::kBlendInvSrcAlpha;
  g_renderer->AddPrimitive(q, kRenderScreen | kRenderCustomBlend | kRenderTranslucent);
}

void DrawScreenTexture(int x, int y, int width, int height, std::uint32_t colour, CTexture* texture) {
  if (!Visible(colour)) return;
  RenderQuad* q = FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                           static_cast<float>(height), colour, 0.999999f,
                           texture ? texture : ScreenDefaultTexture, 0, 0, 1, 1);
  if (!q) return;
  g_renderer->AddPrimitive(q, kRenderScreen | kRenderTranslucent);
}

void DrawScreenImage(float x, float y, float width, float height, std::uint32_t colour, CTexture* texture) {
  if (!Visible(colour) || !texture || texture->width <= 0 || texture->height <= 0) return;
  const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
  RenderQuad* q = FillRect(x, y, width, height, colour, 0.999999f, texture, TexelOffsetU / tw,
                           TexelOffsetV / th, (static_cast<float>(texture->imageWidth) + TexelOffsetU) / tw,
                           (static_cast<float>(texture->imageHeight) + TexelOffsetV) / th);
  if (!q) return;
  g_renderer->AddPrimitive(q, kRenderScreen | kRenderTranslucent);
}

void DrawScreenQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                    CTexture* texture, std::uint32_t colour) {
  if (!g_renderer) return;
  RenderQuad* q = g_renderer->NewQuad();
  const float xs[4] = {x0, x1, x2, x3};
  const float ys[4] = {y0, y1, y2, y3};
  SetQuadCorners(q, xs, ys, 0.8f, 1.0f, colour, 0, 0, 1, 1);
  q->texture = texture;
  g_renderer->AddPrimitive(q, kRenderScreen | kRenderTranslucent);
}

void DrawScreenLine(float x0, float y0, float x1, float y1, float e, CTexture* texture,
                    std::uint32_t colour) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = FloatSqrt(dx * dx + dy * dy);
  if (len == 0.0f) return;
  const float c = AngleFromCosine(dx / len, dy / len) + 1.570796f;
  const float f = FloatCos(c) * e;
  const float h = FloatSin(c) * e;
  DrawScreenQuad(x0 - f, y0 - h, x0 + f, y0 + h, x1 - f, y1 - h, x1 + f, y1 + h, texture, colour);
}

float Vector2::Length() const {
  return FloatSqrt(x * x + y * y);
}

void Vector2::Normalize() {
  const float len = Length();
  if (len == 0.0f || !std::isfinite(len)) return;
  x /= len;
  y /= len;
}

float DegreesToRadians(float degrees) {
  return degrees / 180.0f * 3.141592f;
}

float AngleFromCosine(float cosine, float sine) {
  const float a = std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine)));
  return sine < 0.0f ? 6.283184f - a : a;
}
