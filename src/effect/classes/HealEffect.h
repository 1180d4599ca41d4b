#pragma once
// CHealEffect: the healing-type effects of eight ids, built from three kinds of plain particles around
// the effect's position: column rings (standing bands of 21 segments that grow, wave and fade), flare
// rings (bands leaning outward) and sparkles (small spinning squares that rise and twinkle). Per id a
// schedule adds them at given ticks with the values of a variant. The effect lasts 100 logic ticks.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CHealEffect : public CEffect {
 public:
  static constexpr int kDuration = 100;
  static constexpr int kRingSegments = 21;

  CHealEffect();
  ~CHealEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void StartSounds() override;

  void Schedule();
  void AddColumnRings(int variant);
  void AddFlareRings(int variant);
  void AddSparkles(int variant);
  void BuildColumnSegment(CParticle* particle);
  void BuildFlareSegment(CParticle* particle);
  void StepSparkle(CParticle* particle);
  void BuildSparkleQuad(CParticle* particle);

  Vector3 prevColumnInner, prevColumnOuter;
  Vector3 prevFlareInner, prevFlareOuter;
  std::int32_t columnFadeAge = -1;
  std::int32_t flareFadeAge = -1;
  std::int32_t scheduleCount = 0;
  std::vector<CParticle*> columnRings;
  std::vector<CParticle*> flareRings;
  std::vector<CParticle*> sparkles;
};

// Turns four points to face the camera: about the x axis by (450 - latitude) degrees, then about the y
// axis by (360 - longitude) degrees, the camera angles truncated and brought into 0 to 359.
void FaceCameraPoints(Vector3 points[4]);
