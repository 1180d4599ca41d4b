// Runs arbitrary bytes as a data script through the script host, under a small script budget, then calls
// what it may have defined. Whatever the script does (loops, memory that grows, caught errors, metatables
// on the globals, coroutines), the run ends within the budget, the host stays usable (a known script runs
// and answers after it), the stack is left empty, the state holds no more than its memory budget, and a
// failing file shows at most one box. A file is accepted when it loads without error.
#include <cstdint>
#include <lua.hpp>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/LuaBridge.h"
#include "core/ScriptBudget.h"
#include "platform/api/FileSystem.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "support/TempWorkFolder.h"

namespace {

constexpr std::uint64_t kInstructions = 200000;
constexpr std::size_t kMemory = std::size_t{4} << 20;

// The work folder, with the known script written once: a data script cannot write files (the host
// opens no library that does), so it stays as it is for every input.
TempWorkFolder& Folder() {
  static TempWorkFolder folder;
  static const bool known =
      folder.Write("known.lua", std::string("function KnownAnswer(v) return v + 1 end"));
  FUZZ_CHECK(known);
  return folder;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  Folder();
  plat::ScopedMessageBoxRecorder boxes;
  ScriptBudget& budget = ScriptBudgetSettings();
  const ScriptBudget saved = budget;
  budget = ScriptBudget{kInstructions, kMemory};
  bool accepted = false;
  {
    CLuaBridge lua;
    lua.Open();
    FUZZ_CHECK(lua.IsOpen());
    const std::vector<std::uint8_t> bytes(data, data + size);
    FUZZ_CHECK(Folder().Write("fuzz.lua", bytes));
    const ScriptLoad load = lua.LoadScriptFile("fuzz", false, true);
    accepted = load == ScriptLoad::kLoaded;
    std::size_t fileBoxes = 0;
    for (const auto& box : boxes.shown) fileBoxes += box.title == "fuzz" ? 1 : 0;
    FUZZ_CHECK(fileBoxes == (load == ScriptLoad::kFailed ? 1u : 0u));  // an empty file reads as missing
    // Whatever the script left behind, calls into it end as well.
    int number = 0;
    std::string text;
    lua.CallFunction("f", "d>d", 7, &number);
    lua.CallFunction("g", "s>s", "x", &text);
    lua.GetGlobalNumber("n");
    lua.IsGlobalTable("t");
    lua.GetTableInt("t", 1);
    lua.GetTextKeyedNumbers("t", 16);
    FUZZ_CHECK(BudgetedStateBytes(lua.State()) <= kMemory);
    // The host goes on: a known script runs and its function answers (what the answer is, a script
    // that changed the globals' metatable may decide).
    lua.LoadScriptFile("known", false, true);
    int answer = 0;
    lua.CallFunction("KnownAnswer", "d>d", 41, &answer);
    FUZZ_CHECK(lua.State() && lua_gettop(lua.State()) == 0);
    lua.Close();
  }
  budget = saved;
  return accepted;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* const scripts[] = {
      "n = 5\nt = { 1, 2, a = 3 }\nfunction f(v) return v * 2 end\nfunction g(s) return s .. s end\n",
      "local sum = 0\nfor i = 1, 1000 do sum = sum + i end\nn = sum\n"
      "t = setmetatable({}, { __index = function(_, k) return k end })\n",
      "SetSubChatWndList('On', 'chat', 1, 2, 3, 4)\nc_AddSkillList(0, 1, 'NV_BASIC', 1, 9, 0)\n"
      "c_AddNeedSkillList(1, 2, 3)\nn = RGB(255, 128, 1)\nt = { c_GetMsgString(5) }\n",
      "local ok = pcall(function() error('x') end)\nlocal co = coroutine.create(function(a) "
      "coroutine.yield(a) return 1 end)\ncoroutine.resume(co, 1)\nt = { string.rep('ab', 100) }\n"
      "function f(v) local r = 0 for i = 1, v do r = r + i end return r end\n",
  };
  for (const char* s : scripts) seeds.emplace_back(s, s + std::string(s).size());
}
