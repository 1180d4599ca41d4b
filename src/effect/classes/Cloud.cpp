#include "effect/classes/Cloud.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"

namespace {

// rand mod range, or 0 for a range of 0.
int CloudRandomPart(int range) {
  return range == 0 ? 0 : std::rand() % range;
}

// One step of a drift angle toward its target; past it a new target is drawn on the far side.
void StepCloudDrift(std::int32_t& a, std::int32_t& t) {
  if (t > a) {
    a = std::min(a + 1, 359);
    if (t < a) t = CloudRandomPart(a);
  } else {
    a = std::max(a - 1, 0);
    if (t >= a) t = 359 - CloudRandomPart(a);
  }
}

}  // namespace

CCloud::CCloud() : CEffect(-1) {}

CCloud::~CCloud() = default;

void CCloud::Init() {
  particle = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
  if (!particle) return;
  particle->tags[0] = effectId;
  particle->tags[1] = 1;
  particle->tags[2] = particle->tags[3] = 0;
  particle->srcBlend = 5;
  particle->destBlend = 6;
  Respawn();
}

void CCloud::Respawn() {
  if (!particle) return;
  particle->age = 0;
  particle->alpha = 0;
  driftAngleX = std::rand() % 360;
  driftTargetX = std::rand() % 360;
  driftAngleZ = std::rand() % 360;
  alphaLevel = 0.0f;
  driftTargetZ = std::rand() % 360;
  sizePhase = std::rand() % 360;
  char name[32];
  std::snprintf(name, sizeof name, "effect\\cloud%d.tga", std::rand() % 4 + 1);
  particle->SetTexture(name);
  particle->SetColor(cloudColour[0], cloudColour[1], cloudColour[2]);
  const int rz = CloudRandomPart(spreadRange);
  const int ry = CloudRandomPart(heightRange);
  const int rx = CloudRandomPart(spreadRange);
  float x = static_cast<float>(rx) + spreadBase;
  if (std::rand() % 2 == 0) x = -x;
  float z = static_cast<float>(rz) + spreadBase;
  if (std::rand() % 2 == 0) z = -z;
  particle->offset = Vector3(x, static_cast<float>(ry) + heightBase, z);
}

void CCloud::Process() {
  if (!particle) return;
  particle->position = position;
  Step();
  ++particle->age;
}

void CCloud::StepAlpha() {
  const int a = particle->age;
  if (a < fadeInEnd) alphaLevel += fadeInRate;
  if (a > fadeOutStart) alphaLevel -= fadeOutRate;
  if (alphaLevel < 0.0f) Respawn();
  particle->alpha = EffectTrunc(alphaLevel);
}

void CCloud::Drift() {
  StepCloudDrift(driftAngleX, driftTargetX);
  StepCloudDrift(driftAngleZ, driftTargetZ);
  Vector3& o = particle->offset;
  o.x += SinDeg(driftAngleX) * 0.05f;
  o.z += SinDeg(driftAngleZ) * 0.05f;
  particle->position = Vector3(position.x + o.x, position.y + o.y, position.z + o.z);
}

void CCloud::Step() {
  if (!particle) return;
  StepAlpha();
  Drift();
  if (++sizePhase >= 360) sizePhase = 0;
  particle->size = SinDeg(sizePhase) * baseSize * sizeSwing + baseSize;
  Matrix3x4 scale, turn;
  scale.MakeScale(particle->size, particle->size, 1.0f);
  turn.MakeRotationX(EffectCameraLatitude());
  particle->transform.Multiply(scale, turn);
}

void CCloud::Render() {
  if (particle) particle->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CCloud::Release() {
  GiveBackEffectParticle(particle);
  particle = nullptr;
}

bool CCloud::IsAlive() {
  return IsOwnerAlive();
}
