#include "app/AppEffects.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/EffectMgr.h"
#include "effect/MapEffectScripts.h"
#include "effect/vel/VelEffect.h"
#include "state/EffectMgrLink.h"

bool CreateEffectMgr() {
  if (!CEffectMgr::CreateInstance()) return false;
  CEffectMgr* manager = CEffectMgr::GetInstance();
  manager->SetSkillEffectMaker(&MakeVelEffect);
  SetEffectMgrLink(manager);
  InstallMapEffectScriptFunctions();
  return true;
}

void DestroyEffectMgr() {
  if (CEffectMgr* manager = CEffectMgr::GetInstance(); manager && &EffectMgrLink() == manager)
    SetEffectMgrLink(nullptr);
  RemoveMapEffectScriptFunctions();
  CEffectMgr::DestroyInstance();
}

bool CreateEffectMemoryMgr() {
  return CEffectMemoryMgr::CreateInstance();
}

void DestroyEffectMemoryMgr() {
  CEffectMemoryMgr::DestroyInstance();
}

void DestroyReleasedEffects() {
  if (CEffectMgr* manager = CEffectMgr::GetInstance()) manager->DestroyReleased();
}

void InstallEffectManagers() {
  if (!CEffectMgr::GetInstance()) CreateEffectMgr();
  if (!CEffectMemoryMgr::GetInstance()) CreateEffectMemoryMgr();
}

void RemoveEffectManagers() {
  DestroyEffectMemoryMgr();
  DestroyEffectMgr();
}
