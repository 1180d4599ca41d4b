#pragma once
// The functions the companions' AI scripts call: reading the world ("GetActors", "GetTick", "GetMsg",
// "GetResMsg") and acting on it through request packets ("Move", "MoveToOwner", "Attack"), and the
// traces ("Trace", "TraceValue"). A number argument that is not finite or does not fit its type makes a
// function return nothing and send nothing.
struct lua_State;

// Registers them as globals of a state; index 0 the homunculus's variants, 1 the mercenary's.
void RegisterAiScriptFunctions(lua_State* L, int index);
