#include "effect/classes/FortuneKiss.h"

#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/FloatingPicture.h"

namespace {

const floatpic::Look kFortuneKissLook = {"effect\\kiss.bmp", 255, 255, 255, 255, 0.05, 0.02, 10.0f, 20.0f};

}  // namespace

CFortuneKiss::CFortuneKiss() : CEffect(293) {}

CFortuneKiss::~CFortuneKiss() = default;

void CFortuneKiss::Init() {
  if (CParticle* p = TakeEffectParticle(position, 5)) {
    p->tags[0] = effectId;
    p->tags[1] = 1;
    SetupParticle(*p);
    particles.push_back(p);
  }
  swayAngle = std::rand() % 359;
}

void CFortuneKiss::SetupParticle(CParticle& p) {
  floatpic::Setup(p, kFortuneKissLook);
}

void CFortuneKiss::StepParticle(CParticle& p) {
  floatpic::Step(p, kFortuneKissLook, swayAngle);
}

void CFortuneKiss::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepParticle(*p);
    ++p->age;
  }
}

void CFortuneKiss::Render() {
  for (CParticle* p : particles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CFortuneKiss::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
