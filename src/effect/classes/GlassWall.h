#pragma once
// CGlassWall: four blue panels boxing in the place where the effect was launched, bobbing up and down
// and fading in over 6 ticks, together with a child .str animation that only this effect drives.
#include <memory>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CGlassWall : public CEffect {
 public:
  CGlassWall();
  ~CGlassWall() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  // One panel: its angle (degrees), half width and offset from the launch position.
  void AddPanel(float angle, float halfWidth, const Vector3& offset);
  // The child .str animation of this effect's id (drawing nothing for an id without an animation).
  void CreateStrEffect();

  std::vector<CParticle*> panels;
  std::unique_ptr<CEffect> strEffect;
};
