#include "actor/ActorObjectFactory.h"

#include "actor/SoundMaker.h"

std::unique_ptr<CGameObject> CActorObjectFactory::CreateSoundMaker() {
  return std::make_unique<CSoundMaker>();
}
