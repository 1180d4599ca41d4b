// The counted pattern functions answer as Lua's own do (results, captures, positions, errors), and stop
// a run whose matching passes its budget.
#include "core/ScriptPatterns.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "core/LuaBridge.h"
#include "core/ScriptBudget.h"
#include "support/core/LuaCompareState.h"

namespace {

TEST(ScriptPatternsTest, AnswersAsLuasOwnFunctions) {
  LuaCompareState lua(nullptr), counted(InstallCountedPatternFunctions);
  const char* const cases[] = {
      // find: plain text, specials, positions, the plain flag, captures
      "string.find('hello world', 'o w')",
      "string.find('hello', 'l+')",
      "string.find('hello', 'xyz')",
      "string.find('hello', 'l', -2)",
      "string.find('hello', 'l', -20)",
      "string.find('hello', 'l', 10)",
      "string.find('hello', '', 10)",
      "string.find('hello', '', 6)",
      "string.find('a.b', '.', 1, true)",
      "string.find('a+b', 'a+b', 1, true)",
      "string.find('a+b', '+', 1)",
      "string.find('hello', '(h)(e)')",
      "string.find('hello', '()ll()')",
      "string.find('', '')",
      "string.find('aaa', 'aaaa', 1, true)",
      "string.find('a\\0b\\0c', '\\0c', 1, true)",
      // match: anchors, classes, sets, balance, frontier, back-references, repetition kinds
      "string.match('  trim me  ', '^%s*(.-)%s*$')",
      "string.match('key = value', '(%w+)%s*=%s*(%w+)')",
      "string.match('2024-01-02', '(%d+)-(%d+)-(%d+)')",
      "string.match('abc', '^(b)')",
      "string.match('abc', 'c$')",
      "string.match('a$c', '$c')",
      "string.match('aaab', 'a-b')",
      "string.match('aaab', 'a*')",
      "string.match('aaab', 'a?a?a?a?b')",
      "string.match('x', '()')",
      "string.match('hello', '(l)%1')",
      "string.match('THE (quick) fox', '%((%a+)%)')",
      "string.match('f(a(b)c)d', '%b()')",
      "string.match('f(a(b', '%b()')",
      "string.match('THE (quick) fox', '%f[%a]%a+', 5)",
      "string.match('abc', '[a-b]+')",
      "string.match('abc', '[^a]+')",
      "string.match('a]b', '[]]')",
      "string.match('a-b', '[a-]+')",
      "string.match('A1 b2_', '[%u%d]+')",
      "string.match('tab\\there', '%c')",
      "string.match('x.y', '%p')",
      "string.match('ff09', '%x+')",
      "string.match('A B', '%S+%s%L')",
      "string.match('a\\0b', '%z')",
      "string.match('a\\0b', 'a\\0b')",
      "string.match('\\200\\201', '[\\200-\\255]+')",
      // gmatch
      "(function() local r = {} for w in string.gmatch('one two three', '%a+') do r[#r + 1] = w end "
      "return table.concat(r, '|') end)()",
      "(function() local r = {} for k, v in string.gmatch('k=v, x=y', '(%w+)=(%w+)') do r[#r + 1] = k .. v "
      "end "
      "return table.concat(r, '|') end)()",
      "(function() local n = 0 for _ in string.gmatch('abc', '') do n = n + 1 end return n end)()",
      "(function() local r = {} for w in string.gmatch('^a^a', '^a') do r[#r + 1] = w end "
      "return table.concat(r, '|') end)()",
      "(function() local r = {} for p in string.gmatch('abc', '()') do r[#r + 1] = p end "
      "return table.concat(r, '|') end)()",
      // gsub: texts, escapes, tables, functions, counts, anchors
      "string.gsub('hello world', 'o', '0')",
      "string.gsub('hello world', 'o', '0', 1)",
      "string.gsub('hello', '', '-')",
      "string.gsub('abc', '%w', '%0%0')",
      "string.gsub('abc', '(%w)', '[%1]')",
      "string.gsub('abc', 'b', '%%')",
      "string.gsub('abc', 'b', '%')",
      "string.gsub('abc', 'b', '%x')",
      "string.gsub('abc', 'b', 5)",
      "string.gsub('abc', '^a', 'x')",
      "string.gsub('abc', 'x*', '-')",
      "string.gsub('hello world', '%w+', {hello = 'HI'})",
      "string.gsub('hello world', '%w+', function(w) return w:upper() end)",
      "string.gsub('hello world', '(%w)(%w*)', function(a, b) return b .. a end)",
      "string.gsub('abc', 'b', function() return false end)",
      "string.gsub('abc', 'b', function() return 7 end)",
      "('abc'):gsub('()', '%1')",
      // errors
      "string.find('a', '%')",
      "string.find('a', '[a')",
      "string.find('a', '(a')",
      "string.find('a', 'a)')",
      "string.find('a', '%1')",
      "string.find('a', '%f')",
      "string.find('a', '%b')",
      "string.find('a', '%ba')",
      "string.gsub('abc', '%w', '%2')",
      "string.gsub('abc', '(%w', 'x')",
      "string.gsub('abc', 'b', function() return {} end)",
      "string.gsub('abc', 'b', true)",
      "string.gsub('abc')",
      "string.find()",
      "string.match('abc', {})",
      "string.gmatch(nil, 'a')",
      "string.find('a', string.rep('(', 40))",
  };
  for (const char* expression : cases) {
    SCOPED_TRACE(expression);
    EXPECT_EQ(counted.Describe(expression), lua.Describe(expression));
  }
}

// Budgeted states: backtracking that would take hours stops the run as its instructions would, a
// pattern nested too deep is an ordinary error, and a match within the budget is charged to it.
TEST(ScriptPatternsTest, MatchingCountsAgainstTheRunsBudget) {
  ScriptBudget& settings = ScriptBudgetSettings();
  const ScriptBudget saved = settings;
  settings = ScriptBudget{200000, std::size_t{16} << 20};
  lua_State* L = NewBudgetedState();
  ASSERT_NE(L, nullptr);
  OpenDataScriptLibraries(L);
  const struct {
    const char* script;
    ScriptStop stop;
    const char* error;  // a part of the error the run ends with; null: it succeeds
  } cases[] = {
      {"string.find(string.rep('a', 300), string.rep('a-', 12) .. 'b')", ScriptStop::kInstructions,
       "script stopped"},
      {"string.gsub(string.rep('a', 300), string.rep('a?', 40) .. 'b', '')", ScriptStop::kInstructions,
       "script stopped"},
      {"for w in string.gmatch(string.rep('a', 300), string.rep('.-', 8) .. 'b') do end",
       ScriptStop::kInstructions, "script stopped"},
      {"string.find(string.rep('ab', 50000), string.rep('ab', 20000) .. 'c', 1, true)",
       ScriptStop::kInstructions, "script stopped"},
      {"while true do pcall(string.find, string.rep('a', 300), string.rep('a-', 12) .. 'b') end",
       ScriptStop::kInstructions, "script stopped"},
      {"string.find(string.rep('a', 300), string.rep('a?', 300))", ScriptStop::kNone, "pattern too complex"},
      {"x = select('#', string.gsub(string.rep('ab', 1000), 'b', 'c'))", ScriptStop::kNone, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptRun run(L);
    const int status = luaL_dostring(L, c.script);
    EXPECT_EQ(run.Stop(), c.stop);
    if (c.error) {
      ASSERT_NE(status, 0);
      const char* message = lua_tostring(L, -1);
      EXPECT_NE(std::string(message ? message : "").find(c.error), std::string::npos) << message;
    } else {
      EXPECT_EQ(status, 0) << lua_tostring(L, -1);
    }
    lua_settop(L, 0);
  }
  CloseBudgetedState(L);
  settings = saved;
}

}  // namespace
