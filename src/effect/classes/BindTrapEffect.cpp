#include "effect/classes/BindTrapEffect.h"

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "world/View.h"

CBindTrapEffect::CBindTrapEffect() : CEffect(-1) {
  duration = 8000;
}

CBindTrapEffect::~CBindTrapEffect() = default;

void CBindTrapEffect::Init() {
  if (effectId >= 1069 && effectId <= 1071) AddDecal(effectId - 1069);
}

void CBindTrapEffect::AddDecal(int sizeIndex) {
  CParticle* p = TakeEffectParticle(position, 5);
  if (!p) return;
  p->tags[0] = effectId;
  p->tags[1] = 1;
  p->SetTexture("effect\\hero_011.tga");
  p->alpha = 255;
  p->angle = 0.0f;
  p->size = 6.0f * static_cast<float>(sizeIndex) + 9.0f;
  CParticle::SetDefaultCorners(p->corners);
  particles.push_back(p);
}

void CBindTrapEffect::StepDecal(CParticle& p) {
  // The turn by minus the camera's heading cancels the billboard turn: the decal keeps its place on
  // the ground.
  const CView* view = EffectView();
  const float longitude = view ? view->longitude : 0.0f;
  Matrix3x4 scale;
  scale.MakeScale(p.size, p.size, 1.0f);
  Matrix3x4 lay;
  lay.MakeRotationX(1.570796f);
  p.transform.Multiply(scale, lay);
  p.transform.RotateY(longitude / -180.0f * 3.141592f);
}

void CBindTrapEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepDecal(*p);
    ++p->age;
  }
}

void CBindTrapEffect::Render() {
  for (CParticle* p : particles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CBindTrapEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
