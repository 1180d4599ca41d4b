#include "state/StateGlobals.h"

#include "res/RemakeGlobal.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "state/TipOfTheDay.h"
#include "state/WordFilter.h"

StateGlobals g_stateGlobals;

void ResetStateGlobals() {
  g_stateGlobals = StateGlobals();
  RemakeGlobal(g_clientState);
  RemakeGlobal(g_guildInfo);
  RemakeGlobal(g_tipOfTheDay);
  RemakeGlobal(g_wordFilter);
}
