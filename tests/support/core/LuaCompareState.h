#pragma once
// A fresh Lua state with the base, string and table libraries, optionally with some of their functions
// replaced by an installer, and a harness that runs an expression protected and describes what it gave
// back (or its error). Tests run the same expressions in a plain state and a replaced one and compare.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "support/core/LuaResultText.h"

struct LuaCompareState {
  // `install` (may be null: Lua's own functions) replaces library functions after the libraries open.
  explicit LuaCompareState(void (*install)(lua_State*)) : L(luaL_newstate()) {
    for (lua_CFunction open : {luaopen_base, luaopen_string, luaopen_table}) {
      lua_pushcfunction(L, open);
      lua_call(L, 0, 0);
    }
    if (install) install(L);
    lua_settop(L, 0);
    EXPECT_EQ(luaL_dostring(L, (std::string(kLuaShowResults) + kHarness).c_str()), 0);
  }
  ~LuaCompareState() { lua_close(L); }
  LuaCompareState(const LuaCompareState&) = delete;
  LuaCompareState& operator=(const LuaCompareState&) = delete;

  std::string Describe(const std::string& expression) {
    lua_getglobal(L, "describe");
    lua_pushlstring(L, expression.data(), expression.size());
    if (lua_pcall(L, 1, 1, 0) != 0) return std::string("harness:") + lua_tostring(L, -1);
    std::size_t n = 0;
    const char* s = lua_tolstring(L, -1, &n);
    std::string out(s ? s : "", n);
    lua_pop(L, 1);
    return out;
  }

  lua_State* L;

 private:
  static constexpr char kHarness[] =
      "function describe(expression)\n"
      "  local f, err = loadstring('return ' .. expression)\n"
      "  if not f then return 'syntax:' .. err end\n"
      "  return show(pcall(f))\n"
      "end\n";
};
