#pragma once
// CLevel150SubEffect (effect ids 979, 1023, 1227): eight upright shock quads 10 units above the owner,
// four groups starting 20 ticks apart, each growing and then fading while it grows on, and restarting
// at a random turn, for as long as the owner is present. The id chooses the colours (979 blue, 1023
// yellow, 1227 red).
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CLevel150SubEffect : public CEffect {
 public:
  // The values of the particles (userData).
  enum : int { kSpin = 0, kGrowScale = 1, kLift = 2 };

  CLevel150SubEffect();
  ~CLevel150SubEffect() override;

  void Init() override;
  void Process() override;
  // Every quad, also one whose start is still pending.
  void Render() override;
  void Release() override;
  void SetParticleColor(int r, int g, int b) override;
  void SetParticleBlend(int destBlend) override;

  void SpawnShocks();
  void UpdateShockMatrix(CParticle* particle);

  std::vector<CParticle*> particles;
};
