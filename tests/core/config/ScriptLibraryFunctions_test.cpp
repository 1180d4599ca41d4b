// The counted library functions answer as Lua's own do (results, changes to the table, errors), and
// stop a run whose loops in C pass its budget.
#include "core/ScriptLibraryFunctions.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "core/LuaBridge.h"
#include "core/ScriptBudget.h"
#include "support/core/LuaCompareState.h"

namespace {

TEST(ScriptLibraryFunctionsTest, AnswersAsLuasOwnFunctions) {
  LuaCompareState lua(nullptr), counted(InstallCountedLibraryFunctions);
  const char* const cases[] = {
      // string.rep
      "string.rep('ab', 3)",
      "string.rep('x', 0)",
      "string.rep('x', -2)",
      "string.rep('', 5)",
      "string.rep('x', 2.9)",
      "('ab'):rep(2)",
      "string.rep()",
      "string.rep('x')",
      "string.rep('x', 'y')",
      "string.rep({}, 1)",
      // table.concat
      "table.concat({1, 2, 'c'}, ', ')",
      "table.concat({'a', 'b', 'c'}, '-', 2, 3)",
      "table.concat({'a', 'b'}, ',', 3, 2)",
      "table.concat({'a', 'b'}, nil, 2)",
      "table.concat({})",
      "table.concat({'a', 'b'}, 1)",
      "table.concat({1, {}, 3})",
      "table.concat({'a'}, ',', 1, 3)",
      "table.concat(nil)",
      "table.concat({'a'}, {})",
      // table.insert
      "(function() local t = {1, 2, 3} table.insert(t, 'x') table.insert(t, 1, 'y') table.insert(t, 9, 'z')"
      " return t[1], t[2], t[5], t[9] end)()",
      "(function() local t = {} table.insert(t, -1, 'n') return t[-1], t[0], t[1] end)()",
      "table.insert({}, 1, 2, 3)",
      "table.insert({})",
      "table.insert(nil, 1)",
      "table.insert({}, 'a', 1)",
      "(function() local ok, e = pcall(function() table.insert({}, 'a', 1) end) return e end)()",
      // table.remove
      "(function() local t = {1, 2, 3} return table.remove(t), table.remove(t, 1), #t, t[1] end)()",
      "table.remove({})",
      "table.remove({1, 2}, 5)",
      "table.remove({1, 2}, 0)",
      "table.remove('x')",
      "table.remove({1}, 'a')",
      // table.maxn
      "table.maxn({1, 2, [10] = 3, [2.5] = 1, x = 4})",
      "table.maxn({})",
      "table.maxn({[-3] = 1})",
      "table.maxn()",
      // table.foreachi and table.foreach
      "(function() local s = '' table.foreachi({'a', 'b', 'c'}, function(i, v) s = s .. i .. v end)"
      " return s end)()",
      "table.foreachi({'a', 'b'}, function(i, v) if i == 2 then return v end end)",
      "table.foreachi({}, 1)",
      "table.foreachi(1, print)",
      "(function() local n = 0 table.foreach({a = 1, b = 2}, function(k, v) n = n + v end) return n end)()",
      "table.foreach({a = 1}, function(k, v) return k end)",
      "table.foreach({}, nil)",
      "table.foreach({a = 1}, function() error('in') end)",
      // table.sort
      "(function() local t = {5, 2, 8, 1} table.sort(t) return table.concat(t, ',') end)()",
      "(function() local t = {'b', 'a', 'c'} table.sort(t, function(a, b) return a > b end)"
      " return table.concat(t) end)()",
      "(function() local t = {3, 1} table.sort(t, nil) return t[1] end)()",
      "(function() local mt = {__lt = function(a, b) return a.v < b.v end} local t = {}"
      " for i = 1, 5 do t[i] = setmetatable({v = 6 - i}, mt) end table.sort(t) return t[1].v, t[5].v end)()",
      "(function() local t = {} for i = 1, 100 do t[i] = i % 7 end table.sort(t, function() return true end)"
      " end)()",
      "(function() local t = {3, 1, 2} table.sort(t, function(a, b) error('cmp') end) end)()",
      "(function() local log, t = {}, {5, 3, 9, 1, 7, 2, 8, 6, 4, 0, 5, 3}"
      " table.sort(t, function(a, b) log[#log + 1] = a .. '<' .. b return a < b end)"
      " return table.concat(t, ','), table.concat(log, ' ') end)()",
      "(function() local log, t = {}, {} for i = 1, 200 do t[i] = (i * 7919) % 101 end"
      " table.sort(t, function(a, b) log[#log + 1] = a .. '<' .. b return a > b end)"
      " return table.concat(t, ','), #log, table.concat(log, ' ', 1, 50) end)()",
      "(function() local t = {} for i = 1, 60 do t[i] = i end"
      " table.sort(t, function(a, b) return (a + b) % 3 == 0 end) return table.concat(t, ',') end)()",
      "(function() local t = {'b', 'c', 'a', 'b'} table.sort(t) return table.concat(t) end)()",
      "table.sort({1, 'x', 2})",
      "table.sort({3, 2, 1}, 5)",
      "table.sort()",
      // collectgarbage
      "collectgarbage('nope')",
      "collectgarbage('setpause', 150)",
      "collectgarbage('setpause', 200)",
      "collectgarbage('setstepmul', 300)",
      "collectgarbage('setstepmul', 200)",
      "type(collectgarbage('count'))",
      "collectgarbage()",
      "collectgarbage('collect')",
      "type(collectgarbage('step', 0))",
      "collectgarbage('stop')",
      "collectgarbage('restart')",
  };
  for (const char* expression : cases) {
    SCOPED_TRACE(expression);
    EXPECT_EQ(counted.Describe(expression), lua.Describe(expression));
  }
  // A step multiplier of 0 would make every collector step a whole cycle: 1 is set instead.
  EXPECT_EQ(counted.Describe("collectgarbage('setstepmul', 0)"), "boolean:true,number:200");
  EXPECT_EQ(counted.Describe("collectgarbage('setstepmul', 200)"), "boolean:true,number:1");
}

// Budgeted states: a script that calls these functions in a loop is stopped as its instructions would
// stop it, however little each call allocates; work within the budget is charged and succeeds.
TEST(ScriptLibraryFunctionsTest, TheirLoopsCountAgainstTheRunsBudget) {
  ScriptBudget& settings = ScriptBudgetSettings();
  const ScriptBudget saved = settings;
  settings = ScriptBudget{2000000, std::size_t{32} << 20};
  const struct {
    const char* script;
    ScriptStop stop;
  } cases[] = {
      {"while true do string.rep('', 1e7) end", ScriptStop::kInstructions},
      {"local t = {} for i = 1, 1e5 do t[i] = '' end while true do table.concat(t) end",
       ScriptStop::kInstructions},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.insert(t, 1, 0) table.remove(t, 1) "
       "end",
       ScriptStop::kInstructions},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.sort(t) end",
       ScriptStop::kInstructions},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.maxn(t) end",
       ScriptStop::kInstructions},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.foreachi(t, getmetatable) end",
       ScriptStop::kInstructions},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.foreach(t, getmetatable) end",
       ScriptStop::kInstructions},
      {"local t = {} for i = 1, 1e5 do t[i] = {} end while true do collectgarbage() end",
       ScriptStop::kInstructions},
      {"local s = string.rep(' ', 1e6) while true do loadstring(s) end", ScriptStop::kInstructions},
      // With a step multiplier of 0 every allocation here would walk the whole heap.
      {"collectgarbage('setpause', 0) collectgarbage('setstepmul', 0) local t = {} for i = 1, 1e5 do t[i] = "
       "{} end",
       ScriptStop::kNone},
      {"local t = {} for i = 1, 1000 do t[i] = 'x' end table.sort(t) x = #table.concat(t) + table.maxn(t)",
       ScriptStop::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    lua_State* L = NewBudgetedState();
    ASSERT_NE(L, nullptr);
    ASSERT_EQ(lua_cpcall(L, OpenDataScriptBody, nullptr), 0);
    {
      ScriptRun run(L);
      const int status = luaL_dostring(L, c.script);
      EXPECT_EQ(run.Stop(), c.stop);
      const char* message = status != 0 ? lua_tostring(L, -1) : nullptr;
      if (c.stop != ScriptStop::kNone)
        EXPECT_NE(std::string(message ? message : "").find("script stopped"), std::string::npos) << message;
      else
        EXPECT_EQ(status, 0) << message;
    }
    CloseBudgetedState(L);
  }
  settings = saved;
}

}  // namespace
