#pragma once
// CMappillarEffect: four staggered blue ring walls around its owner that rise one after the other,
// stand, and sink; the effect lives as long as its owner.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CMappillarEffect : public CEffect {
 public:
  CMappillarEffect();
  ~CMappillarEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsOwnerAlive(); }

  void BuildRingSegment(CParticle& p);

  Vector3 prevInner;
  Vector3 prevOuter;
  std::vector<CParticle*> particles;
};
