#include "actor/ActorObjectFactory.h"

#include "actor/EffectMaker.h"
#include "actor/SoundMaker.h"

std::unique_ptr<CGameObject> CActorObjectFactory::CreateSoundMaker() {
  return std::make_unique<CSoundMaker>();
}

std::unique_ptr<CGameObject> CActorObjectFactory::CreateEffectMaker() {
  return std::make_unique<CEffectMaker>();
}
