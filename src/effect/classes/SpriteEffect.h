#pragma once
// CSpriteEffect: one sprite animation (.spr with its .act) over its owner or at its position, chosen
// by effect id: the element marks, the subject aura, the book and soul sprites, the bubbles and a few
// others. The element marks and the aura stand over their owner's head, raised for a mounted owner.
#include <vector>

#include "effect/Effect.h"

class CSpriteParticle;

class CSpriteEffect : public CEffect {
 public:
  CSpriteEffect();
  ~CSpriteEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  bool IsAlive() override;
  void Release() override;
  // The id's files and values (and the effect's duration) for its particle.
  void SetupSprite(CSpriteParticle* particle);

  std::vector<CSpriteParticle*> sprites;
};
