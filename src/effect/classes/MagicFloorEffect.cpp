#include "effect/classes/MagicFloorEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"

namespace {

struct MagicFloorDisc {
  const char* texture;
  int turn;
};
constexpr MagicFloorDisc kMagicFloorDiscs[CMagicFloorEffect::kDiscCount] = {
    {"effect\\hero_011.tga", 1}, {"effect\\hero_001.tga", 1},  {"effect\\hero_021.tga", 2},
    {"effect\\hero_002.tga", 2}, {"effect\\hero_031.tga", -1}, {"effect\\hero_003.tga", -1}};

}  // namespace

CMagicFloorEffect::CMagicFloorEffect() : CEffect(kEffectId) {}

CMagicFloorEffect::~CMagicFloorEffect() = default;

int CMagicFloorEffect::DiscTurn(int disc) {
  return disc >= 0 && disc < kDiscCount ? kMagicFloorDiscs[disc].turn : 0;
}

void CMagicFloorEffect::Init() {
  AddDiscs();
  AddRings(0);
  AddRings(1);
}

void CMagicFloorEffect::AddDiscs() {
  for (int n = 0; n < kDiscCount; ++n) {
    CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
    if (!p) continue;
    p->SetTexture(kMagicFloorDiscs[n].texture);
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = n;
    p->tags[3] = 0;
    p->alpha = 255;
    p->angle = 0.0f;
    p->size = 30.0f;
    CParticle::SetDefaultCorners(p->corners);
    discs.push_back(p);
  }
}

void CMagicFloorEffect::AddRings(int set) {
  for (int k = 0; k < kRingsPerSet; ++k) {
    const float phase = static_cast<float>(std::rand() % 360);
    for (int j = 0; j < kSegmentsPerRing; ++j) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->SetTexture("effect\\cloud11.tga");
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = j;
      p->tags[3] = k;
      p->alpha = 200;
      p->userData[kSpan].i = 30;
      p->userData[kPhase].f = phase;
      p->userData[kTilt].i = 80 + std::rand() % 21;
      p->userData[kRadius].f = 1.0f;
      p->SetColor(255, 100, 100);
      p->userData[kHeight].f = static_cast<float>((set == 0 ? 48 : 28) - 5 * k);
      p->size = set == 0 ? 11.0f : 22.0f;
      CParticle::SetDefaultCorners(p->corners);
      rings.push_back(p);
    }
  }
}

void CMagicFloorEffect::Process() {
  for (CParticle* p : discs) {
    if (!p) continue;
    p->position = position;
    StepDisc(p);
    ++p->age;
  }
  for (CParticle* p : rings) {
    if (!p) continue;
    p->position = position;
    StepRingSegment(p);
    ++p->age;
  }
}

void CMagicFloorEffect::StepDisc(CParticle* p) {
  if (!p) return;
  int a = EffectTrunc(p->angle + static_cast<float>(DiscTurn(p->tags[2])));
  if (a >= 360) a -= 360;
  if (a < 0) a += 360;
  p->angle = static_cast<float>(a);
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationZ(DegToRad(a));
  turn.RotateX(1.570796f);
  p->transform.Multiply(scale, turn);
}

void CMagicFloorEffect::StepRingSegment(CParticle* p) {
  if (!p) return;
  ParticleValue* v = p->userData;
  v[kPhase].f = static_cast<float>(EffectTrunc(v[kPhase].f + 5.0f) % 360);
  v[kSpan].i = std::min(v[kSpan].i + 3, 180);
  const int t = p->age % 300;
  if (t == 0)
    p->alpha = 51;
  else if (t <= 11)
    p->alpha += 1;
  else if (t > 100)
    p->alpha = std::max(p->alpha - 1, 0);
  const int j = p->tags[2];
  const int theta = EffectWrapDegrees(EffectTrunc(static_cast<float>(j * (v[kSpan].i / 20)) + v[kPhase].f));
  const float size = p->size;
  const int tiltDeg = v[kTilt].i;
  const Vector3 inner(size * CosDeg(theta), -v[kHeight].f, size * SinDeg(theta));
  const float r = v[kRadius].f;
  const Vector3 outer(inner.x + r * CosDeg(tiltDeg) * CosDeg(theta), inner.y - r * SinDeg(tiltDeg),
                      inner.z + r * CosDeg(tiltDeg) * SinDeg(theta));
  SetEffectCorner(p->corners[1], outer);
  SetEffectCorner(p->corners[3], inner);
  if (j != 0) {
    SetEffectCorner(p->corners[0], prevOuter);
    SetEffectCorner(p->corners[2], prevInner);
  }
  prevOuter = outer;
  prevInner = inner;
}

void CMagicFloorEffect::Render() {
  for (CParticle* p : discs)
    if (p) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  for (CParticle* p : rings) {
    if (!p || p->tags[2] < 1) continue;
    const float j = static_cast<float>(p->tags[2]);
    p->Render(false, 0.0f, 1.0f, (j - 1.0f) / 21.0f, j / 21.0f, 0, true);
  }
}

void CMagicFloorEffect::Release() {
  for (CParticle* p : discs) GiveBackEffectParticle(p);
  for (CParticle* p : rings) GiveBackEffectParticle(p);
  discs.clear();
  rings.clear();
}

bool CMagicFloorEffect::IsAlive() {
  return IsOwnerAlive();
}

void CMagicFloorEffect::Restart() {
  for (CParticle* p : discs) {
    if (!p) continue;
    p->alpha = paramAlpha;
    p->size = paramSize;
    p->angle = static_cast<float>(paramAngle);
    p->srcBlend = 5;
    p->destBlend = 7;
    CParticle::SetDefaultCorners(p->corners);
    p->age = 0;
    p->position = position;
  }
}
