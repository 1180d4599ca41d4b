#pragma once
// A Lua source compiled with this Lua build, as the tools that make ".lub" files do: the chunk's bytes,
// or nothing for a source that does not compile.
#include <cstddef>
#include <lua.hpp>
#include <string>

inline int AppendLuaChunk(lua_State*, const void* p, std::size_t n, void* ud) {
  static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
  return 0;
}

inline std::string CompileLua(const std::string& source) {
  std::string out;
  lua_State* L = luaL_newstate();
  if (luaL_loadstring(L, source.c_str()) == 0) lua_dump(L, AppendLuaChunk, &out);
  lua_close(L);
  return out;
}
