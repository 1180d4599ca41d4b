#include "actor/ActorGlobals.h"

ActorGlobals g_actorGlobals;

void ResetActorGlobals() {
  g_actorGlobals = ActorGlobals{};
}
