// The companions' AI script host: loading, the 140 ms step, the pending motion command, the sandbox
// (libraries, file loaders, bytecode, the instruction budget), the error reports and "TraceAI", and
// the NPC that creates, loads and steps its host.
#include "actor/MercenaryAI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <lua.hpp>
#include <memory>
#include <string>

#include "actor/Npc.h"
#include "core/ScriptBudget.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/actor/NpcFixture.h"

namespace {

// A script that counts its calls in the global "calls" and keeps the last id in "last".
constexpr const char* kCounting = "calls = 0\nfunction AI(id) calls = calls + 1 last = id end\n";

class AiHostTest : public NpcFixture {
 protected:
  AiHostTest() { g_clientState.m_homunValues.aiAction = 0; }
  ~AiHostTest() override { g_clientState.m_homunValues.aiAction = 0; }

  // A global number of the host's state (-1 when it is not a number).
  static double Global(CMercenaryAI& ai, const char* name) {
    lua_State* L = ai.State();
    if (!L) return -1;
    lua_getglobal(L, name);
    const double v = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : -1;
    lua_pop(L, 1);
    return v;
  }
  // Runs a chunk in the host's state; its error text, or "" when it ran.
  static std::string Run(CMercenaryAI& ai, const std::string& chunk) {
    lua_State* L = ai.State();
    if (luaL_loadstring(L, chunk.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
      std::string e = lua_tostring(L, -1);
      lua_pop(L, 1);
      return e;
    }
    return "";
  }
  CNpc* Homunculus(std::uint32_t id, int job = 6001) {
    g_clientState.m_homunId = static_cast<int>(id);
    g_clientState.m_homunValues.jobId = job;
    CNpc* npc = Npc(job, id);
    npc->m_objectType = 8;
    return npc;
  }

  TempWorkFolder folder_;
  plat::ScopedMessageBoxRecorder boxes_;
};

TEST_F(AiHostTest, StepsAtMostEvery140Ms) {
  ASSERT_TRUE(folder_.Write("AI/AI.lua", kCounting));
  Homunculus(500001);
  CMercenaryAI ai(0);
  ASSERT_EQ(ai.Load("./AI/AI.lua"), 0);
  EXPECT_EQ(ai.Step(500001), 0);
  EXPECT_EQ(Global(ai, "calls"), 1) << "the first step calls at once";
  EXPECT_EQ(Global(ai, "last"), 500001);
  clock_.Advance(139);
  ai.Step(500001);
  EXPECT_EQ(Global(ai, "calls"), 1) << "139 ms: no call";
  clock_.Advance(1);
  ai.Step(500001);
  EXPECT_EQ(Global(ai, "calls"), 2) << "140 ms: a call";
  clock_.Advance(500);
  ai.Step(999);
  EXPECT_EQ(Global(ai, "calls"), 2) << "a companion not in the world: nothing";
}

TEST_F(AiHostTest, LoadResults) {
  ASSERT_TRUE(folder_.Write("AI/Broken.lua", "function AI(id\n"));
  CMercenaryAI ai(0);
  EXPECT_EQ(ai.Load(nullptr), 1);
  EXPECT_FALSE(ai.IsLoaded()) << "as it was";
  EXPECT_EQ(ai.Load("./AI/Broken.lua"), 3);
  EXPECT_TRUE(ai.IsLoaded()) << "the state is kept";
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "AI.lua error");
  EXPECT_NE(boxes_.shown[0].text.find("Broken.lua"), std::string::npos) << boxes_.shown[0].text;

  Homunculus(500002);
  EXPECT_EQ(ai.Step(500002), 1) << "no AI to call";
  EXPECT_FALSE(ai.IsLoaded()) << "the state is dropped";
  EXPECT_EQ(boxes_.shown.size(), 2u);

  // Once failed, the file is loaded again only when it changes or after 5 s; the same errors show
  // no second box.
  EXPECT_FALSE(ai.MayLoad("./AI/Broken.lua"));
  clock_.Advance(CMercenaryAI::kReloadMs);
  EXPECT_TRUE(ai.MayLoad("./AI/Broken.lua"));
  EXPECT_EQ(ai.Load("./AI/Broken.lua"), 3);
  clock_.Advance(200);
  EXPECT_EQ(ai.Step(500002), 1);
  EXPECT_EQ(boxes_.shown.size(), 2u) << "one box per distinct error";

  EXPECT_EQ(ai.Load("../outside.lua"), 3) << "only files under ./AI/";
  EXPECT_EQ(ai.Load("./AI/../../outside.lua"), 3);
}

TEST_F(AiHostTest, ThePendingMotionCommandOfTheHomunculus) {
  ASSERT_TRUE(folder_.Write("AI/AI.lua", kCounting));
  struct Case {
    int job, index;
    int action;  // -1: no motion
  } cases[] = {{6048, 0, 48}, {6052, 0, 48}, {6001, 0, 56}, {6020, 1, -1}};
  std::uint32_t id = 510000;
  for (const Case& c : cases) {
    CNpc* npc = Homunculus(++id, c.job);
    CMercenaryAI ai(c.index);
    ASSERT_EQ(ai.Load("./AI/AI.lua"), 0);
    npc->m_baseAction = 0;
    g_clientState.m_homunValues.aiAction = 29;
    ai.Step(id);
    if (c.action < 0) {
      EXPECT_EQ(Global(ai, "calls"), 1) << "the mercenary never starts a motion";
      EXPECT_EQ(ai.m_cmdStartTime, 0u);
      continue;
    }
    EXPECT_EQ(npc->m_baseAction, c.action) << c.job;
    EXPECT_EQ(Global(ai, "calls"), 0) << "that step calls no AI";
    clock_.Advance(3000);
    ai.Step(id);
    EXPECT_EQ(Global(ai, "calls"), 1) << "the script runs during the motion";
    EXPECT_NE(ai.m_cmdStartTime, 0u);
    clock_.Advance(1);
    npc->m_state = 5;
    ai.Step(id);
    EXPECT_EQ(npc->m_state, kActorIdle) << "after 3 s the homunculus stands";
    EXPECT_EQ(ai.m_cmdStartTime, 0u);
    EXPECT_EQ(g_clientState.m_homunValues.aiAction, 0);
  }
}

TEST_F(AiHostTest, TheSandbox) {
  ASSERT_TRUE(folder_.Write("AI/AI.lua", "function AI(id) end\n"));
  ASSERT_TRUE(folder_.Write("AI/USER_AI/Const.lua", "return {answer = 42}\n"));
  ASSERT_TRUE(folder_.Write("AI/Part.lua", "part = (part or 0) + 1\n"));
  ASSERT_TRUE(folder_.Write("outside.lua", "escaped = true\n"));
  CMercenaryAI ai(0);
  ASSERT_EQ(ai.Load("./AI/AI.lua"), 0);
  struct Case {
    const char* chunk;
    bool runs;
  } cases[] = {
      {"assert(os.execute == nil and os.getenv == nil and os.remove == nil)", true},
      {"assert(io == nil)", true},
      {"assert(package == nil or package.loadlib == nil)", true},
      {"assert(debug == nil)", true},
      {"assert(type(os.time()) == 'number' and type(os.clock()) == 'number')", true},
      {"assert(require('AI.USER_AI.Const').answer == 42)", true},
      {"assert(require('AI/USER_AI/Const') == require('AI.USER_AI.Const'))", true},
      {"dofile('./AI/Part.lua') dofile('AI\\\\Part.lua') assert(part == 2)", true},
      {"assert(loadfile('./AI/Part.lua'))", true},
      {"dofile('./outside.lua')", false},
      {"dofile('./AI/../outside.lua')", false},
      {"assert(loadfile('/etc/passwd'))", false},
      {"require('outside')", false},
      {"assert(loadstring(string.dump(function() end)))", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Run(ai, c.chunk).empty(), c.runs) << c.chunk << ": " << Run(ai, c.chunk);
}

TEST_F(AiHostTest, BytecodeFilesAreRefusedAndEndlessScriptsStop) {
  ScopedValue<std::uint64_t> budget(ScriptBudgetSettings().instructions, 2000000);
  ASSERT_TRUE(folder_.Write("AI/Compiled.lua", std::string("\x1bLuaQ\0\1\4\10\4\10\0junk", 17)));
  ASSERT_TRUE(folder_.Write("AI/Loop.lua", "function AI(id) while true do end end\n"));
  CMercenaryAI ai(0);
  EXPECT_EQ(ai.Load("./AI/Compiled.lua"), 3);
  ASSERT_FALSE(boxes_.shown.empty());
  EXPECT_NE(boxes_.shown.back().text.find("precompiled"), std::string::npos);

  Homunculus(520001);
  CMercenaryAI loop(0);
  ASSERT_EQ(loop.Load("./AI/Loop.lua"), 0);
  EXPECT_EQ(loop.Step(520001), 1) << "stopped as a script error";
  EXPECT_FALSE(loop.IsLoaded());

  // A file of blanks compiles without allocating: loading it again and again still counts.
  ASSERT_TRUE(folder_.Write("AI/Blank.lua", std::string(1000000, ' ')));
  for (const char* loader : {"loadfile", "dofile"}) {
    SCOPED_TRACE(loader);
    ASSERT_TRUE(folder_.Write("AI/Reload.lua", std::string("function AI(id) while true do ") + loader +
                                                   "('AI/Blank.lua') end end\n"));
    CMercenaryAI reload(0);
    ASSERT_EQ(reload.Load("./AI/Reload.lua"), 0);
    EXPECT_EQ(reload.Step(520001), 1) << "stopped as a script error";
    EXPECT_NE(boxes_.shown.back().text.find("script stopped"), std::string::npos) << boxes_.shown.back().text;
  }
}

// Every memory budget from none to a few kilobytes past what a loaded host holds, in steps of 8 bytes,
// so that each allocation of loading and stepping is the one refused at some budget: a load fails or
// succeeds, a step that fails drops the state, and none ends the process (an error raised outside a
// protected call would). The loaders the scripts call raise nothing past their C++ objects either.
// Whether the globals hold "TraceValue", the last function the sandbox sets: a raw walk, which
// allocates nothing in a state that may be full.
bool HasTraceValue(lua_State* L) {
  bool found = false;
  lua_pushnil(L);
  while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING && std::string(lua_tostring(L, -2)) == "TraceValue")
      found = lua_iscfunction(L, -1) != 0;
    lua_pop(L, 1);
  }
  return found;
}

TEST_F(AiHostTest, EveryMemoryBudgetFailsCleanly) {
  // Each builds a text before it fails, so that at some budget the state is all but full at the error.
  ASSERT_TRUE(
      folder_.Write("AI/AI.lua", "function AI(id) local s = string.rep('x', 2000) error(7, 0) end\n"));
  ASSERT_TRUE(folder_.Write("AI/Number.lua", "local s = string.rep('x', 2000) error(8, 0)\n"));
  ASSERT_TRUE(folder_.Write("AI/Compiled.lua", std::string("\x1bLuaQ\0junk", 10)));
  ASSERT_TRUE(folder_.Write("AI/Loader.lua",
                            "function AI(id) assert(loadfile('AI/Compiled.lua')) end\n"
                            "local ok = pcall(dofile, 'AI/Missing.lua')\n"));
  Homunculus(540001);
  std::size_t loaded = 0;
  {
    CMercenaryAI probe(0);
    ASSERT_EQ(probe.Load("./AI/AI.lua"), 0);
    loaded = BudgetedStateBytes(probe.State());
  }
  ASSERT_GT(loaded, 0u);
  bool noHost = false;
  for (std::size_t limit = 0; limit < loaded + 4096; limit += 8) {
    SCOPED_TRACE(limit);
    ScopedValue<std::size_t> budget(ScriptBudgetSettings().memoryBytes, limit);
    for (const char* path : {"./AI/Number.lua", "./AI/Loader.lua", "./AI/AI.lua"}) {
      CMercenaryAI ai(0);
      const int loadResult = ai.Load(path);
      EXPECT_NE(loadResult, 1) << path;
      // Without room for the sandbox there is no state, rather than one without its functions.
      EXPECT_EQ(loadResult == 2, !ai.IsLoaded()) << path;
      noHost = noHost || loadResult == 2;
      if (ai.IsLoaded()) {
        EXPECT_TRUE(HasTraceValue(ai.State())) << path;
      }
      if (loadResult == 0) {
        EXPECT_EQ(ai.Step(540001), 1) << path;
        EXPECT_FALSE(ai.IsLoaded());
      }
    }
  }
  EXPECT_TRUE(noHost);
  // With room, an error value that is a number reads as Lua writes it.
  boxes_.shown.clear();
  CMercenaryAI number(0);
  EXPECT_EQ(number.Load("./AI/Number.lua"), 3);
  CMercenaryAI ai(0);
  ASSERT_EQ(ai.Load("./AI/AI.lua"), 0);
  EXPECT_EQ(ai.Step(540001), 1);
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].text, "8\n");
  EXPECT_EQ(boxes_.shown[1].text, "7\n");
}

TEST_F(AiHostTest, TraceAIAppendsOneLinePerNewText) {
  ASSERT_TRUE(folder_.Write("AI/AI.lua", "function AI(id) end\n"));
  CMercenaryAI ai(0);
  ASSERT_EQ(ai.Load("./AI/AI.lua"), 0);
  EXPECT_EQ(Run(ai, "TraceAI('off')"), "");
  sprites_.aiTrace = true;
  EXPECT_EQ(Run(ai, "for i = 1, 10000 do TraceAI('line ' .. i) end TraceAI('line 10000')"), "");
  std::ifstream in(folder_.Host("TraceAI.txt"), std::ios::binary);
  std::string line;
  int lines = 0;
  std::string last;
  while (std::getline(in, line)) {
    ++lines;
    last = line;
  }
  EXPECT_EQ(lines, 10000) << "the switch off writes nothing; a repeated text writes nothing";
  EXPECT_NE(last.find("line 10000\r"), std::string::npos) << last;
  // The stamp before the text is in the code page of the scripts' texts: "년" and "초" in code page 949.
  EXPECT_NE(last.find("\xB3\xE2 "), std::string::npos) << last;
  EXPECT_NE(last.find("\xC3\xCA line 10000"), std::string::npos) << last;

  // Each line counts against the budget: a loop of new lines is stopped long before it fills the disk.
  ScopedValue<std::uint64_t> budget(ScriptBudgetSettings().instructions, 2000000);
  ASSERT_TRUE(
      folder_.Write("AI/Flood.lua", "function AI(id) for i = 1, 1e9 do TraceAI('flood ' .. i) end end\n"));
  CMercenaryAI flood(0);
  ASSERT_EQ(flood.Load("./AI/Flood.lua"), 0);
  Homunculus(525001);
  EXPECT_EQ(flood.Step(525001), 1) << "stopped as a script error";
  std::ifstream again(folder_.Host("TraceAI.txt"), std::ios::binary);
  int floodLines = 0;
  while (std::getline(again, line)) floodLines += line.find("flood ") != std::string::npos ? 1 : 0;
  EXPECT_GT(floodLines, 0);
  EXPECT_LE(floodLines, 2000);
}

TEST_F(AiHostTest, TheHomunculusScriptLoadsOneTickAfterItsHost) {
  ASSERT_TRUE(folder_.Write("AI/AI.lua", kCounting));
  ASSERT_TRUE(folder_.Write("AI/USER_AI/AI.lua", "calls = 100\nfunction AI(id) calls = calls + 1 end\n"));
  CNpc* homun = Homunculus(530001);
  homun->OnProcess();
  ASSERT_NE(homun->HomunAi(), nullptr) << "the host is made";
  EXPECT_FALSE(homun->HomunAi()->IsLoaded());
  EXPECT_EQ(homun->CompanionGauge(), nullptr);
  homun->OnProcess();
  EXPECT_TRUE(homun->HomunAi()->IsLoaded()) << "loaded one tick later";
  EXPECT_NE(homun->CompanionGauge(), nullptr) << "and the gauge right after";
  EXPECT_EQ(Global(*homun->HomunAi(), "calls"), 0);
  homun->OnProcess();
  EXPECT_EQ(Global(*homun->HomunAi(), "calls"), 1) << "stepped from then on";
  EXPECT_EQ(homun->MercAi(), nullptr);

  // The user's folder with "/hoai" on.
  sprites_.userAi[0] = true;
  CNpc* second = Homunculus(530002);
  second->OnProcess();
  second->OnProcess();
  EXPECT_EQ(Global(*second->HomunAi(), "calls"), 100);
}

}  // namespace
