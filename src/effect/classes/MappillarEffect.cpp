#include "effect/classes/MappillarEffect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingWall.h"
#include "math/AngleTables.h"

CMappillarEffect::CMappillarEffect() : CEffect(247) {}

CMappillarEffect::~CMappillarEffect() = default;

void CMappillarEffect::BuildRingSegment(CParticle& p) {
  ringwall::BuildSegment(p, prevInner, prevOuter);
}

void CMappillarEffect::Init() {
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < ringwall::kSegments; ++j) {
      CParticle* p = TakeEffectParticle(position, 5);
      if (!p) continue;
      p->SetTexture("effect\\ring_blue.tga");
      ringwall::SetUp(*p, effectId, j, k, 360.0f, 90.0f * static_cast<float>(k), 89, 120.0f);
      p->alpha = 70;
      p->SetColor(100, 100, 255);
      p->size = 11.0f + 0.5f * static_cast<float>(k);
      p->age = 30 * k;
      particles.push_back(p);
      BuildRingSegment(*p);
    }
  }
}

void CMappillarEffect::Process() {
  for (CParticle* p : particles) {
    float& radius = p->userData[ringwall::kRadius].f;
    if (p->age >= 800) {
      radius -= 1.0f;
      if (radius < 0.0f) radius = 0.0f;
    }
    float h;
    if (p->age < 200)
      h = 0.0f;
    else if (p->age <= 290)
      h = SinDeg(p->age - 200) * radius;
    else
      h = radius;
    if (h < 0.0f) h = 0.0f;
    p->userData[ringwall::kHeight].f = h;
    ringwall::Step(*p, position);
  }
}

void CMappillarEffect::Render() {
  for (CParticle* p : particles) ringwall::Draw(*p);
}

void CMappillarEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
