// The chat layout file: its text for docked and detached tabs, names its quoting cannot hold written
// so that they come back, the round trip through the start-up scripts into the tab lists, a broken
// file giving way to the default layout, and the file written when the chat window goes.
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ChatTest.h"
#include "core/LuaBridge.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Window.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "state/ClientState.h"
#include "ui/UITabControl.h"
#include "wnd/ChatLayoutFile.h"
#include "wnd/UINewChatWnd.h"
#include "writers/GameDataBuilder.h"

namespace {

// What the companion script of the layout does with the tables: each ChatSubWnd_N back to the lists.
const char kLayoutCompanion[] =
    "for n = 1, 10 do\n"
    "  local t = _G['ChatSubWnd_' .. n]\n"
    "  if type(t) == 'table' then\n"
    "    local i = SetSubChatWndList(t.TabState, t.TabName, t.XPos, t.YPos, t.Width, t.Height)\n"
    "    for k = 1, 20 do SetSubChatWndOption(t.TabState, i, k, t['option' .. k] or 0) end\n"
    "  end\n"
    "end\n";
constexpr const char* kDefaultLayout = "data/LuaFiles514/Lua Files/ChatWndInfo/ChatWndInfo.lua";
constexpr const char* kCompanionFile = "data/LuaFiles514/Lua Files/ChatWndInfo/ChatWndInfo_F.lua";
constexpr const char* kSavedLayout = "SaveData/ChatWndInfo_U.lua";

std::string ReadHostFile(const std::string& gamePath) {
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(gamePath, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

std::string Options(const std::string& flags) {
  std::string out;
  for (int k = 1; k <= 20; ++k)
    out += "\toption" + std::to_string(k) + " = " +
           (flags[static_cast<std::size_t>(k - 1)] == '1' ? "1" : "0") + ",\r\n";
  return out;
}

class ChatLayout : public ChatTest {
 protected:
  // The start-up's script run (the layout rows among the others) into a client state of its own.
  void RunStartUpScripts() {
    ResetScriptData();
    state_ = std::make_unique<CClientState>();
    state_->LoadLuaDataFiles();
  }
  ~ChatLayout() override { GetLuaBridge().Close(); }
  plat::ScopedMessageBoxRecorder scriptErrors_;
  std::unique_ptr<CClientState> state_;
};

TEST_F(ChatLayout, DockedTabsFirstThenTheDetachedOnesWithTheirPlaces) {
  ChatTabMap docked, detached;
  AppendChatTab(docked, Tab("General", {0, 1, 19}));
  AppendChatTab(docked, Tab("Party", {3}));
  ChatTabRecord trade = Tab("Trade", {4});
  trade.values[kChatTabX] = 120;
  trade.values[kChatTabY] = 300;
  trade.values[kChatTabWidth] = 280;
  trade.values[kChatTabHeight] = 106;
  AppendChatTab(detached, trade);
  const std::string zeros = "\tXPos = 0,\r\n\tYPos = 0,\r\n\tWidth = 0,\r\n\tHeight = 0,\r\n";
  const std::string expected =
      "CanDragWnd = 1\r\n\r\n"
      "ChatSubWnd_1 = {\r\n" +
      zeros + "\tTabState = \"On\",\r\n\tTabName = [[General]],\r\n" + Options("11000000000000000001") +
      "}\r\n\r\n" + "ChatSubWnd_2 = {\r\n" + zeros + "\tTabState = \"On\",\r\n\tTabName = [[Party]],\r\n" +
      Options("00010000000000000000") + "}\r\n\r\n" +
      "ChatSubWnd_3 = {\r\n\tXPos = 120,\r\n\tYPos = 300,\r\n\tWidth = 280,\r\n\tHeight = 106,\r\n"
      "\tTabState = \"Off\",\r\n\tTabName = \"Trade\",\r\n" +
      Options("00001000000000000000") + "}\r\n\r\n";
  EXPECT_EQ(FormatChatLayout(true, docked, detached), expected);
  EXPECT_EQ(FormatChatLayout(false, {}, {}), "CanDragWnd = 0\r\n\r\n") << "no tabs: the switch alone";
}

TEST_F(ChatLayout, NamesTheirQuotingCannotHoldAreEscaped) {
  struct {
    const char* name;
    bool docked;
    const char* literal;
  } cases[] = {
      {"General", true, "[[General]]"},
      {"say \"hi\"", true, "[[say \"hi\"]]"},
      {"a]]b", true, "\"a]]b\""},
      {"ends]", true, "\"ends]\""},
      {"Trade", false, "\"Trade\""},
      {"a]]b", false, "\"a]]b\""},
      {"say \"hi\"", false, "\"say \\\"hi\\\"\""},
      {"C:\\x", false, "\"C:\\\\x\""},
      {"two\nlines", true, "\"two\\010lines\""},
      {"tab\t1", false, "\"tab\\0091\""},
  };
  for (const auto& c : cases) EXPECT_EQ(ChatLayoutNameLiteral(c.name, c.docked), c.literal) << c.name;
}

TEST_F(ChatLayout, TheSavedLayoutComesBackAtTheNextStart) {
  ASSERT_TRUE(folder_.Write(kCompanionFile, std::string(kLayoutCompanion)));
  ASSERT_TRUE(folder_.Write(
      kDefaultLayout,
      std::string("ChatSubWnd_1 = { XPos = 0, YPos = 0, Width = 0, Height = 0, TabState = 'On', "
                  "TabName = 'Default' }")));
  AppendChatTab(ChatTabList(), Tab("General", {0, 1, 2, 19}));
  AppendChatTab(ChatTabList(), Tab("a]]b]", {3}));
  AppendChatTab(ChatTabList(), Tab("two\nlines"));
  ChatTabRecord odd = Tab("say \"hi\" C:\\x \x83\x5C", {4, 7});
  odd.values[kChatTabX] = -5;
  odd.values[kChatTabY] = 300;
  odd.values[kChatTabWidth] = 312;
  odd.values[kChatTabHeight] = 138;
  AppendChatTab(ChatSubWndList(), odd);
  AppendChatTab(ChatSubWndList(), Tab("]]", {19}));
  g_clientState.m_canDragWnd = 1;
  const ChatTabMap docked = ChatTabList(), detached = ChatSubWndList();
  ASSERT_TRUE(SaveChatLayout());

  RunStartUpScripts();
  EXPECT_EQ(state_->m_canDragWnd, 1);
  auto same = [](const ChatTabMap& got, const ChatTabMap& want) {
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [key, record] : want) {
      ASSERT_TRUE(got.count(key)) << key;
      const ChatTabRecord& r = got.at(key);
      EXPECT_EQ(r.name, record.name);
      EXPECT_TRUE(std::equal(std::begin(r.options), std::end(r.options), std::begin(record.options)))
          << r.name;
      EXPECT_TRUE(std::equal(std::begin(r.values), std::end(r.values), std::begin(record.values))) << r.name;
    }
  };
  same(ScriptData().chatOn, docked);
  same(ScriptData().chatOther, detached);
}

// A docked tab the player renamed to a name holding "[[" (which this Lua refuses inside a long
// string) comes back at the next start with the other tabs.
TEST_F(ChatLayout, ATabRenamedByThePlayerComesBackAtTheNextStart) {
  ASSERT_TRUE(folder_.Write(kCompanionFile, std::string(kLayoutCompanion)));
  ASSERT_TRUE(folder_.Write(
      kDefaultLayout,
      std::string("ChatSubWnd_1 = { XPos = 0, YPos = 0, Width = 0, Height = 0, TabState = 'On', "
                  "TabName = 'Default' }")));
  AppendChatTab(ChatTabList(), Tab("One", {1}));
  AppendChatTab(ChatTabList(), Tab("Two", {3}));
  UINewChatWnd* chat = MakeChat();
  ASSERT_NE(chat, nullptr);
  chat->SetSizeStep(4);
  int sx = 0, sy = 0;
  chat->TabStrip()->GetAbsolutePos(sx, sy);
  DoubleClickAt(sx + 3, sy + 3);
  ASSERT_NE(chat->TabStrip()->RenameEdit(), nullptr);
  Type("a[[b");
  Key(plat::kVkReturn);
  ASSERT_EQ(ChatTabList().at(0).name, "a[[b");
  Mgr().DestroyAllWindows();

  RunStartUpScripts();
  std::vector<std::string> names;
  for (const auto& [key, record] : ScriptData().chatOn) names.push_back(record.name);
  EXPECT_EQ(names, (std::vector<std::string>{"a[[b", "Two"}));
  EXPECT_TRUE(scriptErrors_.shown.empty());
}

// With the sample data's companion script, a tab the player added in the chat window comes back at
// the next start; a hand-edited layout of values of the wrong types gives tabs with empty names and
// zeros rather than a failing start.
TEST_F(ChatLayout, TheSampleDataBringsTheSavedTabsBack) {
  fixtures::GameDataBuilder data;
  data.ChatLayoutScripts();
  ASSERT_TRUE(data.WriteFolder(folder_.Path()));
  UINewChatWnd* chat = MakeChat();
  ASSERT_NE(chat, nullptr);
  chat->SetSizeStep(4);
  ClickOn(Child(chat, UINewChatWnd::kIdNewTab));
  ASSERT_EQ(ChatTabList().size(), 2u);
  ChatTabList().at(0).options[3] = false;
  const ChatTabMap docked = ChatTabList();
  Mgr().DestroyAllWindows();

  RunStartUpScripts();
  ASSERT_EQ(ScriptData().chatOn.size(), 2u);
  for (const auto& [key, record] : docked) {
    EXPECT_EQ(ScriptData().chatOn.at(key).name, record.name);
    EXPECT_TRUE(std::equal(std::begin(record.options), std::end(record.options),
                           std::begin(ScriptData().chatOn.at(key).options)))
        << record.name;
  }
  EXPECT_TRUE(scriptErrors_.shown.empty());
  GetLuaBridge().Close();

  ASSERT_TRUE(folder_.Write(kSavedLayout,
                            std::string("ChatSubWnd_1 = { TabState = 'On', TabName = {}, option2 = 'x', "
                                        "option3 = 1 }\n"
                                        "ChatSubWnd_2 = { TabState = 7, TabName = 'Far', XPos = 'left', "
                                        "YPos = 1e300, Width = -1/0 }\n")));
  RunStartUpScripts();
  ASSERT_EQ(ScriptData().chatOn.size(), 1u);
  EXPECT_EQ(ScriptData().chatOn.at(0).name, "");
  EXPECT_FALSE(ScriptData().chatOn.at(0).options[1]);
  EXPECT_TRUE(ScriptData().chatOn.at(0).options[2]);
  ASSERT_EQ(ScriptData().chatOther.size(), 1u);
  const ChatTabRecord& far = ScriptData().chatOther.at(0);
  EXPECT_EQ(far.name, "Far");
  EXPECT_EQ(far.values[kChatTabX], 0);
  EXPECT_EQ(far.values[kChatTabY], INT_MAX);
  EXPECT_EQ(far.values[kChatTabWidth], INT_MIN);
  EXPECT_TRUE(scriptErrors_.shown.empty());
}

TEST_F(ChatLayout, ABrokenOrEmptyLayoutGivesWayToTheDefaultOne) {
  ASSERT_TRUE(folder_.Write(kCompanionFile, std::string(kLayoutCompanion)));
  ASSERT_TRUE(folder_.Write(
      kDefaultLayout,
      std::string("ChatSubWnd_1 = { XPos = 0, YPos = 0, Width = 0, Height = 0, TabState = 'On', "
                  "TabName = 'Default', option2 = 1 }")));
  const char* saved[] = {
      "CanDragWnd = 1\r\nChatSubWnd_1 = {\r\n\tTabState = \"On\",\r\n\tTabName = [[a]]]],\r\n}\r\n",  // "]]"
                                                                                                      // in a
                                                                                                      // name
      "CanDragWnd = 1\r\n\r\n",  // written with no tabs at all
  };
  for (const char* text : saved) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(folder_.Write(kSavedLayout, std::string(text)));
    RunStartUpScripts();
    ASSERT_EQ(ScriptData().chatOn.size(), 1u);
    EXPECT_EQ(ScriptData().chatOn.at(0).name, "Default");
    EXPECT_TRUE(ScriptData().chatOn.at(0).options[1]);
    EXPECT_TRUE(ScriptData().chatOther.empty());
    GetLuaBridge().Close();
  }
  ASSERT_EQ(scriptErrors_.shown.size(), 1u) << "the broken file's error is shown";
  EXPECT_NE(scriptErrors_.shown[0].title.find("ChatWndInfo_U"), std::string::npos);
}

TEST_F(ChatLayout, TheChatWindowWritesTheLayoutWhenItGoes) {
  for (const char* name : {"One", "Two", "Three"}) AppendChatTab(ChatTabList(), Tab(name));
  UINewChatWnd* chat = MakeChat();
  ASSERT_NE(chat, nullptr);
  chat->SetSizeStep(4);
  chat->SelectTab(1);
  ClickOn(Child(chat, UINewChatWnd::kIdCloseTab));
  Mgr().DestroyAllWindows();
  const std::string text = ReadHostFile("SaveData\\ChatWndInfo_U.lua");
  EXPECT_NE(text.find("ChatSubWnd_1 = {\r\n"), std::string::npos);
  EXPECT_NE(text.find("ChatSubWnd_2 = {\r\n"), std::string::npos);
  EXPECT_EQ(text.find("ChatSubWnd_3"), std::string::npos) << "the numbers have no gap";
  EXPECT_NE(text.find("TabName = [[Three]]"), std::string::npos);
  EXPECT_EQ(text.find("Two"), std::string::npos);
}

// The layout is written as the chat window goes at the end of a run: a write that the system stops
// part-way (here a file-size limit, as a full disk would) must leave the layout of the last run whole
// rather than a cut chunk, and the failure shows the file error box with the file's name.
TEST_F(ChatLayout, AWriteStoppedPartWayLeavesTheLastLayoutWhole) {
  const std::string last =
      "CanDragWnd = 0\r\n\r\nChatSubWnd_1 = {\r\n\tTabState = \"On\",\r\n"
      "\tTabName = [[Kept]],\r\n}\r\n";
  const rlim_t limits[] = {0, 16, 64};  // bytes a file may grow to: none, a few, part of the new text
  for (rlim_t limit : limits) {
    SCOPED_TRACE(limit);
    ASSERT_TRUE(folder_.Write(kSavedLayout, last));
    ChatTabList().clear();
    ChatSubWndList().clear();
    for (const char* name : {"One", "Two", "Three"}) AppendChatTab(ChatTabList(), Tab(name, {1, 2}));
    ASSERT_GT(FormatChatLayout(CanDragWnd(), ChatTabList(), ChatSubWndList()).size(),
              static_cast<std::size_t>(limit));
    ASSERT_NE(MakeChat(), nullptr);
    const std::size_t boxesBefore = scriptErrors_.shown.size();
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);  // the write fails instead of ending the process
    rlimit small = kept;
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Mgr().DestroyAllWindows();  // the shut-down's step: the chat window goes and writes its layout
    setrlimit(RLIMIT_FSIZE, &kept);
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_EQ(ReadHostFile(kSavedLayout), last);
    EXPECT_EQ(ReadHostFile(std::string(kSavedLayout) + ".tmp"), "<missing>");
    ASSERT_EQ(scriptErrors_.shown.size(), boxesBefore + 1);
    EXPECT_NE(scriptErrors_.shown.back().text.find("ChatWndInfo_U"), std::string::npos);
  }
  // Without the limit the same windows write the new layout in full.
  ASSERT_NE(MakeChat(), nullptr);
  Mgr().DestroyAllWindows();
  EXPECT_EQ(ReadHostFile(kSavedLayout), FormatChatLayout(CanDragWnd(), ChatTabList(), ChatSubWndList()));
}

}  // namespace
