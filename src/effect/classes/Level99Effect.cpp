#include "effect/classes/Level99Effect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"
#include "math/AngleTables.h"

namespace {

constexpr int kLevel99SparkleTag = 1;
constexpr int kLevel99RingTag = 3;
constexpr int kLevel99RenderFlags = 13;

}  // namespace

CLevel99Effect::CLevel99Effect() : CEffect(200) {}

CLevel99Effect::~CLevel99Effect() = default;

void CLevel99Effect::Init() {
  SpawnSparkles();
  SpawnRings();
}

void CLevel99Effect::SpawnSparkles() {
  const AuraVariant* variant = FindLevel99Variant(effectId);
  for (int j = 0; j < 2; ++j) {
    CParticle* p = TakeEffectParticle(position, kLevel99RenderFlags);
    if (!p) continue;
    p->SetTexture("effect\\pikapika2.bmp");
    p->tags[0] = effectId;
    p->tags[1] = kLevel99SparkleTag;
    p->tags[2] = j;
    p->tags[3] = 0;
    p->alpha = 200;
    if (variant) {
      p->srcBlend = 5;
      p->destBlend = 6;
      p->SetTexture(variant->sparkleTexture);
    }
    p->userData[kSpin].f = 22.0f * static_cast<float>(j);
    p->userData[kPulsePhase].i = 180 * j;
    p->size = 9.0f;
    CParticle::SetDefaultCorners(p->corners);
    sparkles.push_back(p);
  }
}

void CLevel99Effect::SpawnRings() {
  const AuraVariant* variant = FindLevel99Variant(effectId);
  for (int k = 0; k < kRings; ++k) {
    for (int j = 0; j < kSegments; ++j) {
      CParticle* p = TakeEffectParticle(position, kLevel99RenderFlags);
      if (!p) continue;
      p->SetTexture("effect\\ring_blue.tga");
      p->tags[0] = effectId;
      p->tags[1] = kLevel99RingTag;
      p->tags[2] = j;
      p->tags[3] = k;
      p->alpha = 120;
      p->SetColor(100, 100, 255);
      if (variant) {
        p->srcBlend = 5;
        p->destBlend = 6;
        p->SetColor(variant->red, variant->green, variant->blue);
      }
      p->userData[kPhase].f = static_cast<float>(90 * k);
      p->userData[kRadius].f = static_cast<float>(15 - 2 * k);
      p->size = 3.9f + 0.2f * static_cast<float>(k);
      p->userData[kSpan].i = 315;
      p->userData[kTilt].i = 55 - 5 * k;
      CParticle::SetDefaultCorners(p->corners);
      rings.push_back(p);
      BuildRingSegment(p);
    }
  }
}

void CLevel99Effect::BuildRingSegment(CParticle* p) {
  const int j = p->tags[2];
  const int theta =
      AuraWholeDegrees(static_cast<float>(p->userData[kSpan].i / 20 * j) + p->userData[kPhase].f) % 360;
  const float e = p->userData[kRadius].f * SinDeg(9 * j);
  Vector3 inner, outer;
  AuraRingPoints(p->size, theta, e, p->userData[kTilt].i, 0.0f, inner, outer);
  JoinRingSegment(*p, j, outer, inner, prevOuter, prevInner);
}

void CLevel99Effect::Process() {
  for (CParticle* p : sparkles) {
    p->position = position;
    StepSparkle(p);
    ++p->age;
  }
  for (CParticle* p : rings) {
    p->position = position;
    StepRing(p);
    ++p->age;
  }
}

void CLevel99Effect::StepSparkle(CParticle* p) {
  int& phase = p->userData[kPulsePhase].i;
  phase += 3;
  if (phase >= 360) phase -= 360;
  const float s = p->size + (SinDeg(phase) + 1.0f) * p->size * 0.1f;
  Matrix3x4 scale, turn;
  scale.MakeScale(s, s, 1.0f);
  turn.MakeRotationZ(AuraRadians(p->userData[kSpin].f));
  turn.RotateX(1.570796f);
  p->transform.Multiply(scale, turn);
}

void CLevel99Effect::StepRing(CParticle* p) {
  float& phase = p->userData[kPhase].f;
  phase = static_cast<float>(AuraWholeDegrees(phase + static_cast<float>(p->tags[3]) + 3.0f));
  p->transform.MakeRotationY(AuraRadians(phase));
}

void CLevel99Effect::Render() {
  for (CParticle* p : sparkles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  for (CParticle* p : rings) {
    const int j = p->tags[2];
    if (j < 1) continue;
    p->Render(false, 0.0f, 1.0f, static_cast<float>(j - 1) / 21.0f, static_cast<float>(j) / 21.0f, 0, true);
  }
}

void CLevel99Effect::Release() {
  for (CParticle* p : sparkles) GiveBackEffectParticle(p);
  for (CParticle* p : rings) GiveBackEffectParticle(p);
  sparkles.clear();
  rings.clear();
}

void CLevel99Effect::SetParticleColor(int r, int g, int b) {
  for (CParticle* p : sparkles) p->SetColor(r, g, b);
  for (CParticle* p : rings) p->SetColor(r, g, b);
}
