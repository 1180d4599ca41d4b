#pragma once
// CAnimatedEmitterEffect: an emitter whose particles flip through five shockwave or five plasma
// pictures, eight ticks each; each particle picks its set at random when it starts.
#include <string>
#include <vector>

#include "effect/EmitterEffect.h"

class CAnimatedEmitterEffect : public CEmitterEffect {
 public:
  static constexpr int kFramesPerPicture = 8;

  CAnimatedEmitterEffect();
  ~CAnimatedEmitterEffect() override;

  // Fills the two picture sets, then takes the emitter's particles.
  void Init() override;
  void InitParticle(CParticle* particle) override;
  void UpdateParticle(CParticle* particle) override;

  std::vector<std::string> textureSets[2];
};
