#include "effect/classes/RainbowEffect.h"

#include <algorithm>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"

namespace {

constexpr int kRainbowColours[7][3] = {{255, 0, 0}, {255, 126, 0},  {255, 255, 0}, {0, 255, 0},
                                       {0, 0, 255}, {115, 50, 200}, {255, 0, 255}};

}  // namespace

CRainbowEffect::CRainbowEffect() : CEffect(kDefaultId) {}

CRainbowEffect::~CRainbowEffect() = default;

void CRainbowEffect::Init() {
  const int direction = (360 - static_cast<int>(ringstrip::CameraLongitude())) % 360;
  for (int k = 0; k < 7; ++k) SpawnRing(k, direction);
  duration = 300;
}

void CRainbowEffect::SpawnRing(int k, int direction) {
  using namespace ringstrip;
  for (int j = 0; j <= 20; ++j) {
    CParticle* p = TakeStripParticle(position);
    if (!p) continue;
    p->SetTexture("effect\\alpha_center.tga");
    Int(p, kEffectId) = effectId;
    Int(p, kTag) = 1;
    Int(p, kSegment) = j;
    Int(p, kRing) = k;
    Int(p, kDirection) = direction;
    p->alpha = 0;
    p->size = 50.0f;
    Int(p, kSpan) = 180;
    Float(p, kPhase) = 0.0f;
    CParticle::SetDefaultCorners(p->corners);
    particles.push_back(p);
  }
}

void CRainbowEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepParticle(p);
    ++p->age;
  }
}

void CRainbowEffect::StepParticle(CParticle* p) {
  using namespace ringstrip;
  if (p->age <= 180)
    ++p->alpha;
  else if (p->age <= 360)
    --p->alpha;
  p->alpha = std::clamp(p->alpha, 0, 250);
  Float(p, kPhase) += 1.0f;
  SetWorldFixingRotation(p);
  BuildRingSegment(p);
}

// Band k: half an ellipse twice as tall as wide between the radii 50m and 50t in the vertical plane of
// the arch direction; corner 0/1 the new inner/outer points, corner 2/3 the previous ones.
void CRainbowEffect::BuildRingSegment(CParticle* p) {
  using namespace ringstrip;
  const int theta = SegmentAngle(p);
  const int k = Int(p, kRing);
  const int a = Int(p, kDirection);
  const float c = p->size * CosDeg(theta), s = p->size * SinDeg(theta);
  const float m = 1.0f - 0.05f * static_cast<float>(k + 1), t = 1.0f - 0.05f * static_cast<float>(k);
  const Vector3 inner(CosDeg(a) * m * c, 2.0f * m * s, SinDeg(a) * m * c);
  const Vector3 outer(CosDeg(a) * t * c, 2.0f * t * s, SinDeg(a) * t * c);
  if (Int(p, kSegment) != 0) {
    TLVertex* q = p->corners;
    q[0].x = inner.x, q[0].y = inner.y, q[0].z = inner.z;
    q[1].x = outer.x, q[1].y = outer.y, q[1].z = outer.z;
    q[2].x = prevInner.x, q[2].y = prevInner.y, q[2].z = prevInner.z;
    q[3].x = prevOuter.x, q[3].y = prevOuter.y, q[3].z = prevOuter.z;
  }
  prevInner = inner;
  prevOuter = outer;
  const int* colour = kRainbowColours[std::clamp(k, 0, 6)];
  p->SetColor(colour[0], colour[1], colour[2]);
}

void CRainbowEffect::Render() {
  for (CParticle* p : particles) {
    const int j = ringstrip::Int(p, ringstrip::kSegment);
    if (j < 1) continue;
    p->Render(false, static_cast<float>(j - 1) / 21.0f, static_cast<float>(j) / 21.0f, 0.0f, 1.0f, 0, true);
  }
}

void CRainbowEffect::Release() {
  ringstrip::GiveBackAll(particles);
}
