#pragma once
// CSunStanceEffect (effect ids 1214-1217): three stance emblems circling the owner 8 units out and 10
// units up, a third of a turn apart, always facing the camera, for as long as the owner is present. The
// id chooses the pictures: 1214 suns, 1215 moons, 1216 stars, 1217 one of each.
#include <list>

#include "effect/Effect.h"

class CParticle;

class CSunStanceEffect : public CEffect {
 public:
  // The emblem's angle on its circle (userData, radians).
  enum : int { kOrbitAngle = 0 };

  CSunStanceEffect();
  ~CSunStanceEffect() override;

  void Init() override;
  // Moves every emblem along its circle; the emblems' ages are not advanced.
  void Process() override;
  void Render() override;
  void Release() override;
  void StepOrbit(CParticle* particle);

  std::list<CParticle*> particles;
};
