#include "effect/classes/MapMagicZoneEffect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"

namespace {

// A flat square `height` above the effect: corners 0, 1, 3, 2 at the angles r, r + 90, r + 180,
// r + 270 on a circle of radius f.
void SetZoneFlatSquare(CParticle* p, int r, float f, float height) {
  static constexpr int kCornerAt[4] = {0, 1, 3, 2};
  for (int m = 0; m < 4; ++m) {
    const int angle = (r + 90 * m) % 360;
    TLVertex& c = p->corners[kCornerAt[m]];
    c.x = f * CosDeg(angle);
    c.y = -height;
    c.z = f * SinDeg(angle);
  }
}

}  // namespace

CMapMagicZoneEffect::CMapMagicZoneEffect() : CEffect(kDefaultId) {}

CMapMagicZoneEffect::~CMapMagicZoneEffect() = default;

void CMapMagicZoneEffect::Init() {
  using namespace ringstrip;
  struct Circle {
    const char* texture;
    int turn;
    int alpha;
    float height;
  };
  static constexpr Circle kCircles[2] = {{"effect\\mjin2.tga", 0, 200, 0.5f},
                                         {"effect\\mjin.tga", 45, 50, 0.4f}};
  for (const Circle& c : kCircles) {
    CParticle* p = TakeStripParticle(position);
    if (!p) continue;
    p->SetTexture(c.texture);
    Int(p, kEffectId) = effectId;
    Int(p, kTag) = 1;
    Int(p, kTurn) = c.turn;
    p->alpha = c.alpha;
    Float(p, kHeight) = c.height;
    p->size = 30.0f;
    CParticle::SetDefaultCorners(p->corners);
    circles.push_back(p);
  }
  for (int n = 0; n < 2; ++n) {
    CParticle* p = TakeStripParticle(position);
    if (!p) continue;
    p->SetTexture("effect\\pikapika2.bmp");
    Int(p, kEffectId) = effectId;
    Int(p, kTag) = 1;
    Int(p, kSegment) = n;
    p->size = 46.0f;
    Int(p, kTurn) = n == 0 ? 0 : 180;
    p->alpha = 25;
    Float(p, kHeight) = 1.0f;
    CParticle::SetDefaultCorners(p->corners);
    sparkles.push_back(p);
  }
  for (int k = 0; k < 3; ++k) SpawnRing(k);
}

void CMapMagicZoneEffect::SpawnRing(int k) {
  using namespace ringstrip;
  static constexpr int kTilts[3] = {55, 50, 45};
  for (int j = 0; j <= 21; ++j) {
    CParticle* p = TakeStripParticle(position);
    if (!p) continue;
    p->SetTexture("effect\\ring_blue.tga");
    Int(p, kEffectId) = effectId;
    Int(p, kTag) = 3;
    Int(p, kSegment) = j;
    Int(p, kRing) = k;
    p->alpha = 50;
    Float(p, kPhase) = static_cast<float>(90 * k);
    Int(p, kSpan) = 315;
    Float(p, kRadius) = static_cast<float>(15 - 2 * k);
    p->size = 12.9f + 0.2f * static_cast<float>(k);
    Int(p, kTilt) = kTilts[k];
    CParticle::SetDefaultCorners(p->corners);
    rings.push_back(p);
  }
}

// In this class the age is raised before the step.
void CMapMagicZoneEffect::Process() {
  for (CParticle* p : circles) {
    p->position = position;
    ++p->age;
    StepCircle(p);
  }
  for (CParticle* p : sparkles) {
    p->position = position;
    ++p->age;
    StepSparkle(p);
  }
  for (CParticle* p : rings) {
    p->position = position;
    ++p->age;
    StepRing(p);
  }
}

void CMapMagicZoneEffect::StepCircle(CParticle* p) {
  using namespace ringstrip;
  const int r = (Int(p, kTurn) + 1) % 360;
  Int(p, kTurn) = r;
  SetZoneFlatSquare(p, r, 0.9f * p->size, Float(p, kHeight));
  SetWorldFixingRotation(p);
}

void CMapMagicZoneEffect::StepSparkle(CParticle* p) {
  using namespace ringstrip;
  const int pulse = (Int(p, kTurn) + 3) % 360;
  Int(p, kTurn) = pulse;
  const float f = p->size * (0.8f + 0.1f * (SinDeg(pulse) + 1.0f));
  SetZoneFlatSquare(p, 23 * Int(p, kSegment), f, Float(p, kHeight));
  SetWorldFixingRotation(p);
}

void CMapMagicZoneEffect::StepRing(CParticle* p) {
  using namespace ringstrip;
  // Kept below 360 (the segment angle is taken mod 360 anyway) so that a zone that runs for days never
  // loses the float's precision or overflows the truncation.
  const int phase = static_cast<int>(static_cast<float>(Int(p, kRing)) + Float(p, kPhase) + 3.0f);
  Float(p, kPhase) = static_cast<float>(phase % 360);
  SetWorldFixingRotation(p);
  BuildRingSegment(p, Float(p, kRadius) * SinDeg(9 * Int(p, kSegment)), prevOuter, prevInner);
}

void CMapMagicZoneEffect::Render() {
  for (CParticle* p : circles) {
    p->destBlend = 6;
    p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
  for (CParticle* p : sparkles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  for (CParticle* p : rings) {
    p->destBlend = 6;
    ringstrip::DrawRingSegment(p);
  }
}

void CMapMagicZoneEffect::Release() {
  ringstrip::GiveBackAll(circles);
  ringstrip::GiveBackAll(sparkles);
  ringstrip::GiveBackAll(rings);
}
