#include "effect/classes/ScatterEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"

namespace {

constexpr int kScatterEffectId = 1002;
constexpr int kScatterRenderFlags = 1;
constexpr int kScatterDuration = 300;

}  // namespace

CScatterEffect::CScatterEffect() : CEffect(-1) {}

CScatterEffect::~CScatterEffect() = default;

void CScatterEffect::Init() {
  for (int i = 0; i < kPetalCount; ++i) {
    CSpriteParticle* p = TakeSpriteParticle(position, kScatterRenderFlags);
    if (!p) continue;
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = i;
    p->tags[3] = 0;
    InitPetal(p);
    petals.push_back(p);
  }
}

void CScatterEffect::InitPetal(CSpriteParticle* p) {
  if (effectId != kScatterEffectId) return;
  duration = kScatterDuration;
  p->SetSpr("\xC0\xCC\xC6\xD1\xC6\xAE\\sakura01.spr");  // "이팩트\sakura01.spr"
  p->SetAct("\xC0\xCC\xC6\xD1\xC6\xAE\\sakura01.act");  // "이팩트\sakura01.act"
  p->size = static_cast<float>(std::rand() % 6 + 22) / 70.0f;
  p->frameDelay = static_cast<float>(std::rand() % 3 + 2) * 0.15f;  // the fall speed
  p->angle = static_cast<float>(std::rand() % 360);
  p->userData[0].i = std::rand() % 360;  // the drift heading
  p->travel = Vector3();
  p->alpha = 250;
}

void CScatterEffect::Process() {
  for (CSpriteParticle* p : petals) {
    p->position = position;
    StepPetal(p);
    ++p->age;
  }
}

void CScatterEffect::StepPetal(CSpriteParticle* p) {
  p->alpha = std::max(0, p->alpha - 3);
  const int heading = p->userData[0].i;
  p->travel.x += CosDeg(heading) * 0.2f;
  p->travel.y += p->frameDelay;
  p->travel.z += SinDeg(heading) * 0.2f;
  p->transform.MakeTranslation(p->travel.x, p->travel.y - 40.0f, p->travel.z);
}

void CScatterEffect::Render() {
  for (CSpriteParticle* p : petals) p->Render();
}

bool CScatterEffect::IsAlive() {
  return !IsTimeUp();
}

void CScatterEffect::Release() {
  for (CSpriteParticle* p : petals) GiveBackEffectParticle(p);
  petals.clear();
}
