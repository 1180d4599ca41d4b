#include "effect/classes/FloatingPicture.h"

#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/Particle.h"
#include "math/AngleTables.h"
#include "math/Matrix3x4.h"

namespace floatpic {

void Setup(CParticle& p, const Look& look) {
  p.SetTexture(look.texture);
  p.alpha = look.alpha;
  p.SetColor(look.red, look.green, look.blue);
  p.angle = 0.0f;
  p.size = 1.0f;
  p.userData[kSway].f = 0.0f;
  p.userData[kLift].f = static_cast<float>(-(std::rand() % 5) - 5);
  CParticle::SetDefaultCorners(p.corners);
}

void Step(CParticle& p, const Look& look, std::int32_t& swayAngle) {
  ++swayAngle;
  if (swayAngle > 360) swayAngle = 0;
  const double c = CosDeg(swayAngle);
  p.userData[kLift].f = static_cast<float>(static_cast<double>(p.userData[kLift].f) - c * look.liftFactor);
  p.userData[kSway].f = static_cast<float>(static_cast<double>(p.userData[kSway].f) + c * look.swayFactor);
  Matrix3x4 scale;
  scale.MakeScale(p.userData[kSway].f + look.width, look.height, 1.0f);
  scale.RotateX(3.141592f);
  Matrix3x4 lift;
  lift.MakeTranslation(0.0f, p.userData[kLift].f, 0.0f);
  p.transform.Multiply(scale, lift);
}

}  // namespace floatpic

CFloatingPictureEffect::CFloatingPictureEffect(int effectId, const floatpic::Look& look)
    : CEffect(effectId), m_look(look) {}

CFloatingPictureEffect::~CFloatingPictureEffect() = default;

void CFloatingPictureEffect::Init() {
  if (CParticle* p = TakeEffectParticle(position, 5)) {
    p->tags[0] = effectId;
    p->tags[1] = 1;
    SetupParticle(*p);
    particles.push_back(p);
  }
  swayAngle = std::rand() % 359;
}

void CFloatingPictureEffect::SetupParticle(CParticle& p) {
  floatpic::Setup(p, m_look);
}

void CFloatingPictureEffect::StepParticle(CParticle& p) {
  floatpic::Step(p, m_look, swayAngle);
}

void CFloatingPictureEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepParticle(*p);
    ++p->age;
  }
}

void CFloatingPictureEffect::Render() {
  for (CParticle* p : particles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CFloatingPictureEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
