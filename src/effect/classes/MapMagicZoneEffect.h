#pragma once
// CMapMagicZoneEffect: a ground zone kept fixed in the world: two magic circles turning flat above the
// effect, two pulsing sparkle squares and three tilted rings of 22 segments turning at their own
// speeds. It lives while its owner resolves. The id table gives it no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CMapMagicZoneEffect : public CEffect {
 public:
  static constexpr int kDefaultId = 650;

  CMapMagicZoneEffect();
  ~CMapMagicZoneEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsOwnerAlive(); }

  std::vector<CParticle*> circles;   // "mjin2", then "mjin"
  std::vector<CParticle*> sparkles;  // n = 0, 1
  std::vector<CParticle*> rings;     // rings k = 0..2, segments j = 0..21
  Vector3 prevOuter;
  Vector3 prevInner;

 private:
  void SpawnRing(int ring);
  void StepCircle(CParticle* p);
  void StepSparkle(CParticle* p);
  void StepRing(CParticle* p);
};
