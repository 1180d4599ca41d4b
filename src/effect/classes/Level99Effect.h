#pragma once
// CLevel99Effect (effect ids 200, 1164-1173, 1325-1335): the level 99 aura around a character for as
// long as it is present: two sparkle quads lying flat under the owner that pulse in size in opposite
// phase, and three crescent-shaped ring bands around the owner (ring strips of 22 segments, the first
// only opening the strip) that turn at 3, 4 and 5 degrees a tick. The id chooses the ring colour, the
// sparkle picture and the blending (id 200: blue rings, additive; the others alpha-blended).
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CLevel99Effect : public CEffect {
 public:
  static constexpr int kRings = 3;
  static constexpr int kSegments = 22;
  // The values of the particles (userData).
  enum : int { kSpin = 0, kPulsePhase = 1 };                     // sparkles
  enum : int { kRadius = 0, kPhase = 1, kTilt = 2, kSpan = 3 };  // ring segments

  CLevel99Effect();
  ~CLevel99Effect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  void SetParticleColor(int r, int g, int b) override;

  void SpawnSparkles();
  void SpawnRings();
  // The corners of one ring segment, joined to the edge of the segment built before it.
  void BuildRingSegment(CParticle* particle);
  void StepSparkle(CParticle* particle);
  void StepRing(CParticle* particle);

  Vector3 prevInner;
  Vector3 prevOuter;
  std::vector<CParticle*> sparkles;
  std::vector<CParticle*> rings;
};
