#include "effect/classes/MapChainEffect.h"

#include <algorithm>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"

CMapChainEffect::CMapChainEffect() : CEffect(kEffectId) {}

CMapChainEffect::~CMapChainEffect() = default;

void CMapChainEffect::Init() {
  for (int yaw : {25, 50, 95, 120, 165}) AddHoop(yaw);
}

void CMapChainEffect::AddHoop(int yaw) {
  for (int c = 0; c < kChainsPerHoop; ++c) {
    const float phase = static_cast<float>(60 * (c % 6));
    for (int j = 0; j < kSegmentsPerChain; ++j) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = j;
      p->tags[3] = c;
      p->userData[kRadius].f = 10.0f;
      p->size = 14.0f;
      p->userData[kPhase].f = phase;
      p->userData[kYaw].i = yaw;
      p->alpha = 255;
      p->userData[kSpan].i = 60;
      p->userData[kCentreOffset].f = -14.0f;
      p->userData[kSpin].f = 1.0f;
      if (c < 6) {
        p->destBlend = 6;
      } else {
        p->srcBlend = 5;
        p->destBlend = 7;
      }
      CParticle::SetDefaultCorners(p->corners);
      p->SetTexture("effect\\hero_005.tga");
      particles.push_back(p);
    }
  }
}

void CMapChainEffect::Process() {
  for (CParticle* p : particles) {
    if (!p) continue;
    p->position = position;
    StepChainSegment(p);
    ++p->age;
  }
}

void CMapChainEffect::StepChainSegment(CParticle* p) {
  if (!p) return;
  float& phase = p->userData[kPhase].f;
  phase += p->userData[kSpin].f;
  if (phase >= 360.0f) phase -= 360.0f;
  if (p->tags[3] >= 6) {
    const int a = p->age % 600 <= 250 ? p->alpha + 3 : p->alpha - 3;
    p->alpha = std::clamp(a, 0, 255);
  }
  p->transform.MakeRotationY(-EffectCameraLongitude());
  BuildChainSegment(p);
}

void CMapChainEffect::BuildChainSegment(CParticle* p) {
  if (!p) return;
  const ParticleValue* v = p->userData;
  const int j = p->tags[2];
  const int yaw = v[kYaw].i;
  const int theta = EffectWrapDegrees(EffectTrunc(static_cast<float>(j * (v[kSpan].i / 20)) + v[kPhase].f));
  const Vector3 centre(p->size * SinDeg(yaw) * CosDeg(theta), p->size * SinDeg(theta) + v[kCentreOffset].f,
                       p->size * CosDeg(yaw) * CosDeg(theta));
  const float r = v[kRadius].f;
  const Vector3 half(r * CosDeg(yaw), 0.0f, -r * SinDeg(yaw));
  const Vector3 outer = centre - half;
  const Vector3 inner(centre.x + half.x, centre.y + half.y, centre.z + half.z);
  SetEffectCorner(p->corners[1], outer);
  SetEffectCorner(p->corners[3], inner);
  if (j != 0) {
    SetEffectCorner(p->corners[0], prevOuter);
    SetEffectCorner(p->corners[2], prevInner);
  }
  prevOuter = outer;
  prevInner = inner;
}

void CMapChainEffect::Render() {
  for (CParticle* p : particles) {
    if (!p || p->tags[2] < 1) continue;
    if (p->tags[3] < 6) p->destBlend = 6;
    const float j = static_cast<float>(p->tags[2]);
    p->Render(false, 0.0f, 1.0f, (j - 1.0f) / 21.0f, j / 21.0f, 1, true);
  }
}

void CMapChainEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

bool CMapChainEffect::IsAlive() {
  return IsOwnerAlive();
}
