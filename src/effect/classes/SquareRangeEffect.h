#pragma once
// CSquareRangeEffect (effect id 991): one flat grey square, seven cells (35 units) wide, lying at the
// effect position and turning with the camera; it ends after 300 unculled logic ticks.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CSquareRangeEffect : public CEffect {
 public:
  static constexpr int kEffectId = 991;

  CSquareRangeEffect();
  ~CSquareRangeEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  void StepSquare(CParticle* particle);

  // Width of the square in cells (its half size is rangeScale x 2.5 units).
  float rangeScale = 1.0f;
  std::vector<CParticle*> particles;
};
