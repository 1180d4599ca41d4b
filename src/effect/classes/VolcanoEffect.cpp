#include "effect/classes/VolcanoEffect.h"

#include <algorithm>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"

namespace {

const char* VolcanoTexture(int id) {
  switch (id) {
    case 223:
    case 238:
    case 934:
      return "effect\\ring_white.tga";
    case 225:
    case 936:
      return "effect\\ring_red.tga";
    case 236:
    case 886:
      return "effect\\ring_blue.tga";
    case 237:
      return "effect\\magic_green.tga";
    case 261:
    case 263:
    case 937:
      return "effect\\ring_yellow.tga";
    case 773:
      return "effect\\ring_purple.tga";
    case 938:
      return "effect\\ring_brown.tga";
    default:
      return nullptr;
  }
}

// The alpha a particle gains a tick while young and loses afterwards.
void VolcanoFade(int id, int& rise, int& fall) {
  rise = 20;
  fall = 5;
  if (id == 223) {
    fall = 8;
  } else if (id == 225 || id == 236 || id == 237 || id == 238 || id == 261) {
    fall = 2;
  } else if (id == 263 || id == 773) {
    rise = 10;
    fall = 2;
  }
}

}  // namespace

CVolcanoEffect::CVolcanoEffect() : CEffect(-1) {}

CVolcanoEffect::~CVolcanoEffect() = default;

void CVolcanoEffect::Init() {
  const char* texture = VolcanoTexture(effectId);
  if (!texture) return;
  for (int k = 0; k < 4; ++k) SpawnRing(k, texture);
}

void CVolcanoEffect::SpawnRing(int k, const char* texture) {
  using namespace ringstrip;
  for (int j = 0; j <= 21; ++j) {
    CParticle* p = TakeStripParticle(position);
    if (!p) continue;
    Int(p, kEffectId) = effectId;
    Int(p, kTag) = 1;
    Int(p, kSegment) = j;
    Int(p, kRing) = k;
    p->alpha = 1;
    Float(p, kPhase) = static_cast<float>(90 * k);
    Int(p, kSpan) = 360;
    p->size = static_cast<float>(k + 1);
    Float(p, kRadius) = effectId == 223 ? 15.0f : 25.0f;
    Int(p, kTilt) = effectId == 223 ? 70 : 80;
    if (effectId == 886) p->SetColor(0, 0, 255);
    p->SetTexture(texture);
    CParticle::SetDefaultCorners(p->corners);
    particles.push_back(p);
  }
}

void CVolcanoEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepParticle(p);
    ++p->age;
  }
}

void CVolcanoEffect::StepParticle(CParticle* p) {
  using namespace ringstrip;
  const bool slow = effectId == 261;
  p->size += slow ? 0.1f : 0.3f;
  Int(p, kTilt) = std::max(Int(p, kTilt) - 1, slow ? 30 : 40);
  Float(p, kPhase) = static_cast<float>(static_cast<int>(Float(p, kPhase)) + (slow ? 3 : 5));
  int rise = 0, fall = 0;
  VolcanoFade(effectId, rise, fall);
  p->alpha = std::max(p->age <= 10 ? p->alpha + rise : p->alpha - fall, 0);
  BuildRingSegment(p, Float(p, kRadius) * SinDeg(9 * Int(p, kSegment)), prevOuter, prevInner);
}

void CVolcanoEffect::Render() {
  for (CParticle* p : particles) {
    p->destBlend = 6;
    ringstrip::DrawRingSegment(p);
  }
}

void CVolcanoEffect::Release() {
  ringstrip::GiveBackAll(particles);
}

bool CVolcanoEffect::IsAlive() {
  return std::any_of(particles.begin(), particles.end(), [](const CParticle* p) { return p->alpha > 0; });
}
