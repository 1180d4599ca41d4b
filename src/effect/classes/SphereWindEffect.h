#pragma once
// CSphereWindEffect: a steady sphere of twenty ivy ribbons, each an arc of a circle in a vertical plane,
// spinning 3 to 6 degrees a tick and kept fixed in the world; blue for id 346, red for 394. It lives
// while its owner resolves. The id table gives it no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CSphereWindEffect : public CEffect {
 public:
  CSphereWindEffect();
  ~CSphereWindEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsOwnerAlive(); }

  std::vector<CParticle*> particles;  // 20 groups of segments j = 0..20
  Vector3 prevOuter;
  Vector3 prevInner;
};
