#pragma once
// CCloudKillEffect: a cloud made of sprite puffs: small puffs rising from the centre every 5 ticks and a
// 6 x 6 grid of puffs rising around it every 9 ticks, for as long as the owner lasts; once the owner is
// gone no new puff comes and the effect ends 50 ticks later.
#include <cstdint>
#include <list>

#include "effect/Effect.h"

class CSpriteParticle;

class CCloudKillEffect : public CEffect {
 public:
  CCloudKillEffect();
  ~CCloudKillEffect() override;

  void Init() override {}
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  void SpawnCenterPuff();
  void SpawnGrid();
  void StepCenterPuff(CSpriteParticle& p);
  void StepGridPuff(CSpriteParticle& p);

  std::list<CSpriteParticle*> centerPuffs;
  std::list<CSpriteParticle*> gridPuffs;
  std::int32_t centerPuffLife = 10;
  std::int32_t gridPuffLife = 40;
  bool spawning = true;

 private:
  // One tick of a puff living `lifeTicks`, from the effect position plus its base offset.
  void StepPuff(CSpriteParticle& p, int lifeTicks, bool withBase);
  // Steps the puffs of a list that still live, gives the others back.
  void StepList(std::list<CSpriteParticle*>& puffs, bool grid);
};
