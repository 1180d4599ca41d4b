#pragma once
// CRotateItemEffect (effect id 984): four copies of the poison kunai item picture circle the owner 8
// units up, a bright leader followed by three fainter trailing copies, while the owner turns on the
// spot with the leader. It lasts 60 logic ticks.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CRotateItemEffect : public CEffect {
 public:
  static constexpr int kEffectId = 984;
  // The particle's user value that holds the circle's radius.
  static constexpr int kRadius = 0;

  CRotateItemEffect();
  ~CRotateItemEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  void UpdateItem(CParticle* particle);

  std::int32_t trailAlpha = 0;
  float trailAngle = 0.0f;
  std::vector<CParticle*> items;  // index 0 leads
};
