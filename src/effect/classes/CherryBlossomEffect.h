#pragma once
// CCherryBlossomEffect (effect id 1013): sixteen petals that rise from below their actor, wander
// sideways on a random walk, fade out between 20 and 30 units up and start again from below. An actor
// launches it for itself while its state 675 is on, and stops it when the state goes off.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CCherryBlossomEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1013;
  static constexpr int kPetalCount = 16;
  // The drift values a petal keeps in its particle's user values (floats of whole degrees).
  enum : int { kDriftAngleX = 0, kDriftAngleZ = 1, kDriftTargetX = 2, kDriftTargetZ = 3 };

  CCherryBlossomEffect();
  ~CCherryBlossomEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  void StepPetal(CParticle* particle);
  // Two draws, doubling the additive glow.
  void DrawPetal(CParticle* particle);

  Vector3 petalOffsets[kPetalCount];
  std::vector<CParticle*> particles;

 private:
  static void DrawDrift(CParticle* particle);
};
