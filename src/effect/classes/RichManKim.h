#pragma once
// CRichManKim: a grey-tinted pocket picture floating above the owner, bobbing and breathing in width; it
// lives as long as its owner.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CRichManKim : public CEffect {
 public:
  CRichManKim();
  ~CRichManKim() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsOwnerAlive(); }

  void SetupParticle(CParticle& p);
  void StepParticle(CParticle& p);

  std::int32_t swayAngle = 0;
  std::vector<CParticle*> particles;
};
