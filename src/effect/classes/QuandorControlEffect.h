#pragma once
// CQuandorControlEffect (effect id 1201): lifts its owner 20 units off the ground, half a unit a tick,
// while a looping .str animation plays on it, and sets the owner down again with a sound when the
// effect ends. An owner that is not an actor of the world (or no world) is left alone.
#include "effect/Effect.h"

class CEZ2STRParticle;
class CRenderObject;

class CQuandorControlEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1201;
  // The particle's user value that holds the current lift (negative: up).
  static constexpr int kLift = 0;

  CQuandorControlEffect();
  ~CQuandorControlEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  // Lifts the owner and advances the animation.
  void Lift(CEZ2STRParticle* particle);
  // The world's player for the player's own id, else the world's actor of that id; null without a
  // world or when the object has no body to move.
  CRenderObject* FindOwner() const;

  CEZ2STRParticle* strParticle = nullptr;
  float maxLift = -20.0f;
};
