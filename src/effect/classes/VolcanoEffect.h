#pragma once
// CVolcanoEffect: rising ring bursts whose texture follows the effect id: four rings of 22 segments
// that grow, turn and tilt, brighten for 11 ticks and fade; the effect ends once every particle's alpha
// is spent. Ids outside its list take no particles and end at the first check. The id table gives it
// no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CVolcanoEffect : public CEffect {
 public:
  CVolcanoEffect();
  ~CVolcanoEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  // True while some particle has alpha above 0.
  bool IsAlive() override;

  std::vector<CParticle*> particles;  // rings k = 0..3, segments j = 0..21
  Vector3 prevOuter;
  Vector3 prevInner;

 private:
  void SpawnRing(int ring, const char* texture);
  void StepParticle(CParticle* p);
};
