#pragma once
// CMagicFloorEffect (effect id 1025, placed by maps): six large discs lying on the ground that turn at
// their own speeds, and above them eight rings of cloud ribbons in two sets of four that open, spin and
// fade on a cycle of 300 logic ticks. The map scripts reach it (SetOtherEffectInfo): command 0
// restarts its discs with the script's size, turn angle and alpha.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CMagicFloorEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1025;
  static constexpr int kDiscCount = 6;
  static constexpr int kRingsPerSet = 4;
  static constexpr int kSegmentsPerRing = 21;
  // The values a ring segment keeps in its particle's user values.
  enum : int { kPhase = 0, kSpan = 1, kTilt = 2, kRadius = 3, kHeight = 4 };

  CMagicFloorEffect();
  ~CMagicFloorEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void Restart() override;

  void AddDiscs();
  void AddRings(int set);
  void StepDisc(CParticle* particle);
  void StepRingSegment(CParticle* particle);
  // The turn of disc n per tick, in degrees.
  static int DiscTurn(int disc);

  Vector3 prevInner;
  Vector3 prevOuter;
  std::vector<CParticle*> discs;
  std::vector<CParticle*> rings;
};
