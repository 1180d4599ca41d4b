#include "effect/classes/RotateLineEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"

CRotateLineEffect::CRotateLineEffect() : CEffect(-1) {}

CRotateLineEffect::~CRotateLineEffect() = default;

void CRotateLineEffect::Init() {
  for (int r = 0; r < kBandCount; ++r) {
    const int tilt = 80 + std::rand() % 21;
    for (int i = 0; i < kSegmentsPerBand; ++i) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = i;
      p->tags[3] = r;
      p->SetTexture("effect\\cloud11.tga");
      p->userData[kArc].i = 30;
      p->angle = static_cast<float>(90 * r);
      p->alpha = 50;
      p->userData[kTilt].i = tilt;
      p->size = static_cast<float>(7 - r);
      p->userData[kHeight].f = static_cast<float>(28 - 5 * r);
      p->userData[kDrop].f = 3.0f;
      if (effectId == 986) {
        p->SetColor(50, 50, 50);
        p->destBlend = 6;
      } else if (effectId == 1000) {
        p->SetColor(100, 100, 255);
        p->size += 3.0f;
      }
      segments.push_back(p);
    }
  }
}

void CRotateLineEffect::Process() {
  for (CParticle* p : segments) {
    if (!p) continue;
    p->position = position;
    UpdateSegment(p);
    ++p->age;
  }
}

void CRotateLineEffect::UpdateSegment(CParticle* p) {
  if (!p) return;
  if (p->tags[2] == 0) {
    bandAngle = EffectTrunc(p->angle);
    bandArc = p->userData[kArc].i;
    bandAlpha = p->alpha;
    bandSize = p->size;
    bandActive = true;
  }
  if (!bandActive) return;
  bandAngle += 5;
  p->angle = static_cast<float>(bandAngle % 360);
  bandArc = std::min(bandArc + 3, 180);
  p->userData[kArc].i = bandArc;
  if (p->age <= 12) {
    p->alpha = ++bandAlpha;
    BuildSegment(p);
    return;
  }
  bandSize += 0.1f;
  p->size = bandSize;
  if (p->age > 50) {
    bandAlpha = std::max(bandAlpha - 1, 0);
    p->alpha = bandAlpha;
  }
  BuildSegment(p);
}

void CRotateLineEffect::BuildSegment(CParticle* p) {
  if (!p) return;
  const int index = p->tags[2];
  const int a =
      EffectWrapDegrees(static_cast<std::int64_t>(p->userData[kArc].i / 21) * index + EffectTrunc(p->angle));
  const int t = p->userData[kTilt].i;
  const float height = p->userData[kHeight].f, drop = p->userData[kDrop].f;
  const Vector3 outer(CosDeg(a) * (p->size + CosDeg(t)), -height + drop - SinDeg(t),
                      SinDeg(a) * (p->size + CosDeg(t)));
  const Vector3 inner(CosDeg(a) * p->size, -height, SinDeg(a) * p->size);
  SetEffectCorner(p->corners[1], outer);
  SetEffectCorner(p->corners[3], inner);
  if (index != 0) {
    SetEffectCorner(p->corners[0], prevOuter);
    SetEffectCorner(p->corners[2], prevInner);
  }
  prevInner = inner;
  prevOuter = outer;
}

void CRotateLineEffect::Render() {
  for (CParticle* p : segments) {
    if (!p || p->tags[2] == 0) continue;
    const float i = static_cast<float>(p->tags[2]);
    p->Render(false, 0.0f, 1.0f, (i - 1.0f) / 21.0f, i / 21.0f, 0, true);
  }
}

void CRotateLineEffect::Release() {
  for (CParticle* p : segments) GiveBackEffectParticle(p);
  segments.clear();
}

bool CRotateLineEffect::IsAlive() {
  return !IsTimeUp();
}
