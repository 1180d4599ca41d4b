#pragma once
// The library functions of the client's script states whose work grows with their arguments, counted
// against the running script's budget (ScriptBudget.h): string.rep, table.concat, table.insert,
// table.remove, table.maxn, table.foreach, table.foreachi, table.sort and collectgarbage. Each behaves
// as Lua 5.1's (the same arguments, results and error texts); every repetition, element moved or
// visited, and comparison counts as an instruction, and a full collection as the bytes it walks. Lua's
// own run such loops in C, where no instruction hook counts them and no allocation need happen (an
// empty text repeated a billion times, a table's elements shifted by an insertion at its front), so a
// script calling them in a loop would run for hours on a few instructions a call.
//
// collectgarbage("setstepmul", 0) sets 1 instead: 0 makes every step of the collector a whole cycle, so
// that each allocation of every later script of the state would walk the whole heap.
struct lua_State;

// Replaces the functions in the string and table tables and the globals of L (the base, string and
// table libraries must be open).
void InstallCountedLibraryFunctions(lua_State* L);
