#include "core/ScriptBudget.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <lua.hpp>
#include <new>

#include "core/SetupRegistry.h"
#include "platform/api/Registry.h"

// The budget of one state, handed to its allocator as the user value. Plain data only: the hook fills
// it right before it raises a Lua error, whose long jump would skip the destructors of C++ objects.
struct StateBudget {
  lua_State* main = nullptr;
  std::size_t used = 0;
  std::size_t limit = 0;
  std::uint64_t steps = 0;
  std::uint64_t stepLimit = 0;
  std::size_t allocated = 0;  // bytes allocated by the run that make less than a step yet
  int depth = 0;              // runs in progress
  ScriptStop stop = ScriptStop::kNone;
  char where[160] = {};
  char instructionText[160] = {};
  char memoryText[160] = {};
  int collector = LUA_NOREF;  // registry reference of the function that runs a full collection
};

namespace {

// Instructions between two calls of the hook while a run is within its budget.
constexpr int kHookStep = 10000;
// Bytes a run allocates that count as one instruction. One instruction may be a call that builds
// megabytes (string.rep, table.concat, a concatenation): without this a loop of such calls, each within
// the memory budget and dropped at once, would run for hours on its instruction budget.
constexpr std::size_t kBytesPerStep = 64;

void CountHook(lua_State* L, lua_Debug* ar);

void* BudgetAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
  auto* b = static_cast<StateBudget*>(ud);
  if (nsize == 0) {
    std::free(ptr);
    b->used -= std::min(osize, b->used);
    return nullptr;
  }
  if (nsize > osize && nsize - osize > b->limit - std::min(b->used, b->limit)) {
    if (b->stop == ScriptStop::kNone) b->stop = ScriptStop::kMemory;
    // The script may catch the memory error; its next instruction meets the stop.
    if (b->main) lua_sethook(b->main, CountHook, LUA_MASKCOUNT, 1);
    return nullptr;
  }
  void* p = std::realloc(ptr, nsize);
  if (!p) return nullptr;
  b->used = b->used - std::min(osize, b->used) + nsize;
  if (nsize > osize && b->depth > 0) {
    b->allocated += nsize - osize;
    b->steps += b->allocated / kBytesPerStep;  // far below the 64-bit limit: bytes counted once
    b->allocated %= kBytesPerStep;
    // Past the budget: the run's next instruction meets the stop.
    if (b->steps > b->stepLimit && b->stop == ScriptStop::kNone && b->main)
      lua_sethook(b->main, CountHook, LUA_MASKCOUNT, 1);
  }
  return p;
}

StateBudget* BudgetOf(lua_State* L) {
  if (!L) return nullptr;
  void* ud = nullptr;
  return lua_getallocf(L, &ud) == BudgetAlloc ? static_cast<StateBudget*>(ud) : nullptr;
}

void Describe(lua_State* L, lua_Debug* ar, char* out, std::size_t size) {
  if (!lua_getinfo(L, "nSl", ar)) {
    std::snprintf(out, size, "?");
  } else if (ar->what && std::strcmp(ar->what, "main") == 0) {
    std::snprintf(out, size, "main chunk, line %d", ar->currentline);
  } else if (ar->name) {
    std::snprintf(out, size, "function '%s', line %d", ar->name, ar->currentline);
  } else {
    std::snprintf(out, size, "line %d of the function defined at line %d", ar->currentline, ar->linedefined);
  }
}

// Raises the run's stop (the instructions' when none is set yet) where `ar` says the script is.
int RaiseStop(lua_State* L, StateBudget* b, lua_Debug* ar) {
  if (b->stop == ScriptStop::kNone) b->stop = ScriptStop::kInstructions;
  if (b->where[0] == '\0' && ar) Describe(L, ar, b->where, sizeof b->where);
  // From now on every instruction of this thread raises the stop again.
  lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  return luaL_error(L, "%s", b->stop == ScriptStop::kMemory ? b->memoryText : b->instructionText);
}

void CountHook(lua_State* L, lua_Debug* ar) {
  StateBudget* b = BudgetOf(L);
  if (!b || b->depth == 0) return;
  if (b->stop == ScriptStop::kNone) {
    b->steps += static_cast<std::uint64_t>(std::max(lua_gethookcount(L), 1));
    if (b->steps <= b->stepLimit) return;
  }
  RaiseStop(L, b, ar);
}

// A full collection, called protected: a collection can allocate (it shrinks the table of texts into a
// new one), and with the state's memory spent that raises a memory error.
int CollectBody(lua_State* L) {
  lua_gc(L, LUA_GCCOLLECT, 0);
  return 0;
}

// (budget): keeps CollectBody in the registry, made while the new state has room, so that calling it
// later needs no memory.
int KeepCollectorBody(lua_State* L) {
  auto* b = static_cast<StateBudget*>(lua_touserdata(L, 1));
  lua_pushcfunction(L, CollectBody);
  b->collector = luaL_ref(L, LUA_REGISTRYINDEX);
  return 0;
}

int Panic(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  std::fprintf(stderr, "unprotected error in a script state: %s\n", message ? message : "?");
  return 0;
}

}  // namespace

ScriptBudget& ScriptBudgetSettings() {
  static ScriptBudget budget;
  return budget;
}

void ReadScriptBudgetSettings() {
  constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;
  ScriptBudget& budget = ScriptBudgetSettings();
  std::uint32_t v = 0;
  if (plat::RegGetDword(kLm, kProgramRegistryKey, "SCRIPTINSTRUCTIONS", v) && v > 0)
    budget.instructions = std::uint64_t{v} * 1000000u;
  if (plat::RegGetDword(kLm, kProgramRegistryKey, "SCRIPTMEMORY", v) && v > 0)
    budget.memoryBytes = static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{v} << 20, SIZE_MAX));
}

lua_State* NewBudgetedState() {
  const ScriptBudget& settings = ScriptBudgetSettings();
  auto* b = new (std::nothrow) StateBudget;
  if (!b) return nullptr;
  b->limit = settings.memoryBytes;
  b->stepLimit = settings.instructions;
  std::snprintf(b->instructionText, sizeof b->instructionText,
                "script stopped: it ran past its budget of %llu instructions",
                static_cast<unsigned long long>(b->stepLimit));
  std::snprintf(b->memoryText, sizeof b->memoryText,
                "script stopped: it needed more than its budget of %llu bytes of memory",
                static_cast<unsigned long long>(b->limit));
  lua_State* L = lua_newstate(BudgetAlloc, b);
  if (!L) {
    delete b;
    return nullptr;
  }
  b->main = L;
  lua_atpanic(L, Panic);
  lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookStep);
  if (lua_cpcall(L, KeepCollectorBody, b) != 0) lua_pop(L, 1);
  return L;
}

void CloseBudgetedState(lua_State* L) {
  if (!L) return;
  StateBudget* b = BudgetOf(L);
  lua_close(L);
  delete b;
}

std::uint64_t ScriptStepsLeft(lua_State* L) {
  const StateBudget* b = BudgetOf(L);
  if (!b || b->depth == 0) return UINT64_MAX;
  if (b->stop != ScriptStop::kNone) return 0;
  return b->steps < b->stepLimit ? b->stepLimit - b->steps : 0;
}

void ChargeScriptSteps(lua_State* L, std::uint64_t steps) {
  StateBudget* b = BudgetOf(L);
  if (!b || b->depth == 0) return;
  b->steps = steps > UINT64_MAX - b->steps ? UINT64_MAX : b->steps + steps;
  if (b->stop == ScriptStop::kNone && b->steps <= b->stepLimit) return;
  lua_Debug ar{};
  RaiseStop(L, b, lua_getstack(L, 1, &ar) ? &ar : nullptr);  // the script that called the function
}

std::size_t BudgetedStateBytes(lua_State* L) {
  const StateBudget* b = BudgetOf(L);
  return b ? b->used : 0;
}

ScriptRun::ScriptRun(lua_State* L) : budget_(BudgetOf(L)) {
  if (!budget_) return;
  if (budget_->depth++ > 0) return;
  budget_->steps = 0;
  budget_->allocated = 0;
  budget_->stop = ScriptStop::kNone;
  budget_->where[0] = '\0';
  lua_sethook(budget_->main, CountHook, LUA_MASKCOUNT, kHookStep);
}

ScriptRun::~ScriptRun() {
  if (!budget_ || --budget_->depth > 0) return;
  if (budget_->stop != ScriptStop::kNone) {
    lua_sethook(budget_->main, CountHook, LUA_MASKCOUNT, kHookStep);
    // What the stopped script built and no longer reaches goes now, not at some later step. Without
    // room to finish, the collection is left to the state's later runs.
    lua_State* L = budget_->main;
    if (budget_->collector != LUA_NOREF) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, budget_->collector);  // allocates nothing
      if (lua_pcall(L, 0, 0, 0) != 0) lua_pop(L, 1);
    }
  }
}

ScriptStop ScriptRun::Stop() const {
  return budget_ ? budget_->stop : ScriptStop::kNone;
}

std::string ScriptRun::Where() const {
  return budget_ ? std::string(budget_->where) : std::string();
}

std::string ScriptRun::StopText() const {
  if (!budget_ || budget_->stop == ScriptStop::kNone) return std::string();
  return budget_->stop == ScriptStop::kMemory ? budget_->memoryText : budget_->instructionText;
}
