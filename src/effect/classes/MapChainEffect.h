#pragma once
// CMapChainEffect (effect id 1024, placed by maps): five upright hoops standing on the effect position,
// each a band of chain texture 20 units wide turning about the hoop's centre, in two layers of six
// arcs; the second layer fades out and back in every 600 logic ticks. The hoops keep their place in the
// world whatever the camera's heading.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CMapChainEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1024;
  static constexpr int kChainsPerHoop = 12;
  static constexpr int kSegmentsPerChain = 21;
  // The values a chain segment keeps in its particle's user values.
  enum : int { kPhase = 0, kSpan = 1, kRadius = 2, kYaw = 3, kCentreOffset = 4, kSpin = 5 };

  CMapChainEffect();
  ~CMapChainEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  void AddHoop(int yaw);
  void StepChainSegment(CParticle* particle);
  void BuildChainSegment(CParticle* particle);

  Vector3 prevInner;
  Vector3 prevOuter;
  std::vector<CParticle*> particles;
};
