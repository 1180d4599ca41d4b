#include "effect/classes/StormGustEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"
#include "ui/GameModeLink.h"

CStormGustEffect::CStormGustEffect() : CEffect(kDefaultId) {}

CStormGustEffect::~CStormGustEffect() = default;

void CStormGustEffect::Init() {
  using namespace ringstrip;
  if (GameModeLink().SimplifiedEffects()) return;
  for (int i = 0; i < 2; ++i) {
    CParticle* p = TakeEffectParticle(position, 1);
    if (!p) continue;
    for (ParticleValue& v : p->userData) v.i = 0;
    Int(p, kEffectId) = effectId;
    Int(p, kTag) = 1;
    Int(p, kSegment) = i;
    Int(p, kRing) = 0;
    SetUpShard(p);
    particles.push_back(p);
  }
}

// The shard's motion matrix is the particle's second transform.
void CStormGustEffect::SetUpShard(CParticle* p) {
  p->SetTexture("effect\\ice.tga");
  p->alpha = 250;
  const int d = 3 + std::rand() % 25;
  const int b = std::rand() % 360;
  p->offset = Vector3(SinDeg(b) * static_cast<float>(d), 20.0f, -CosDeg(b) * static_cast<float>(d));
  p->speed = 1.5f;
  p->size = static_cast<float>(400 + std::rand() % 100) / 100.0f;
  p->extraTransform.MakeRotationX(1.745329f);
  p->extraTransform.RotateY(DegToRad(std::rand() % 360));
}

void CStormGustEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepShard(p);
    ++p->age;
  }
}

void CStormGustEffect::StepShard(CParticle* p) {
  if (p->age == 3) p->speed = 0.0f;
  const float* m = p->extraTransform.m;
  p->offset.x += m[6] * p->speed + m[9];
  p->offset.y += m[7] * p->speed + m[10];
  p->offset.z += m[8] * p->speed + m[11];
  Matrix3x4 scale, move;
  scale.MakeScale(p->size, p->size, 1.0f);
  move.MakeTranslation(p->offset.x, p->offset.y, p->offset.z);
  p->transform.Multiply(scale, move);
  p->alpha = std::clamp(p->alpha, 0, 254);
}

void CStormGustEffect::Render() {
  for (CParticle* p : particles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CStormGustEffect::Release() {
  ringstrip::GiveBackAll(particles);
}
