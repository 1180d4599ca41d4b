#pragma once
// CSoulUnityEffect (effect id 1222): one soul picture hanging 15 units above the owner's head (20 when
// the owner actor shows its alternative body), always facing the camera, for as long as the owner is
// present.
#include <list>

#include "effect/Effect.h"

class CParticle;

class CSoulUnityEffect : public CEffect {
 public:
  CSoulUnityEffect();
  ~CSoulUnityEffect() override;

  void Init() override;
  // Places the picture; the ages are not advanced.
  void Process() override;
  // Every particle that has a texture, as a quad in world space.
  void Render() override;
  void Release() override;
  void StepSoul(CParticle* particle);

  std::list<CParticle*> particles;
};
