#pragma once
// CSaintCastingEffect: casting rings whose texture, colour, starting alpha, sound and duration follow
// the effect id (12, 58, 342, 367, 441, 454, 564, 826, 911): two sets of four rings of 21 segments
// that grow, tilt down and fade, starting over whenever a ring's alpha is spent until 30 ticks before
// the end. Other ids take no particles. The id table gives it no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CSaintCastingEffect : public CEffect {
 public:
  CSaintCastingEffect();
  ~CSaintCastingEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  std::vector<CParticle*> particles;  // sets 0 and 1, rings k = 0..3, segments j = 0..20
  Vector3 prevOuter;
  Vector3 prevInner;

 private:
  void SpawnRing(int set, int ring, const char* texture, int startAlpha, int r, int g, int b);
  void StepParticle(CParticle* p);
};
