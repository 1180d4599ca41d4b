#pragma once
// CMagnumBreak: two flat yellow rings spreading over the ground and a sphere of explosion-textured
// patches swelling around the point; everything fades in over 15 ticks and out over the next 15.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CMagnumBreak : public CEffect {
 public:
  CMagnumBreak();
  ~CMagnumBreak() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  void AddRing();
  void AddDome();
  // The corners of one sphere patch from its yaw (tags[2]), pitch (tags[3]), radius and spin.
  static void BuildDomePatch(CParticle& p);

  std::vector<CParticle*> ringSegments;
  std::vector<CParticle*> domePatches;
  float alphaStep = 16.933332f;
  std::int32_t fadeStart = 15;
  std::int32_t sharedAlpha = 0;
};
