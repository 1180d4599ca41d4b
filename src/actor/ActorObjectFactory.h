#pragma once
// The objects of the actor layer that the world makes itself: the sound sources of the world file
// become CSoundMakers. The player and the effect sources are made by the classes that derive from it
// (the application's, until their own classes exist).
#include <memory>

#include "world/WorldObjectFactory.h"

class CActorObjectFactory : public IWorldObjectFactory {
 public:
  std::unique_ptr<CGameObject> CreateSoundMaker() override;
};
