#pragma once
// CWarningPlaneEffect (effect id 1114): red flat planes, one map cell each, whose alpha pulses between
// 50 and 250 until a wall-clock end time. Launched by its id it holds no plane and has no end time: it
// then draws nothing and lives while its owner does. AddPlane and `endTime` are how a caller shows
// planes.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CWarningPlaneEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1114;

  CWarningPlaneEffect();
  ~CWarningPlaneEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  // Takes one plane at a world position.
  void AddPlane(const Vector3& at);
  // The plane's transform and alpha pulse; nothing while endTime is 0.
  void StepPlane(CParticle* particle);

  std::vector<CParticle*> particles;
  bool alphaRising = false;
  // Multimedia-timer time after which the effect ends; 0: none, and the planes neither step nor draw.
  std::uint32_t endTime = 0;
};
