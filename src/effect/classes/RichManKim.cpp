#include "effect/classes/RichManKim.h"

#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/FloatingPicture.h"

namespace {

const floatpic::Look kRichManKimLook = {"effect\\pocket.bmp", 200, 200, 200, 200, 0.08, 0.003, 2.0f, 5.0f};

}  // namespace

CRichManKim::CRichManKim() : CEffect(279) {}

CRichManKim::~CRichManKim() = default;

void CRichManKim::Init() {
  if (CParticle* p = TakeEffectParticle(position, 5)) {
    p->tags[0] = effectId;
    p->tags[1] = 1;
    SetupParticle(*p);
    particles.push_back(p);
  }
  swayAngle = std::rand() % 359;
}

void CRichManKim::SetupParticle(CParticle& p) {
  floatpic::Setup(p, kRichManKimLook);
}

void CRichManKim::StepParticle(CParticle& p) {
  floatpic::Step(p, kRichManKimLook, swayAngle);
}

void CRichManKim::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepParticle(*p);
    ++p->age;
  }
}

void CRichManKim::Render() {
  for (CParticle* p : particles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CRichManKim::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
