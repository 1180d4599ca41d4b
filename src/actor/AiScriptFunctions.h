#pragma once
// The functions the companions' AI scripts call: reading the world ("GetActors", "GetTick", "GetV",
// "IsMonster", "GetMsg", "GetResMsg"), acting on it through request packets ("Move", "MoveToOwner",
// "Attack") and through the game mode's skill messages ("SkillObject", "SkillGround"), and the traces
// ("Trace", "TraceValue"). A number argument that is not finite or does not fit its type makes a
// function return nothing and send nothing.
struct lua_State;

// Registers them as globals of a state; index 0 the homunculus's variants of "GetV" and "Attack", 1 the
// mercenary's (another index gets neither).
void RegisterAiScriptFunctions(lua_State* L, int index);
