#pragma once
// CStormKickEffect (effect ids 435 and 1223): a whirlwind around its owner. 435: a blue funnel of ten
// stacked spinning squares, two sets of four sweeping cloud bands, the owner spinning four full turns
// and a whirlwind-kick sound, 100 logic ticks. 1223: only the bands, smaller and brighter, and the same
// spin, without sound, 60 logic ticks.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CStormKickEffect : public CEffect {
 public:
  static constexpr int kKickId = 435;
  static constexpr int kSmallId = 1223;
  // What a storm layer keeps in its user values.
  enum : int { kTopHeight = 0, kLayerStep = 1, kVariant = 2 };
  // What a band segment keeps in its user values.
  enum : int { kWidth = 0, kTilt = 1, kArc = 2 };

  CStormKickEffect();
  ~CStormKickEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void StartSounds() override;

  void AddStorm(int variant);
  void BuildStormLayer(CParticle* particle);
  static void SetStormColor(CParticle* particle, int effectId);
  void AddBands(int variant);
  void UpdateStormLayer(CParticle* particle);
  void UpdateBandSegment(CParticle* particle);
  void RenderStormLayer(CParticle* particle);
  void SpinOwner();

  Vector3 prevInner;
  Vector3 prevOuter;
  std::vector<CParticle*> stormLayers;
  std::vector<CParticle*> bandSegments;
};
