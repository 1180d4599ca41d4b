#pragma once
// CStarEffect: 260 twinkling stars hung around the effect at their own heights: each fades in, drifts,
// pulses in size, cycles its six star pictures and, once its lifetime has passed and it has faded out,
// is reborn elsewhere. It lives while its owner resolves. The id table gives it no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CStarEffect : public CEffect {
 public:
  static constexpr int kDefaultId = 945;

  CStarEffect();
  ~CStarEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsOwnerAlive(); }

  std::vector<CParticle*> particles;  // groups g = 0..64 of stars i = 0..3

 private:
  void SetUpStar(CParticle* p);
  void StepStar(CParticle* p);
  void Twinkle(CParticle* p);
  void Drift(CParticle* p);
  void FaceCamera(CParticle* p);
};
