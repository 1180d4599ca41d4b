#pragma once
// CSoulCollectEffect (effect id 1225): the collected souls circling the owner on a circle of radius 10,
// 10 units up, turning half a degree a tick: one pair of lights per soul (an outer glow and a white
// core), the number of souls being the launch parameter. Only the five newest pairs show; the colour and
// size step up every five souls (green, larger green, red, larger red). The circle's angle (degrees) is
// kept in `paramScale`.
#include <list>

#include "effect/Effect.h"

class CParticle;

class CSoulCollectEffect : public CEffect {
 public:
  // The most souls one effect shows pairs for (a launch parameter above it is held to it).
  static constexpr int kMaxSoulPairs = 1000;

  CSoulCollectEffect();
  ~CSoulCollectEffect() override;

  // Brings the number of pairs to `launchParam` (nothing for a negative one); called again, it adds or
  // gives back the newest pairs.
  void Init() override;
  // Places every soul, then turns the circle; the ages are not advanced.
  void Process() override;
  // Every particle whose alpha is above 0.
  void Render() override;
  void Release() override;

  // Takes an outer and a core particle (false when the pool gave neither).
  bool AddSoulPair();
  void RemoveSoulPair();
  void StepSoul(CParticle* particle);

  std::list<CParticle*> particles;
};
