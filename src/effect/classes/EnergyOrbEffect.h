#pragma once
// CEnergyOrbEffect: a ring of orbs circling their owner, bobbing and pulsing: the spirit spheres of an
// actor (ids 228 and 735 to 738, one per orb kind) and a slow ring of fog puffs (1005). The effect
// starts empty; its launcher sets the number of orbs with SetOrbCount, which builds them. Each orb is
// two plain particles drawn on top of each other.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CEnergyOrbEffect : public CEffect {
 public:
  CEnergyOrbEffect();
  ~CEnergyOrbEffect() override;

  // A new count builds that many orbs more (through Init); the same count does nothing.
  void SetOrbCount(int count);

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;

  void StyleOrb(CParticle* particle);
  void StepOrb(CParticle* particle);

  std::int32_t orbCount = 0;
  std::int32_t quadsPerOrb = 2;
  std::vector<CParticle*> orbQuads;
};
