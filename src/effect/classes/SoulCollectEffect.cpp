#include "effect/classes/SoulCollectEffect.h"

#include <algorithm>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"
#include "effect/classes/SoulTexture.h"
#include "math/FloatMath.h"

namespace {

constexpr int kSoulTag = 1;
constexpr int kSoulRenderFlags = 5;
constexpr int kSoulShownPairs = 5;

struct SoulTier {
  float size;
  int r, g, b;
  int maxAlpha;
};

constexpr SoulTier kSoulTiers[4] = {
    {2.0f, 0, 255, 0, 150},
    {3.5f, 0, 255, 0, 150},
    {3.5f, 255, 0, 0, 255},
    {5.5f, 255, 0, 0, 255},
};

}  // namespace

CSoulCollectEffect::CSoulCollectEffect() : CEffect(-1) {
  paramScale = 0.0f;
}

CSoulCollectEffect::~CSoulCollectEffect() = default;

void CSoulCollectEffect::Init() {
  if (launchParam < 0) return;
  const int n = std::min(launchParam, kMaxSoulPairs);
  int pairs = static_cast<int>(particles.size() / 2);
  while (pairs < n && AddSoulPair()) ++pairs;
  for (; pairs > n; --pairs) RemoveSoulPair();
}

bool CSoulCollectEffect::AddSoulPair() {
  bool took = false;
  for (int b = 0; b < 2; ++b) {
    CParticle* p = TakeEffectParticle(position, kSoulRenderFlags);
    if (!p) continue;
    took = true;
    p->SetTexture("effect\\soul_collect\\soul_collect.bmp");
    p->tags[0] = effectId;
    p->tags[2] = static_cast<int>(particles.size() / 2);
    p->tags[3] = b;
    p->tags[1] = kSoulTag;
    p->alpha = 0;
    p->depthBias = b == 0 ? 0.00001f : 0.00002f;
    CParticle::SetDefaultCorners(p->corners);
    particles.push_back(p);
  }
  return took;
}

void CSoulCollectEffect::RemoveSoulPair() {
  for (int b = 0; b < 2; ++b) {
    if (particles.empty()) return;
    GiveBackEffectParticle(particles.back());
    particles.pop_back();
  }
}

void CSoulCollectEffect::Process() {
  for (CParticle* p : particles) StepSoul(p);
  paramScale += 0.5f;
  if (paramScale > 360.0f) paramScale -= 360.0f;
}

void CSoulCollectEffect::StepSoul(CParticle* p) {
  const int k = p->tags[2];
  const int pairs = static_cast<int>(particles.size() / 2);
  if (k < pairs - kSoulShownPairs) {
    p->alpha = 0;
    return;
  }
  const int tier = k / kSoulShownPairs;
  int maxAlpha = 255;
  if (tier >= 0 && tier < 4) {
    const SoulTier& t = kSoulTiers[tier];
    p->size = t.size;
    p->SetColor(t.r, t.g, t.b);
    maxAlpha = t.maxAlpha;
  }
  if (p->tags[3] == 1) {
    p->size *= 0.5f;
    p->SetColor(255, 255, 255);
    maxAlpha = 255;
  }
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationZ(3.141592f);
  turn.RotateX(AuraRadians(AuraCameraLatitude()));
  p->transform.Multiply(scale, turn);
  p->alpha = std::min(p->alpha + 2, maxAlpha);
  const int shown = std::max(1, std::min(pairs, kSoulShownPairs));
  const int slot = k - kSoulShownPairs * tier;
  const float angle = AuraRadians(static_cast<float>(360 / shown * slot) + paramScale);
  p->position =
      Vector3(position.x + 10.0f * FloatSin(angle), position.y - 10.0f, position.z + 10.0f * FloatCos(angle));
}

void CSoulCollectEffect::Render() {
  for (CParticle* p : particles) {
    if (p->alpha <= 0) continue;
    const SoulTextureWindow w = SoulTextureWindowOf(p->texture);
    p->Render(false, w.topV, w.bottomV, w.leftU, w.rightU, 0, true);
  }
}

void CSoulCollectEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
