#pragma once
// CCloud (effect id 1146): one cloud picture drifting on two random walks around an offset from the
// effect position, swelling and shrinking, fading in and out and starting again with new random
// values. Its tuning members start at 0, so a cloud launched by its id alone has size 0 and alpha 0
// and shows nothing; a caller that wants a visible cloud sets them after the launch.
#include <cstdint>

#include "effect/Effect.h"

class CParticle;

class CCloud : public CEffect {
 public:
  static constexpr int kEffectId = 1146;

  CCloud();
  ~CCloud() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  // New random values: drift, size phase, picture, colour and offset; age and alpha 0.
  void Respawn();
  void Step();
  void StepAlpha();
  void Drift();

  CParticle* particle = nullptr;
  std::int32_t driftAngleX = 0;
  std::int32_t driftTargetX = 0;
  std::int32_t driftAngleZ = 0;
  std::int32_t driftTargetZ = 0;
  float alphaLevel = 0.0f;
  std::int32_t sizePhase = 0;
  float baseSize = 0.0f;
  float sizeSwing = 0.0f;
  std::uint8_t cloudColour[3] = {255, 255, 255};
  std::int32_t fadeInEnd = 0;
  std::int32_t fadeOutStart = 0;
  float fadeInRate = 0.0f;
  float fadeOutRate = 0.0f;
  float spreadBase = 0.0f;
  float heightBase = 0.0f;
  std::int32_t spreadRange = 0;
  std::int32_t heightRange = 0;
};
