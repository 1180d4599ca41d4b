#pragma once
// CCellRangeEffect (effect id 1007): a small marker on every map cell of the square of (2n + 1) x
// (2n + 1) cells around a ground skill object, n being the skill object's range. The skill object
// launches it for itself every tick (reuse set), so the markers follow it; each marker stands 1.2
// units above the ground under its own cell centre. It ends when the skill object goes.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CCellRangeEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1007;

  CCellRangeEffect();
  ~CCellRangeEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  // Puts a marker on the ground at its cell and builds its transform.
  void PlaceMarker(CParticle* particle);
  // The look of the effect id, applied before every draw.
  void ApplyMarkerLook(CParticle* particle);

  float cellSize = 5.0f;
  std::vector<CParticle*> particles;
};
