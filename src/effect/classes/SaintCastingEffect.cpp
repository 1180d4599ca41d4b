#include "effect/classes/SaintCastingEffect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"

namespace {

// The look of one effect id: the two sets' textures and starting alphas, and the colour (-1: the
// particle's own white).
struct SaintLook {
  int id;
  const char* textures[2];
  int alphas[2];
  int r, g, b;
};

constexpr SaintLook kSaintLooks[] = {
    {12, {"effect\\ring_yellow.tga", "effect\\ring_yellow.tga"}, {0, 0}, 255, 255, 170},
    {58, {"effect\\ring_white.tga", "effect\\ring_white.tga"}, {0, 0}, -1, -1, -1},
    {911, {"effect\\ring_white.tga", "effect\\ring_white.tga"}, {0, 0}, 100, 255, 100},
    {342, {"effect\\ring_red.tga", "effect\\ring_red.tga"}, {45, 25}, 255, 89, 182},
    {564, {"effect\\ring_red.tga", "effect\\ring_red.tga"}, {45, 25}, 255, 89, 182},
    {367, {"effect\\ring_white.tga", "effect\\ring_yellow.tga"}, {0, 0}, -1, -1, -1},
    {441, {"effect\\ring_blue.tga", "effect\\ring_blue.tga"}, {0, 0}, 100, 100, 255},
    {454, {"effect\\ring_black.tga", "effect\\ring_black.tga"}, {0, 0}, 50, 50, 50},
    {826, {"effect\\ring_black.tga", "effect\\ring_black.tga"}, {0, 0}, 50, 50, 50},
};

}  // namespace

CSaintCastingEffect::CSaintCastingEffect() : CEffect(-1) {}

CSaintCastingEffect::~CSaintCastingEffect() = default;

void CSaintCastingEffect::Init() {
  const SaintLook* look = nullptr;
  for (const SaintLook& l : kSaintLooks)
    if (l.id == effectId) look = &l;
  if (look && effectId != 367 && effectId != 826)
    ringstrip::PlayWaveAtEffect("effect\\EF_BeginSpell.wav", position);
  if (look)
    for (int set = 0; set < 2; ++set)
      for (int k = 0; k < 4; ++k)
        SpawnRing(set, k, look->textures[set], look->alphas[set], look->r, look->g, look->b);
  if (effectId == 12 || effectId == 58)
    duration = 56;
  else if (effectId == 342)
    duration = 1000;
  else
    duration = 60;
}

void CSaintCastingEffect::SpawnRing(int set, int k, const char* texture, int startAlpha, int r, int g,
                                    int b) {
  using namespace ringstrip;
  for (int j = 0; j <= 20; ++j) {
    CParticle* p = TakeStripParticle(position);
    if (!p) continue;
    p->SetTexture(texture);
    p->alpha = startAlpha;
    p->SetColor(r, g, b);
    Int(p, kEffectId) = effectId;
    Int(p, kTag) = 1;
    Int(p, kSegment) = j;
    Int(p, kRing) = k;
    Int(p, kSetFlag) = set;
    Int(p, kSpan) = 360;
    p->size = 4.1f;
    Int(p, kTilt) = 80;
    Float(p, kPhase) = static_cast<float>(((k + 2) * 90) % 360);
    if (effectId == 342) {
      p->alpha += 135 - 45 * k;
      p->age = 0;
      Float(p, kRadius) = static_cast<float>(20 - k);
    } else {
      p->alpha = 0;
      p->age = -5 * k;
      Float(p, kRadius) = static_cast<float>((effectId == 367 ? 15 : 20) - k);
    }
    CParticle::SetDefaultCorners(p->corners);
    particles.push_back(p);
  }
}

void CSaintCastingEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepParticle(p);
    ++p->age;
  }
}

void CSaintCastingEffect::StepParticle(CParticle* p) {
  using namespace ringstrip;
  if (p->age <= 0) return;
  int a = p->alpha;
  if (--Int(p, kTilt) < 10) {
    Int(p, kTilt) = 10;
    a = 0;
  }
  p->size += 0.07f;
  if (p->size < 4.0f) {
    a += effectId == 367 ? 5 : 10;
  } else {
    a -= 3;
    if (a <= 0) {
      a = 0;
      if (p->age < duration - 30) {
        p->size = 3.37f;
        Int(p, kTilt) = effectId == 367 ? 64 : 74;
      }
    }
  }
  p->alpha = a;
  const int k = Int(p, kRing);
  const int w = 90 * k + (k < 2 ? p->age : 2 * p->age);
  const float radius = Float(p, kRadius);
  const float e = radius + 0.3f * radius * SinDeg(9 * Int(p, kSegment)) * SinDeg(w % 360);
  BuildRingSegment(p, e, prevOuter, prevInner);
}

void CSaintCastingEffect::Render() {
  for (CParticle* p : particles) {
    if (effectId == 454 || effectId == 826) p->destBlend = 6;
    ringstrip::DrawRingSegment(p);
  }
}

void CSaintCastingEffect::Release() {
  ringstrip::GiveBackAll(particles);
}
