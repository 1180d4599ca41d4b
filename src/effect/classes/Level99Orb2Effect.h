#pragma once
// CLevel99Orb2Effect (effect id 977): sixteen orbs that rise from below the owner, wander sideways on
// a random walk, show from the owner's height up, fade out between 20 and 30 world units up and start
// again from below, for as long as the owner is present: small frost rings ("effect\\freezing_circle.bmp",
// size 0.55, white) turned upside down, filed in the blended list drawn first (render flags 13).
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CLevel99Orb2Effect : public CEffect {
 public:
  CLevel99Orb2Effect();
  ~CLevel99Orb2Effect() override;

  void Init() override;
  void Process() override;
  // Every orb drawn twice in a row.
  void Render() override;
  void Release() override;
  void StepOrb(CParticle* particle);

  // The offset of orb 4 x group + index from the effect position.
  Vector3 orbOffsets[16];
  std::vector<CParticle*> particles;
};
