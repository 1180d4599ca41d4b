#pragma once
// The objects of the actor layer that the world makes itself: the local player (a CPlayer, from the
// client state's character), the sound sources of the world file as CSoundMakers and its effect sources
// as CEffectMakers. The actors of the appear packets are made by job: a player character for a player
// job, a sprite NPC for every other.
#include <memory>

#include "world/WorldObjectFactory.h"

class CGameActor;

class CActorObjectFactory : public IWorldObjectFactory {
 public:
  static std::unique_ptr<CGameActor> CreateActorForJob(int job);
  std::unique_ptr<CGameObject> CreatePlayer(CWorld& world) override;
  std::unique_ptr<CGameObject> CreateSoundMaker() override;
  std::unique_ptr<CGameObject> CreateEffectMaker() override;
};

// The factory the application installs for the run.
CActorObjectFactory& ActorObjectFactory();
