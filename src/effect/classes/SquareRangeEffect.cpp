#include "effect/classes/SquareRangeEffect.h"

#include "effect/EffectMemoryMgr.h"

CSquareRangeEffect::CSquareRangeEffect() : CEffect(-1) {}

CSquareRangeEffect::~CSquareRangeEffect() = default;

void CSquareRangeEffect::Init() {
  const bool own = effectId == kEffectId;
  if (own) rangeScale = 7.0f;
  CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
  if (!p) return;
  p->alpha = 255;
  p->SetColor(255, 255, 255);
  p->SetTexture("effect\\SquareRange.tga");
  p->size = rangeScale * 2.5f;
  if (own) {
    p->SetColor(92, 92, 92);
    duration = 300;
    p->destBlend = 6;
  }
  particles.push_back(p);
}

void CSquareRangeEffect::Process() {
  for (CParticle* p : particles) {
    if (!p) continue;
    p->position = position;
    StepSquare(p);
    ++p->age;
  }
}

void CSquareRangeEffect::StepSquare(CParticle* p) {
  if (!p) return;
  Matrix3x4 scale, flat;
  scale.MakeScale(p->size, p->size, 1.0f);
  flat.MakeRotationX(1.570796f);
  p->transform.Multiply(scale, flat);
}

void CSquareRangeEffect::Render() {
  for (CParticle* p : particles)
    if (p) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CSquareRangeEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

bool CSquareRangeEffect::IsAlive() {
  return !IsTimeUp();
}
