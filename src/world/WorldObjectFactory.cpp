#include "world/WorldObjectFactory.h"

#include "world/GameObject.h"

namespace {
IWorldObjectFactory* g_factory = nullptr;
}

std::unique_ptr<CGameObject> IWorldObjectFactory::CreatePlayer(CWorld&) {
  return nullptr;
}
std::unique_ptr<CGameObject> IWorldObjectFactory::CreateEffectMaker() {
  return nullptr;
}
std::unique_ptr<CGameObject> IWorldObjectFactory::CreateSoundMaker() {
  return nullptr;
}

IWorldObjectFactory& WorldObjectFactory() {
  static IWorldObjectFactory none;
  return g_factory ? *g_factory : none;
}

void SetWorldObjectFactory(IWorldObjectFactory* factory) {
  g_factory = factory;
}
