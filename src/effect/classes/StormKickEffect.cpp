#include "effect/classes/StormKickEffect.h"

#include <algorithm>
#include <cstdlib>

#include "actor/RenderObject.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"
#include "world/World.h"

namespace {

// "effect\T_<whirlwind kick>.wav" in the client's code page.
constexpr char kStormKickWave[] = "effect\\T_\xC8\xB8\xBF\xC0\xB8\xAE\xC2\xF7\xB1\xE2.wav";

}  // namespace

CStormKickEffect::CStormKickEffect() : CEffect(-1) {}

CStormKickEffect::~CStormKickEffect() = default;

void CStormKickEffect::Init() {
  if (effectId == kSmallId) {
    AddBands(0);
    AddBands(1);
    duration = 60;
    return;
  }
  AddStorm(0);
  AddBands(0);
  AddBands(1);
  duration = 100;
}

void CStormKickEffect::StartSounds() {
  if (effectId == kKickId) AddTimedEvent(TimedEvent::kSound, kStormKickWave, 5, 0.0f);
}

void CStormKickEffect::AddStorm(int variant) {
  for (int i = 0; i < 10; ++i) {
    CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
    if (!p) continue;
    p->SetTexture("effect\\storm2.tga");
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = i;
    p->tags[3] = 0;
    p->speed = 40.0f;
    p->alpha = 0;
    p->angle = static_cast<float>(std::rand() % 360);
    p->size = 2.0f;
    p->userData[kTopHeight].f = 50.0f;
    p->userData[kLayerStep].f = 5.0f;
    p->userData[kVariant].f = static_cast<float>(variant);
    SetStormColor(p, effectId);
    CParticle::SetDefaultCorners(p->corners);
    stormLayers.push_back(p);
    BuildStormLayer(p);
  }
}

void CStormKickEffect::BuildStormLayer(CParticle* p) {
  if (!p) return;
  const int i = p->tags[2];
  const float y = -p->userData[kTopHeight].f + static_cast<float>(i) * p->userData[kLayerStep].f - 1.0f;
  float narrowing = 0.0f;
  for (int j = 1; j <= i; ++j) narrowing += 2.2f - 0.2f * static_cast<float>(j);
  const float r = p->speed - p->size * narrowing;
  const int a = EffectWrapDegrees(static_cast<std::int64_t>(i) * 45 + EffectTrunc(p->angle));
  const int turns[4] = {270, 180, 0, 90};
  for (int k = 0; k < 4; ++k) {
    const int b = (a + turns[k]) % 360;
    SetEffectCorner(p->corners[k], Vector3(CosDeg(b) * r, y, SinDeg(b) * r));
  }
}

void CStormKickEffect::SetStormColor(CParticle* p, int id) {
  if (p && id == kKickId) p->SetColor(50, 50, 255);
}

void CStormKickEffect::AddBands(int variant) {
  const bool small = effectId == kSmallId;
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; i < 21; ++i) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->SetTexture("effect\\cloud11.tga");
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = i;
      p->tags[3] = r;
      p->alpha = 0;
      p->userData[kArc].i = 30;
      p->angle = static_cast<float>(90 * r);
      p->userData[kTilt].i = 80 + std::rand() % 21;
      p->userData[kWidth].f = 1.0f;
      const int height = (small ? (variant == 0 ? 28 : 18) : (variant == 0 ? 48 : 28)) - 5 * r;
      const int radius = small ? (variant == 0 ? 10 - 2 * r : 5 - r) : (variant == 0 ? 14 - 2 * r : 6 - r);
      p->speed = static_cast<float>(height);
      p->size = static_cast<float>(radius);
      CParticle::SetDefaultCorners(p->corners);
      bandSegments.push_back(p);
    }
  }
}

void CStormKickEffect::Process() {
  for (CParticle* p : stormLayers) {
    if (!p) continue;
    p->position = position;
    UpdateStormLayer(p);
    ++p->age;
  }
  for (CParticle* p : bandSegments) {
    if (!p) continue;
    p->position = position;
    UpdateBandSegment(p);
    ++p->age;
  }
  SpinOwner();
}

void CStormKickEffect::UpdateStormLayer(CParticle* p) {
  if (!p) return;
  if (p->age > 60) p->alpha = std::max(p->alpha - 1, 0);
  if (p->age <= 40) ++p->alpha;
  p->angle = static_cast<float>(EffectTrunc(p->angle - static_cast<float>(3 + std::rand() % 3)) % 360);
  p->transform.MakeRotationY(DegreesToRadians(p->angle));
}

void CStormKickEffect::UpdateBandSegment(CParticle* p) {
  if (!p) return;
  p->angle = static_cast<float>(EffectTrunc(p->angle + 5.0f) % 360);
  int& arc = p->userData[kArc].i;
  arc = std::min(arc + 3, 180);
  if (effectId == kSmallId) {
    p->alpha = p->age > 30 ? std::max(p->alpha - 3, 0) : p->alpha + 3;
  } else {
    if (p->age > 50) p->alpha = std::max(p->alpha - 1, 0);
    if (p->age < 12) ++p->alpha;
  }
  if (p->age > 12) p->size += 0.1f;
  const int index = p->tags[2];
  const int a = EffectWrapDegrees(static_cast<std::int64_t>(arc / 20) * index + EffectTrunc(p->angle));
  const int t = p->userData[kTilt].i;
  const float w = p->userData[kWidth].f, radius = p->size, height = p->speed;
  const Vector3 outer(CosDeg(a) * (radius + w * CosDeg(t)), -height - w * SinDeg(t),
                      SinDeg(a) * (radius + w * CosDeg(t)));
  const Vector3 inner(CosDeg(a) * radius, -height, SinDeg(a) * radius);
  SetEffectCorner(p->corners[1], outer);
  SetEffectCorner(p->corners[3], inner);
  if (index != 0) {
    SetEffectCorner(p->corners[0], prevOuter);
    SetEffectCorner(p->corners[2], prevInner);
  }
  prevInner = inner;
  prevOuter = outer;
}

void CStormKickEffect::SpinOwner() {
  const CWorld* world = EffectWorld();
  if (!world || ownerId == 0 || frameCount > 47) return;
  auto* owner = dynamic_cast<CRenderObject*>(world->GetActorOrPlayer(static_cast<std::uint32_t>(ownerId)));
  if (!owner) return;
  owner->m_angle += 30.0f;
  if (owner->m_angle > 360.0f) owner->m_angle -= 360.0f;
}

void CStormKickEffect::RenderStormLayer(CParticle* p) {
  if (!p) return;
  p->destBlend = 2;
  p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CStormKickEffect::Render() {
  for (CParticle* p : stormLayers) RenderStormLayer(p);
  for (CParticle* p : bandSegments) {
    if (!p || p->tags[2] < 1) continue;
    const float i = static_cast<float>(p->tags[2]);
    p->Render(false, 0.0f, 1.0f, (i - 1.0f) / 21.0f, i / 21.0f, 0, true);
  }
}

void CStormKickEffect::Release() {
  for (CParticle* p : stormLayers) GiveBackEffectParticle(p);
  for (CParticle* p : bandSegments) GiveBackEffectParticle(p);
  stormLayers.clear();
  bandSegments.clear();
}

bool CStormKickEffect::IsAlive() {
  return !IsTimeUp();
}
