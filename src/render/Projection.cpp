// The fixed perspective (15 degrees vertically, near 10, far 1500), the fog factor written into every
// vertex, the fog states, the picking ray and the directional light.
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "math/FloatMath.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"

using plat::DeviceCaps;
using plat::kFogLinear;
using plat::kFogNone;
using plat::kRasterFogVertex;
using plat::kRsFogColor;
using plat::kRsFogDensity;
using plat::kRsFogEnable;
using plat::kRsFogEnd;
using plat::kRsFogStart;
using plat::kRsFogTableMode;
using plat::kRsFogVertexMode;
using plat::kRsRangeFogEnable;
using plat::kTransformProjection;
using plat::kTransformView;
using plat::kTransformWorld;
using plat::LightDesc;

namespace {
constexpr float kNear = 10.0f;
constexpr float kRange = 1490.0f;  // far - near

float FarRatio() {  // the float nearest 1500 / 1490
  const std::uint32_t bits = 0x3F80DBEBu;
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

std::uint32_t FloatBits(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

// The view depth is usable as a divisor only when it is non-zero and finite.
bool UsableDepth(float d) {
  return d != 0.0f && std::isfinite(d);
}
}  // namespace

Vector3 TransformPoint(const Vector3& p, const Matrix3x4& m) {
  return m.TransformPoint(p);
}

void CSceneRenderer::SetScreenSize(int width, int height) {
  const float tan75 = static_cast<float>(std::tan(0.13089966773986816));
  const float tan825 = static_cast<float>(std::tan(1.4398963451385498));
  const float halfW = static_cast<float>(width / 2);
  const float halfH = static_cast<float>(height / 2);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float ratio = width != 0 ? h / w : 0.0f;
  horizontalScale = halfW / tan75 * ratio;
  verticalScale = halfH / tan75;
  frustumSlopeX = tan825 * ratio;
  frustumSlopeY = tan825;
  aspect = ratio;
  widthScale = w / 640.0f;
  heightScale = h / 480.0f;
  projectionCentreX = width / 2;
  projectionCentreY = height / 2;
  screenWidth = width;
  screenHeight = height;
  vertexCentreX = width / 2;
  vertexCentreY = height / 2;
  SpriteScreenScale = h * 1.34f / 768.0f;
  SpriteTiltSlope = SpriteTiltSlopeFlat = heightScale != 0.0f ? 0.16f / heightScale : 0.0f;
}

void CSceneRenderer::ProjectPoint(const Vector3& p, const Matrix3x4& view, float& x, float& y,
                                  float& rhw) const {
  const float* M = view.m;
  const float d = M[2] * p.x + M[5] * p.y + M[8] * p.z + M[11];
  if (!UsableDepth(d)) {
    rhw = 0.0f;
    x = static_cast<float>(projectionCentreX);
    y = static_cast<float>(projectionCentreY);
    return;
  }
  rhw = 1.0f / d;
  x = (M[0] * p.x + M[3] * p.y + M[6] * p.z + M[9]) * rhw * horizontalScale +
      static_cast<float>(projectionCentreX);
  y = (M[1] * p.x + M[4] * p.y + M[7] * p.z + M[10]) * rhw * verticalScale +
      static_cast<float>(projectionCentreY);
}

void CSceneRenderer::ProjectVertex(float px, float py, float pz, const Matrix3x4& view, float* out) const {
  const float* M = view.m;
  const float d = M[2] * px + M[5] * py + M[8] * pz + M[11];
  if (!UsableDepth(d)) {
    out[0] = static_cast<float>(vertexCentreX);
    out[1] = static_cast<float>(vertexCentreY);
    out[2] = 1.0f;
    out[3] = 0.0f;
    return;
  }
  const float rhw = 1.0f / d;
  out[0] =
      (M[0] * px + M[3] * py + M[6] * pz + M[9]) * rhw * horizontalScale + static_cast<float>(vertexCentreX);
  out[1] =
      (M[1] * px + M[4] * py + M[7] * pz + M[10]) * rhw * verticalScale + static_cast<float>(vertexCentreY);
  out[2] = RhwToDepth(rhw);
  out[3] = rhw;
}

void CSceneRenderer::ProjectVertices(const Vector3* points, int n, const Matrix3x4& view,
                                     TLVertex* out) const {
  const float* M = view.m;
  const float cx = static_cast<float>(vertexCentreX), cy = static_cast<float>(vertexCentreY);
  const float depthScale = FarRatio();
  for (int i = 0; i < n; ++i) {
    const float px = points[i].x, py = points[i].y, pz = points[i].z;
    const float d = M[2] * px + M[5] * py + M[8] * pz + M[11];
    TLVertex& v = out[i];
    if (!UsableDepth(d)) {
      v.x = cx;
      v.y = cy;
      v.z = 1.0f;
      v.rhw = 0.0f;
      continue;
    }
    // One division: the depth from the view depth itself ((d - near) x far / (far - near) / d).
    const float rhw = 1.0f / d;
    v.x = (M[0] * px + M[3] * py + M[6] * pz + M[9]) * rhw * horizontalScale + cx;
    v.y = (M[1] * px + M[4] * py + M[7] * pz + M[10]) * rhw * verticalScale + cy;
    v.z = (d - kNear) * depthScale * rhw;
    v.rhw = rhw;
  }
}

unsigned CSceneRenderer::ProjectScreenPoints(const Vector3* points, int n, const Matrix3x4& view,
                                             TLVertex* out, const void* rest, float* xy,
                                             std::uint8_t* sides) const {
  // The rest of each vertex (diffuse, specular, u, v), copied after its position when given.
  const unsigned char* restBytes = static_cast<const unsigned char*>(rest);
  static_assert(sizeof(TLVertex) == 32 && offsetof(TLVertex, diffuse) == 16, "position, then the rest");
  // The values of ProjectVertices, without a branch; four points at a time where the processor has
  // four-lane vector instructions (the same operations in the same order, so the same results).
  const float* M = view.m;
  const float cx = static_cast<float>(vertexCentreX), cy = static_cast<float>(vertexCentreY);
  const float hs = horizontalScale, vs = verticalScale;
  const float depthScale = FarRatio();
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  constexpr float kFloatMax = 3.402823466e38f;
  bool allInFront = true;
  unsigned anySide = 0;
  int i = 0;
#if defined(__SSE2__)
  __m128 inFront = _mm_castsi128_ps(_mm_set1_epi32(-1));
  __m128i codes = _mm_setzero_si128();
  static_assert(sizeof(Vector3) == 12, "points are packed x, y, z");
  const __m128 m0 = _mm_set1_ps(M[0]), m1 = _mm_set1_ps(M[1]), m2 = _mm_set1_ps(M[2]), m3 = _mm_set1_ps(M[3]);
  const __m128 m4 = _mm_set1_ps(M[4]), m5 = _mm_set1_ps(M[5]), m6 = _mm_set1_ps(M[6]), m7 = _mm_set1_ps(M[7]);
  const __m128 m8 = _mm_set1_ps(M[8]), m9 = _mm_set1_ps(M[9]), m10 = _mm_set1_ps(M[10]),
               m11 = _mm_set1_ps(M[11]);
  const __m128 vcx = _mm_set1_ps(cx), vcy = _mm_set1_ps(cy), vhs = _mm_set1_ps(hs), vvs = _mm_set1_ps(vs);
  const __m128 vnear = _mm_set1_ps(kNear), vdepth = _mm_set1_ps(depthScale), one = _mm_set1_ps(1.0f);
  const __m128 zero = _mm_setzero_ps(), vmax = _mm_set1_ps(kFloatMax), vw = _mm_set1_ps(w),
               vh = _mm_set1_ps(h);
  const __m128 signless = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
  const __m128i bit1 = _mm_set1_epi32(1), bit2 = _mm_set1_epi32(2), bit4 = _mm_set1_epi32(4),
                bit8 = _mm_set1_epi32(8);
  for (; i + 4 <= n; i += 4) {
    // Four packed points (48 bytes) into their x, y and z lanes.
    const float* p = &points[i].x;
    const __m128 a = _mm_loadu_ps(p), b = _mm_loadu_ps(p + 4), c = _mm_loadu_ps(p + 8);
    const __m128 px =
        _mm_shuffle_ps(a, _mm_shuffle_ps(b, c, _MM_SHUFFLE(1, 1, 2, 2)), _MM_SHUFFLE(2, 0, 3, 0));
    const __m128 py = _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 1, 1)),
                                     _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 2, 3, 3)), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 pz =
        _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 1, 2, 2)), c, _MM_SHUFFLE(3, 0, 2, 0));
    const __m128 d =
        _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(m2, px), _mm_mul_ps(m5, py)), _mm_mul_ps(m8, pz)), m11);
    // Usable as a divisor: non-zero and finite (NaN fails the second comparison).
    const __m128 usable = _mm_and_ps(_mm_cmpneq_ps(d, zero), _mm_cmple_ps(_mm_and_ps(d, signless), vmax));
    const __m128 rhw = _mm_and_ps(usable, _mm_div_ps(one, d));
    const __m128 tx =
        _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(m0, px), _mm_mul_ps(m3, py)), _mm_mul_ps(m6, pz)), m9);
    const __m128 ty =
        _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(m1, px), _mm_mul_ps(m4, py)), _mm_mul_ps(m7, pz)), m10);
    const __m128 sx = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(tx, rhw), vhs), vcx);
    const __m128 sy = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(ty, rhw), vvs), vcy);
    const __m128 sz = _mm_mul_ps(_mm_mul_ps(_mm_sub_ps(d, vnear), vdepth), rhw);
    __m128 x = _mm_or_ps(_mm_and_ps(usable, sx), _mm_andnot_ps(usable, vcx));
    __m128 y = _mm_or_ps(_mm_and_ps(usable, sy), _mm_andnot_ps(usable, vcy));
    __m128 z = _mm_or_ps(_mm_and_ps(usable, sz), _mm_andnot_ps(usable, one));
    __m128 r = rhw;
    const __m128i code =
        _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_castps_si128(_mm_cmpge_ps(x, vw)), bit1),
                                  _mm_and_si128(_mm_castps_si128(_mm_cmplt_ps(x, zero)), bit2)),
                     _mm_or_si128(_mm_and_si128(_mm_castps_si128(_mm_cmpge_ps(y, vh)), bit4),
                                  _mm_and_si128(_mm_castps_si128(_mm_cmplt_ps(y, zero)), bit8)));
    inFront = _mm_and_ps(inFront, _mm_and_ps(usable, _mm_cmpgt_ps(d, zero)));
    codes = _mm_or_si128(codes, code);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(code, code), _mm_setzero_si128());
    const int packed = _mm_cvtsi128_si32(bytes);
    std::memcpy(sides + i, &packed, 4);
    _mm_storeu_ps(xy + 2 * i, _mm_unpacklo_ps(x, y));
    _mm_storeu_ps(xy + 2 * i + 4, _mm_unpackhi_ps(x, y));
    _MM_TRANSPOSE4_PS(x, y, z, r);
    _mm_storeu_ps(&out[i].x, x);
    _mm_storeu_ps(&out[i + 1].x, y);
    _mm_storeu_ps(&out[i + 2].x, z);
    _mm_storeu_ps(&out[i + 3].x, r);
    if (restBytes) {
      for (int k = 0; k < 4; ++k)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&out[i + k].diffuse),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                             restBytes + 16 * static_cast<std::size_t>(i + k))));
    }
  }
  allInFront = allInFront && _mm_movemask_ps(inFront) == 0xF;
  anySide |= _mm_movemask_epi8(_mm_cmpeq_epi32(codes, _mm_setzero_si128())) != 0xFFFF ? 1u : 0u;
#endif
  for (; i < n; ++i) {
    const float px = points[i].x, py = points[i].y, pz = points[i].z;
    const float d = M[2] * px + M[5] * py + M[8] * pz + M[11];
    const bool usable = d != 0.0f && std::fabs(d) <= kFloatMax;
    const float rhw = usable ? 1.0f / d : 0.0f;
    const float x = usable ? (M[0] * px + M[3] * py + M[6] * pz + M[9]) * rhw * hs + cx : cx;
    const float y = usable ? (M[1] * px + M[4] * py + M[7] * pz + M[10]) * rhw * vs + cy : cy;
    out[i].x = x;
    out[i].y = y;
    out[i].z = usable ? (d - kNear) * depthScale * rhw : 1.0f;
    out[i].rhw = rhw;
    if (restBytes) std::memcpy(&out[i].diffuse, restBytes + 16 * static_cast<std::size_t>(i), 16);
    xy[2 * i] = x;
    xy[2 * i + 1] = y;
    sides[i] = static_cast<std::uint8_t>((x >= w ? 1 : 0) | (x < 0.0f ? 2 : 0) | (y >= h ? 4 : 0) |
                                         (y < 0.0f ? 8 : 0));
    allInFront = allInFront && usable && d > 0.0f;
    anySide |= sides[i];
  }
  return (allInFront ? kPointsInFront : 0u) | (anySide == 0 ? kPointsOnScreen : 0u);
}

void CSceneRenderer::ProjectVertex(const Vector3& p, const Matrix3x4& view, float* out) const {
  ProjectVertex(p.x, p.y, p.z, view, out);
}

void CSceneRenderer::ScreenToWorldRay(int sx, int sy, const Vector3& eye, const Matrix3x4& camera,
                                      float ray[6]) const {
  ray[0] = eye.x;
  ray[1] = eye.y;
  ray[2] = eye.z;
  const float cx = static_cast<float>(vertexCentreX), cy = static_cast<float>(vertexCentreY);
  const float fx = static_cast<float>(sx), fy = static_cast<float>(sy);
  const float xv = (cx != 0.0f && horizontalScale != 0.0f) ? cx * (fx / cx - 1.0f) / horizontalScale : 0.0f;
  const float yv = (cy != 0.0f && verticalScale != 0.0f) ? -(cy * (1.0f - fy / cy) / verticalScale) : 0.0f;
  const float* M = camera.m;
  Vector3 dir(xv * M[0] + yv * M[3] + M[6], xv * M[1] + yv * M[4] + M[7], xv * M[2] + yv * M[5] + M[8]);
  dir.Normalize();
  ray[3] = dir.x;
  ray[4] = dir.y;
  ray[5] = dir.z;
}

std::uint32_t CSceneRenderer::FogFactorSpecular(float rhw) {
  float f = (1.0f / rhw - kNear) / kRange;
  const float span = FogEndFraction - FogStartFraction;
  if (span != 0.0f) f = (f - FogStartFraction) / span;
  if (!(f >= 0.0f)) f = f < 0.0f ? 0.0f : 1.0f;  // below the range, or not a number: treated as far
  if (f > 1.0f) f = 1.0f;
  return static_cast<std::uint32_t>((1.0f - f) * 255.0f) << 24;
}

void CSceneRenderer::ApplyVertexFog(RenderPrimitive* p) const {
  if (!p || !p->vertices) return;
  for (int i = 0; i < p->vertexCount; ++i) p->vertices[i].specular = FogFactorSpecular(p->vertices[i].rhw);
}

void CSceneRenderer::ApplyVertexFog(LightmapPrimitive* p) const {
  if (!p || !p->vertices) return;
  for (int i = 0; i < p->vertexCount; ++i) p->vertices[i].specular = FogFactorSpecular(p->vertices[i].rhw);
}

void CSceneRenderer::SetFogEnabled(bool on) {
  DeviceCaps caps;
  vertexFogOn = device_ && device_->GetCaps(caps) && (caps.rasterCaps & kRasterFogVertex);
  fogOn = on;
  if (device_) Rs(kRsFogEnable, on ? 1 : 0);
  fogDirty = true;
  RangeFog = 1;
  FogMode = kFogLinear;
}

void CSceneRenderer::SetupFog() {
  if (!fogDirty) return;
  if (fogOn && device_) {
    const float start = FogStartFraction * kRange + kNear;
    const float end = FogEndFraction * kRange + kNear;
    static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    device_->SetTransform(kTransformWorld, kIdentity);
    device_->SetTransform(kTransformView, kIdentity);
    float projection[16];
    if (SetProjectionMatrix(projection, 0.26179934f, aspect, 10.0f, 1500.0f) == 0)
      device_->SetTransform(kTransformProjection, projection);
    Rs(kRsFogColor, FogColor);
    if (!vertexFogOn) {
      Rs(kRsFogEnable, 0);
    } else {
      Rs(kRsFogStart, FloatBits(start));
      Rs(kRsFogEnd, FloatBits(end));
      Rs(kRsFogDensity, FloatBits(FogDensity));
      Rs(kRsFogTableMode, kFogNone);
      Rs(kRsFogVertexMode, FogMode);
      if (RangeFog) Rs(kRsRangeFogEnable, 1);
    }
  }
  fogDirty = false;
}

void CSceneRenderer::SetDirectionalLight(const Vector3& direction, const Vector3& diffuse,
                                         const Vector3& ambient) {
  if (!device_) return;
  LightDesc light;
  light.direction[0] = -direction.x;
  light.direction[1] = -direction.y;
  light.direction[2] = -direction.z;
  light.diffuse[0] = diffuse.x;
  light.diffuse[1] = diffuse.y;
  light.diffuse[2] = diffuse.z;
  light.diffuse[3] = 255.0f;
  light.ambient[0] = ambient.x;
  light.ambient[1] = ambient.y;
  light.ambient[2] = ambient.z;
  light.ambient[3] = 255.0f;
  device_->SetLight(0, light);
  device_->LightEnable(0, true);
}
