#pragma once
// CRotateBgEffect: two whirling storm funnels of ten stacked layers each, crowned by four cloud rings
// that spread, grow and fade; it ends at frame 60 (the base duration). Funnel and rings turn with the
// camera. The id table gives it no effect id.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CRotateBgEffect : public CEffect {
 public:
  CRotateBgEffect();
  ~CRotateBgEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  std::vector<CParticle*> storms;  // groups k = 0, 1, layers i = 0..9
  std::vector<CParticle*> clouds;  // rings k = 0..3, segments j = 0..20
  // Running values of the storm layers, restarted by each group's layer 0.
  float stormHeight = 0.0f;
  float stormScale = 0.0f;
  int stormAngle = 0;
  // Running values of the cloud rings, loaded from each ring's segment 0.
  int cloudPhase = 0;
  int cloudSpan = 0;
  int cloudAlpha = 0;
  float cloudSize = 0.0f;
  std::uint8_t cloudReady = 0;
  Vector3 prevOuter;
  Vector3 prevInner;

 private:
  void SpawnStorms();
  void SpawnClouds();
  void StepStorm(CParticle* p);
  void StepCloud(CParticle* p);
};
