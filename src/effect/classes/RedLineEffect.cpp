#include "effect/classes/RedLineEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"

CRedLineEffect::CRedLineEffect() : CEffect(kDefaultId) {}

CRedLineEffect::~CRedLineEffect() = default;

void CRedLineEffect::Init() {
  for (int set = 0; set < 2; ++set)
    for (int k = 0; k < 4; ++k) SpawnRing(set, k);
  duration = 999;
}

void CRedLineEffect::SpawnRing(int set, int k) {
  using namespace ringstrip;
  const int startAge = 60 + std::rand() % 40;
  const float width = 0.15f + 0.015f * static_cast<float>(std::rand() % 11);
  const int d = std::rand() % 360;
  const Vector3 pillar(5.0f * CosDeg(d), 0.0f, 5.0f * SinDeg(d));
  for (int j = 0; j <= 21; ++j) {
    CParticle* p = TakeStripParticle(position);
    if (!p) continue;
    p->SetTexture("effect\\ring_red.tga");
    Int(p, kEffectId) = effectId;
    Int(p, kTag) = 3;
    Int(p, kSegment) = j;
    Int(p, kRing) = k;
    Int(p, kSpan) = 360;
    Float(p, kPhase) = static_cast<float>(90 * k);
    p->alpha = 150;
    Float(p, kRadius) = 120.0f;
    Int(p, kTilt) = 90;
    p->size = width;
    p->offset = pillar;
    Int(p, kSetFlag) = set;
    p->age = startAge;
    CParticle::SetDefaultCorners(p->corners);
    particles.push_back(p);
  }
}

void CRedLineEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepParticle(p);
    ++p->age;
  }
}

void CRedLineEffect::StepParticle(CParticle* p) {
  using namespace ringstrip;
  float& phase = Float(p, kPhase);
  phase += 1.0f;
  if (phase >= 360.0f) phase -= 360.0f;
  if (p->age >= 125) {
    p->alpha = std::max(p->alpha - 15, 0);
    Float(p, kRadius) = std::max(Float(p, kRadius) - 5.0f, 0.0f);
  }
  BuildRingSegment(p);
}

// The pillar's geometry: the inner edge a small circle of the pillar's width around its offset, the
// outer edge `b` straight above it (tilt 90), b growing over ages 100 to 115 to the radius.
void CRedLineEffect::BuildRingSegment(CParticle* p) {
  using namespace ringstrip;
  const float radius = Float(p, kRadius);
  float b = 0.0f;
  if (p->age > 115)
    b = radius;
  else if (p->age >= 100)
    b = radius * SinDeg(6 * (p->age - 100));
  b = std::max(b, 0.0f);
  const float w = Int(p, kSetFlag) == 1 ? p->size * 1.5f : p->size;
  const int theta = SegmentAngle(p);
  const int tilt = Int(p, kTilt);
  const float c = CosDeg(theta), s = SinDeg(theta);
  const Vector3& o = p->offset;
  const Vector3 inner(o.x + w * c, o.y, o.z + w * s);
  const Vector3 outer(o.x + w * c + b * c * CosDeg(tilt), o.y - b * SinDeg(tilt),
                      o.z + w * s + b * s * CosDeg(tilt));
  JoinSegment(p, outer, inner, prevOuter, prevInner);
}

void CRedLineEffect::Render() {
  using namespace ringstrip;
  for (CParticle* p : particles) {
    if (Int(p, kSegment) < 1) continue;
    if (Int(p, kSetFlag) == 0) {
      p->destBlend = 6;
      p->SetColor(255, 10, 10);
    } else {
      p->destBlend = 2;
      p->SetColor(255, 100, 100);
    }
    DrawRingSegment(p);
  }
}

void CRedLineEffect::Release() {
  ringstrip::GiveBackAll(particles);
}
