#pragma once
// CLevel99Orb1Effect (effect id 976): sixteen orbs that rise from below the owner, wander sideways on
// a random walk, show from the owner's height up, fade out between 20 and 30 world units up and start
// again from below, for as long as the owner is present: small blue lights ("effect\\whitelight.tga",
// size 1.8, tinted 80, 80, 255) filed in the blended list drawn last (render flags 5).
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CLevel99Orb1Effect : public CEffect {
 public:
  CLevel99Orb1Effect();
  ~CLevel99Orb1Effect() override;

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
