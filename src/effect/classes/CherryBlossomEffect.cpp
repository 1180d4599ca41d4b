#include "effect/classes/CherryBlossomEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"

namespace {

// One step of a petal's drift angle toward its target (3 up, 2 down); near the target a new one is
// drawn.
void StepPetalDrift(ParticleValue& angle, ParticleValue& target) {
  const int a = EffectTrunc(angle.f), t = EffectTrunc(target.f);
  const int d = t - a;
  angle.f = static_cast<float>(d > 0 ? a + 3 : a - 2);
  if (d > -3 && d < 3) {
    const int r = a == 0 ? 0 : std::rand() % a;
    target.f = static_cast<float>(d > 0 ? r : 359 - r);
  }
}

}  // namespace

CCherryBlossomEffect::CCherryBlossomEffect() : CEffect(kEffectId) {}

CCherryBlossomEffect::~CCherryBlossomEffect() = default;

void CCherryBlossomEffect::DrawDrift(CParticle* p) {
  for (int k : {kDriftAngleX, kDriftAngleZ, kDriftTargetX, kDriftTargetZ})
    p->userData[k].f = static_cast<float>(std::rand() % 360);
}

void CCherryBlossomEffect::Init() {
  for (int g = 0; g < 4; ++g) {
    for (int i = 0; i < 4; ++i) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->SetTexture("effect\\cherry_circle.bmp");
      p->tags[0] = effectId;
      p->tags[1] = 2;
      p->tags[2] = i;
      p->tags[3] = g;
      p->speed = 0.15f;
      p->size = 0.55f;
      p->alpha = 0;
      petalOffsets[4 * g + i] = Vector3(0.0f, static_cast<float>(std::rand() % 100), 0.0f);
      DrawDrift(p);
      particles.push_back(p);
    }
  }
}

void CCherryBlossomEffect::Process() {
  for (CParticle* p : particles) {
    if (!p) continue;
    p->position = position;
    StepPetal(p);
    ++p->age;
  }
}

void CCherryBlossomEffect::StepPetal(CParticle* p) {
  if (!p) return;
  const int n = 4 * p->tags[3] + p->tags[2];
  if (n < 0 || n >= kPetalCount) return;
  Vector3& o = petalOffsets[n];
  const float y = o.y;
  if (y < -30.0f) {
    o = Vector3(0.0f, static_cast<float>(std::rand() % 100), 0.0f);
    DrawDrift(p);
    p->alpha = 0;
  } else if (y < 0.0f) {
    StepPetalDrift(p->userData[kDriftAngleX], p->userData[kDriftTargetX]);
    StepPetalDrift(p->userData[kDriftAngleZ], p->userData[kDriftTargetZ]);
    o.x += SinDeg(EffectTrunc(p->userData[kDriftAngleX].f)) * p->speed;
    o.z += SinDeg(EffectTrunc(p->userData[kDriftAngleZ].f)) * p->speed;
    p->alpha = y < -20.0f ? std::max(p->alpha - 4, 0) : 255;
  }
  o.y -= p->speed;
  Matrix3x4 scale, turn, scaled, move;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationX(3.141592f);
  turn.RotateX(EffectCameraLatitude());
  scaled.Multiply(scale, turn);
  move.MakeTranslation(o.x, o.y, o.z);
  p->transform.Multiply(scaled, move);
}

void CCherryBlossomEffect::DrawPetal(CParticle* p) {
  if (!p) return;
  p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CCherryBlossomEffect::Render() {
  for (CParticle* p : particles) DrawPetal(p);
}

void CCherryBlossomEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

bool CCherryBlossomEffect::IsAlive() {
  return IsOwnerAlive();
}
