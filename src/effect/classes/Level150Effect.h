#pragma once
// CLevel150Effect (effect ids 978, 1022, 1174-1183, 1226, 1336-1346): the level 150 aura around a
// character for as long as it is present: eight rings of animated bubble bands standing around the owner
// (ring strips of 22 segments, the first only opening the strip) that grow outward, lean and fade in a
// 39-tick cycle while they play the 27 bubble pictures, and four flat discs under the owner that pulse
// in size. The id chooses the colours and the blending (978 blue, 1022 yellow, 1226 red, additive; the
// others the level 99 variant colours, alpha-blended).
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CLevel150Effect : public CEffect {
 public:
  static constexpr int kBubbleRings = 4;
  static constexpr int kSegments = 22;
  // The values of the particles (userData).
  enum : int { kRadius = 0, kPhase = 1, kTilt = 2, kSpan = 3 };  // bubble segments
  enum : int { kPulsePhase = 0, kDiscScale = 1 };                // discs

  CLevel150Effect();
  ~CLevel150Effect() override;

  // Bubbles of start value 45 and 25, then the discs of kind 2 and 3.
  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  void SetParticleColor(int r, int g, int b) override;
  void SetParticleBlend(int destBlend) override;

  // Four rings of 22 segments; the rings' start alphas spread them over the cycle.
  void SpawnBubbles(int startValue);
  // Two discs: kind 3 the large "cir0002" disc, kind 2 the "emp shock" disc.
  void SpawnShockDiscs(int kind);
  void BuildRingSegment(CParticle* particle);
  void StepBubble(CParticle* particle);
  void StepShockDisc(CParticle* particle);
  // Sets the bubble picture of the particle's age and draws segments 1 and up.
  void DrawBubble(CParticle* particle);

  Vector3 prevInner;
  Vector3 prevOuter;
  std::vector<CParticle*> bubbles;
  std::vector<CParticle*> shockDiscs;
};
