#include "core/ScriptLibraryFunctions.h"

#include <cstddef>
#include <cstdint>
#include <lua.hpp>

#include "core/ScriptBudget.h"

// Every function here may raise a Lua error (a long jump): they hold plain data only.
namespace {

// Bytes a full collection walks that count as one instruction, as the budget counts allocated bytes.
constexpr std::size_t kCollectedBytesPerStep = 64;

// The steps from `from` up to `to` (none when `to` is not above it), without overflowing an int.
std::uint64_t StepsBetween(int from, int to) {
  return to > from ? static_cast<std::uint64_t>(static_cast<std::int64_t>(to) - from) : 0;
}

// string.rep(s, n)
int Rep(lua_State* L) {
  std::size_t length = 0;
  const char* s = luaL_checklstring(L, 1, &length);
  int n = luaL_checkint(L, 2);
  ChargeScriptSteps(L, StepsBetween(0, n));
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  while (n-- > 0) luaL_addlstring(&b, s, length);
  luaL_pushresult(&b);
  return 1;
}

void AddConcatField(lua_State* L, luaL_Buffer* b, int i) {
  ChargeScriptSteps(L, 1);
  lua_rawgeti(L, 1, i);
  if (!lua_isstring(L, -1))
    luaL_error(L, "invalid value (%s) at index %d in table for " LUA_QL("concat"), luaL_typename(L, -1), i);
  luaL_addvalue(b);
}

// table.concat(t [, sep [, i [, j]]])
int Concat(lua_State* L) {
  std::size_t separatorLength = 0;
  const char* separator = luaL_optlstring(L, 2, "", &separatorLength);
  luaL_checktype(L, 1, LUA_TTABLE);
  int i = luaL_optint(L, 3, 1);
  const int last = luaL_opt(L, luaL_checkint, 4, luaL_getn(L, 1));
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  for (; i < last; i++) {
    AddConcatField(L, &b, i);
    luaL_addlstring(&b, separator, separatorLength);
  }
  if (i == last) AddConcatField(L, &b, i);  // the last value, when the range is not empty
  luaL_pushresult(&b);
  return 1;
}

// table.insert(t, [pos,] value)
int Insert(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  int e = luaL_getn(L, 1) + 1;  // the first empty element
  int pos = e;                  // where the value goes
  switch (lua_gettop(L)) {
    case 2:
      break;
    case 3: {
      pos = luaL_checkint(L, 2);
      if (pos > e) e = pos;  // "grows" the array
      ChargeScriptSteps(L, StepsBetween(pos, e));
      for (int i = e; i > pos; i--) {  // moves the elements up
        lua_rawgeti(L, 1, i - 1);
        lua_rawseti(L, 1, i);
      }
      break;
    }
    default:
      return luaL_error(L, "wrong number of arguments to " LUA_QL("insert"));
  }
  lua_rawseti(L, 1, pos);
  return 0;
}

// table.remove(t [, pos])
int Remove(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const int e = luaL_getn(L, 1);
  int pos = luaL_optint(L, 2, e);
  if (!(1 <= pos && pos <= e)) return 0;  // nothing to remove
  ChargeScriptSteps(L, StepsBetween(pos, e));
  lua_rawgeti(L, 1, pos);  // the result
  for (; pos < e; pos++) {
    lua_rawgeti(L, 1, pos + 1);
    lua_rawseti(L, 1, pos);
  }
  lua_pushnil(L);
  lua_rawseti(L, 1, e);
  return 1;
}

// table.maxn(t)
int Maxn(lua_State* L) {
  lua_Number max = 0;
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_pushnil(L);
  while (lua_next(L, 1)) {
    ChargeScriptSteps(L, 1);
    lua_pop(L, 1);
    if (lua_type(L, -1) == LUA_TNUMBER) {
      const lua_Number v = lua_tonumber(L, -1);
      if (v > max) max = v;
    }
  }
  lua_pushnumber(L, max);
  return 1;
}

// table.foreachi(t, f)
int Foreachi(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const int n = luaL_getn(L, 1);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  for (int i = 1; i <= n; i++) {
    ChargeScriptSteps(L, 1);
    lua_pushvalue(L, 2);
    lua_pushinteger(L, i);
    lua_rawgeti(L, 1, i);
    lua_call(L, 2, 1);
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 1);
  }
  return 0;
}

// table.foreach(t, f)
int Foreach(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_pushnil(L);
  while (lua_next(L, 1)) {
    ChargeScriptSteps(L, 1);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -3);  // the key
    lua_pushvalue(L, -3);  // the value
    lua_call(L, 2, 1);
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 2);  // the value and the result
  }
  return 0;
}

// Whether the value at `a` goes before the one at `b`: the script's function (argument 2) or "<".
// Each comparison is a step.
bool SortLess(lua_State* L, int a, int b) {
  ChargeScriptSteps(L, 1);
  if (lua_isnil(L, 2)) return lua_lessthan(L, a, b) != 0;
  lua_pushvalue(L, 2);
  lua_pushvalue(L, a - 1);  // -1 for the function
  lua_pushvalue(L, b - 2);  // -2 for the function and a
  lua_call(L, 2, 1);
  const bool less = lua_toboolean(L, -1) != 0;
  lua_pop(L, 1);
  return less;
}

void SetTwo(lua_State* L, int i, int j) {
  lua_rawseti(L, 1, i);
  lua_rawseti(L, 1, j);
}

// Lua 5.1's quicksort of t[l..u].
void SortRange(lua_State* L, int l, int u) {
  while (l < u) {  // a loop for the larger part, a call for the smaller one
    // Orders t[l], t[(l+u)/2] and t[u].
    lua_rawgeti(L, 1, l);
    lua_rawgeti(L, 1, u);
    if (SortLess(L, -1, -2))  // t[u] < t[l]?
      SetTwo(L, l, u);
    else
      lua_pop(L, 2);
    if (u - l == 1) break;  // only 2 elements
    int i = (l + u) / 2;
    lua_rawgeti(L, 1, i);
    lua_rawgeti(L, 1, l);
    if (SortLess(L, -2, -1)) {  // t[i] < t[l]?
      SetTwo(L, i, l);
    } else {
      lua_pop(L, 1);
      lua_rawgeti(L, 1, u);
      if (SortLess(L, -1, -2))  // t[u] < t[i]?
        SetTwo(L, i, u);
      else
        lua_pop(L, 2);
    }
    if (u - l == 2) break;  // only 3 elements
    lua_rawgeti(L, 1, i);   // the pivot
    lua_pushvalue(L, -1);
    lua_rawgeti(L, 1, u - 1);
    SetTwo(L, i, u - 1);
    // t[l] <= P == t[u-1] <= t[u]: only t[l+1..u-2] is left to sort.
    i = l;
    int j = u - 1;
    for (;;) {  // t[l..i] <= P <= t[j..u]
      while (lua_rawgeti(L, 1, ++i), SortLess(L, -1, -2)) {
        if (i > u) luaL_error(L, "invalid order function for sorting");
        lua_pop(L, 1);
      }
      while (lua_rawgeti(L, 1, --j), SortLess(L, -3, -1)) {
        if (j < l) luaL_error(L, "invalid order function for sorting");
        lua_pop(L, 1);
      }
      if (j < i) {
        lua_pop(L, 3);  // the pivot, t[i] and t[j]
        break;
      }
      SetTwo(L, i, j);
    }
    lua_rawgeti(L, 1, u - 1);
    lua_rawgeti(L, 1, i);
    SetTwo(L, u - 1, i);  // the pivot to t[i]
    // t[l..i-1] <= t[i] == P <= t[i+1..u]: the smaller part goes to [j..i], the larger one to [l..u].
    if (i - l < u - i) {
      j = l;
      i = i - 1;
      l = i + 2;
    } else {
      j = i + 1;
      i = u;
      u = j - 2;
    }
    SortRange(L, j, i);
  }
}

// table.sort(t [, comp])
int Sort(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const int n = luaL_getn(L, 1);
  luaL_checkstack(L, 40, "");  // the array is smaller than 2^40
  if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_settop(L, 2);
  SortRange(L, 1, n);
  return 0;
}

// collectgarbage([opt [, arg]])
int CollectGarbage(lua_State* L) {
  static const char* const kOptions[] = {"stop", "restart",  "collect",    "count",
                                         "step", "setpause", "setstepmul", nullptr};
  static const int kWhat[] = {LUA_GCSTOP, LUA_GCRESTART,  LUA_GCCOLLECT,   LUA_GCCOUNT,
                              LUA_GCSTEP, LUA_GCSETPAUSE, LUA_GCSETSTEPMUL};
  const int what = kWhat[luaL_checkoption(L, 1, "collect", kOptions)];
  int value = luaL_optint(L, 2, 0);
  if (what == LUA_GCCOLLECT || what == LUA_GCSTEP)
    ChargeScriptSteps(L, BudgetedStateBytes(L) / kCollectedBytesPerStep);
  if (what == LUA_GCSETSTEPMUL && value < 1) value = 1;
  const int result = lua_gc(L, what, value);
  switch (what) {
    case LUA_GCCOUNT:
      lua_pushnumber(L, result + static_cast<lua_Number>(lua_gc(L, LUA_GCCOUNTB, 0)) / 1024);
      return 1;
    case LUA_GCSTEP:
      lua_pushboolean(L, result);
      return 1;
    default:
      lua_pushnumber(L, result);
      return 1;
  }
}

// Sets the field `name` of the table on top of the stack to the function.
void SetField(lua_State* L, const char* name, lua_CFunction function) {
  lua_pushcfunction(L, function);
  lua_setfield(L, -2, name);
}

}  // namespace

void InstallCountedLibraryFunctions(lua_State* L) {
  lua_getglobal(L, "string");
  if (lua_istable(L, -1)) SetField(L, "rep", Rep);
  lua_pop(L, 1);
  lua_getglobal(L, "table");
  if (lua_istable(L, -1)) {
    SetField(L, "concat", Concat);
    SetField(L, "insert", Insert);
    SetField(L, "remove", Remove);
    SetField(L, "maxn", Maxn);
    SetField(L, "foreachi", Foreachi);
    SetField(L, "foreach", Foreach);
    SetField(L, "sort", Sort);
  }
  lua_pop(L, 1);
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  SetField(L, "collectgarbage", CollectGarbage);
  lua_pop(L, 1);
}
