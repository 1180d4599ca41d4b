#include "effect/classes/EvilsPawEffect.h"

#include <cstdio>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"

CEvilsPawEffect::CEvilsPawEffect() : CEffect(kEffectId) {}

CEvilsPawEffect::~CEvilsPawEffect() = default;

void CEvilsPawEffect::AddPaw() {
  CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
  if (!p) return;
  p->SetColor(255, 255, 255);
  p->alpha = 255;
  p->size = static_cast<float>(pawSize);
  p->srcBlend = 5;
  p->destBlend = 6;
  CParticle::SetDefaultCorners(p->corners);
  particles.push_back(p);
}

void CEvilsPawEffect::Init() {
  AddPaw();
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 10; ++j) {
      char name[32];
      std::snprintf(name, sizeof name, "effect\\%d-%d.tga", i, j);
      frameNames.emplace_back(name);
    }
  }
}

void CEvilsPawEffect::Process() {
  for (CParticle* p : particles) {
    if (!p) continue;
    p->position = position;
    StepPaw(p);
    ++p->age;
  }
  if (--frameCountdown >= 0) return;
  if (++frameIndex >= static_cast<int>(frameNames.size())) frameIndex = 0;
  frameCountdown = frameDelay;
}

void CEvilsPawEffect::StepPaw(CParticle* p) {
  if (!p) return;
  if (frameIndex >= 0 && frameIndex < static_cast<int>(frameNames.size()))
    p->SetTexture(frameNames[static_cast<std::size_t>(frameIndex)]);
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationZ(3.141592f);
  turn.RotateX(EffectCameraLatitude());
  p->transform.Multiply(scale, turn);
  p->position = Vector3(position.x + pawOffset.x, position.y + pawOffset.y, position.z + pawOffset.z);
}

void CEvilsPawEffect::Render() {
  for (CParticle* p : particles)
    if (p) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CEvilsPawEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

bool CEvilsPawEffect::IsAlive() {
  // The paw never fades by itself: a map's paw (no owner) stays for the map, one on an actor goes with
  // the actor.
  if (!IsOwnerAlive()) return false;
  for (const CParticle* p : particles)
    if (p && p->alpha > 0) return true;
  return false;
}

void CEvilsPawEffect::Restart() {
  frameIndex = 0;
  frameCountdown = frameDelay;
  for (CParticle* p : particles) {
    if (!p) continue;
    p->SetColor(255, 255, 255);
    p->alpha = 255;
    p->size = static_cast<float>(pawSize);
  }
}
