#pragma once
// CStormGustEffect: two ice shards flung 4.5 units out from the effect in three ticks and then held in
// place. It takes none while the minimised-effects switch is on. It lives while its owner resolves.
// The id table gives it no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CStormGustEffect : public CEffect {
 public:
  static constexpr int kDefaultId = 89;

  CStormGustEffect();
  ~CStormGustEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsOwnerAlive(); }

  std::vector<CParticle*> particles;  // shards i = 0, 1

 private:
  void SetUpShard(CParticle* p);
  void StepShard(CParticle* p);
};
