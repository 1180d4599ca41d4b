// The fixed perspective (15 degrees vertically, near 10, far 1500), the fog factor written into every
// vertex, the fog states, the picking ray and the directional light.
#include <cmath>
#include <cstring>

#include "render/DisplayDevice.h"
#include "render/math/FloatMath.h"
#include "render/SceneRenderer.h"

using namespace plat;

float FogStartFraction = 0.0f;
float FogEndFraction = 1.0f;
std::uint32_t FogColor = 0;
float FogDensity = 0.0f;
std::uint32_t FogMode = kFogLinear;
std::uint32_t RangeFog = 0;
float SpriteScreenScale = 0.0f;
float ViewFactorX = 0.0f;
float ViewFactorY = 0.0f;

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
bool UsableDepth(float d) { return d != 0.0f && std::isfinite(d); }
}  // namespace

float RhwToDepth(float rhw) {
  if (!UsableDepth(rhw)) return 1.0f;
  return (1.0f / rhw - kNear) * FarRatio() * rhw;
}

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
  ViewFactorX = ViewFactorY = heightScale != 0.0f ? 0.16f / heightScale : 0.0f;
}

void CSceneRenderer::ProjectPoint(const Vector3& p, const Matrix3x4& view, float& x, float& y, float& rhw) const {
  const float* M = view.m;
  const float d = M[2] * p.x + M[5] * p.y + M[8] * p.z + M[11];
  if (!UsableDepth(d)) {
    rhw = 0.0f;
    x = static_cast<float>(projectionCentreX);
    y = static_cast<float>(projectionCentreY);
    return;
  }
  rhw = 1.0f / d;
  x = (M[0] * p.x + M[3] * p.y + M[6] * p.z + M[9]) * rhw * horizontalScale + static_cast<float>(projectionCentreX);
  y = (M[1] * p.x + M[4] * p.y + M[7] * p.z + M[10]) * rhw * verticalScale + static_cast<float>(projectionCentreY);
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
  out[0] = (M[0] * px + M[3] * py + M[6] * pz + M[9]) * rhw * horizontalScale + static_cast<float>(vertexCentreX);
  out[1] = (M[1] * px + M[4] * py + M[7] * pz + M[10]) * rhw * verticalScale + static_cast<float>(vertexCentreY);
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

void CSceneRenderer::SetDirectionalLight(const Vector3& direction, const Vector3& diffuse, const Vector3& ambient) {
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
