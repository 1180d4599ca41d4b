#pragma once
// The objects of the actor layer that the world makes itself: the sound sources of the world file
// become CSoundMakers and its effect sources CEffectMakers. The player is made by the classes that
// derive from it (the application's, until its own class exists).
#include <memory>

#include "world/WorldObjectFactory.h"

class CActorObjectFactory : public IWorldObjectFactory {
 public:
  std::unique_ptr<CGameObject> CreateSoundMaker() override;
  std::unique_ptr<CGameObject> CreateEffectMaker() override;
};
