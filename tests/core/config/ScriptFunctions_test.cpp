#include "core/ScriptFunctions.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "core/ClientInfo.h"
#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "support/ScopedValue.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/core/RecordingMode.h"

namespace {

class ScriptFunctionsTest : public testing::Test {
 protected:
  ScriptFunctionsTest() {
    ResetScriptData();
    ResetClientInfo();
    ResetMessageTable();
    lua.Open();
  }
  ~ScriptFunctionsTest() override { ResetScriptData(); }

  bool Run(const std::string& code) {
    dir.Write("chunk.lua", code);
    return lua.LoadScript("chunk", false, true);
  }
  // Evaluates an expression and answers its number (or its text through `text`).
  double Number(const std::string& expr) {
    EXPECT_TRUE(Run("function probe() return " + expr + " end")) << expr;
    double d = -12345;
    lua.CallFunction("probe", ">l", &d);
    return d;
  }
  std::string Text(const std::string& expr) {
    EXPECT_TRUE(Run("function probe() return " + expr + " end")) << expr;
    std::string s = "<none>";
    lua.CallFunction("probe", ">s", &s);
    return s;
  }

  ScratchDir dir;
  plat::ScopedMessageBoxRecorder boxes;
  FakeClientStateLink host;
  CLuaBridge lua;
  ScopedValue<int> service{ServiceType};
};

TEST_F(ScriptFunctionsTest, TableOfFunctions) {
  const char* expected[] = {"TraceValue",
                            "c_GetMsgString",
                            "SetSubChatWndList",
                            "SetSubChatWndOption",
                            "c_ReqEmotion",
                            "c_SetCmdOnOffList",
                            "c_GetCmdOnOffValue",
                            "c_AddSkillList",
                            "c_AddNeedSkillList",
                            "RGB",
                            "c_ChangeDirectoryOfDatas",
                            "SetEffectInfo",
                            "SetOtherEffectInfo",
                            "AddItmeTokafraServiceMapList",
                            "AddItmeToExceptionMiniMapPosList",
                            "AddEntryQueue"};
  const auto table = ScriptFunctionTable();
  ASSERT_EQ(table.size(), std::size(expected));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_STREQ(table[i].name, expected[i]);
    lua_getglobal(lua.State(), expected[i]);
    EXPECT_TRUE(lua_iscfunction(lua.State(), -1)) << expected[i];
    lua_pop(lua.State(), 1);
  }
}

TEST_F(ScriptFunctionsTest, DelegatedFunctionsCanBeSupplied) {
  static int calls = 0;
  SetDelegatedScriptFunction("AddEntryQueue", [](lua_State*) -> int {
    ++calls;
    return 0;
  });
  lua.Open();
  EXPECT_TRUE(Run("AddEntryQueue(1, 'a', 'b') SetEffectInfo(0, 1, 2)"));
  EXPECT_EQ(calls, 1);
  SetDelegatedScriptFunction("AddEntryQueue", nullptr);
}

TEST_F(ScriptFunctionsTest, Colours) {
  EXPECT_EQ(Number("RGB(255, 128, 1)"), 98559);
  EXPECT_EQ(Number("RGB(256, 0, 0)"), 0);
  EXPECT_EQ(Number("RGB(0, 0, 255.9)"), 255 * 65536);
  EXPECT_EQ(Number("RGB(-1, 0, 0)"), 255);
}

TEST_F(ScriptFunctionsTest, MessageTexts) {
  service.Set(1);
  dir.Write("data\\msgStringTable.txt", "first#second#");
  LoadMessageTable();
  EXPECT_EQ(Text("c_GetMsgString(1)"), "second");
  EXPECT_EQ(Text("c_GetMsgString(-5)"), "");
  EXPECT_EQ(Text("c_GetMsgString(5000)"), "NO MSG : 5000");
}

TEST_F(ScriptFunctionsTest, ChatSubWindowDefinitions) {
  EXPECT_EQ(Number("SetSubChatWndList('On', 'Whisper', 1, 2, 3, 4)"), 0);
  EXPECT_EQ(Number("SetSubChatWndList('Off', 'General', 5, 6, 7, 8)"), 0);
  EXPECT_EQ(Number("SetSubChatWndList('On', 'Party', 0, 0, 0, 0)"), 1);
  const ScriptDataLists& d = ScriptData();
  ASSERT_EQ(d.chatOn.size(), 2u);
  EXPECT_EQ(d.chatOn.at(0).name, "Whisper");
  EXPECT_EQ(d.chatOn.at(0).values[3], 4);
  EXPECT_EQ(d.chatOther.at(0).name, "General");

  EXPECT_EQ(Number("SetSubChatWndOption('On', 0, 1, 1)"), 1);  // its last argument
  EXPECT_TRUE(d.chatOn.at(0).options[0]);
  EXPECT_FALSE(d.chatOn.at(0).options[1]);
  Number("SetSubChatWndOption('On', 0, 20, 5)");
  EXPECT_TRUE(d.chatOn.at(0).options[19]);
  Number("SetSubChatWndOption('On', 0, 21, 1)");  // beyond the 20 flags: ignored
  Number("SetSubChatWndOption('On', 0, 0, 1)");
  Number("SetSubChatWndOption('On', 9, 1, 1)");  // unknown key: ignored
  Number("SetSubChatWndOption('On', 0, 1, 0)");
  EXPECT_FALSE(d.chatOn.at(0).options[0]);

  for (int i = 3; i < 10; ++i) Number("SetSubChatWndList('x', 'w', 0, 0, 0, 0)");
  EXPECT_EQ(d.chatOn.size() + d.chatOther.size(), 10u);
  EXPECT_EQ(Number("SetSubChatWndList('On', 'full', 1, 2, 3, 66)"), 66);  // full: its sixth argument
  EXPECT_EQ(d.chatOn.size() + d.chatOther.size(), 10u);
}

TEST_F(ScriptFunctionsTest, Emotions) {
  EXPECT_EQ(Number("c_ReqEmotion(5)"), 5) << "no mode: nothing to send to";
  RecordingMode mode;
  for (int i = 0; i < 200; ++i) {
    const double n = Number("c_ReqEmotion(58)");
    EXPECT_GE(n, 58);
    EXPECT_LE(n, 63);
    const double m = Number("c_ReqEmotion(81)");
    EXPECT_GE(m, 81);
    EXPECT_LE(m, 87);
  }
  ASSERT_EQ(mode.messages.size(), 400u);
  EXPECT_EQ(mode.messages[0].id, 31);
  EXPECT_EQ(mode.messages[0].v2 + mode.messages[0].v3 + mode.messages[0].v4, 0);
  EXPECT_EQ(Number("c_ReqEmotion(5)"), 5);
  EXPECT_EQ(mode.messages.back().v1, 5);
  mode.messages.clear();
  EXPECT_EQ(Number("c_ReqEmotion(-1)"), -1);
  EXPECT_TRUE(mode.messages.empty());
}

TEST_F(ScriptFunctionsTest, CommandToggles) {
  EXPECT_TRUE(Run("c_SetCmdOnOffList('/effect', 1)"));
  ASSERT_EQ(host.cmdSet.size(), 1u);
  EXPECT_EQ(host.cmdSet[0], (std::pair<std::string, int>{"/effect", 1}));
  EXPECT_EQ(Number("c_GetCmdOnOffValue('/effect')"), 1);
  EXPECT_EQ(Number("c_GetCmdOnOffValue('/nothing')"), -1);
}

// The skill-tree script's entries go to the client state's tree pages; skills 2000 to 2532 always to
// page 2, and an entry without a name, cell or maximum level, or for a page that does not exist, is
// dropped before it gets there.
TEST_F(ScriptFunctionsTest, SkillTrees) {
  Number("c_AddSkillList(0, 5, 'Bash', 1, 2, 3)");
  Number("c_AddSkillList(1, 2000, 'Edge', 1, 2, 3)");
  Number("c_AddSkillList(0, 2532, 'Other edge', 1, 2, 3)");
  Number("c_AddSkillList(0, 2533, 'Past', 1, 2, 3)");
  Number("c_AddSkillList(0, 6, '', 1, 2, 3)");    // empty name
  Number("c_AddSkillList(0, 7, 'x', -1, 2, 3)");  // no cell
  Number("c_AddSkillList(0, 8, 'x', 1, -1, 3)");  // no maximum level
  Number("c_AddSkillList(7, 9, 'x', 1, 2, 3)");   // no such page
  EXPECT_EQ(Number("c_AddNeedSkillList(5, 1, 10)"), 10);
  Number("c_AddNeedSkillList(5, -1, 3)");
  const std::vector<std::string> expected = {"0 5 Bash 1 2 3", "2 2000 Edge 1 2 3", "2 2532 Other edge 1 2 3",
                                             "0 2533 Past 1 2 3", "link 5 1 10"};
  EXPECT_EQ(host.skillTree, expected);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ScriptFunctionsTest, TraceValueAndBadArguments) {
  EXPECT_EQ(Text("TraceValue('look')"), "look");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Lua error");
  EXPECT_EQ(boxes.shown[0].text, "look");
  // A wrong argument is an error of the calling script: one box, titled with the script's name.
  EXPECT_FALSE(Run("RGB('red')"));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].title, "chunk");
  EXPECT_NE(boxes.shown[1].text.find("bad argument"), std::string::npos);
  EXPECT_FALSE(Run("c_AddSkillList(0, 1)"));
  EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST_F(ScriptFunctionsTest, MovingDataFiles) {
  dir.Write("src\\item.txt", "data");
  EXPECT_TRUE(Run("c_ChangeDirectoryOfDatas('item.txt', 'src', 'new\\\\deep\\\\dst')"));
  EXPECT_FALSE(dir.Exists("src\\item.txt"));
  EXPECT_TRUE(dir.Exists("new\\deep\\dst\\item.txt"));
  EXPECT_TRUE(Run("c_ChangeDirectoryOfDatas('item.txt', 'src', 'new\\\\deep\\\\dst')"));  // nothing to move
  EXPECT_TRUE(dir.Exists("new\\deep\\dst\\item.txt"));
  // An existing target is kept.
  dir.Write("a\\f.txt", "1");
  dir.Write("b\\f.txt", "2");
  EXPECT_TRUE(Run("c_ChangeDirectoryOfDatas('f.txt', 'a', 'b')"));
  EXPECT_TRUE(dir.Exists("a\\f.txt"));
}

TEST_F(ScriptFunctionsTest, MovingDataFilesStaysInsideTheWorkingFolder) {
  dir.Write("src\\item.txt", "data");
  const char* refused[][2] = {{"src", "..\\outside"},   {"src", "/tmp/velmoria-out"}, {"src", "C:\\out"},
                              {"src", "ok\\..\\..\\x"}, {"..\\src", "dst"},           {"src", "\\root"}};
  for (const auto& r : refused) {
    EXPECT_TRUE(Run(std::string("c_ChangeDirectoryOfDatas('item.txt', [[") + r[0] + "]], [[" + r[1] + "]])"))
        << r[1];
    EXPECT_TRUE(dir.Exists("src\\item.txt")) << r[1];
  }
  EXPECT_FALSE(IsSafeRelativeDataPath("..\\x"));
  EXPECT_FALSE(IsSafeRelativeDataPath("a/../b"));
  EXPECT_FALSE(IsSafeRelativeDataPath("D:x"));
  EXPECT_FALSE(IsSafeRelativeDataPath(""));
  EXPECT_TRUE(IsSafeRelativeDataPath("a\\b..c\\d.txt"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/velmoria-out"));
}

TEST_F(ScriptFunctionsTest, AFunctionSetAfterTheScriptsPassesTheirMetamethodsBy) {
  static int calls = 0;
  calls = 0;
  // The scripts guard their globals: every new global raises an error.
  ASSERT_TRUE(Run("AddEntryQueue = nil setmetatable(_G, {__newindex = function() error('refused') end})"));
  EXPECT_TRUE(lua.SetGlobalFunction("AddEntryQueue", [](lua_State*) -> int {
    ++calls;
    return 0;
  }));
  EXPECT_TRUE(Run("AddEntryQueue()"));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Run("Fresh = 1")) << "the scripts' own guard still holds for them";
  lua.Close();
  EXPECT_FALSE(lua.SetGlobalFunction("AddEntryQueue", nullptr));
}

}  // namespace
