#pragma once
// CRotateLineEffect (effect ids 986 and 1000): four bands of cloud, one above the other, sweep around
// the effect position while they lengthen and widen; 986 draws them dark grey with ordinary blending,
// 1000 pale blue, additive and wider. It lasts 60 logic ticks.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CRotateLineEffect : public CEffect {
 public:
  static constexpr int kBandCount = 4;
  static constexpr int kSegmentsPerBand = 21;
  // What a segment keeps in its user values.
  enum : int { kHeight = 0, kDrop = 1, kTilt = 2, kArc = 3 };

  CRotateLineEffect();
  ~CRotateLineEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  // Advances the running band values and stores them in the segment.
  void UpdateSegment(CParticle* particle);
  void BuildSegment(CParticle* particle);

  float bandSize = 0.0f;
  std::int32_t bandAngle = 0;
  std::int32_t bandArc = 0;
  std::int32_t bandAlpha = 0;
  bool bandActive = false;
  Vector3 prevInner;
  Vector3 prevOuter;
  std::vector<CParticle*> segments;
};
