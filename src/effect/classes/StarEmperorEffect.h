#pragma once
// CStarEmperorEffect (effect ids 1202, 1203): a textured sphere of 72 quads that swells out of the
// effect position together with a flat ring of 10 segments that spreads on the ground, both fading in
// and out. Id 1202 runs 30 logic ticks and only expands; id 1203 runs 60, first collapsing to the
// centre and then bursting out again, with a sound at frames 1 and 31.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CStarEmperorEffect : public CEffect {
 public:
  // The ring segment's angle (userData, whole degrees).
  enum : int { kSegmentAngle = 0 };

  CStarEmperorEffect();
  ~CStarEmperorEffect() override;

  // The duration (60 for 1203, 30 for 1202), then the sphere and the ring.
  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  // Until frameCount reaches the duration.
  bool IsAlive() override;
  // Id 1203: the two fire pillar sounds.
  void StartSounds() override;

  void SpawnSphere();
  void SpawnRing();
  void StepSphere(CParticle* particle);
  void StepRing(CParticle* particle);
  // The time value of a particle's age: 30 down to 0 and up to 29 for 1203, age + 1 for 1202.
  int TimeValue(int age) const;
  // The growth curve k t - (k / D / 2) (t (t + 1) / 2).
  float Growth(float k, int t) const;
  // The alpha of a particle at that age and time value, within 0 to 255.
  int AlphaAt(int age, int t) const;

  std::vector<CParticle*> sphereQuads;
  std::vector<CParticle*> ringQuads;
};
