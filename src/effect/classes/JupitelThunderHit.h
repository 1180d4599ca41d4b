#pragma once
// CJupitelThunderHit (effect id 1200): a ball of lightning hanging 5 units above the effect position
// that flickers through five pictures, one a logic tick, from its tenth tick on, for as long as its
// owner exists.
#include <string>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CJupitelThunderHit : public CEffect {
 public:
  static constexpr int kEffectId = 1200;
  // The particle's user value that holds the index of its picture.
  static constexpr int kTextureIndex = 0;

  CJupitelThunderHit();
  ~CJupitelThunderHit() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  void AddBall();
  void UpdateBall(CParticle* particle);

  std::vector<CParticle*> balls;
  std::vector<std::string> ballTextures;
};
