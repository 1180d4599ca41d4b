#include "effect/classes/Level99Orb2Effect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"

namespace {

constexpr Level99OrbStyle kOrb2Style = {"effect\\freezing_circle.bmp", 13, 0.55f, false, true};

}  // namespace

CLevel99Orb2Effect::CLevel99Orb2Effect() : CEffect(977) {}

CLevel99Orb2Effect::~CLevel99Orb2Effect() = default;

void CLevel99Orb2Effect::Init() {
  SpawnLevel99Orbs(*this, kOrb2Style, orbOffsets, particles);
}

void CLevel99Orb2Effect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepOrb(p);
    ++p->age;
  }
}

void CLevel99Orb2Effect::StepOrb(CParticle* p) {
  StepLevel99Orb(kOrb2Style, orbOffsets, *p);
}

void CLevel99Orb2Effect::Render() {
  for (CParticle* p : particles) {
    p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
}

void CLevel99Orb2Effect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
