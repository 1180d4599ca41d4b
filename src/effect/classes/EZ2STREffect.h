#pragma once
// CEZ2STREffect: one .str animation for an effect id: potion and fruit bursts, the animations hanging
// at an actor's head (accessories, hats and the head ids), spell animations with their sounds and
// camera shakes, the enchanting animations (one darkens the screen behind it) and a test set. It owns
// one CEZ2STRParticle; per effect id it chooses the file, whether it loops, where it hangs, its render
// list and when it ends. Hat effects (ids above kHatEffectBase) take their file, a height adjustment
// and their drawing order from the client's Lua data ("GetHatEfResName", "GetHatEfPos",
// "IsRenderBeforeCharacter", each with the hat index, the id minus kHatEffectBase).
#include <cstdint>

#include "effect/Effect.h"

class CEZ2STRParticle;
class CGameActor;

class CEZ2STREffect : public CEffect {
 public:
  CEZ2STREffect();
  ~CEZ2STREffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void StartSounds() override;

  // Chooses the id's file and hands it to the particle; ids without a file load nothing.
  virtual void LoadStrForEffect(CEZ2STRParticle* particle, int id);

  static bool IsHatEffect(int id);
  static bool IsHeadEffect(int id);
  // Moves the particle to the owner's head along the screen's axes; false for other ids or without an
  // owner (or a view).
  bool PlaceAtHead(CEZ2STRParticle* particle);
  static float GetHeadSideShift(int id);
  static int GetHeadHeight(int id, const CGameActor* owner);
  // The screen darkening of id 1607, then the animation.
  void DrawAnimation(CEZ2STRParticle* particle);

  CEZ2STRParticle* strParticle = nullptr;
  std::uint32_t screenFade = 0;
};
