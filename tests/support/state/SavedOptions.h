#pragma once
// What the next start does with the options file the last one saved: its chat command table built,
// "SaveData\OptionInfo" run in the script host and the options read from it into that state.
#include "core/LuaBridge.h"
#include "state/ClientState.h"

// False when the file does not run.
inline bool LoadSavedOptions(CClientState& next) {
  next.BuildChatCommandTable();
  CLuaBridge& lua = GetLuaBridge();
  lua.Open();
  next.m_luaHost = &lua;
  const bool ran = lua.LoadScript("SaveData\\OptionInfo", false, true);
  if (ran) next.LoadOptions();
  lua.Close();
  return ran;
}
