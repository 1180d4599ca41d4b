#include "effect/classes/RectUpEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"

CRectUpEffect::CRectUpEffect() : CEffect(kEffectId) {}

CRectUpEffect::~CRectUpEffect() = default;

void CRectUpEffect::Init() {
  if (effectId != kEffectId) return;
  fadeStartAge = 1880;
  for (int z : {-5, 0, 5})
    for (int x : {-5, 0, 5}) AddSquare(Vector3(static_cast<float>(x), 0.0f, static_cast<float>(z)));
}

void CRectUpEffect::AddSquare(const Vector3& offset) {
  for (int k = 0; k < 5; ++k) {
    CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
    if (!p) continue;
    p->offset = offset;
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = k;
    p->tags[3] = 0;
    p->userData[kHeightPhase].i = std::rand() % 360;
    p->angle = static_cast<float>(45 + 90 * k);
    p->userData[kHeight].f = 0.0f;
    if (effectId == kEffectId) {
      p->speed = 16.0f;
      p->alpha = 120;
      p->size = 3.5f;
      p->userData[kBlueBase].i = 100 + std::rand() % 50;
      p->userData[kColourPhase].i = 0;
    }
    InitParticle(p);
    CParticle::SetDefaultCorners(p->corners);
    posts.push_back(p);
  }
}

void CRectUpEffect::InitParticle(CParticle* p) {
  if (p && effectId == kEffectId) p->SetTexture("effect\\ring_yellow.tga");
}

void CRectUpEffect::Process() {
  for (CParticle* p : posts) {
    if (!p) continue;
    p->position = Vector3(position.x + p->offset.x, position.y + p->offset.y, position.z + p->offset.z);
    UpdatePost(p);
    ++p->age;
  }
}

void CRectUpEffect::UpdatePost(CParticle* p) {
  if (!p) return;
  std::int32_t& phase = p->userData[kHeightPhase].i;
  if (++phase >= 360) phase = 0;
  if (p->age > fadeStartAge) p->alpha = std::max(p->alpha - 2, 0);
  float height = p->speed * 0.65f + SinDeg(phase) * p->speed * 0.35f;
  if (p->age < 90) height = SinDeg(p->age) * height;
  p->userData[kHeight].f = height;
  UpdateParticleColor(p);
  p->transform.MakeIdentity();
  p->transform.RotateY(-EffectCameraLongitude());
}

void CRectUpEffect::UpdateParticleColor(CParticle* p) {
  if (!p || effectId != kEffectId) return;
  std::int32_t& phase = p->userData[kColourPhase].i;
  if (++phase >= 360) phase = 0;
  const int blue = EffectTrunc(SinDeg(phase) * 100.0f + static_cast<float>(p->userData[kBlueBase].i));
  p->SetColor(255, 255, blue);
}

void CRectUpEffect::Render() {
  for (CParticle* p : posts) RenderPost(p);
}

void CRectUpEffect::RenderPost(CParticle* p) {
  if (!p) return;
  const int a = EffectTrunc(p->angle) % 360;
  const float x = CosDeg(a) * p->size, z = SinDeg(a) * p->size;
  const float h = p->userData[kHeight].f;
  const Vector3 top(x, -h, z), bottom(x, 0.0f, z);
  SetEffectCorner(p->corners[1], top);
  SetEffectCorner(p->corners[3], bottom);
  const bool side = p->tags[2] != 0;
  if (side) {
    SetEffectCorner(p->corners[0], prevTop);
    SetEffectCorner(p->corners[2], prevBottom);
  }
  prevBottom = bottom;
  prevTop = top;
  if (side) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CRectUpEffect::StartSounds() {
  if (effectId == kEffectId) AddTimedEvent(TimedEvent::kSound, "effect\\EF_FireWall.wav", 0, 0.0f);
}

void CRectUpEffect::Release() {
  for (CParticle* p : posts) GiveBackEffectParticle(p);
  posts.clear();
}

bool CRectUpEffect::IsAlive() {
  return IsOwnerAlive();
}
