#pragma once
// CHealSp: three spinning light-blue cylinder walls, one inside the other, with sparkle sprites rising
// around them; the walls fade in over 30 ticks and out over the last 20 of the 100.
#include <cstdint>
#include <list>
#include <vector>

#include "effect/Effect.h"

class CParticle;
class CSpriteParticle;

class CHealSp : public CEffect {
 public:
  CHealSp();
  ~CHealSp() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  // One wall of ten segments: top radius, base radius, height, maximum alpha.
  void AddWall(float topRadius, float baseRadius, float height, int maxAlpha);
  void SpawnSpark();

  std::vector<CParticle*> walls;
  std::list<CSpriteParticle*> sparks;
  std::int32_t fadeStart = 80;
  std::int32_t wallAlpha = 0;
};
