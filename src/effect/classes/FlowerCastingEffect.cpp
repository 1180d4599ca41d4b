#include "effect/classes/FlowerCastingEffect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"

namespace {

struct FlowerRing {
  float size;
  int tilt;
  float radius;
  float phase;
};

constexpr FlowerRing kFlowerRings[2][4] = {
    {{4.5f, 85, 27.0f, 0.0f}, {5.0f, 80, 28.0f, 90.0f}, {5.5f, 70, 29.0f, 180.0f}, {5.0f, 75, 30.0f, 270.0f}},
    {{5.5f, 50, 30.0f, 90.0f}, {6.0f, 55, 29.0f, 180.0f}, {6.5f, 65, 28.0f, 270.0f}, {6.0f, 60, 27.0f, 0.0f}},
};

}  // namespace

CFlowerCastingEffect::CFlowerCastingEffect() : CEffect(-1) {}

CFlowerCastingEffect::~CFlowerCastingEffect() = default;

void CFlowerCastingEffect::Init() {
  duration = 400;
  ringstrip::PlayWaveAtEffect("effect\\T_\xBE\xC8\xB6\xF4\xC7\xD1\xB8\xB6\xB9\xFD.wav",
                              position);  // "effect\T_안락한마법.wav"
  for (int set = 0; set < 2; ++set)
    for (int k = 0; k < 4; ++k) SpawnRing(set, k);
}

void CFlowerCastingEffect::SpawnRing(int set, int k) {
  using namespace ringstrip;
  const FlowerRing& r = kFlowerRings[set][k];
  for (int j = 0; j <= 20; ++j) {
    CParticle* p = TakeStripParticle(position);
    if (!p) continue;
    p->SetTexture("effect\\ring_blue.tga");
    Int(p, kEffectId) = effectId;
    Int(p, kTag) = 1;
    Int(p, kSegment) = j;
    Int(p, kRing) = k;
    Int(p, kSetFlag) = set;
    Int(p, kSpan) = 315;
    p->alpha = 0;
    p->SetColor(100, 100, 255);
    p->size = r.size;
    Int(p, kTilt) = r.tilt;
    Float(p, kRadius) = r.radius;
    Float(p, kPhase) = r.phase;
    Float(p, kBaseRadius) = r.radius;
    CParticle::SetDefaultCorners(p->corners);
    particles.push_back(p);
  }
}

void CFlowerCastingEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepParticle(p);
    ++p->age;
  }
}

void CFlowerCastingEffect::StepParticle(CParticle* p) {
  using namespace ringstrip;
  if (p->age <= 0) return;
  Float(p, kRadius) = Float(p, kBaseRadius) + 2.5f * SinDeg(4 * (p->age % 90));
  if (p->age > 110) {
    p->alpha = p->alpha - 1 < 0 ? 0 : p->alpha - 1;
  } else if (p->age < 20) {
    p->alpha = p->alpha + 5 > 180 ? 180 : p->alpha + 5;
  }
  float e = Float(p, kRadius) * SinDeg(9 * Int(p, kSegment));
  if (p->age <= 90) e *= SinDeg(p->age);
  if (e < 0.0f) e = 0.0f;
  BuildRingSegment(p, e, prevOuter, prevInner);
}

void CFlowerCastingEffect::Render() {
  for (CParticle* p : particles) ringstrip::DrawRingSegment(p);
}

void CFlowerCastingEffect::Release() {
  ringstrip::GiveBackAll(particles);
}
