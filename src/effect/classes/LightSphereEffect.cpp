#include "effect/classes/LightSphereEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"
#include "math/AngleTables.h"

namespace {

constexpr int kLightSphereTag = 1;
constexpr int kLightSphereRenderFlags = 5;

struct LightSphereColour {
  int r, g, b;
};

// The glow's colour, and the rays' two colours (odd draw, even draw) of the id; false for another id.
bool LightSphereColours(int effectId, LightSphereColour& core, LightSphereColour& odd,
                        LightSphereColour& even) {
  switch (effectId) {
    case 1197:
      core = {255, 124, 128}, odd = {255, 74, 78}, even = {255, 124, 128};
      return true;
    case 1198:
      core = {255, 255, 55}, odd = {255, 255, 55}, even = {255, 255, 155};
      return true;
    case 1199:
      core = {59, 204, 255}, odd = {109, 154, 255}, even = {59, 204, 255};
      return true;
    default:
      return false;
  }
}

void PutLightRayCorner(TLVertex& c, float x, float y, float z) {
  c.x = x;
  c.y = y;
  c.z = z;
}

}  // namespace

CLightSphereEffect::CLightSphereEffect() : CEffect(-1) {}

CLightSphereEffect::~CLightSphereEffect() = default;

void CLightSphereEffect::Init() {
  SpawnCore();
  SpawnRays(0);
  SpawnRays(1);
}

void CLightSphereEffect::SpawnCore() {
  LightSphereColour core{}, odd{}, even{};
  const bool coloured = LightSphereColours(effectId, core, odd, even);
  for (int i = 0; i < kCores; ++i) {
    CParticle* p = TakeEffectParticle(position, kLightSphereRenderFlags);
    if (!p) continue;
    p->SetTexture("effect\\thunder_center.bmp");
    p->tags[0] = effectId;
    p->tags[1] = kLightSphereTag;
    p->tags[2] = i;
    p->tags[3] = 0;
    p->size = 3.5f;
    p->alpha = 1;
    p->userData[kHeight].f = -10.0f;
    p->userData[kCorePulsePhase].f = 0.0f;
    if (coloured) p->SetColor(core.r, core.g, core.b);
    CParticle::SetDefaultCorners(p->corners);
    cores.push_back(p);
  }
}

void CLightSphereEffect::SpawnRays(int plane) {
  LightSphereColour core{}, odd{}, even{};
  const bool coloured = LightSphereColours(effectId, core, odd, even);
  for (int k = 0; k < kRayGroups; ++k) {
    for (int j = 0; j < kRaysPerGroup; ++j) {
      CParticle* p = TakeEffectParticle(position, kLightSphereRenderFlags);
      if (!p) continue;
      p->SetTexture("effect\\white02.bmp");
      p->tags[0] = effectId;
      p->tags[1] = kLightSphereTag;
      p->tags[2] = j;
      p->tags[3] = k;
      p->alpha = 40;
      p->size = 1.0f;
      p->userData[kRayLatitude].i = std::rand() % 360;
      p->userData[kRayLongitude].f = static_cast<float>(std::rand() % 360);
      p->userData[kRayPulsePhase].i = std::rand() % 360;
      p->userData[kLift].f = 10.0f;
      p->userData[kRayPlane].f = static_cast<float>(plane);
      const LightSphereColour& c = std::rand() % 2 != 0 ? odd : even;
      if (coloured) p->SetColor(c.r, c.g, c.b);
      CParticle::SetDefaultCorners(p->corners);
      rays.push_back(p);
    }
  }
}

void CLightSphereEffect::Process() {
  for (CParticle* p : cores) {
    p->position = position;
    StepCore(p);
    ++p->age;
  }
  for (CParticle* p : rays) {
    p->position = position;
    StepRay(p);
    ++p->age;
  }
}

void CLightSphereEffect::StepCore(CParticle* p) {
  p->alpha = p->age < 300 ? std::min(p->alpha + 1, 255) : std::max(p->alpha - 1, 0);
  const int phase = (AuraWholeDegrees(p->userData[kCorePulsePhase].f) + 2) % 360;
  p->userData[kCorePulsePhase].f = static_cast<float>(phase);
  const float s = SinDeg(phase) * p->size * 0.05f + p->size;
  Matrix3x4 scale, turn, scaled, lift;
  scale.MakeScale(s, s, 1.0f);
  turn.MakeRotationX(AuraRadians(AuraCameraLatitude()));
  scaled.Multiply(scale, turn);
  lift.MakeTranslation(0.0f, p->userData[kHeight].f, 0.0f);
  p->transform.Multiply(scaled, lift);
}

void CLightSphereEffect::StepRay(CParticle* p) {
  if (p->size < 10.0f) p->size *= 1.02f;
  if (p->age > 500) p->alpha = std::max(p->alpha - 1, 0);
  int& phase = p->userData[kRayPulsePhase].i;
  phase = (phase + 1 + std::rand() % 2) % 360;
  BuildRay(p);
}

void CLightSphereEffect::BuildRay(CParticle* p) {
  const float r = p->size * (1.0f + SinDeg(p->userData[kRayPulsePhase].i));
  const int latitude = p->userData[kRayLatitude].i;
  const int longitude = AuraWholeDegrees(p->userData[kRayLongitude].f);
  const float lift = p->userData[kLift].f;
  const float tipX = CosDeg(longitude) * CosDeg(latitude) * r;
  const float tipY = SinDeg(latitude) * r - lift;
  const float tipZ = SinDeg(longitude) * CosDeg(latitude) * r;
  PutLightRayCorner(p->corners[0], tipX, tipY, tipZ);
  PutLightRayCorner(p->corners[1], tipX, tipY, tipZ);
  if (p->userData[kRayPlane].f == 0.0f) {
    PutLightRayCorner(p->corners[2], -0.5f, -lift, 0.0f);
    PutLightRayCorner(p->corners[3], 0.5f, -lift, 0.0f);
  } else {
    PutLightRayCorner(p->corners[2], 0.0f, -lift, -0.5f);
    PutLightRayCorner(p->corners[3], 0.0f, -lift, 0.5f);
  }
}

void CLightSphereEffect::Render() {
  for (CParticle* p : cores) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  for (CParticle* p : rays) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CLightSphereEffect::Release() {
  for (CParticle* p : cores) GiveBackEffectParticle(p);
  for (CParticle* p : rays) GiveBackEffectParticle(p);
  cores.clear();
  rays.clear();
}

bool CLightSphereEffect::IsAlive() {
  const auto lit = [](const CParticle* p) { return p->alpha > 0; };
  return std::any_of(cores.begin(), cores.end(), lit) || std::any_of(rays.begin(), rays.end(), lit);
}
