#include "actor/ActorObjectFactory.h"

#include "actor/DisplayJob.h"
#include "actor/EffectMaker.h"
#include "actor/Npc.h"
#include "actor/Pc.h"
#include "actor/Player.h"
#include "actor/SoundMaker.h"

std::unique_ptr<CGameObject> CActorObjectFactory::CreateSoundMaker() {
  return std::make_unique<CSoundMaker>();
}

std::unique_ptr<CGameObject> CActorObjectFactory::CreateEffectMaker() {
  return std::make_unique<CEffectMaker>();
}

std::unique_ptr<CGameActor> CActorObjectFactory::CreateActorForJob(int job) {
  if (IsPlayerJob(job)) return std::make_unique<CPc>();
  return std::make_unique<CNpc>();
}

std::unique_ptr<CGameObject> CActorObjectFactory::CreatePlayer(CWorld&) {
  return std::make_unique<CPlayer>();
}

CActorObjectFactory& ActorObjectFactory() {
  static CActorObjectFactory factory;
  return factory;
}
