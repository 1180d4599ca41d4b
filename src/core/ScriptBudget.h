#pragma once
// The budget every script state of the client runs under. Scripts are data that players can edit
// and that mods replace, so none of them may hang the client or take the machine's memory:
// - each run of script code (a script file, a call of a script function, a look-up that may run a
//   metamethod) may execute a number of Lua instructions, counted by a hook, where every 64 bytes the
//   run allocates count as one more (a single call can build megabytes);
// - each state may hold a number of bytes, kept by its allocator.
// A run that passes either is stopped with a Lua error. The script cannot keep catching it: once a run
// is stopped every further instruction raises it again, so a pcall in a loop unwinds to the host.
// Scripts cannot attach finalisers to anything (the data libraries leave out newproxy), so closing a
// state runs no script code, and the memory cap holds while it closes.
#include <cstddef>
#include <cstdint>
#include <string>

struct lua_State;

struct ScriptBudget {
  // Lua instructions one run may execute: a few seconds of work, far beyond what any data script
  // needs at start-up.
  std::uint64_t instructions = 500000000;
  // Bytes one state may hold.
  std::size_t memoryBytes = std::size_t{512} << 20;
};

// The budget that states take when they are made. ReadScriptBudgetSettings replaces the defaults with
// the registry values "SCRIPTINSTRUCTIONS" (millions of instructions) and "SCRIPTMEMORY" (MiB) of the
// program's key when they are there and above 0.
ScriptBudget& ScriptBudgetSettings();
void ReadScriptBudgetSettings();

enum class ScriptStop { kNone, kInstructions, kMemory };

// Work a library function does for a run of script code, counted as instructions: the steps left to
// the run (none when the state has no budget or no run is in progress: the most a 64-bit count holds),
// and the steps done. A charge that takes the run past its budget stops the run as its instructions
// would (a Lua error: call it where no C++ object waits for its destructor).
std::uint64_t ScriptStepsLeft(lua_State* L);
void ChargeScriptSteps(lua_State* L, std::uint64_t steps);

// A state with the budget's allocator and instruction hook; null when it cannot be made.
lua_State* NewBudgetedState();
// Closes a state made by NewBudgetedState; null is ignored.
void CloseBudgetedState(lua_State* L);
// The bytes a budgeted state holds now (0 for any other state).
std::size_t BudgetedStateBytes(lua_State* L);

// One run of script code in a budgeted state, from construction to destruction. The instruction count
// and a stop of an earlier run are reset when the outermost run starts; a run inside another (a script
// function calling back into the host) shares the outer one's budget.
class ScriptRun {
 public:
  explicit ScriptRun(lua_State* L);
  ~ScriptRun();
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  // Whether the run was stopped, and by which part of the budget.
  ScriptStop Stop() const;
  // Where the script was when it was stopped: "function 'name', line n", "main chunk, line n", "line n
  // of the function defined at line m", or empty when not known.
  std::string Where() const;
  // The message the stop raised in the script.
  std::string StopText() const;

 private:
  struct StateBudget* budget_;
};
