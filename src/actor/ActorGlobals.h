#pragma once
// The actor layer's mutable globals, in one place, and the reset that puts them back to their start
// values (ResetActorGlobals). The layer's objects and switches stay beside their classes
// (CRenderObject::monsterLook, CRenderObject::dayOfMonth).
struct ActorGlobals {
  // Set while the local player shows the poison (effect 335) or the blind (effect 334) state that the
  // status words started, so that the effect is stopped when the state ends.
  bool PoisonEffectStarted = false;
  bool BlindEffectStarted = false;
  // Set (1) by the server's progress bar; the player's cast gauge end answers it once and clears it.
  int ProgressBarFlag = 0;
  // The companions' attack delays in ms (index 0 the homunculus, 1 the mercenary; their status packets
  // give them) and when their scripts last sent an attack request.
  int CompanionAttackDelay[2] = {0, 0};
  unsigned CompanionLastAttack[2] = {0, 0};
  // The spacing of the hits of a multi-hit attack, in ms.
  int HitIntervalMs = 200;
  // The player's screen-effect values (statuses 34 and 264) and the flags of statuses 149 and 160.
  int ScreenEffectValue = 0;
  int ScreenEffectByte = 0;
  bool StatusFlag149 = false;
  bool StatusFlag160 = false;
};
extern ActorGlobals g_actorGlobals;

void ResetActorGlobals();
