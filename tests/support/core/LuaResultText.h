#pragma once
// A Lua chunk that defines `show(...)`: every value it is given as "type:value", joined by commas (as
// `show(pcall(f))` describes what a call gave back, or its error). Tests that compare two script
// states' answers run it in both.
constexpr char kLuaShowResults[] =
    "local function show(...)\n"
    "  local t = {}\n"
    "  for i = 1, select('#', ...) do local v = select(i, ...) t[#t + 1] = type(v) .. ':' .. tostring(v) "
    "end\n"
    "  return table.concat(t, ',')\n"
    "end\n";
