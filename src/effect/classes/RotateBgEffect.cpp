#include "effect/classes/RotateBgEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"

CRotateBgEffect::CRotateBgEffect() : CEffect(-1) {}

CRotateBgEffect::~CRotateBgEffect() = default;

void CRotateBgEffect::Init() {
  SpawnStorms();
  SpawnClouds();
}

void CRotateBgEffect::SpawnStorms() {
  using namespace ringstrip;
  for (int k = 0; k < 2; ++k) {
    const int a = std::rand() % 360;
    for (int i = 0; i < 10; ++i) {
      CParticle* p = TakeStripParticle(position);
      if (!p) continue;
      p->SetTexture("effect\\storm2.tga");
      Int(p, kEffectId) = effectId;
      Int(p, kTag) = 1;
      Int(p, kSegment) = i;
      Int(p, kRing) = k;
      p->alpha = 0;
      p->size = 2.0f;
      p->SetColor(50, 50, 255);
      Float(p, kTopScale) = 40.0f;
      Float(p, kTopHeight) = 30.0f;
      Float(p, kLayerStep) = 5.0f;
      Int(p, kAngle) = a;
      storms.push_back(p);
    }
  }
}

void CRotateBgEffect::SpawnClouds() {
  using namespace ringstrip;
  for (int k = 0; k < 4; ++k) {
    const int tilt = 80 + std::rand() % 21;
    for (int j = 0; j <= 20; ++j) {
      CParticle* p = TakeStripParticle(position);
      if (!p) continue;
      p->SetTexture("effect\\cloud11.tga");
      Int(p, kEffectId) = effectId;
      Int(p, kTag) = 2;
      Int(p, kSegment) = j;
      Int(p, kRing) = k;
      Int(p, kSpan) = 30;
      Float(p, kPhase) = static_cast<float>(90 * k);
      p->alpha = 0;
      Int(p, kTilt) = tilt;
      Float(p, kHeight) = static_cast<float>(28 - 5 * k);
      p->size = static_cast<float>(7 - k);
      clouds.push_back(p);
    }
  }
}

void CRotateBgEffect::Process() {
  for (CParticle* p : storms) {
    p->position = position;
    StepStorm(p);
    ++p->age;
  }
  for (CParticle* p : clouds) {
    p->position = position;
    StepCloud(p);
    ++p->age;
  }
}

void CRotateBgEffect::StepStorm(CParticle* p) {
  using namespace ringstrip;
  if (frameCount <= 40)
    ++p->alpha;
  else if (frameCount > 60)
    --p->alpha;
  p->alpha = std::max(p->alpha, 0);
  if (p->alpha <= 0) return;
  const int i = Int(p, kSegment);
  if (i == 0) {
    stormHeight = -Float(p, kTopHeight);
    stormScale = Float(p, kTopScale);
    Int(p, kAngle) = (Int(p, kAngle) + 3 + std::rand() % 3) % 360;
    stormAngle = Int(p, kAngle);
  } else {
    stormHeight += Float(p, kLayerStep);
    stormScale -= (2.2f - 0.2f * static_cast<float>(i)) * p->size;
  }
  Matrix3x4 s, r, t, sr;
  s.MakeScale(stormScale * 0.5f, stormScale * 0.5f, 1.0f);
  r.MakeRotationZ(DegToRad((stormAngle + 45 * i) % 360));
  r.RotateX(1.570796f);
  t.MakeTranslation(0.0f, stormHeight, 0.0f);
  sr.Multiply(s, r);
  p->transform.Multiply(sr, t);
}

void CRotateBgEffect::StepCloud(CParticle* p) {
  using namespace ringstrip;
  const int j = Int(p, kSegment);
  if (j == 0) {
    cloudPhase = static_cast<int>(Float(p, kPhase));
    cloudSpan = Int(p, kSpan);
    cloudAlpha = p->alpha;
    cloudSize = p->size;
    cloudReady = 1;
  }
  if (!cloudReady) return;
  cloudPhase += 5;
  Float(p, kPhase) = static_cast<float>(cloudPhase % 360);
  cloudSpan = std::min(cloudSpan + 3, 180);
  Int(p, kSpan) = cloudSpan;
  if (p->age <= 12) {
    p->alpha = ++cloudAlpha;
  } else {
    cloudSize += 0.1f;
    p->size = cloudSize;
    if (p->age > 50) {
      cloudAlpha = std::max(cloudAlpha - 1, 0);
      p->alpha = cloudAlpha;
    }
  }
  const int theta = SegmentAngle(p, 21.0f);
  const int tilt = Int(p, kTilt);
  const float c = CosDeg(theta), s = SinDeg(theta);
  const Vector3 inner(p->size * c, -Float(p, kHeight), p->size * s);
  const Vector3 outer(inner.x + c * CosDeg(tilt), inner.y - SinDeg(tilt), inner.z + s * CosDeg(tilt));
  JoinSegment(p, outer, inner, prevOuter, prevInner);
}

void CRotateBgEffect::Render() {
  for (CParticle* p : storms) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  for (CParticle* p : clouds) ringstrip::DrawRingSegment(p);
}

void CRotateBgEffect::Release() {
  ringstrip::GiveBackAll(storms);
  ringstrip::GiveBackAll(clouds);
}
