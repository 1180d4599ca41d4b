#pragma once
// CSteal: ten sprites that burst out of the effect, fly off in random directions, fall, bounce on the
// ground with two thirds of their speed and shrink away over 50 ticks.
#include <list>

#include "effect/Effect.h"

class CSpriteParticle;

class CSteal : public CEffect {
 public:
  static constexpr int kCoins = 10;

  CSteal();
  ~CSteal() override;

  void Init() override { SpawnCoins(); }
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  void SpawnCoins();
  void StepCoin(CSpriteParticle& p);

  std::list<CSpriteParticle*> coins;
  Vector3 coinOffsets[kCoins];
};
