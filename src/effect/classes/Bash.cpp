#include "effect/classes/Bash.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"
#include "render/SceneRenderer.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace bash {

// userData shared by wedges and spikes.
enum : int { kAlphaStep, kFadeFrame, kMaxAlpha, kSpeed, kDecel, kHalfAngle, kLength, kGrowth };

// The wedge and spike alpha rule: the step until the fade frame, then the step that empties the alpha
// over the ticks left (all at once when none is left).
void StepAlpha(CParticle& p, int frameCount, int duration) {
  if (static_cast<float>(frameCount) == p.userData[kFadeFrame].f) {
    const int left = duration - frameCount;
    p.userData[kAlphaStep].f = static_cast<float>(left > 0 ? -(p.alpha / left) : -p.alpha);
  }
  p.alpha = std::clamp(static_cast<int>(static_cast<float>(p.alpha) + p.userData[kAlphaStep].f), 0,
                       static_cast<int>(p.userData[kMaxAlpha].f));
}

void WriteVertex(CParticle& p, int k, float x, float y, float u, float v) {
  TLVertex& t = p.quad.quad[k];
  t.x = x;
  t.y = y;
  t.z = 0.000001f;
  t.rhw = 0.999999f;
  t.diffuse = p.Colour();
  t.u = u;
  t.v = v;
}

void Queue(CParticle& p) {
  if (!g_renderer) return;
  p.quad.texture = p.texture;
  p.quad.srcBlend = static_cast<std::uint32_t>(p.srcBlend);
  p.quad.destBlend = static_cast<std::uint32_t>(p.destBlend);
  p.quad.blendMode = 0;
  p.quad.primitiveType = 5;
  g_renderer->AddPrimitive(&p.quad, static_cast<unsigned>(p.renderFlags));
}

}  // namespace bash

CBash::CBash() : CEffect(16) {
  duration = 40;
}

CBash::~CBash() = default;

void CBash::Init() {
  const CView* view = EffectView();
  if (view && g_renderer) {
    float xyzrhw[4] = {};
    g_renderer->ProjectVertex(position, view->viewMatrix, xyzrhw);
    centerX = xyzrhw[0];
    centerY = xyzrhw[1] - 40.0f;
  }
  AddDisc();
  AddSparks();
}

void CBash::AddDisc() {
  for (int i = 0; i < 10; ++i) {
    CParticle* p = TakeEffectParticle(position, 1);
    if (!p) continue;
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = i;
    p->angle = 36.0f * static_cast<float>(i);
    p->size = 100.0f;
    p->userData[bash::kAlphaStep].f = 28.333334f;
    p->userData[bash::kFadeFrame].f = static_cast<float>(duration - 10);
    p->userData[bash::kMaxAlpha].f = 170.0f;
    p->alpha = 0;
    p->SetTexture("effect\\alpha_down.tga");
    discWedges.push_back(p);
  }
}

void CBash::AddSparks() {
  const int count = GameModeLink().SimplifiedEffects() ? 10 : 20;
  for (int i = 0; i < count; ++i) {
    const float direction = static_cast<float>(std::rand() % 360);
    const float speed = static_cast<float>(std::rand() % 60 + 10) / 10.0f;
    const float halfAngle = static_cast<float>(std::rand() % 25 + 5) / 10.0f;
    const float length = static_cast<float>(std::rand() % 40 + 20);
    const float growth = static_cast<float>(std::rand() % 30 + 20) / 10.0f;
    CParticle* p = TakeEffectParticle(position, 1);
    if (!p) continue;
    p->angle = direction;
    p->userData[bash::kSpeed].f = speed;
    p->userData[bash::kDecel].f = speed / static_cast<float>(duration) / -1.5f;
    p->userData[bash::kHalfAngle].f = halfAngle;
    p->userData[bash::kLength].f = length;
    p->userData[bash::kGrowth].f = growth;
    p->userData[bash::kMaxAlpha].f = 200.0f;
    p->userData[bash::kAlphaStep].f = 20.0f;
    p->userData[bash::kFadeFrame].f = static_cast<float>(duration - duration / 3);
    p->alpha = 0;
    p->SetTexture("EFFECT\\alpha_center.tga");
    sparks.push_back(p);
  }
}

void CBash::Process() {
  for (CParticle* p : discWedges) {
    bash::StepAlpha(*p, frameCount, duration);
    ++p->age;
  }
  for (CParticle* p : sparks) {
    p->userData[bash::kSpeed].f += p->userData[bash::kDecel].f;
    p->angle += p->userData[bash::kSpeed].f;
    p->userData[bash::kLength].f += p->userData[bash::kGrowth].f;
    bash::StepAlpha(*p, frameCount, duration);
    ++p->age;
  }
}

void CBash::DrawWedge(CParticle& p) {
  const int t0 = static_cast<int>(p.angle);
  const int t1 = static_cast<int>(p.angle + 36.0f);
  const float r = p.size;
  const float u = static_cast<float>(p.tags[2] % 4) * 0.25f;
  bash::WriteVertex(p, 0, centerX + r * CosDeg(t0), centerY - r * SinDeg(t0), u, 0.0f);
  bash::WriteVertex(p, 1, centerX + r * CosDeg(t1), centerY - r * SinDeg(t1), u + 0.25f, 0.0f);
  bash::WriteVertex(p, 2, centerX, centerY, u, 1.0f);
  bash::WriteVertex(p, 3, centerX, centerY, u, 1.0f);
  bash::Queue(p);
}

void CBash::DrawSpark(CParticle& p) {
  const float h = p.userData[bash::kHalfAngle].f;
  const float r = p.userData[bash::kLength].f;
  const int lo = static_cast<int>(p.angle - h);
  const int hi = static_cast<int>(p.angle + h);
  bash::WriteVertex(p, 0, centerX, centerY, 0.5f, 0.0f);
  bash::WriteVertex(p, 1, centerX + r * CosDeg(lo), centerY - r * SinDeg(lo), 1.0f, 1.0f);
  bash::WriteVertex(p, 2, centerX + r * CosDeg(hi), centerY - r * SinDeg(hi), 0.0f, 1.0f);
  bash::WriteVertex(p, 3, centerX, centerY, 0.5f, 0.0f);
  bash::Queue(p);
}

void CBash::Render() {
  for (CParticle* p : discWedges) DrawWedge(*p);
  for (CParticle* p : sparks) DrawSpark(*p);
}

void CBash::Release() {
  for (CParticle* p : discWedges) GiveBackEffectParticle(p);
  discWedges.clear();
  for (CParticle* p : sparks) GiveBackEffectParticle(p);
  sparks.clear();
}
