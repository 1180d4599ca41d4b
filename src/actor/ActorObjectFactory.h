#pragma once
// The objects of the actor layer that the world makes itself: the sound sources of the world file
// become CSoundMakers and its effect sources CEffectMakers. The player is made by the classes that
// derive from it (the application's, until its own class exists). The actors of the appear packets are
// made by job: a player character for a player job, a sprite NPC for every other.
#include <memory>

#include "world/WorldObjectFactory.h"

class CGameActor;

class CActorObjectFactory : public IWorldObjectFactory {
 public:
  static std::unique_ptr<CGameActor> CreateActorForJob(int job);
  std::unique_ptr<CGameObject> CreateSoundMaker() override;
  std::unique_ptr<CGameObject> CreateEffectMaker() override;
};
