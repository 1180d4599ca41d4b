#include "world/WorldStateLink.h"

#include "ui/GameModeLink.h"
#include "world/MapPropertyMgr.h"
#include "world/World.h"

void CWorldStateLink::ClearMapProperties() {
  if (CMapPropertyMgr* mgr = CMapPropertyMgr::GetInstance()) mgr->Clear();
}

int CWorldStateLink::GetMapProperty(int mapType, int property) {
  const CMapPropertyMgr* mgr = CMapPropertyMgr::GetInstance();
  return mgr ? mgr->GetProperty(mapType, property) : 0;
}

void CWorldStateLink::SetMapProperty(int mapType, int property, int value) {
  if (CMapPropertyMgr* mgr = CMapPropertyMgr::GetInstance()) mgr->SetProperty(mapType, property, value);
}

int CWorldStateLink::MapFlag(int property) {
  const CWorld* world = GameModeLink().GetWorld();
  if (!world) return 0;
  if (property == kPropertyGuildWar) return world->GetMapFlag(CWorld::kFlagGuildWar);
  if (property == kPropertyFlag19) return world->GetMapFlag(CWorld::kFlagProperty19);
  return 0;
}
