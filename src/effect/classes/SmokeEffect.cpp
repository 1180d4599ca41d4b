#include "effect/classes/SmokeEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"

namespace {

constexpr int kSmokeRenderFlags = 1;
// A puff starts again at this age; it fades from the age after kSmokeFadeAge.
constexpr int kSmokeCycle = 50;
constexpr int kSmokeFadeAge = 34;

}  // namespace

CSmokeEffect::CSmokeEffect() : CEffect(kEffectId) {}

CSmokeEffect::~CSmokeEffect() = default;

void CSmokeEffect::Init() {
  for (int i = 0; i < kPuffCount; ++i) {
    CSpriteParticle* p = TakeSpriteParticle(position, kSmokeRenderFlags);
    if (!p) continue;
    p->tags[0] = kEffectId;
    p->tags[1] = 1;
    p->tags[2] = i;
    p->tags[3] = 0;
    puffs.push_back(p);
  }
}

void CSmokeEffect::Process() {
  for (CSpriteParticle* p : puffs) {
    p->position = position;
    StepPuff(p);
    ++p->age;
  }
}

void CSmokeEffect::StepPuff(CSpriteParticle* p) {
  if (p->age >= kSmokeCycle) {
    RespawnPuff(p);
    visiblePuffs = static_cast<int>(RandomInRange(1.0f, static_cast<float>(puffs.size())));
  } else {
    const float* m = p->extraTransform.m;
    // The rise speed is kept in the frame delay.
    p->travel.x += p->frameDelay * m[6] + m[9];
    p->travel.y += p->frameDelay * m[7] + m[10];
    p->travel.z += p->frameDelay * m[8] + m[11];
    p->angle += p->spin;
    if (p->age > kSmokeFadeAge) p->alpha = std::max(0, p->alpha - 15);
  }
  p->transform.MakeTranslation(p->travel.x, p->travel.y - 9.0f, p->travel.z);
}

void CSmokeEffect::RespawnPuff(CSpriteParticle* p) {
  p->SetSpr("\xC0\xCC\xC6\xD1\xC6\xAE\\\xB1\xBC\xB6\xD2\xBF\xAC\xB1\xE2.spr");  // "이팩트\굴뚝연기.spr"
  p->SetAct("\xC0\xCC\xC6\xD1\xC6\xAE\\\xB1\xBC\xB6\xD2\xBF\xAC\xB1\xE2.act");  // "이팩트\굴뚝연기.act"
  p->size = 1.5f;
  p->spin = 0.75f;
  p->age = 0;
  p->frameDelay = static_cast<float>(std::rand() % 3 + 3) / 10.0f;
  p->travel = Vector3();
  p->renderFlags = kSmokeRenderFlags;
  p->alpha = 255;
  const int tilt = std::rand() % 30 + 75;
  const int turn = std::rand() % 360;
  p->extraTransform.MakeRotationX(DegreesToRadians(static_cast<float>(tilt)));
  p->extraTransform.RotateY(DegreesToRadians(static_cast<float>(turn)));
}

void CSmokeEffect::Render() {
  for (CSpriteParticle* p : puffs)
    if (p->tags[2] < visiblePuffs) p->Render();
}

void CSmokeEffect::Release() {
  for (CSpriteParticle* p : puffs) GiveBackEffectParticle(p);
  puffs.clear();
}
