#include "effect/Particle.h"

#include <algorithm>

#include "effect/EffectFunctions.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"

namespace {

constexpr float kParticlePi = 3.141592f;

std::uint32_t ColourChannel(int value) {
  return static_cast<std::uint32_t>(std::clamp(value, 0, 255));
}

}  // namespace

CParticle::CParticle(const Vector3& at, int flags) : renderFlags(flags), position(at) {
  Reset();
}

CParticle::~CParticle() = default;

void CParticle::Reset() {
  red = green = blue = 255;
  alpha = 255;
  size = 1.0f;
  texture = nullptr;
  speed = 0.0f;
  angle = 0.0f;
  life = 0.0f;
  offset = Vector3();
  age = 0;
  flags = 0;
  for (TLVertex& v : quad.quad) v = TLVertex{};
  quad.texture = nullptr;
  transform.MakeIdentity();
  depthBias = 0.0f;
  SetDefaultCorners(corners);
  srcBlend = 5;
  destBlend = 2;
}

void CParticle::SetTexture(const std::string& name) {
  texture = g_texMgr.GetTexture(name, false);
}

void CParticle::SetColor(int r, int g, int b) {
  if (r != -1) red = static_cast<std::int16_t>(r);
  if (g != -1) green = static_cast<std::int16_t>(g);
  if (b != -1) blue = static_cast<std::int16_t>(b);
}

void CParticle::SetDefaultCorners(TLVertex c[4]) {
  static constexpr float kX[4] = {-1.0f, 1.0f, -1.0f, 1.0f};
  static constexpr float kY[4] = {1.0f, 1.0f, -1.0f, -1.0f};
  for (int k = 0; k < 4; ++k) {
    c[k].x = kX[k];
    c[k].y = kY[k];
    c[k].z = 1.0f;
  }
}

std::uint32_t CParticle::Colour() const {
  return (ColourChannel(alpha) << 24) | (ColourChannel(red) << 16) | (ColourChannel(green) << 8) |
         ColourChannel(blue);
}

void CParticle::SetCornerColorsAndUv(TLVertex c[4], float vA, float vB, float uA, float uB) const {
  const std::uint32_t colour = Colour();
  const float us[4] = {uA, uB, uA, uB}, vs[4] = {vA, vA, vB, vB};
  for (int k = 0; k < 4; ++k) {
    c[k].diffuse = colour;
    c[k].u = us[k];
    c[k].v = vs[k];
  }
}

void CParticle::Render(bool worldSpace, float vA, float vB, float uA, float uB, std::uint8_t flag,
                       bool computeDepth) {
  if (std::all_of(std::begin(corners), std::end(corners),
                  [](const TLVertex& c) { return c.x == 0.0f && c.y == 0.0f && c.z == 0.0f; }))
    return;
  const CView* view = EffectView();
  if (!g_renderer || !view) return;
  SetCornerColorsAndUv(corners, vA, vB, uA, uB);
  for (int k = 0; k < 4; ++k) quad.quad[k] = corners[k];

  Matrix3x4 full;
  if (worldSpace) {
    full.Multiply(transform, view->viewMatrix);
  } else {
    Matrix3x4 turn, turned;
    turn.MakeRotationY(view->longitude * kParticlePi / 180.0f);
    turned.Multiply(transform, turn);
    turned.Translate(position);
    full.Multiply(turned, view->viewMatrix);
  }
  for (TLVertex& v : quad.quad) {
    g_renderer->ProjectVertex(v.x, v.y, v.z, full, &v.x);
    v.rhw += depthBias;
    v.z = computeDepth ? RhwToDepth(v.rhw) : 0.0f;
  }
  drawFlag = flag;
  quad.texture = texture;
  quad.srcBlend = static_cast<std::uint32_t>(srcBlend);
  quad.destBlend = static_cast<std::uint32_t>(destBlend);
  quad.blendMode = 0;
  quad.primitiveType = 5;
  g_renderer->AddPrimitive(&quad, static_cast<unsigned>(renderFlags));
}

void CParticle::RenderWithParams(const ParticleDrawParams& p) {
  Render(p.worldSpace != 0, p.vA, p.vB, p.uA, p.uB, p.drawFlag, p.computeDepth != 0);
}
