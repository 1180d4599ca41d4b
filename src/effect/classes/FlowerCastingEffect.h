#pragma once
// CFlowerCastingEffect: a blue flower of petals that opens around the caster: two sets of four tilted
// rings of 21 segments that unfold over 90 ticks, pulse, fade in to alpha 95 and fade out from age
// 111, turning with the camera. It ends at frame 400. The id table gives it no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CFlowerCastingEffect : public CEffect {
 public:
  CFlowerCastingEffect();
  ~CFlowerCastingEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  std::vector<CParticle*> particles;  // sets 0 and 1, rings k = 0..3, segments j = 0..20
  Vector3 prevOuter;
  Vector3 prevInner;

 private:
  void SpawnRing(int set, int ring);
  void StepParticle(CParticle* p);
};
