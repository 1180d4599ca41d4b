#include "effect/classes/FriggSongEffect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingWall.h"
#include "math/AngleTables.h"

// The default length that skill effects give id 1059.
CFriggSongEffect::CFriggSongEffect() : CEffect(1059) {
  duration = kSkillEffectDuration;
}

CFriggSongEffect::~CFriggSongEffect() = default;

void CFriggSongEffect::BuildRingSegment(CParticle& p) {
  ringwall::BuildSegment(p, prevInner, prevOuter);
}

void CFriggSongEffect::Init() {
  for (int j = 0; j < ringwall::kSegments; ++j) {
    CParticle* p = TakeEffectParticle(position, 5);
    if (!p) continue;
    p->SetTexture("effect\\ring_blue.tga");
    ringwall::SetUp(*p, effectId, j, 0, 360.0f, 0.0f, 90, 120.0f);
    p->alpha = 50;
    p->SetColor(50, 200, 50);
    p->size = 2.5f;
    p->age = 0;
    particles.push_back(p);
    BuildRingSegment(*p);
  }
}

void CFriggSongEffect::Process() {
  for (CParticle* p : particles) {
    float& radius = p->userData[ringwall::kRadius].f;
    float h;
    if (p->age < 20) {
      h = 1.0f;
    } else if (p->age <= 140) {
      h = SinDeg(p->age - 20) * radius;
      if (h < 0.0f) h = 0.0f;
    } else {
      radius = radius - 0.5f - radius * 0.01f;
      if (radius < 0.0f) radius = 0.0f;
      h = radius;
    }
    p->userData[ringwall::kHeight].f = h;
    ringwall::Step(*p, position);
  }
}

void CFriggSongEffect::Render() {
  for (CParticle* p : particles) ringwall::Draw(*p);
}

void CFriggSongEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

void CFriggSongEffect::StartSounds() {
  if (effectId == kSongEffectId) AddTimedEvent(TimedEvent::kSound, "effect\\wm_frigg_song.wav", 0, 0.0f);
}
