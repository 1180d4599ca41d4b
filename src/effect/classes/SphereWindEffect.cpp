#include "effect/classes/SphereWindEffect.h"

#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"

CSphereWindEffect::CSphereWindEffect() : CEffect(-1) {}

CSphereWindEffect::~CSphereWindEffect() = default;

void CSphereWindEffect::Init() {
  using namespace ringstrip;
  const char* texture = nullptr;
  int r = -1, g = -1, b = -1;
  if (effectId == 346) {
    texture = "effect\\blue_ivy.bmp";
    r = 100, g = 100, b = 255;
  } else if (effectId == 394) {
    texture = "effect\\fire_ivy.bmp";
    r = 255, g = 100, b = 100;
  }
  for (int base = 0; base <= 36; base += 9) {
    for (int group = 0; group < 4; ++group) {
      const float radius = 4.0f + 0.2f * static_cast<float>(std::rand() % 11);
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
        Float(p, kRadius) = radius;
        Float(p, kPhase) = static_cast<float>(phase);
        Int(p, kSpan) = span;
        Float(p, kSpin) = static_cast<float>(spin);
        p->size = 14.0f;
        p->alpha = 100;
        Float(p, kHeight) = 14.0f;
        if (texture) p->SetTexture(texture);
        p->SetColor(r, g, b);
        CParticle::SetDefaultCorners(p->corners);
        particles.push_back(p);
      }
    }
  }
}

void CSphereWindEffect::Process() {
  using namespace ringstrip;
  for (CParticle* p : particles) {
    p->position = position;
    float& phase = Float(p, kPhase);
    phase += Float(p, kSpin);
    if (phase >= 360.0f) phase -= 360.0f;
    SetWorldFixingRotation(p);
    BuildRibbonSegment(p, prevOuter, prevInner);
    ++p->age;
  }
}

void CSphereWindEffect::Render() {
  for (CParticle* p : particles) ringstrip::DrawRingSegment(p);
}

void CSphereWindEffect::Release() {
  ringstrip::GiveBackAll(particles);
}
