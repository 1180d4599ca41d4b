#include "effect/classes/SoulUnityEffect.h"

#include "actor/GameActor.h"
#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"
#include "effect/classes/SoulTexture.h"
#include "world/World.h"

namespace {

constexpr int kSoulUnityTag = 1;
constexpr int kSoulUnityRenderFlags = 0;

// Whether the owner actor (the world's player for the player's own id) shows its alternative body.
bool SoulOwnerShowsAltBody(int ownerId) {
  const CWorld* world = EffectWorld();
  if (!world || ownerId == 0) return false;
  const auto* actor =
      dynamic_cast<const CGameActor*>(world->GetActorOrPlayer(static_cast<std::uint32_t>(ownerId)));
  return actor && actor->m_formFlag != 0;
}

}  // namespace

CSoulUnityEffect::CSoulUnityEffect() : CEffect(1222) {}

CSoulUnityEffect::~CSoulUnityEffect() = default;

void CSoulUnityEffect::Init() {
  CParticle* p = TakeEffectParticle(position, kSoulUnityRenderFlags);
  if (!p) return;
  p->SetTexture("effect\\soul_unity\\soul_unity.bmp");
  p->tags[0] = effectId;
  p->tags[2] = 1;
  p->tags[3] = 0;
  p->tags[1] = kSoulUnityTag;
  p->size = 2.5f;
  p->depthBias = 0.035f;
  CParticle::SetDefaultCorners(p->corners);
  particles.push_back(p);
}

void CSoulUnityEffect::Process() {
  for (CParticle* p : particles) StepSoul(p);
}

void CSoulUnityEffect::StepSoul(CParticle* p) {
  const float lift = SoulOwnerShowsAltBody(ownerId) ? -20.0f : -15.0f;
  Matrix3x4 turn;
  turn.MakeRotationX(AuraRadians(AuraCameraLatitude()));
  turn.RotateY(AuraRadians(AuraCameraLongitude()));
  const Vector3 offset = turn.TransformPoint(Vector3(0.0f, lift, 0.0f));
  Matrix3x4 scale, scaled, place;
  scale.MakeScale(p->size, p->size, 1.0f);
  scaled.Multiply(scale, turn);
  place.MakeTranslation(position.x + offset.x, position.y + offset.y, position.z + offset.z);
  p->transform.Multiply(scaled, place);
}

void CSoulUnityEffect::Render() {
  for (CParticle* p : particles) {
    if (!p->texture) continue;
    const SoulTextureWindow w = SoulTextureWindowOf(p->texture);
    p->Render(true, w.bottomV, w.topV, w.leftU, w.rightU, 0, true);
  }
}

void CSoulUnityEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
