#include "world/WorldGlobals.h"

#include "res/RemakeGlobal.h"
#include "world/ActorPickNode.h"
#include "world/CellPathFinder.h"

WorldGlobals g_worldGlobals;

void ResetWorldGlobals() {
  g_worldGlobals = WorldGlobals();
  RemakeGlobal(g_cellPathFinder);
  RemakeGlobal(g_actorPickRoot);
}
