#pragma once
// A budget for the scripts the fuzz targets run through the Lua bridge: a count of virtual-machine
// instructions and of allocated bytes per run, past which the script stops with an error (caught by the
// bridge like any script error), so that an endless loop or an endless table ends the run instead of
// hanging it.
#include <cstdlib>
#include <lua.hpp>

namespace fuzzbudget {

// Small enough that a script spending all of it over every call of a run stays within milliseconds
// under the sanitizers; far above what the seeds and real data scripts take.
inline constexpr long kInstructions = 100000;
inline constexpr long kHookEvery = 1000;
inline constexpr long kBytes = 8L << 20;

struct Budget {
  long steps = 0;
  long bytes = 0;
};

inline Budget& Current() {
  static Budget b;
  return b;
}

inline void CountHook(lua_State* L, lua_Debug*) {
  if ((Current().steps += kHookEvery) > kInstructions) luaL_error(L, "script budget spent");
}

inline void* LimitedAlloc(void*, void* block, size_t oldSize, size_t newSize) {
  Budget& b = Current();
  if (newSize == 0) {
    if (block) b.bytes -= static_cast<long>(oldSize);
    std::free(block);
    return nullptr;
  }
  const long grow = static_cast<long>(newSize) - (block ? static_cast<long>(oldSize) : 0);
  if (grow > 0 && b.bytes + grow > kBytes) return nullptr;
  void* moved = std::realloc(block, newSize);
  if (moved) b.bytes += grow;
  return moved;
}

// Puts the budget on a state just opened and starts it full.
inline void Install(lua_State* L) {
  Current() = Budget{0, static_cast<long>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024};
  lua_setallocf(L, LimitedAlloc, nullptr);
  lua_sethook(L, CountHook, LUA_MASKCOUNT, static_cast<int>(kHookEvery));
}

// A new budget for the next script.
inline void Refill() {
  Current().steps = 0;
}

}  // namespace fuzzbudget
