#pragma once
// CLightSphereEffect (effect ids 1197, 1198, 1199): a sphere of light 10 world units above the effect
// position: 640 thin rays in two crossed planes shoot out from the centre and pulse in length, around a
// glow of four stacked quads that brightens for about 4 seconds and fades out again. The rays grow for
// 117 ticks, shine until age 500 and fade by age 540; the glow peaks at age 254 and fades by age 554.
// The effect ends once every particle has faded out. The id chooses the colours: 1197 red, 1198
// yellow, 1199 blue.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CLightSphereEffect : public CEffect {
 public:
  static constexpr int kCores = 4;
  static constexpr int kRayGroups = 4;
  static constexpr int kRaysPerGroup = 80;
  // The values of the particles (userData).
  enum : int { kHeight = 0, kCorePulsePhase = 1 };                                                   // cores
  enum : int { kRayLatitude = 0, kRayLongitude = 1, kRayPulsePhase = 2, kLift = 3, kRayPlane = 4 };  // rays

  CLightSphereEffect();
  ~CLightSphereEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  // While some particle's alpha is above 0.
  bool IsAlive() override;

  void SpawnCore();
  // 320 rays of one plane (0: across x, 1: across z).
  void SpawnRays(int plane);
  void StepCore(CParticle* particle);
  void StepRay(CParticle* particle);
  // The ray's corners: its base on the centre, narrowing to its tip on the sphere of its length.
  void BuildRay(CParticle* particle);

  std::vector<CParticle*> cores;
  std::vector<CParticle*> rays;
};
