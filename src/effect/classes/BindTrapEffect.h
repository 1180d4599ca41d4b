#pragma once
// CBindTrapEffect: one flat picture lying on the ground under the effect, in one of three sizes chosen
// by the effect id (1069, 1070, 1071); other ids draw nothing. It lives as long as its owner.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CBindTrapEffect : public CEffect {
 public:
  CBindTrapEffect();
  ~CBindTrapEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsOwnerAlive(); }

  void AddDecal(int sizeIndex);
  static void StepDecal(CParticle& p);

  std::vector<CParticle*> particles;
};
