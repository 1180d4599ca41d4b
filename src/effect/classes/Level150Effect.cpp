#include "effect/classes/Level150Effect.h"

#include <cstdio>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"
#include "math/AngleTables.h"

namespace {

constexpr int kLevel150BubbleTag = 4;
constexpr int kLevel150DiscTag = 1;
constexpr int kLevel150RenderFlags = 13;
constexpr int kLevel150BubblePictures = 27;

struct Level150Colour {
  int r, g, b;
};

// The colours of ids 978, 1022 and 1226: the bubbles', then the kind 3 and kind 2 discs'.
bool Level150FixedColours(int effectId, Level150Colour& bubble, Level150Colour& disc3,
                          Level150Colour& disc2) {
  switch (effectId) {
    case 978:
      bubble = {100, 100, 255}, disc3 = {35, 35, 255}, disc2 = {105, 105, 255};
      return true;
    case 1022:
      bubble = {255, 255, 100}, disc3 = {255, 255, 35}, disc2 = {255, 255, 105};
      return true;
    case 1226:
      bubble = {255, 155, 155}, disc3 = {255, 55, 55}, disc2 = {255, 155, 155};
      return true;
    default:
      return false;
  }
}

// The id's colour (from the variant table or the fixed colours) onto a particle.
void ColourLevel150Particle(CParticle& p, int effectId, int discKind) {
  Level150Colour bubble{}, disc3{}, disc2{};
  if (Level150FixedColours(effectId, bubble, disc3, disc2)) {
    const Level150Colour& c = discKind == 3 ? disc3 : discKind == 2 ? disc2 : bubble;
    p.SetColor(c.r, c.g, c.b);
  } else if (const AuraVariant* v = FindLevel150Variant(effectId)) {
    p.srcBlend = 5;
    p.destBlend = 6;
    p.SetColor(v->red, v->green, v->blue);
  }
}

void SetLevel150BubblePicture(CParticle& p, int number) {
  char name[64];
  std::snprintf(name, sizeof name, "effect\\W_bubble%02d.tga", number);
  p.SetTexture(name);
}

}  // namespace

CLevel150Effect::CLevel150Effect() : CEffect(-1) {}

CLevel150Effect::~CLevel150Effect() = default;

void CLevel150Effect::Init() {
  SpawnBubbles(45);
  SpawnBubbles(25);
  SpawnShockDiscs(2);
  SpawnShockDiscs(3);
}

void CLevel150Effect::SpawnBubbles(int startValue) {
  for (int k = 0; k < kBubbleRings; ++k) {
    const int startAngle = 180 + 90 * k;
    const int startAlpha = startValue + 135 - 45 * k;
    for (int j = 0; j < kSegments; ++j) {
      CParticle* p = TakeEffectParticle(position, kLevel150RenderFlags);
      if (!p) continue;
      SetLevel150BubblePicture(*p, j + 1);
      p->tags[0] = effectId;
      p->tags[1] = kLevel150BubbleTag;
      p->tags[2] = j;
      p->tags[3] = k;
      p->alpha = startAlpha;
      ColourLevel150Particle(*p, effectId, 0);
      p->userData[kPhase].f = static_cast<float>(startAngle % 360);
      p->userData[kSpan].i = 360;
      p->userData[kRadius].f = static_cast<float>(30 - k);
      p->size = 3.5f;
      p->userData[kTilt].i = 80;
      p->age = 0;
      BuildRingSegment(p);
      bubbles.push_back(p);
    }
  }
}

void CLevel150Effect::BuildRingSegment(CParticle* p) {
  const int j = p->tags[2];
  const int theta =
      AuraWholeDegrees(static_cast<float>(p->userData[kSpan].i / 20 * j) + p->userData[kPhase].f) % 360;
  const float radius = p->userData[kRadius].f;
  const float e = SinDeg(9 * j) * radius * 0.15f + radius;
  Vector3 inner, outer;
  AuraRingPoints(p->size, theta, e, p->userData[kTilt].i, 5.0f, inner, outer);
  JoinRingSegment(*p, j, outer, inner, prevOuter, prevInner);
}

void CLevel150Effect::SpawnShockDiscs(int kind) {
  for (int j = 0; j < 2; ++j) {
    CParticle* p = TakeEffectParticle(position, kLevel150RenderFlags);
    if (!p) continue;
    p->tags[0] = effectId;
    p->tags[1] = kLevel150DiscTag;
    p->tags[2] = j;
    p->tags[3] = 0;
    p->userData[kPulsePhase].i = 180 * j;
    p->alpha = 200;
    p->age = 0;
    if (kind == 3) {
      p->SetTexture("effect\\cir0002.tga");
      p->userData[kDiscScale].f = 18.0f;
    } else {
      p->SetTexture("effect\\emp shock.tga");
      p->userData[kDiscScale].f = 11.0f;
    }
    shockDiscs.push_back(p);
    ColourLevel150Particle(*p, effectId, kind == 3 ? 3 : 2);
  }
}

void CLevel150Effect::Process() {
  for (CParticle* p : bubbles) {
    p->position = position;
    StepBubble(p);
    ++p->age;
  }
  for (CParticle* p : shockDiscs) {
    p->position = position;
    StepShockDisc(p);
    ++p->age;
  }
}

void CLevel150Effect::StepBubble(CParticle* p) {
  int t = p->userData[kTilt].i - 1;
  int a = p->alpha;
  if (t < 10) {
    t = 10;
    a = 0;
  }
  float s = p->size + 0.07f;
  if (s < 3.5f) {
    a += 10;
  } else {
    a -= 3;
    if (a <= 0) {
      s = 2.87f;
      a = 0;
      t = 74;
    }
  }
  p->alpha = a;
  p->userData[kTilt].i = t;
  p->size = s;
  const int j = p->tags[2];
  const float radius = p->userData[kRadius].f;
  p->transform.MakeScale(s * 0.5f, SinDeg(t) * radius / (SinDeg(9 * j) * radius * 0.15f + radius), s * 0.5f);
}

void CLevel150Effect::StepShockDisc(CParticle* p) {
  int& phase = p->userData[kPulsePhase].i;
  phase += 3;
  if (phase >= 360) phase -= 360;
  const float discScale = p->userData[kDiscScale].f;
  const float s = discScale * 0.1f * SinDeg(phase) + 1.0f + discScale * 0.8f;
  const int longitude = AuraWholeDegrees(AuraCameraLongitude());
  Matrix3x4 scale, turn;
  scale.MakeScale(s, s, 1.0f);
  turn.MakeRotationX(1.570796f);
  turn.RotateY(static_cast<float>(23 * p->tags[2]) / 180.0f * kTablePi - 2.7925262f -
               static_cast<float>(longitude) / 180.0f * kTablePi);
  p->transform.Multiply(scale, turn);
}

void CLevel150Effect::DrawBubble(CParticle* p) {
  const int j = p->tags[2];
  if (j < 1) return;
  const int age = p->age < 0 ? 0 : p->age;
  SetLevel150BubblePicture(*p, age % kLevel150BubblePictures + 1);
  p->Render(false, 0.0f, 1.0f, static_cast<float>(j) / 21.0f, static_cast<float>(j + 1) / 21.0f, 0, true);
}

void CLevel150Effect::Render() {
  for (CParticle* p : bubbles) DrawBubble(p);
  for (CParticle* p : shockDiscs) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CLevel150Effect::Release() {
  for (CParticle* p : bubbles) GiveBackEffectParticle(p);
  for (CParticle* p : shockDiscs) GiveBackEffectParticle(p);
  bubbles.clear();
  shockDiscs.clear();
}

void CLevel150Effect::SetParticleColor(int r, int g, int b) {
  for (CParticle* p : bubbles) p->SetColor(r, g, b);
  for (CParticle* p : shockDiscs) p->SetColor(r, g, b);
}

void CLevel150Effect::SetParticleBlend(int destBlend) {
  if (destBlend == -1) return;
  for (CParticle* p : bubbles) p->destBlend = destBlend;
  for (CParticle* p : shockDiscs) p->destBlend = destBlend;
}
