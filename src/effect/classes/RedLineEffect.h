#pragma once
// CRedLineEffect: eight thin pillars of red light around the effect, each a ring strip whose outer edge
// stands straight above its inner edge: each rises to 120 units in 15 ticks at its own start, stands,
// and from age 125 shrinks and fades. The second set is wider and paler. It ends at frame 999. The id
// table gives it no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CRedLineEffect : public CEffect {
 public:
  static constexpr int kDefaultId = 800;

  CRedLineEffect();
  ~CRedLineEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  std::vector<CParticle*> particles;  // sets 0 and 1, pillars k = 0..3, segments j = 0..21
  Vector3 prevOuter;
  Vector3 prevInner;

 private:
  void SpawnRing(int set, int pillar);
  void StepParticle(CParticle* p);
  void BuildRingSegment(CParticle* p);
};
