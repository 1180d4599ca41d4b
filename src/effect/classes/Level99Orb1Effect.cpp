#include "effect/classes/Level99Orb1Effect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"

namespace {

constexpr Level99OrbStyle kOrb1Style = {"effect\\whitelight.tga", 5, 1.8f, true, false};

}  // namespace

CLevel99Orb1Effect::CLevel99Orb1Effect() : CEffect(976) {}

CLevel99Orb1Effect::~CLevel99Orb1Effect() = default;

void CLevel99Orb1Effect::Init() {
  SpawnLevel99Orbs(*this, kOrb1Style, orbOffsets, particles);
}

void CLevel99Orb1Effect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepOrb(p);
    ++p->age;
  }
}

void CLevel99Orb1Effect::StepOrb(CParticle* p) {
  StepLevel99Orb(kOrb1Style, orbOffsets, *p);
}

void CLevel99Orb1Effect::Render() {
  for (CParticle* p : particles) {
    p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
}

void CLevel99Orb1Effect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
