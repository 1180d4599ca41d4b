#include "effect/classes/SphereWind2Effect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"

CSphereWind2Effect::CSphereWind2Effect() : CEffect(kDefaultId) {}

CSphereWind2Effect::~CSphereWind2Effect() = default;

void CSphereWind2Effect::Init() {
  using namespace ringstrip;
  for (int base = 0; base <= 36; base += 9) {
    for (int group = 0; group < 4; ++group) {
      const int startAge = -(std::rand() % 20);
      const float radius = 2.0f + 0.2f * static_cast<float>(std::rand() % 11);
      const int phase = std::rand() % 360;
      const int span = 180 + std::rand() % 91;
      const int spin = 3 + std::rand() % 4;
      for (int j = 0; j <= 20; ++j) {
        CParticle* p = TakeStripParticle(position);
        if (!p) continue;
        Int(p, kEffectId) = effectId;
        Int(p, kTag) = 1;
        Int(p, kSegment) = j;
        Int(p, kRing) = group;
        Int(p, kYaw) = base + 45 * group;
        p->age = startAge;
        Float(p, kRadius) = radius;
        Float(p, kPhase) = static_cast<float>(phase);
        Int(p, kSpan) = span;
        Float(p, kSpin) = static_cast<float>(spin);
        p->size = 5.0f;
        p->alpha = 0;
        Float(p, kHeight) = 10.0f;
        p->SetTexture("effect\\fire_ivy.bmp");
        p->SetColor(255, 89, 182);
        CParticle::SetDefaultCorners(p->corners);
        particles.push_back(p);
      }
    }
  }
  PlayWaveAtEffect("effect\\EF_Blessing.wav", position);
  duration = 200;
}

void CSphereWind2Effect::Process() {
  using namespace ringstrip;
  for (CParticle* p : particles) {
    p->position = position;
    if (p->age > 0) {
      if (p->age <= 25)
        p->alpha += 2;
      else if (p->age > 70)
        p->alpha = std::max(p->alpha - 2, 0);
      p->size *= 1.01f;
      Int(p, kYaw) = (Int(p, kYaw) + 1) % 360;
      float& phase = Float(p, kPhase);
      phase += Float(p, kSpin);
      if (phase >= 360.0f) phase -= 360.0f;
      BuildRibbonSegment(p, prevOuter, prevInner);
    }
    ++p->age;
  }
}

void CSphereWind2Effect::Render() {
  for (CParticle* p : particles)
    if (p->age > 0) ringstrip::DrawRingSegment(p);
}

void CSphereWind2Effect::Release() {
  ringstrip::GiveBackAll(particles);
}
