#pragma once
// CThrowItemEffect: an item thrown from its owner (the thrower) to the attach object (the target): a
// bottle, potion, stone, knife, shuriken, kunai, coin, spore or spirit orb flies along a straight
// horizontal path with an optional arc, spinning, followed by three fading ghost copies, and fades out
// where it lands. The flight uses only the values fixed at Init (launch point, target point).
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CThrowItemEffect : public CEffect {
 public:
  CThrowItemEffect();
  ~CThrowItemEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void StartSounds() override;
  // kMsgLevel also gives the items made so far the tint of the new variant.
  std::int64_t SendMsg(int message, std::int64_t v1) override;

  // The id's picture, colour, size, spin, speed and the effect's duration, arc and delay.
  void SetupItem(CParticle* particle);
  // The id's colour and destination blend, a tinted bottle's by `variant`.
  void ApplyColour(CParticle* particle) const;
  // Heading, distance and flight time toward attachPos.
  void SetupFlight(CParticle* particle);
  void StepItem(CParticle* particle);
  // Id 981: the thrower turns while its first kunai flies.
  void SpinThrower(CParticle* particle);

  std::int32_t flightTicks = 0;
  std::int32_t startDelay = 0;
  std::int32_t itemCount = 1;
  std::int32_t particlesPerItem = 4;
  float heightDiff = 0.0f;
  float arcHeight = 0.0f;
  std::int32_t prevAlpha = 0;
  float prevSpin = 0.0f;
  Vector3 prevPos;
  std::vector<CParticle*> items;
};
