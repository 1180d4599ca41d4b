#pragma once
// CRainbowEffect: a seven-band rainbow arch standing in the vertical plane the camera faced at launch,
// kept fixed in the world; it sweeps up into view by a degree a tick, brightens for 180 ticks, fades
// for the next 180 and ends at frame 300. The id table gives it no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CRainbowEffect : public CEffect {
 public:
  static constexpr int kDefaultId = 410;

  CRainbowEffect();
  ~CRainbowEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  std::vector<CParticle*> particles;  // bands k = 0..6, segments j = 0..20
  Vector3 prevOuter;
  Vector3 prevInner;

 private:
  void SpawnRing(int band, int direction);
  void StepParticle(CParticle* p);
  void BuildRingSegment(CParticle* p);
};
