#pragma once
// CScatterEffect (effect id 1002): 50 cherry-blossom petals that start 40 units above the effect,
// drift outward, sink and fade; the effect lasts 300 logic ticks.
#include <vector>

#include "effect/Effect.h"

class CSpriteParticle;

class CScatterEffect : public CEffect {
 public:
  static constexpr int kPetalCount = 50;

  CScatterEffect();
  ~CScatterEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  bool IsAlive() override;
  void Release() override;
  void InitPetal(CSpriteParticle* petal);
  void StepPetal(CSpriteParticle* petal);

  std::vector<CSpriteParticle*> petals;
};
