#include "game/GameGlobals.h"

#include "game/TarvoSystemMgr.h"
#include "game/mode/MapWeather.h"

GameGlobals g_gameGlobals;

void ResetGameGlobals() {
  g_gameGlobals = GameGlobals();
  g_mapWeather = CMapWeather();
  g_tarvoSystemMgr.Reset();
  g_tarvoSystemMgr.m_listFlag = 0;
}
