#pragma once
// The map effect scripts' functions: SetEffectInfo (an emitter by its index among the script-addressed
// emitters) and SetOtherEffectInfo (any script-addressed effect by id and index), which the effect-tool
// library calls while it applies a map's tables (CEffectMgr::LoadMapEffectTool). They act on the
// effects of the running manager and do nothing without one. Lua calls them under the script budget of
// the bridge that runs the scripts.
struct lua_State;

// (index, command, values...): sets up an emitter; no results.
int SetEffectInfo(lua_State* L);
// (effect id, index, command, value): writes a script parameter or restarts the effect; no results.
int SetOtherEffectInfo(lua_State* L);

// Hands both functions to the script host: to the state open now (the client's data scripts were run
// before the managers are made) and to states opened later. RemoveMapEffectScriptFunctions takes them
// back for later states; a state still open keeps functions that then find no manager.
void InstallMapEffectScriptFunctions();
void RemoveMapEffectScriptFunctions();
