#include "effect/classes/WarningPlaneEffect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"
#include "platform/api/Clock.h"

CWarningPlaneEffect::CWarningPlaneEffect() : CEffect(kEffectId) {}

CWarningPlaneEffect::~CWarningPlaneEffect() = default;

void CWarningPlaneEffect::Init() {}

void CWarningPlaneEffect::AddPlane(const Vector3& at) {
  CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
  if (!p) return;
  p->SetTexture("warning_plane.tga");
  p->tags[0] = effectId;
  p->tags[1] = 1;
  p->tags[2] = p->tags[3] = 0;
  p->size = 2.5f;
  p->alpha = 150;
  p->SetColor(255, 0, 0);
  p->position = at;
  CParticle::SetDefaultCorners(p->corners);
  particles.push_back(p);
}

void CWarningPlaneEffect::Process() {
  for (CParticle* p : particles) {
    if (!p) continue;
    StepPlane(p);
    ++p->age;
  }
}

void CWarningPlaneEffect::StepPlane(CParticle* p) {
  if (endTime == 0 || !p) return;
  Matrix3x4 scale, flat;
  scale.MakeScale(p->size, p->size, 1.0f);
  flat.MakeRotationX(1.570796f);
  flat.RotateY(-EffectCameraLongitude());
  p->transform.Multiply(scale, flat);
  int a;
  if (alphaRising) {
    a = p->alpha + 2;
    if (a >= 250) alphaRising = false;
  } else {
    a = p->alpha - 2;
    if (a <= 50) alphaRising = true;
  }
  p->alpha = a;
}

void CWarningPlaneEffect::Render() {
  if (endTime == 0) return;
  for (CParticle* p : particles)
    if (p) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CWarningPlaneEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

bool CWarningPlaneEffect::IsAlive() {
  // A signed difference, so that the end still comes when the multimedia timer wraps.
  if (endTime != 0 && static_cast<std::int32_t>(plat::TimeGetTime() - endTime) > 0) return false;
  return IsOwnerAlive();
}
