#pragma once
// CEvilLandEffect (effect id 1555): a square of n x n map cells around the effect's cell covered with a
// demonic ground texture over a translucent mask, one two-texture quad per cell laid on the cell's own
// corner heights, the ground texture creeping slowly along the square. n is the launch parameter; below
// 1 there is no grid, and the effect then shows nothing and lives while its owner does.
#include <vector>

#include "effect/Effect.h"

class CMultiTexParticle;

class CEvilLandEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1555;
  // The widest grid drawn: a launch parameter above it is held to it.
  static constexpr int kMaxGrid = 64;

  CEvilLandEffect();
  ~CEvilLandEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  // The grid's width in cells as drawn: the launch parameter held within 0 to kMaxGrid.
  int GridSize() const;

  std::vector<CMultiTexParticle*> particles;  // the cells in row order
};
