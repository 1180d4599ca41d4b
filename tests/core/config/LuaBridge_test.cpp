#include "core/LuaBridge.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ScratchDir.h"
#include "core/ScriptBudget.h"
#include "core/ScriptErrorBoxes.h"
#include "core/ScriptFileGrant.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "support/ScopedValue.h"
#include "support/core/CompiledLua.h"
#include "support/core/CoreLinkDoubles.h"

namespace {

class LuaBridgeTest : public testing::Test {
 protected:
  LuaBridgeTest() { lua.Open(); }

  // Runs a chunk of source as a script file on disk.
  bool Run(const std::string& code) {
    dir.Write("chunk.lua", code);
    return lua.LoadScript("chunk", false, true);
  }
  int Top() { return lua_gettop(lua.State()); }

  ScratchDir dir;
  plat::ScopedMessageBoxRecorder boxes;
  CLuaBridge lua;
};

TEST_F(LuaBridgeTest, Signatures) {
  ASSERT_TRUE(
      Run("function seven() return 7 end\n"
          "sum = 0\n"
          "function add4(a, b, c, d) sum = a + b + c + d end\n"
          "function many(a, b) return a + b, a - b, 'x' .. a, b end\n"
          "function trunc(v) return v end\n"
          "function echo(...) return ... end\n"
          "function isnil(v) return v == nil end\n"));
  int i = 0;
  EXPECT_TRUE(lua.CallFunction("seven", ">d", &i));
  EXPECT_EQ(i, 7);
  EXPECT_TRUE(lua.CallFunction("add4", "dddd", 1, 2, 3, 4));
  EXPECT_EQ(lua.GetGlobalNumber("sum"), 10);

  int r1 = 0, r2 = 0;
  std::string s1, s2;
  EXPECT_TRUE(lua.CallFunction("many", "dd>ddss", 5, 3, &r1, &r2, &s1, &s2));
  EXPECT_EQ(r1, 8);
  EXPECT_EQ(r2, 2);
  EXPECT_EQ(s1, "x5");
  EXPECT_EQ(s2, "3");  // a number is given as its text
  EXPECT_EQ(Top(), 0);

  const struct {
    double in;
    int out;
  } truncs[] = {{3.9, 3}, {-3.9, -3}, {0.5, 0}, {1e300, 2147483647}, {-1e300, -2147483647 - 1}};
  for (const auto& t : truncs) {
    EXPECT_TRUE(lua.CallFunction("trunc", "l>d", t.in, &i));
    EXPECT_EQ(i, t.out) << t.in;
  }
  i = 9;
  EXPECT_TRUE(lua.CallFunction("echo", "s>d", "not a number", &i));
  EXPECT_EQ(i, 0);
  EXPECT_TRUE(lua.CallFunction("echo", "s>d", "12", &i));
  EXPECT_EQ(i, 12);

  bool b = false;
  EXPECT_TRUE(lua.CallFunction("echo", "b>b", true, &b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(lua.CallFunction("echo", "b>b", 0x100, &b));  // the low byte of an int
  EXPECT_FALSE(b);
  EXPECT_TRUE(lua.CallFunction("isnil", "s>b", nullptr, &b));
  EXPECT_TRUE(b);
  double d = 0;
  EXPECT_TRUE(lua.CallFunction("echo", "l>l", 2.25, &d));
  EXPECT_EQ(d, 2.25);
  s1 = "old";
  EXPECT_TRUE(lua.CallFunction("echo", ">s", &s1));  // nil: no text
  EXPECT_EQ(s1, "");
  std::string embedded;
  EXPECT_TRUE(lua.CallFunction("echo", "s>s", "a", &embedded));
  EXPECT_EQ(embedded, "a");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Top(), 0);
}

TEST_F(LuaBridgeTest, TextResultsAreOwned) {
  ASSERT_TRUE(Run("function name(n) return string.rep('n', n) end"));
  std::string a, b;
  ASSERT_TRUE(lua.CallFunction("name", "d>s", 40, &a));
  ASSERT_TRUE(lua.CallFunction("name", "d>s", 3, &b));
  lua_gc(lua.State(), LUA_GCCOLLECT, 0);
  EXPECT_EQ(a, std::string(40, 'n'));
  EXPECT_EQ(b, "nnn");
}

TEST_F(LuaBridgeTest, ErrorsGiveOneBoxAndKeepResults) {
  ASSERT_TRUE(
      Run("function bad(n) error('broken ' .. n) end\nfunction loop() while true do error('x') end end"));
  int i = 77;
  std::string s = "keep";
  EXPECT_FALSE(lua.CallFunction("bad", "d>ds", 1, &i, &s));
  EXPECT_EQ(i, 77);
  EXPECT_EQ(s, "keep");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "bad");
  EXPECT_NE(boxes.shown[0].text.find("broken 1"), std::string::npos);
  EXPECT_EQ(boxes.shown[0].text.back(), '\n');
  EXPECT_FALSE(boxes.shown[0].owned);
  EXPECT_EQ(boxes.shown[0].flags, plat::kMbOk);
  EXPECT_EQ(Top(), 0);

  EXPECT_FALSE(lua.CallFunction("loop", ""));
  EXPECT_EQ(boxes.shown.size(), 2u);

  // A function the scripts do not define fails without a box: one trace line per name.
  TraceCatcher trace;
  for (int n = 0; n < 3; ++n) {
    EXPECT_FALSE(lua.CallFunction("nothing_here", ">d", &i));
    EXPECT_FALSE(lua.CallFunction("nor_here", "s>s", "x", &s));
  }
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(i, 77);
  EXPECT_EQ(s, "keep");
  const std::vector<std::string> reported = {"script function not defined: nothing_here",
                                             "script function not defined: nor_here"};
  EXPECT_EQ(trace.lines, reported);
  EXPECT_EQ(Top(), 0);
  // A global that is there but cannot be called is the script's error.
  ASSERT_TRUE(Run("not_a_function = 5"));
  EXPECT_FALSE(lua.CallFunction("not_a_function", ""));
  EXPECT_EQ(boxes.shown.size(), 3u);
}

// A text result can tell nil (and values that are neither strings nor numbers) from an empty text.
TEST_F(LuaBridgeTest, OptionalTextResults) {
  ASSERT_TRUE(Run("function echo(...) return ... end\nfunction two() return nil, '' end"));
  const struct {
    const char* script;
    std::optional<std::string> expected;
  } rows[] = {{"return ''", std::string()},     {"return 'abc'", std::string("abc")},
              {"return 12", std::string("12")}, {"return nil", std::nullopt},
              {"return {}", std::nullopt},      {"return true", std::nullopt}};
  for (const auto& row : rows) {
    ASSERT_TRUE(Run(std::string("function probe() ") + row.script + " end"));
    std::optional<std::string> text = std::string("preset");
    EXPECT_TRUE(lua.CallFunction("probe", ">s", &text)) << row.script;
    EXPECT_EQ(text, row.expected) << row.script;
  }
  std::optional<std::string> a = std::string("x"), b;
  std::string plain = "x";
  EXPECT_TRUE(lua.CallFunction("two", ">ss", &a, &b));
  EXPECT_FALSE(a.has_value());
  EXPECT_EQ(b, std::string());
  EXPECT_TRUE(lua.CallFunction("two", ">s", &plain));
  EXPECT_EQ(plain, "");  // the plain form gives nil as an empty text
  // A failed call leaves the preset.
  std::optional<std::string> kept = std::string("-1");
  EXPECT_FALSE(lua.CallFunction("undefined_here", "s>s", "k", &kept));
  EXPECT_EQ(kept, std::string("-1"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LuaBridgeTest, BadSignaturesAreRefusedBeforeTheCall) {
  ASSERT_TRUE(Run("calls = 0\nfunction f(...) calls = calls + 1 return 1 end"));
  int i = 0;
  EXPECT_FALSE(lua.CallFunction("f", "dx>d", 1, &i));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "invalid option (x)");
  EXPECT_EQ(boxes.shown[0].title, "f");
  EXPECT_FALSE(lua.CallFunction("f", "d>d", "text", &i));  // a text for "d"
  EXPECT_FALSE(lua.CallFunction("f", "d>d", 1));           // a result pointer missing
  EXPECT_FALSE(lua.CallFunction("f", "d>s", 1, &i));       // an int pointer for "s"
  EXPECT_EQ(boxes.shown.size(), 4u);
  EXPECT_EQ(lua.GetGlobalNumber("calls"), 0);
}

TEST_F(LuaBridgeTest, TableFunctionsAndFields) {
  ASSERT_TRUE(
      Run("TB = { twice = function(n) return n * 2 end, ok = function(n) return n > 1 end }\n"
          "JobTable = { [4] = 12.7, knight = -3.5, name = 'abc', [5] = '8' }\n"
          "count = 41.9\n"
          "text = 'hello'\n"));
  int i = 0;
  EXPECT_TRUE(lua.CallTableFunction("TB", "twice", "d>d", 21, &i));
  EXPECT_EQ(i, 42);
  bool b = false;
  EXPECT_TRUE(lua.CallTableFunction("TB", "ok", "d>b", 2, &b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(lua.CallTableFunction("TB", "ok", "d", 2));
  EXPECT_EQ(Top(), 0);
  EXPECT_FALSE(lua.CallTableFunction("NoTable", "twice", "d>d", 1, &i));  // no table: a box, no crash
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "twice");

  EXPECT_EQ(lua.GetTableInt("JobTable", 4), 12);
  EXPECT_EQ(lua.GetTableInt("JobTable", "knight"), -3);
  EXPECT_EQ(lua.GetTableInt("JobTable", 5), 8);
  EXPECT_EQ(lua.GetTableInt("JobTable", 6), -1);
  EXPECT_EQ(lua.GetTableInt("JobTable", "name"), -1);
  EXPECT_EQ(lua.GetTableInt("count", 1), -1);
  EXPECT_EQ(lua.GetTableString("JobTable", "name"), "abc");
  EXPECT_EQ(lua.GetTableString("JobTable", 4), "12.7");
  EXPECT_EQ(lua.GetTableString("JobTable", 9), "");
  EXPECT_EQ(lua.GetGlobalNumber("count"), 41);
  EXPECT_EQ(lua.GetGlobalNumber("text"), -1);
  EXPECT_EQ(lua.GetGlobalString("text"), "hello");
  EXPECT_EQ(lua.GetGlobalString("TB"), "");
  EXPECT_TRUE(lua.IsGlobalTable("TB"));
  EXPECT_FALSE(lua.IsGlobalTable("count"));
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(LuaBridgeTest, SelectSubTablePushesOneValueEveryTime) {
  ASSERT_TRUE(
      Run("Skills = { [3] = { name = 'bash', levels = { 10, 20 } }, fire = {}, count = 2 }\n"
          "Guarded = setmetatable({}, { __index = function(t, k) error('no field ' .. k) end })\n"));
  lua_State* L = lua.State();
  lua_getglobal(L, "Skills");
  EXPECT_TRUE(lua.SelectSubTable(3));
  EXPECT_TRUE(lua.SelectSubTable("levels"));
  ASSERT_EQ(Top(), 3);
  lua_rawgeti(L, -1, 2);
  EXPECT_EQ(lua_tonumber(L, -1), 20);
  lua_settop(L, 1);
  EXPECT_TRUE(lua.SelectSubTable("fire"));
  lua_pop(L, 1);

  EXPECT_FALSE(lua.SelectSubTable("count"));  // a field that is no table is still pushed
  EXPECT_EQ(lua_tonumber(L, -1), 2);
  lua_pop(L, 1);
  EXPECT_FALSE(lua.SelectSubTable("missing"));
  ASSERT_EQ(Top(), 2);
  EXPECT_TRUE(lua_isnil(L, -1));
  // Now nil is on top: no table to read from, so nil again instead of a Lua error.
  EXPECT_FALSE(lua.SelectSubTable(1));
  EXPECT_EQ(Top(), 3);
  EXPECT_TRUE(lua_isnil(L, -1));

  lua_settop(L, 0);
  EXPECT_FALSE(lua.SelectSubTable(1));  // an empty stack
  EXPECT_EQ(Top(), 1);
  lua_settop(L, 0);
  lua_getglobal(L, "Guarded");
  EXPECT_FALSE(lua.SelectSubTable("x"));  // the failing look-up is caught
  EXPECT_EQ(Top(), 2);
  EXPECT_TRUE(lua_isnil(L, -1));
  EXPECT_TRUE(boxes.shown.empty());

  CLuaBridge closed;
  EXPECT_FALSE(closed.SelectSubTable("x"));
}

TEST_F(LuaBridgeTest, NewThreadIsKeptUntilReleasedOrClosed) {
  ASSERT_TRUE(Run("function count(n) for i = 1, n do coroutine.yield(i) end return 'done' end"));
  lua_State* L = lua.State();
  int ref = 0;
  lua_State* t = lua.NewThread(&ref);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Top(), 0);
  lua_gc(L, LUA_GCCOLLECT, 0);  // the registry reference keeps it through a full collection
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
  EXPECT_EQ(lua_tothread(L, -1), t);
  lua_pop(L, 1);

  lua_getglobal(t, "count");
  lua_pushnumber(t, 2);
  ASSERT_EQ(lua_resume(t, 1), LUA_YIELD);
  EXPECT_EQ(lua_tonumber(t, -1), 1);
  lua_pop(t, 1);
  ASSERT_EQ(lua_resume(t, 0), LUA_YIELD);
  lua_pop(t, 1);
  ASSERT_EQ(lua_resume(t, 0), 0);
  EXPECT_STREQ(lua_tostring(t, -1), "done");

  int other = 0;
  lua_State* t2 = lua.NewThread(&other);
  ASSERT_NE(t2, nullptr);
  EXPECT_NE(other, ref);
  EXPECT_NE(lua.NewThread(nullptr), nullptr);  // the reference may be left to the bridge

  // A reference the bridge did not make is not its to drop.
  lua_newtable(L);
  const int foreign = luaL_ref(L, LUA_REGISTRYINDEX);
  lua.ReleaseThread(foreign);
  lua_rawgeti(L, LUA_REGISTRYINDEX, foreign);
  EXPECT_TRUE(lua_istable(L, -1));
  lua_pop(L, 1);

  // Releasing twice must not corrupt the registry's free list: the next two threads get two
  // different references.
  lua.ReleaseThread(ref);
  lua.ReleaseThread(ref);
  int a = 0, b = 0;
  lua_State* ta = lua.NewThread(&a);
  lua_State* tb = lua.NewThread(&b);
  ASSERT_TRUE(ta && tb);
  EXPECT_NE(a, b);
  lua_gc(L, LUA_GCCOLLECT, 0);
  for (auto [r, th] : {std::pair{a, ta}, std::pair{b, tb}, std::pair{other, t2}}) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, r);
    EXPECT_EQ(lua_tothread(L, -1), th) << r;
    lua_pop(L, 1);
  }

  lua.Close();  // the remaining references go with the state (the sanitizer build checks for leaks)
  ref = 7;
  EXPECT_EQ(lua.NewThread(&ref), nullptr);
  EXPECT_EQ(ref, LUA_NOREF);
  lua.ReleaseThread(a);  // closed: nothing to do
  lua.Open();
  EXPECT_NE(lua.NewThread(&ref), nullptr);
}

TEST_F(LuaBridgeTest, ClosedBridgeDoesNothing) {
  CLuaBridge closed;
  int i = 5;
  EXPECT_FALSE(closed.IsOpen());
  EXPECT_FALSE(closed.CallFunction("f", ">d", &i));
  EXPECT_FALSE(closed.CallTableFunction("t", "f", ">d", &i));
  EXPECT_FALSE(closed.LoadScript("x", true, false));
  EXPECT_EQ(closed.GetGlobalNumber("x"), 0);
  EXPECT_EQ(closed.GetTableInt("x", 1), 0);
  EXPECT_FALSE(closed.IsGlobalTable("x"));
  EXPECT_EQ(i, 5);
  lua.Close();
  EXPECT_FALSE(lua.IsOpen());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LuaBridgeTest, ReopeningForgetsEarlierGlobals) {
  ASSERT_TRUE(Run("marker = 3"));
  lua.Open();
  EXPECT_EQ(lua.GetGlobalNumber("marker"), -1);
}

// Lua 5.1 does not verify bytecode: a precompiled chunk is never run, whatever its header; the source
// shipped beside it runs instead, and without one the load fails with the script's error box.
TEST_F(LuaBridgeTest, PrecompiledChunksAreRefusedAndTheSourceRuns) {
  const std::string own = CompileLua("which = 'lub'");
  std::string foreign = CompileLua("which = 'foreign'");
  ASSERT_GT(foreign.size(), 12u);
  foreign[8] = foreign[8] == 4 ? 8 : 4;  // another platform's size_t
  EXPECT_TRUE(IsCompiledChunk(own.data(), own.size()));
  EXPECT_TRUE(IsCompiledChunk(foreign.data(), foreign.size()));
  EXPECT_FALSE(IsCompiledChunk("x = 1", 5));
  for (const std::string* compiled : std::vector<const std::string*>{&own, &foreign}) {
    SCOPED_TRACE(compiled == &own ? "this build's header" : "a foreign header");
    boxes.shown.clear();
    dir.Write("data\\LuaFiles514\\Lua Files\\data\\jobName.lub", *compiled);
    dir.Write("data\\LuaFiles514\\Lua Files\\data\\jobName.lua", "which = 'lua'");
    ASSERT_TRUE(lua.LoadScript("Lua Files\\data\\jobName", true, false));
    EXPECT_EQ(lua.GetGlobalString("which"), "lua");
    EXPECT_TRUE(boxes.shown.empty());

    dir.Write("data\\LuaFiles514\\only.lub", *compiled);
    EXPECT_FALSE(lua.LoadScript("only", true, false));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "only");
    EXPECT_EQ(boxes.shown[0].text, "buf: precompiled chunk refused (only source text is loaded)\n");
    EXPECT_NE(lua.GetGlobalString("which"), compiled == &own ? "lub" : "foreign");
  }
  // A saved file on disk is no different.
  dir.Write("SaveData\\OptionInfo.lub", own);
  EXPECT_FALSE(lua.LoadScript("SaveData\\OptionInfo", false, true));
  // Nor is a chunk a script hands to loadstring (string.dump makes one).
  ASSERT_TRUE(
      Run("local f, err = loadstring(string.dump(function() return 1 end)) "
          "refused = ((f == nil) and string.find(err, 'precompiled') ~= nil) and 1 or 0"));
  EXPECT_EQ(lua.GetGlobalNumber("refused"), 1);

  // A ".lub" holding source text runs as it is.
  dir.Write("data\\LuaFiles514\\textlub.lub", "which = 'text lub'");
  EXPECT_TRUE(lua.LoadScript("textlub", true, false));
  EXPECT_EQ(lua.GetGlobalString("which"), "text lub");
}

TEST_F(LuaBridgeTest, LoadScriptPlacesAndFailures) {
  // Files the client writes itself: disk only, no folder prefix.
  dir.Write("SaveData\\OptionInfo.lua", "OptionInfoList = { WIDTH = 800 }");
  EXPECT_TRUE(lua.LoadScript("SaveData\\OptionInfo", false, true));
  EXPECT_EQ(lua.GetTableInt("OptionInfoList", "WIDTH"), 800);
  EXPECT_FALSE(lua.LoadScript("SaveData\\Missing", false, true));
  EXPECT_FALSE(lua.LoadScript("OptionInfo", true, false));  // not under LuaFiles514
  EXPECT_TRUE(boxes.shown.empty());

  dir.Write("broken.lua", "x = = 1");
  EXPECT_FALSE(lua.LoadScript("broken", false, true));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "broken");
  EXPECT_NE(boxes.shown[0].text.find("[string \"buf\"]"), std::string::npos);
  EXPECT_EQ(boxes.shown[0].text.back(), '\n');

  dir.Write("runtime.lua", "local t = nil\nt.x = 1");
  EXPECT_FALSE(lua.LoadScript("runtime", false, true));
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(Top(), 0);

  // A long message is cut to the box's 499 characters.
  dir.Write("long.lua", "error(string.rep('e', 2000))");
  EXPECT_FALSE(lua.LoadScript("long", false, true));
  EXPECT_EQ(boxes.shown.back().text.size(), 499u);

  // The outcome form tells a missing file from one that failed.
  EXPECT_EQ(lua.LoadScriptFile("SaveData\\OptionInfo", false, true), ScriptLoad::kLoaded);
  EXPECT_EQ(lua.LoadScriptFile("SaveData\\Missing", false, true), ScriptLoad::kMissing);
  EXPECT_EQ(lua.LoadScriptFile("broken", false, true), ScriptLoad::kFailed);
}

TEST_F(LuaBridgeTest, DataScriptsSeeOnlyTheDataLibraries) {
  ASSERT_TRUE(Run(
      "absent = (io == nil) and (os == nil) and (package == nil) and (require == nil)"
      " and (dofile == nil) and (loadfile == nil) and (load == nil) and (debug == nil)\n"
      "present = string.format('%d', 3) == '3' and table.concat({'a','b'}) == 'ab' and math.floor(2.5) == 2\n"
      "local f = loadstring('return 5')\n"
      "text_chunk = f and f() == 5\n"
      "local g, msg = loadstring(string.dump(function() return 1 end))\n"
      "binary_refused = g == nil\n"));
  EXPECT_FALSE(lua.CallFunction("tostring", "b>s", true, static_cast<std::string*>(nullptr)));
  EXPECT_EQ(boxes.shown.size(), 1u);  // a null destination is refused
  boxes.shown.clear();
  bool v = false;
  for (const char* name : {"absent", "present", "text_chunk", "binary_refused"}) {
    ASSERT_TRUE(Run(std::string("result = ") + name));
    EXPECT_EQ(lua.GetGlobalString("result"), "") << name;  // a boolean is no text
    ASSERT_TRUE(Run(std::string("function get() return ") + name + " end"));
    ASSERT_TRUE(lua.CallFunction("get", ">b", &v));
    EXPECT_TRUE(v) << name;
  }
  EXPECT_FALSE(Run("os.execute('true')"));
  EXPECT_FALSE(Run("io.open('x', 'w')"));
}

// Hostile scripts under a small budget: each is stopped with one box that names the file and where it
// was, the bridge goes on (a good script runs next), and the stopped run's memory is given back.
TEST_F(LuaBridgeTest, HostileScriptsStopWithinTheirBudget) {
  ScopedValue<ScriptBudget> budget(ScriptBudgetSettings(), ScriptBudget{2000000, std::size_t{16} << 20});
  lua.Open();
  const std::size_t opened = BudgetedStateBytes(lua.State());
  ASSERT_GT(opened, 0u);
  const struct {
    const char* name;
    const char* script;
    const char* stop;  // what the box says stopped it; null: an ordinary script error
  } cases[] = {
      {"endless", "while true do end", "instructions"},
      {"caught", "while true do pcall(function() while true do end end) end", "instructions"},
      {"coroutines", "while true do coroutine.resume(coroutine.create(function() while true do end end)) end",
       "instructions"},
      {"table", "local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end", "memory"},
      {"text", "local s = 'x' while true do s = s .. s end", "memory"},
      // A megabyte built and dropped at every step: within the memory budget, a few instructions a step.
      {"churn", "while true do local s = string.rep('x', 1e6) end", "instructions"},
      {"churn_caught", "while true do pcall(string.rep, 'xy', 5e5) end", "instructions"},
      {"caught_memory", "while true do pcall(function() local t = {} for i = 1, 1e9 do t[i] = i end end) end",
       "memory"},
      {"gc", "local p = newproxy(true) getmetatable(p).__gc = function() while true do end end", nullptr},
      {"metamethod", "setmetatable(_G, { __index = function() while true do end end }) local x = missing",
       "instructions"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.shown.clear();
    dir.Write(std::string(c.name) + ".lua", c.script);
    EXPECT_EQ(lua.LoadScriptFile(c.name, false, true), ScriptLoad::kFailed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, c.name);
    if (c.stop) {
      const std::string& text = boxes.shown[0].text;
      EXPECT_EQ(text.rfind(std::string(c.name) + (std::string(c.stop) == "memory" ? "" : " ("), 0), 0u)
          << text;
      EXPECT_NE(text.find(c.stop), std::string::npos) << text;
      EXPECT_NE(text.find("script stopped"), std::string::npos) << text;
    }
    EXPECT_EQ(Top(), 0);
    // The next step runs, and what the stopped script built is gone.
    ASSERT_TRUE(Run("ok = 1"));
    EXPECT_EQ(lua.GetGlobalNumber("ok"), 1);
    EXPECT_LT(BudgetedStateBytes(lua.State()), opened + (std::size_t{4} << 20));
    ASSERT_TRUE(Run("ok = nil setmetatable(_G, nil)"));
  }
  // Closing runs no script code.
  lua.Close();
  EXPECT_FALSE(lua.IsOpen());
}

// A function that fails on every call shows one box for the whole run, naming where it was defined when
// it was stopped; every later failure goes to the trace. The calls give the callers' presets back.
TEST_F(LuaBridgeTest, OneBoxPerFailingFileAndFunction) {
  ScopedValue<ScriptBudget> budget(ScriptBudgetSettings(), ScriptBudget{2000000, std::size_t{16} << 20});
  lua.Open();
  dir.Write("jobName.lua",
            "function GetJobName(n) return JobNameTabel[n] end\nfunction Spin() while true do end end");
  ASSERT_TRUE(lua.LoadScript("jobName", false, true));
  TraceCatcher trace;
  for (int n = 0; n < 25000; ++n) {
    std::string name = "preset";
    ASSERT_FALSE(lua.CallFunction("GetJobName", "d>s", n, &name));
    ASSERT_EQ(name, "preset");
  }
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "GetJobName");
  EXPECT_EQ(trace.lines.size(), 24999u);

  EXPECT_FALSE(lua.CallFunction("Spin", ""));
  EXPECT_FALSE(lua.CallFunction("Spin", ""));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].title, "Spin");
  EXPECT_EQ(boxes.shown[1].text.rfind(
                "jobName: Spin (line 2 of the function defined at line 2): script stopped", 0),
            0u)
      << boxes.shown[1].text;

  // A file that fails again shows no second box.
  dir.Write("broken.lua", "x = = 1");
  EXPECT_EQ(lua.LoadScriptFile("broken", false, true), ScriptLoad::kFailed);
  EXPECT_EQ(lua.LoadScriptFile("broken", false, true), ScriptLoad::kFailed);
  EXPECT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(Top(), 0);
}

}  // namespace

// A file rewritten with new failing content is another failure: each gets its box until the record of
// shown boxes is full; from then on failures are traced only, and the record stays at its bound.
TEST_F(LuaBridgeTest, FailureBoxesAreBounded) {
  TraceCatcher trace;
  const std::size_t total = ScriptErrorBoxes::kMaxShown + 20;
  for (std::size_t n = 0; n < total; ++n) {
    dir.Write("again.lua", "error('broken " + std::to_string(n) + "')");
    EXPECT_EQ(lua.LoadScriptFile("again", false, true), ScriptLoad::kFailed);
  }
  EXPECT_EQ(boxes.shown.size(), ScriptErrorBoxes::kMaxShown);
  EXPECT_EQ(trace.lines.size(), 20u);
  EXPECT_EQ(trace.lines.back().rfind("script error, no more boxes: again: ", 0), 0u);
  EXPECT_NE(trace.lines.back().find("broken " + std::to_string(total - 1)), std::string::npos);
  // The same content failing again is traced, not boxed, as before.
  EXPECT_FALSE(lua.LoadScript("again", false, true));
  EXPECT_EQ(boxes.shown.size(), ScriptErrorBoxes::kMaxShown);
}

// Every memory budget from none to a few kilobytes past what an opened bridge holds, in steps of 8
// bytes, so that each allocation of opening, loading and calling is the one refused at some budget:
// the bridge opens or stays closed, a load or call that runs out fails with its box, and none of them
// ends the process (an error raised outside a protected call would) or touches a closed state.
TEST_F(LuaBridgeTest, EveryMemoryBudgetFailsCleanly) {
  std::size_t opened = 0;
  {
    CLuaBridge probe;
    probe.Open();
    opened = BudgetedStateBytes(probe.State());
  }
  ASSERT_GT(opened, 0u);
  dir.Write("data\\LuaFiles514\\compiled.lub", CompileLua("x = 1"));
  dir.Write("number.lua", "error(7, 0)");
  dir.Write("define.lua", "function Fail() error(8, 0) end Nested = { inner = { 'x' } }");
  bool closed = false;
  for (std::size_t limit = 0; limit < opened + 4096; limit += 8) {
    SCOPED_TRACE(limit);
    ScopedValue<ScriptBudget> budget(ScriptBudgetSettings(), ScriptBudget{2000000, limit});
    CLuaBridge bridge;
    bridge.Open();
    if (!bridge.IsOpen()) {
      closed = true;
      EXPECT_EQ(bridge.LoadScriptFile("number", false, true), ScriptLoad::kFailed);
      continue;
    }
    EXPECT_EQ(bridge.LoadScriptFile("compiled", true, false), ScriptLoad::kFailed);
    EXPECT_EQ(bridge.LoadScriptFile("number", false, true), ScriptLoad::kFailed);
    bridge.LoadScriptFile("define", false, true);
    EXPECT_FALSE(bridge.CallFunction("Fail", ""));
    EXPECT_EQ(lua_gettop(bridge.State()), 0);
    lua_pushvalue(bridge.State(), LUA_GLOBALSINDEX);
    bridge.SelectSubTable("Nested");
    bridge.SelectSubTable("inner");
    bridge.SelectSubTable(1);
    EXPECT_EQ(lua_gettop(bridge.State()), 4);
    lua_settop(bridge.State(), 0);
    int first = 0, second = 0;
    bridge.NewThread(&first);
    bridge.NewThread(&second);
    bridge.ReleaseThread(first);
    EXPECT_EQ(lua_gettop(bridge.State()), 0);
  }
  EXPECT_TRUE(closed);
  // With room, each failure's box has its own text; an error value that is a number reads as Lua
  // writes it.
  boxes.shown.clear();
  EXPECT_EQ(lua.LoadScriptFile("compiled", true, false), ScriptLoad::kFailed);
  EXPECT_EQ(lua.LoadScriptFile("number", false, true), ScriptLoad::kFailed);
  ASSERT_EQ(lua.LoadScriptFile("define", false, true), ScriptLoad::kLoaded);
  EXPECT_FALSE(lua.CallFunction("Fail", ""));
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[0].text, "buf: precompiled chunk refused (only source text is loaded)\n");
  EXPECT_EQ(boxes.shown[1].text, "7\n");
  EXPECT_EQ(boxes.shown[2].text, "8\n");
}

// A script that grows a table another file defined until the memory budget stops it, after a script
// that made more texts than the budget holds: the collection after the stop would shrink the state's
// table of texts into a new one, for which the full state has no room. The stop is the file's failure,
// not the end of the process, and the bridge goes on.
TEST_F(LuaBridgeTest, TheCollectionAfterAMemoryStopNeedsNoRoom) {
  dir.Write("keep.lua", "Keep = {}");
  dir.Write("texts.lua", "local t = {} for i = 1, 30000 do t[i] = 'k' .. i end");
  dir.Write("fill.lua", "local n = Keep while true do n[1] = {} n = n[1] end");
  dir.Write("after.lua", "Keep = nil");
  for (const std::size_t mib : {1, 2, 3}) {
    SCOPED_TRACE(mib);
    ScopedValue<ScriptBudget> budget(ScriptBudgetSettings(), ScriptBudget{20000000, mib << 20});
    CLuaBridge bridge;
    bridge.Open();
    ASSERT_EQ(bridge.LoadScriptFile("keep", false, true), ScriptLoad::kLoaded);
    bridge.LoadScriptFile("texts", false, true);
    boxes.shown.clear();
    EXPECT_EQ(bridge.LoadScriptFile("fill", false, true), ScriptLoad::kFailed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("memory"), std::string::npos) << boxes.shown[0].text;
    EXPECT_TRUE(bridge.IsOpen());
    bridge.LoadScriptFile("after", false, true);
    EXPECT_EQ(lua_gettop(bridge.State()), 0);
  }
}
