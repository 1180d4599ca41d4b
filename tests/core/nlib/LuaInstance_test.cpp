#include "core/LuaInstance.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "core/ScriptBudget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"

namespace {

class LuaInstanceTest : public testing::Test {
 protected:
  bool Run(const char* script) {
    dir_.Write("script.lua", std::string(script));
    return lua_.RunFile("script.lua");
  }
  TempWorkFolder dir_;
  plat::ScopedMessageBoxRecorder boxes_;
  CLuaInstance lua_;
};

CLuaValue Table(int index) {
  CLuaValue v;
  v.type = kLuaValueTable;
  v.index = index;
  return v;
}

TEST_F(LuaInstanceTest, NestedTableBecomesMaps) {
  ASSERT_TRUE(Run("T = { 10, 20, x = 'a', y = { true } }"));
  CLuaTable tree = lua_.GetGlobalTable("T");
  ASSERT_EQ(tree.Maps().size(), 2u);
  const CLuaValue root;  // the empty value refers to map 0
  CLuaValue v1 = tree.GetValue(root, CLuaKey(1));
  EXPECT_EQ(v1.type, kLuaValueNumber);
  EXPECT_EQ(v1.number, 10);
  EXPECT_EQ(tree.GetValue(root, CLuaKey(2)).number, 20);
  CLuaValue x = tree.GetValue(root, CLuaKey("x"));
  EXPECT_EQ(x.type, kLuaValueString);
  EXPECT_EQ(x.text, "a");
  CLuaValue y = tree.GetValue(root, CLuaKey("y"));
  EXPECT_EQ(y.type, kLuaValueTable);
  EXPECT_EQ(y.index, 1);
  CLuaValue inner = tree.GetValue(y, CLuaKey(1));
  EXPECT_EQ(inner.type, kLuaValueBoolean);
  EXPECT_EQ(inner.number, 1);
  EXPECT_EQ(tree.Maps()[0].size(), 4u);
}

TEST_F(LuaInstanceTest, KeysAndValuesThatAreDroppedOrTruncated) {
  ASSERT_TRUE(
      Run("T = { [0] = 1, [-1] = 2, [2.9] = 3, [1] = 3.99, [-5.5] = 4, f = function() end,"
          "  n = -2.75, b = false }\n"
          "T[true] = 5; T[{}] = 6"));
  CLuaTable tree = lua_.GetGlobalTable("T");
  const auto& m = tree.Maps()[0];
  EXPECT_EQ(m.size(), 4u);  // 2.9 -> 2, 1, n, b
  EXPECT_EQ(tree.GetValue(CLuaValue(), CLuaKey(2)).number, 3);
  EXPECT_EQ(tree.GetValue(CLuaValue(), CLuaKey(1)).number, 3);
  EXPECT_EQ(tree.GetValue(CLuaValue(), CLuaKey("n")).number, -2);
  CLuaValue b = tree.GetValue(CLuaValue(), CLuaKey("b"));
  EXPECT_EQ(b.type, kLuaValueBoolean);
  EXPECT_EQ(b.number, 0);
  EXPECT_FALSE(tree.GetValue(CLuaValue(), CLuaKey("f")).HasValue());
  EXPECT_EQ(tree.Maps().size(), 1u);  // the table key was not read
}

TEST_F(LuaInstanceTest, KeysThatTruncateAlikeEndInOneEntry) {
  ASSERT_TRUE(Run("T = { [1] = 'one' }; T[1.5] = 'later'"));
  CLuaTable tree = lua_.GetGlobalTable("T");
  ASSERT_EQ(tree.Maps()[0].size(), 1u);
  EXPECT_TRUE(tree.GetValue(CLuaValue(), CLuaKey(1)).text == "one" ||
              tree.GetValue(CLuaValue(), CLuaKey(1)).text == "later");
}

TEST_F(LuaInstanceTest, IterationInKeyOrder) {
  ASSERT_TRUE(Run("T = { 'a', 'b', 'c', zeta = 1, alpha = 2, [10] = 'j' }"));
  CLuaTable tree = lua_.GetGlobalTable("T");
  std::vector<std::string> order;
  CLuaKey key;
  for (;;) {
    CLuaEntry e = tree.GetNextEntry(CLuaValue(), key);
    if (!e.value.HasValue()) break;
    order.push_back(e.key.text.empty() ? std::to_string(e.key.number) : e.key.text);
    key = e.key;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "zeta", "1", "2", "3", "10"}));
  EXPECT_FALSE(tree.GetNextEntry(CLuaValue(), CLuaKey(4)).value.HasValue());  // not in the map
}

TEST_F(LuaInstanceTest, ReferencesToNoTable) {
  ASSERT_TRUE(Run("T = { { 1 } }"));
  CLuaTable tree = lua_.GetGlobalTable("T");
  EXPECT_FALSE(tree.GetValue(Table(5), CLuaKey(1)).HasValue());  // past the end
  EXPECT_FALSE(tree.GetValue(Table(-1), CLuaKey(1)).HasValue());
  CLuaValue text;
  text.type = kLuaValueString;
  EXPECT_FALSE(tree.GetValue(text, CLuaKey(1)).HasValue());
  EXPECT_FALSE(tree.GetNextEntry(Table(9), CLuaKey()).value.HasValue());
  EXPECT_EQ(tree.GetValue(Table(1), CLuaKey(1)).number, 1);
  tree.Clear();
  EXPECT_TRUE(tree.Maps().empty());
  EXPECT_FALSE(tree.GetValue(CLuaValue(), CLuaKey(1)).HasValue());
}

TEST_F(LuaInstanceTest, MissingGlobalAndSelfReference) {
  EXPECT_TRUE(lua_.GetGlobalTable("Nothing").Maps().empty());
  ASSERT_TRUE(Run("S = 'text'; C = { name = 'c', sub = {} }; C.self = C; C.sub.up = C; C.sub.v = 3"));
  EXPECT_TRUE(lua_.GetGlobalTable("S").Maps().empty());
  CLuaTable tree = lua_.GetGlobalTable("C");
  ASSERT_EQ(tree.Maps().size(), 2u);  // the cycles are not followed
  EXPECT_FALSE(tree.GetValue(CLuaValue(), CLuaKey("self")).HasValue());
  CLuaValue sub = tree.GetValue(CLuaValue(), CLuaKey("sub"));
  EXPECT_EQ(tree.GetValue(sub, CLuaKey("v")).number, 3);
  EXPECT_FALSE(tree.GetValue(sub, CLuaKey("up")).HasValue());
}

TEST_F(LuaInstanceTest, SharedTableIsReadEachTimeItIsMet) {
  ASSERT_TRUE(Run("local s = { 1 }; T = { a = s, b = s }"));
  CLuaTable tree = lua_.GetGlobalTable("T");
  EXPECT_EQ(tree.Maps().size(), 3u);
}

// Pairs whose keys are left out count towards the cut as well: a table of 1000 references to one
// table of 2001 pairs would otherwise have the reader walk every pair of it a thousand times (and
// a deeper chain of such references for ever).
TEST_F(LuaInstanceTest, SkippedKeysCountTowardsTheCut) {
  ASSERT_TRUE(
      Run("local s = { 1 } for i = 1, 2000 do s[-i] = i end\n"
          "T = {} for i = 1, 1000 do T[i] = s end"));
  CLuaTable tree = lua_.GetGlobalTable("T");
  ASSERT_GT(tree.Maps().size(), 1u);
  EXPECT_LT(tree.Maps().size(), 1001u);
  EXPECT_EQ(tree.GetValue(tree.GetValue(CLuaValue(), CLuaKey(1)), CLuaKey(1)).number, 1);
}

TEST_F(LuaInstanceTest, KeysAndMatching) {
  EXPECT_FALSE(CLuaKey().IsValid());
  EXPECT_FALSE(CLuaKey(-3).IsValid());
  EXPECT_TRUE(CLuaKey(1).IsValid());
  EXPECT_TRUE(CLuaKey("a").IsValid());
  EXPECT_TRUE(CLuaKey("a").Matches(CLuaKey("a")));
  EXPECT_TRUE(CLuaKey(4).Matches(CLuaKey(4)));
  EXPECT_FALSE(CLuaKey("4").Matches(CLuaKey(4)));
  EXPECT_TRUE(CLuaKey("ab") < CLuaKey("abc"));
  EXPECT_TRUE(CLuaKey("zz") < CLuaKey(1));  // text keys carry number 0
  EXPECT_EQ(TruncateLuaNumber(1e300), INT64_MAX);
  EXPECT_EQ(TruncateLuaNumber(-1e300), INT64_MIN);
  EXPECT_EQ(TruncateLuaNumber(0.0 / 0.0), 0);
}

TEST_F(LuaInstanceTest, TableFieldsWithoutNesting) {
  ASSERT_TRUE(Run("T = { x = 5, [3] = 'three', sub = { 1 } }"));
  EXPECT_EQ(lua_.GetTableField("T", CLuaKey("x")).number, 5);
  EXPECT_EQ(lua_.GetTableField("T", CLuaKey(3)).text, "three");
  CLuaValue sub = lua_.GetTableField("T", CLuaKey("sub"));
  EXPECT_EQ(sub.type, kLuaValueTable);
  EXPECT_EQ(sub.index, 0);
  EXPECT_FALSE(lua_.GetTableField("T", CLuaKey("none")).HasValue());
  EXPECT_FALSE(lua_.GetTableField("T", CLuaKey()).HasValue());
  EXPECT_FALSE(lua_.GetTableField("Nothing", CLuaKey("x")).HasValue());
  EXPECT_EQ(lua_gettop(lua_.State()), 0);  // the stack is left as it was
}

TEST_F(LuaInstanceTest, ScriptErrorsShowBoxes) {
  EXPECT_FALSE(Run("this is not lua"));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "script.lua");
  EXPECT_NE(boxes_.shown[0].text.find("script.lua"), std::string::npos);
  EXPECT_FALSE(lua_.RunFile("missing.lua"));
  EXPECT_EQ(boxes_.shown.size(), 2u);
  ASSERT_TRUE(Run("function Boom() error('boom') end function Fine() end"));
  EXPECT_TRUE(lua_.CallGlobal("Fine"));
  EXPECT_FALSE(lua_.CallGlobal("Boom"));
  EXPECT_EQ(boxes_.shown.back().title, "Lua Error");
  EXPECT_NE(boxes_.shown.back().text.find("boom"), std::string::npos);
  EXPECT_FALSE(lua_.CallGlobal("Undefined"));
  // A precompiled chunk is refused whatever its header.
  std::string dump;
  {
    lua_State* L = luaL_newstate();
    ASSERT_EQ(luaL_loadstring(L, "ran = 1"), 0);
    lua_dump(
        L,
        [](lua_State*, const void* p, std::size_t n, void* out) {
          static_cast<std::string*>(out)->append(static_cast<const char*>(p), n);
          return 0;
        },
        &dump);
    lua_close(L);
  }
  dir_.Write("compiled.lua", dump);
  const std::size_t before = boxes_.shown.size();
  EXPECT_FALSE(lua_.RunFile("compiled.lua"));
  ASSERT_EQ(boxes_.shown.size(), before + 1);
  EXPECT_NE(boxes_.shown.back().text.find("precompiled chunk refused"), std::string::npos);
}

TEST_F(LuaInstanceTest, MessageBoxShowsItsLastArgument) {
  ASSERT_TRUE(Run("MessageBox('ignored', 12.5) MessageBox() MessageBox({})"));
  ASSERT_EQ(boxes_.shown.size(), 3u);
  EXPECT_EQ(boxes_.shown[0].title, "CLuaInstance");
  EXPECT_EQ(boxes_.shown[0].text, "12.5");
  EXPECT_EQ(boxes_.shown[1].text, "");
  EXPECT_EQ(boxes_.shown[2].text, "");
}

TEST_F(LuaInstanceTest, AScriptsCodePageTextReachesTheSystemBoxAsUtf8) {
  ScopedValue<int> codePage(ServiceCodePage, 949);
  // "맵" in code page 949 from the script; the system's box takes UTF-8.
  ASSERT_TRUE(Run("MessageBox('\\184\\202 map')"));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "\xEB\xA7\xB5 map");
}

TEST_F(LuaInstanceTest, ResetForgetsAndCloseStops) {
  ASSERT_TRUE(Run("G = { 1 }"));
  lua_.Reset();
  EXPECT_TRUE(lua_.GetGlobalTable("G").Maps().empty());
  ASSERT_TRUE(Run("MessageBox('still there')"));
  lua_.Close();
  EXPECT_FALSE(lua_.IsOpen());
  EXPECT_FALSE(Run("G = 1"));
  EXPECT_TRUE(lua_.GetGlobalTable("G").Maps().empty());
}

// The instance's scripts see what the script host's see, and run under the same budget.
TEST_F(LuaInstanceTest, DataLibrariesAndTheBudget) {
  ScopedValue<ScriptBudget> budget(ScriptBudgetSettings(), ScriptBudget{2000000, std::size_t{16} << 20});
  lua_.Reset();
  ASSERT_TRUE(
      Run("T = { absent = io == nil and os == nil and package == nil and require == nil and debug == nil"
          " and dofile == nil and loadfile == nil and load == nil and newproxy == nil,"
          " present = string.rep('a', 2) == 'aa' and table.concat({'b'}) == 'b' and math.floor(1.5) == 1 }"));
  CLuaTable tree = lua_.GetGlobalTable("T");
  EXPECT_EQ(tree.GetValue(CLuaValue(), CLuaKey("absent")).number, 1);
  EXPECT_EQ(tree.GetValue(CLuaValue(), CLuaKey("present")).number, 1);

  const struct {
    const char* file;
    const char* script;
    const char* stop;
  } hostile[] = {
      {"loop.lua", "while true do end", "instructions"},
      {"grow.lua", "local t = {} while true do t[#t + 1] = {} end", "memory"},
  };
  for (const auto& h : hostile) {
    boxes_.shown.clear();
    dir_.Write(h.file, std::string(h.script));
    EXPECT_FALSE(lua_.RunFile(h.file)) << h.script;
    EXPECT_FALSE(lua_.RunFile(h.file)) << h.script;
    ASSERT_EQ(boxes_.shown.size(), 1u) << h.script;  // one box per file
    EXPECT_EQ(boxes_.shown[0].title, h.file);
    EXPECT_NE(boxes_.shown[0].text.find(h.stop), std::string::npos) << boxes_.shown[0].text;
  }
  ASSERT_TRUE(Run("function Spin() while true do end end"));
  boxes_.shown.clear();
  EXPECT_FALSE(lua_.CallGlobal("Spin"));
  EXPECT_FALSE(lua_.CallGlobal("Spin"));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Lua Error");
  EXPECT_NE(boxes_.shown[0].text.find("script stopped"), std::string::npos);
  // A metamethod of the globals that never ends does not hang a look-up.
  ASSERT_TRUE(Run("setmetatable(_G, { __index = function() while true do end end })"));
  const int top = lua_gettop(lua_.State());  // the failures' messages stay on the stack, as ever
  EXPECT_TRUE(lua_.GetGlobalTable("Missing").Maps().empty());
  EXPECT_FALSE(lua_.GetTableField("Missing", CLuaKey("x")).HasValue());
  EXPECT_EQ(lua_gettop(lua_.State()), top);
}

TEST(NLuaStateTest, HoldersOfAStateAndAThread) {
  NLuaState state;
  EXPECT_TRUE(state.IsCreated());
  EXPECT_FALSE(state.Create());  // already holds one
  NLuaThread thread(state);
  EXPECT_TRUE(thread.IsCreated());
  EXPECT_NE(thread.Get(), state.Get());
  EXPECT_FALSE(thread.Create(state));
  NLuaThread second;
  EXPECT_TRUE(second.Create(state));
  state.Close();
  EXPECT_FALSE(state.IsCreated());
  NLuaThread none;
  EXPECT_FALSE(none.Create(state));
  EXPECT_TRUE(state.Create());
}

// Every memory budget from none to a few kilobytes past what an opened instance holds, in steps of 8
// bytes, so that each allocation of opening, running, calling and reading is the one refused at some
// budget: each operation fails or succeeds, and none ends the process (an error raised outside a
// protected call would) or touches a closed state.
TEST(LuaInstanceBudgetTest, EveryMemoryBudgetFailsCleanly) {
  TempWorkFolder dir;
  plat::ScopedMessageBoxRecorder boxes;
  std::size_t opened = 0;
  {
    CLuaInstance probe;
    opened = BudgetedStateBytes(probe.State());
  }
  ASSERT_GT(opened, 0u);
  dir.Write("define.lua", std::string("function Fail() error(8, 0) end T = { 1, x = 2, { 3 } }"));
  dir.Write("number.lua", std::string("error(7, 0)"));
  dir.Write("compiled.lua", std::string("\x1bLuaQ\0junk", 10));
  bool closed = false;
  for (std::size_t limit = 0; limit < opened + 4096; limit += 8) {
    SCOPED_TRACE(limit);
    ScopedValue<ScriptBudget> budget(ScriptBudgetSettings(), ScriptBudget{2000000, limit});
    CLuaInstance lua;
    closed = closed || !lua.IsOpen();
    EXPECT_FALSE(lua.RunFile("missing.lua"));
    EXPECT_FALSE(lua.RunFile("compiled.lua"));
    EXPECT_FALSE(lua.RunFile("number.lua"));
    lua.RunFile("define.lua");
    EXPECT_FALSE(lua.CallGlobal("Fail"));
    lua.Register("Extra", [](lua_State*) { return 0; });
    lua.GetGlobalTable("T");
    lua.GetTableField("T", CLuaKey("x"));
    NLuaState state;
    NLuaThread thread(state);
  }
  EXPECT_TRUE(closed);
  // With room, an error value that is a number reads as Lua writes it.
  CLuaInstance lua;
  boxes.shown.clear();
  EXPECT_FALSE(lua.RunFile("number.lua"));
  ASSERT_TRUE(lua.RunFile("define.lua"));
  EXPECT_FALSE(lua.CallGlobal("Fail"));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text, "7");
  EXPECT_EQ(boxes.shown[1].text, "8");
  EXPECT_EQ(lua.GetTableField("T", CLuaKey("x")).number, 2);
  EXPECT_EQ(lua.GetGlobalTable("T").Maps().size(), 2u);
}

}  // namespace
