// The chat logs: every tab's history, docked or detached, into a new file of "Chat" on the window
// manager's request, the counter when a name is taken, the report line, empty histories, tab names
// that would name another folder, and the limit of the counter.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChatTest.h"
#include "platform/api/FileSystem.h"
#include "ui/UIChatHisBox.h"
#include "wnd/ChatLogFiles.h"
#include "wnd/UINewChatWnd.h"

namespace {

using Names = std::vector<std::string>;

class ChatLogs : public ChatTest {
 protected:
  Names Files() const {
    Names out;
    const std::string chat = folder_.Host("Chat");
    if (!std::filesystem::is_directory(chat)) return out;
    for (const auto& e : std::filesystem::directory_iterator(chat))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_.Host("Chat/" + name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int Save() { return static_cast<int>(Mgr().SendMsg(kMgrSaveChatLogs)); }
};

TEST_F(ChatLogs, EveryTabIntoANewFileEachSave) {
  AppendChatTab(ChatTabList(), Tab("General", {0, 1}));
  AppendChatTab(ChatTabList(), Tab("Party", {3}));
  AppendChatTab(ChatSubWndList(), Tab("Trade", {1}));
  UINewChatWnd* chat = MakeChat();
  ASSERT_NE(chat, nullptr);
  Line("Ann : hello", 0xFFFFFF, 1);
  Line("Bob : party", 0xFFFFFF, 3);
  EXPECT_EQ(Save(), 3);
  EXPECT_EQ(Files(), Names({"Chat_General.txt", "Chat_Party.txt", "Chat_Trade.txt"}));
  EXPECT_EQ(Read("Chat_General.txt"), "Ann : hello\r\n");
  EXPECT_EQ(Read("Chat_Party.txt"), "Bob : party\r\n");
  EXPECT_EQ(Read("Chat_Trade.txt"), "Ann : hello\r\n");
  // Each file is reported in the chat, in green, with its full path.
  const std::vector<std::string> shown = Shown(chat->HistoryBoxes()[0]);
  const std::string where = plat::WorkingFolder() + "\\Chat\\Chat_General.txt is Saved.";
  EXPECT_NE(std::find(shown.begin(), shown.end(), where), shown.end());
  EXPECT_EQ(chat->HistoryBoxes()[0]->StoredLines().back().colour, 0x00FF00u);

  // Saving again never overwrites: the counter 001, then 002.
  EXPECT_EQ(Save(), 3);
  EXPECT_EQ(Save(), 3);
  EXPECT_EQ(Files(), Names({"Chat_General.txt", "Chat_General_001.txt", "Chat_General_002.txt",
                            "Chat_Party.txt", "Chat_Party_001.txt", "Chat_Party_002.txt", "Chat_Trade.txt",
                            "Chat_Trade_001.txt", "Chat_Trade_002.txt"}));
  EXPECT_EQ(Read("Chat_Party.txt"), "Bob : party\r\n") << "the first file is left as it was";
}

TEST_F(ChatLogs, EmptyHistoriesSameNamesAndUnnamedTabs) {
  AppendChatTab(ChatTabList(), Tab("Same"));
  AppendChatTab(ChatTabList(), Tab("Same"));
  AppendChatTab(ChatTabList(), Tab(""));
  AppendChatTab(ChatSubWndList(), Tab(""));
  MakeChat();
  EXPECT_EQ(Save(), 3) << "a docked tab without a name is skipped; a detached one is not";
  EXPECT_EQ(Files(), Names({"Chat_.txt", "Chat_Same.txt", "Chat_Same_001.txt"}));
  EXPECT_EQ(Read("Chat_Same.txt"), "");
}

TEST_F(ChatLogs, TabNamesStayInsideTheChatFolder) {
  struct {
    const char* tab;
    const char* file;
  } cases[] = {
      {"..\\..\\evil", "Chat\\Chat_.._.._evil.txt"},
      {"a/b:c*d?e\"f<g>h|i", "Chat\\Chat_a_b_c_d_e_f_g_h_i.txt"},
      {"line\nbreak\x7F", "Chat\\Chat_line_break_.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChatLogPath(c.tab, 0), c.file) << c.tab;
  EXPECT_EQ(ChatLogPath("Trade", 12), "Chat\\Chat_Trade_012.txt");
  EXPECT_EQ(ChatLogSafeName(std::string(300, 'x')).size(), kMaxChatLogNameBytes);

  AppendChatTab(ChatTabList(), Tab("../../evil", {0}));
  MakeChat();
  Line("secret", 0xFFFFFF, 0);
  EXPECT_EQ(Save(), 1);
  EXPECT_EQ(Files(), Names({"Chat_.._.._evil.txt"}));
  EXPECT_FALSE(std::filesystem::exists(folder_.Host("../evil.txt")));
}

TEST_F(ChatLogs, NoFreeNameOrNoFolderSavesNothing) {
  AppendChatTab(ChatTabList(), Tab("Full", {0}));
  MakeChat();
  ASSERT_TRUE(folder_.Write("Chat/Chat_Full.txt", std::string("old")));
  for (int n = 1; n <= kMaxChatLogCounter; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "Chat/Chat_Full_%03d.txt", n);
    ASSERT_TRUE(folder_.Write(name, std::string("old")));
  }
  EXPECT_EQ(Save(), 0);
  EXPECT_EQ(Files().size(), 1000u);
  // "Chat" taken by a file: the folder cannot be made.
  std::filesystem::remove_all(folder_.Host("Chat"));
  ASSERT_TRUE(folder_.Write("Chat", std::string("a file")));
  EXPECT_EQ(Save(), 0);
}

}  // namespace
