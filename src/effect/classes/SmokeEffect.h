#pragma once
// CSmokeEffect (effect id 44): chimney smoke, four sprite puffs that rise, spin and fade, starting
// again together every 50 logic ticks with one to four of them shown.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CSpriteParticle;

class CSmokeEffect : public CEffect {
 public:
  static constexpr int kEffectId = 44;
  static constexpr int kPuffCount = 4;

  CSmokeEffect();
  ~CSmokeEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  void RespawnPuff(CSpriteParticle* puff);
  void StepPuff(CSpriteParticle* puff);

  std::int32_t visiblePuffs = 1;
  std::vector<CSpriteParticle*> puffs;
};
