#include "effect/classes/StarEmperorEffect.h"

#include <algorithm>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"
#include "math/AngleTables.h"

namespace {

constexpr int kStarEmperorTag = 1;
constexpr int kStarCollapseId = 1203;
constexpr int kSphereBands = 6;
constexpr int kSphereColumns = 12;
constexpr int kRingSegments = 10;

// The point (0, 0, -1) turned by lambda about x, then by -30 m degrees about y.
Vector3 StarSpherePoint(int lambda, int m) {
  return Vector3(CosDeg(lambda) * SinDeg(30 * m), SinDeg(lambda), -CosDeg(lambda) * CosDeg(30 * m));
}

void PutStarCorner(TLVertex& c, const Vector3& at, float u, float v) {
  c.x = at.x;
  c.y = at.y;
  c.z = at.z;
  c.u = std::clamp(u, 0.0f, 1.0f);
  c.v = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

CStarEmperorEffect::CStarEmperorEffect() : CEffect(-1) {}

CStarEmperorEffect::~CStarEmperorEffect() = default;

void CStarEmperorEffect::Init() {
  duration = effectId == kStarCollapseId ? 60 : 30;
  SpawnSphere();
  SpawnRing();
}

void CStarEmperorEffect::StartSounds() {
  if (effectId != kStarCollapseId) return;
  AddTimedEvent(TimedEvent::kSound, "effect\\wizard_fire_pillar_a.wav", 1, 0.0f);
  AddTimedEvent(TimedEvent::kSound, "effect\\wizard_fire_pillar_b.wav", 31, 0.0f);
}

bool CStarEmperorEffect::IsAlive() {
  return !IsTimeUp();
}

void CStarEmperorEffect::SpawnSphere() {
  for (int r = 0; r < kSphereBands; ++r) {
    for (int c = 0; c < kSphereColumns; ++c) {
      CParticle* p = TakeEffectParticle(position, 1);
      if (!p) continue;
      p->SetTexture("effect\\star_emperor\\boom.tga");
      const float uL = static_cast<float>(c) / 12.0f, uR = static_cast<float>(c + 1) / 12.0f;
      const float vT = static_cast<float>(r) / 6.0f, vB = static_cast<float>(r + 1) / 6.0f;
      const int lambda0 = 30 * r - 90, lambda1 = 30 * (r + 1) - 90;
      PutStarCorner(p->corners[0], StarSpherePoint(lambda0, c), uL, vT);
      PutStarCorner(p->corners[1], StarSpherePoint(lambda0, c + 1), uR, vT);
      PutStarCorner(p->corners[2], StarSpherePoint(lambda1, c), uL, vB);
      PutStarCorner(p->corners[3], StarSpherePoint(lambda1, c + 1), uR, vB);
      sphereQuads.push_back(p);
    }
  }
}

void CStarEmperorEffect::SpawnRing() {
  for (int i = 0; i < kRingSegments; ++i) {
    CParticle* p = TakeEffectParticle(position, 513);
    if (!p) continue;
    p->tags[0] = effectId;
    p->tags[2] = i;
    p->tags[3] = 0;
    p->tags[1] = kStarEmperorTag;
    p->SetTexture("effect\\star_emperor\\ring_white.tga");
    p->userData[kSegmentAngle].i = 36;
    ringQuads.push_back(p);
  }
}

int CStarEmperorEffect::TimeValue(int age) const {
  if (effectId == kStarCollapseId) {
    const int half = duration / 2;
    return half > age ? half - age : age - half;
  }
  return age + 1;
}

float CStarEmperorEffect::Growth(float k, int t) const {
  const float d = static_cast<float>(duration > 0 ? duration : 1);
  return k * static_cast<float>(t) - (k / d * 0.5f) * static_cast<float>(t * (t + 1) / 2);
}

int CStarEmperorEffect::AlphaAt(int age, int t) const {
  int alpha = 0;
  if (effectId == kStarCollapseId) {
    const int quarter = duration / 4;
    const int step = quarter > 0 ? 255 / quarter : 0;
    // From t = quarter on the glow fades toward the ends of its swing: 255 at t 15, 0 at t 30.
    alpha = quarter > t ? step * t : (duration / 2 - t) * step;
  } else {
    const int half = duration / 2;
    const int step = half > 0 ? 255 / half : 0;
    alpha = half > age ? step * t : (duration - t) * step;
  }
  return std::clamp(alpha, 0, 255);
}

void CStarEmperorEffect::StepSphere(CParticle* p) {
  const int t = TimeValue(p->age);
  const float s = Growth(1.15f, t);
  Matrix3x4 scale, turn;
  scale.MakeScale(s, s, s);
  turn.MakeRotationY(AuraRadians(static_cast<float>(3 * t)));
  p->transform.Multiply(scale, turn);
  p->alpha = AlphaAt(p->age, t);
  p->position = position;
}

void CStarEmperorEffect::StepRing(CParticle* p) {
  const int t = TimeValue(p->age);
  const int a0 = p->tags[2] * p->userData[kSegmentAngle].i;
  const int a1 = (p->tags[2] + 1) * p->userData[kSegmentAngle].i;
  const float outer = Growth(1.75f, t);
  const float inner = outer > 12.0f ? outer - 12.0f : 0.0f;
  const auto put = [p](int k, int angle, float radius) {
    p->corners[k].x = CosDeg(angle) * radius;
    p->corners[k].y = SinDeg(angle) * radius;
    p->corners[k].z = 0.0f;
  };
  put(0, a0, outer);
  put(1, a1, outer);
  put(2, a0, inner);
  put(3, a1, inner);
  p->transform.MakeRotationX(1.570796f);
  p->alpha = AlphaAt(p->age, t);
  p->position = position;
}

void CStarEmperorEffect::Process() {
  for (CParticle* p : sphereQuads) {
    StepSphere(p);
    ++p->age;
  }
  for (CParticle* p : ringQuads) {
    StepRing(p);
    ++p->age;
  }
}

void CStarEmperorEffect::Render() {
  for (CParticle* p : sphereQuads)
    p->Render(false, p->corners[0].v, p->corners[3].v, p->corners[0].u, p->corners[3].u, 0, true);
  for (CParticle* p : ringQuads) p->Render(false, 0.0f, 1.0f, 0.0f, 0.25f, 0, true);
}

void CStarEmperorEffect::Release() {
  for (CParticle* p : sphereQuads) GiveBackEffectParticle(p);
  for (CParticle* p : ringQuads) GiveBackEffectParticle(p);
  sphereQuads.clear();
  ringQuads.clear();
}
