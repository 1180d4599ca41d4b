#include "effect/classes/NewCloudKillEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"
#include "platform/api/Clock.h"

namespace {

constexpr char kCloudKillRing[] = "effect\\new_cloud_kill\\ef_cloud_circle.tga";
constexpr char kCloudKillPuff[] = "effect\\new_cloud_kill\\ef_cloud_kill.tga";
constexpr char kCloudKillStorm[] = "effect\\new_cloud_kill\\ef_comm_lightning_cloud.tga";

// rand mod (n + 1): a value from 0 to n.
int CloudKillRandom(int n) {
  return std::rand() % (n + 1);
}

}  // namespace

CNewCloudKillEffect::CNewCloudKillEffect() : CEffect(kEffectId) {}

CNewCloudKillEffect::~CNewCloudKillEffect() = default;

CParticle* CNewCloudKillEffect::Take(const char* texture, int index) {
  CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
  if (!p) return nullptr;
  p->SetTexture(texture);
  p->tags[0] = effectId;
  p->tags[1] = 1;
  p->tags[2] = index;
  p->tags[3] = 0;
  return p;
}

void CNewCloudKillEffect::Init() {
  ringStartTime = burstStartTime = plat::TimeGetTime();
  AddRing();
  AddBursts();
  AddClouds();
  AddLightning();
  AddWisps();
}

void CNewCloudKillEffect::RestartRing(CParticle* p) {
  p->alpha = 255;
  p->angle = 0.0f;
  p->age = 60;
  p->userData[kState].i = 0;
  CParticle::SetDefaultCorners(p->corners);
}

void CNewCloudKillEffect::AddRing() {
  CParticle* p = Take(kCloudKillRing, 1);
  if (!p) return;
  p->size = 20.0f;
  RestartRing(p);
  ringParticles.push_back(p);
}

void CNewCloudKillEffect::AddBursts() {
  for (int i = 0; i < kBurstCount; ++i) {
    CParticle* p = Take(kCloudKillPuff, i);
    if (!p) continue;
    ResetBurst(p);
    burstParticles.push_back(p);
  }
}

void CNewCloudKillEffect::AddClouds() {
  for (int i = 0; i < kCloudCount; ++i) {
    CParticle* p = Take(kCloudKillPuff, i);
    if (!p) continue;
    ResetCloud(p);
    p->age = -CloudKillRandom(70);
    cloudParticles.push_back(p);
  }
}

void CNewCloudKillEffect::AddLightning() {
  CParticle* p = Take(kCloudKillStorm, 1);
  if (!p) return;
  p->alpha = 255;
  p->depthBias = 0.035f;
  ResetLightning(p);
  p->userData[kCycle].i = 50;
  lightningParticles.push_back(p);
}

void CNewCloudKillEffect::AddWisps() {
  for (int i = 0; i < kWispCount; ++i) {
    CParticle* p = Take(kCloudKillPuff, i);
    if (!p) continue;
    ResetWisp(p);
    p->age = -CloudKillRandom(79);
    wispParticles.push_back(p);
  }
}

void CNewCloudKillEffect::ResetBurst(CParticle* p) {
  if (!p) return;
  p->userData[kTile].i = CloudKillRandom(1);
  const int a = CloudKillRandom(359);
  p->offset = Vector3(CosDeg(a) * 18.0f, 0.0f, SinDeg(a) * 18.0f);
  p->alpha = 255;
  p->size = 2.0f + static_cast<float>(CloudKillRandom(30)) * 0.1f;
  p->userData[kState].i = 0;
  p->speed = 0.05f + static_cast<float>(CloudKillRandom(30)) * 0.01f;
  CParticle::SetDefaultCorners(p->corners);
}

void CNewCloudKillEffect::ResetCloud(CParticle* p) {
  if (!p) return;
  p->alpha = 0;
  p->userData[kState].i = 0;
  p->age = 0;
  CParticle::SetDefaultCorners(p->corners);
  p->size = 7.0f + static_cast<float>(CloudKillRandom(50)) * 0.1f;
  const float radius = static_cast<float>(2 + CloudKillRandom(12));
  const int a = CloudKillRandom(359);
  p->offset = Vector3(CosDeg(a) * radius, p->size * -0.5f, SinDeg(a) * radius);
  p->userData[kTile].i = CloudKillRandom(3);
  p->userData[kMaxAlpha].i = 50 + CloudKillRandom(150);
  p->speed = 0.05f + static_cast<float>(CloudKillRandom(9)) * 0.01f;
}

void CNewCloudKillEffect::ResetLightning(CParticle* p) {
  if (!p) return;
  p->size = static_cast<float>(10 + CloudKillRandom(4));
  p->userData[kState].i = 10;
  p->userData[kTile].i = CloudKillRandom(3);
  p->userData[kCycle].i = 10 + CloudKillRandom(49);
  p->angle = static_cast<float>(CloudKillRandom(359));
  p->offset.z = static_cast<float>(CloudKillRandom(9) - 5);
  p->offset.x = static_cast<float>(CloudKillRandom(9) - 5);
  p->offset.y = -10.0f;
  p->age = 0;
  CParticle::SetDefaultCorners(p->corners);
}

void CNewCloudKillEffect::ResetWisp(CParticle* p) {
  if (!p) return;
  p->alpha = 0;
  p->userData[kMaxAlpha].i = 150 + CloudKillRandom(49);
  p->userData[kState].i = 0;
  p->age = 0;
  CParticle::SetDefaultCorners(p->corners);
  const float radius = static_cast<float>(2 + CloudKillRandom(14));
  const int a = CloudKillRandom(359);
  p->offset = Vector3(CosDeg(a) * radius, 0.0f, SinDeg(a) * radius);
  p->size = 0.5f + static_cast<float>(CloudKillRandom(9)) * 0.1f;
  p->speed = 0.05f + static_cast<float>(CloudKillRandom(29)) * 0.01f;
}

void CNewCloudKillEffect::Facing(CParticle* p) {
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationX(EffectCameraLatitude());
  p->transform.Multiply(scale, turn);
}

void CNewCloudKillEffect::Spinning(CParticle* p) {
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationZ(DegreesToRadians(p->angle));
  turn.RotateX(EffectCameraLatitude());
  p->transform.Multiply(scale, turn);
}

void CNewCloudKillEffect::Lying(CParticle* p) {
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationZ(DegreesToRadians(p->angle));
  turn.RotateX(1.570796f);
  p->transform.Multiply(scale, turn);
}

void CNewCloudKillEffect::Process() {
  const std::uint32_t now = plat::TimeGetTime();
  const bool ringAgain = now - ringStartTime > kReplayMs;
  for (CParticle* p : ringParticles) {
    if (!p) continue;
    if (ringAgain) RestartRing(p);
    UpdateRing(p);
    // Held at -1 once the ring has faded: it stays hidden until its next restart.
    if (p->age >= 0) --p->age;
  }
  if (ringAgain) ringStartTime = plat::TimeGetTime();
  const bool burstAgain = now - burstStartTime > kReplayMs;
  for (CParticle* p : burstParticles) {
    if (!p) continue;
    if (burstAgain) ResetBurst(p);
    UpdateBurst(p);
  }
  if (burstAgain) burstStartTime = plat::TimeGetTime();
  for (CParticle* p : cloudParticles) {
    if (!p) continue;
    if (++p->age > 0) UpdateCloud(p);
  }
  for (CParticle* p : lightningParticles) {
    if (!p) continue;
    UpdateLightning(p);
    ++p->age;
  }
  for (CParticle* p : wispParticles) {
    if (!p) continue;
    if (++p->age > 0) UpdateWisp(p);
  }
}

void CNewCloudKillEffect::UpdateRing(CParticle* p) {
  if (!p) return;
  if (p->age == 0) {
    p->userData[kState].i = 1;
    return;
  }
  p->angle = static_cast<float>((EffectTrunc(p->angle) + 1) % 360);
  p->alpha = EffectTrunc(static_cast<float>(p->age) * 4.25f);
  Lying(p);
  p->position = position;
}

void CNewCloudKillEffect::UpdateBurst(CParticle* p) {
  if (!p) return;
  p->alpha = std::max(p->alpha - 3, 0);
  if (p->alpha == 0) {
    p->userData[kState].i = 1;
    return;
  }
  p->size -= p->size / static_cast<float>(p->alpha);
  p->offset.y -= p->speed;
  p->position = Vector3(position.x + p->offset.x, position.y + p->offset.y, position.z + p->offset.z);
  p->angle = static_cast<float>((EffectTrunc(p->angle) + 1) % 360);
  Spinning(p);
}

void CNewCloudKillEffect::UpdateCloud(CParticle* p) {
  if (!p) return;
  const int top = p->userData[kMaxAlpha].i;
  if (p->userData[kState].i == 0) {
    p->alpha = std::min(p->alpha + 2, top);
    if (p->alpha >= top) p->userData[kState].i = 1;
  } else {
    p->alpha = std::max(p->alpha - 1, 0);
    if (p->alpha == 0) {
      ResetCloud(p);
      return;
    }
    p->size -= p->size / static_cast<float>(p->alpha);
  }
  p->offset.y -= p->speed;
  p->position = Vector3(position.x + p->offset.x, position.y + p->offset.y, position.z + p->offset.z);
  Facing(p);
}

void CNewCloudKillEffect::UpdateLightning(CParticle* p) {
  if (!p) return;
  if (p->age >= p->userData[kCycle].i) {
    ResetLightning(p);
    return;
  }
  int& countdown = p->userData[kState].i;
  countdown = std::max(countdown - 1, 0);
  p->alpha = countdown * 25;
  Spinning(p);
  Matrix3x4 turn;
  turn.MakeRotationY(EffectCameraLongitude());
  const Vector3 o = turn.TransformPoint(p->offset);
  p->position = Vector3(position.x + o.x, position.y + o.y, position.z + o.z);
}

void CNewCloudKillEffect::UpdateWisp(CParticle* p) {
  if (!p) return;
  const int top = p->userData[kMaxAlpha].i;
  if (p->userData[kState].i == 0) {
    p->alpha = std::min(p->alpha + 5, top);
    if (p->alpha >= top) p->userData[kState].i = 1;
  } else {
    p->alpha = std::max(p->alpha - 2, 0);
    if (p->alpha == 0) {
      ResetWisp(p);
      return;
    }
    if (top > 0) p->size = p->size / static_cast<float>(top) * static_cast<float>(p->alpha);
  }
  p->offset.y -= p->speed;
  p->position = Vector3(position.x + p->offset.x, position.y + p->offset.y, position.z + p->offset.z);
  Facing(p);
}

void CNewCloudKillEffect::Render() {
  for (CParticle* p : ringParticles)
    if (p && p->userData[kState].i == 0) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  for (CParticle* p : burstParticles) {
    if (!p || p->userData[kState].i != 0) continue;
    const float tile = static_cast<float>(p->userData[kTile].i);
    p->Render(false, 0.5f, 0.75f, (tile + 1.0f) / 4.0f, (tile + 2.0f) / 4.0f, 0, true);
  }
  for (CParticle* p : cloudParticles) {
    if (!p || p->age <= 0) continue;
    const float tile = static_cast<float>(p->userData[kTile].i);
    p->Render(false, 0.0f, 0.25f, tile / 4.0f, (tile + 1.0f) / 4.0f, 0, true);
  }
  for (CParticle* p : lightningParticles) {
    if (!p || p->userData[kState].i <= 0) continue;
    const int tile = p->userData[kTile].i;
    const float u = static_cast<float>(tile % 2) * 0.5f, v = static_cast<float>(tile / 2) * 0.5f;
    p->Render(false, v, v + 0.5f, u, u + 0.5f, 0, true);
  }
  for (CParticle* p : wispParticles)
    if (p && p->age > 0) p->Render(false, 0.5f, 0.75f, 0.0f, 0.25f, 0, true);
}

void CNewCloudKillEffect::Release() {
  for (auto* list : {&ringParticles, &burstParticles, &cloudParticles, &lightningParticles, &wispParticles}) {
    for (CParticle* p : *list) GiveBackEffectParticle(p);
    list->clear();
  }
}

bool CNewCloudKillEffect::IsAlive() {
  return IsOwnerAlive();
}
