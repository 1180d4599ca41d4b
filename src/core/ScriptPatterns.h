#pragma once
// The string library's pattern functions for the client's script states: string.find, string.match,
// string.gmatch and string.gsub as Lua 5.1 defines them (the same patterns, captures, results and
// error texts), whose matching counts its work against the running script's budget (ScriptBudget.h).
// Lua's own matcher backtracks without bound inside a single call: a pattern of a dozen optional
// items against a few hundred characters takes longer than any player waits, and no instruction hook
// runs meanwhile. Here every step of the matcher counts as an instruction, a run that passes its
// budget is stopped as it would be in script code, and a pattern that nests deeper than 200 items is
// refused ("pattern too complex") rather than overflowing the stack.
struct lua_State;

// Replaces the four functions in the string table of L (the string library must be open).
void InstallCountedPatternFunctions(lua_State* L);
