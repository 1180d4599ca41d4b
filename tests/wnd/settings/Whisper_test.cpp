// The whisper windows as the player meets them: the name menu's entry (window-manager message 14)
// opens one, a line typed into it goes out as the game mode's whisper, the whispers the server
// brings (and the player's own, when the server confirms them) show in it, it resizes in 32-pixel
// steps from its grip, its pop-up menu saves the conversation into the "Whisper" folder under a
// name that stays in that folder.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "SettingsTest.h"
#include "core/SoundMgr.h"
#include "platform/api/FileSystem.h"
#include "state/ClientState.h"
#include "support/FileBytes.h"
#include "support/platform/ScopedMemoryClipboard.h"
#include "ui/Language.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIResizer.h"
#include "ui/UiState.h"
#include "wnd/UIWhisperWnd.h"

namespace {

using Ids = std::vector<int>;
using Lines = std::vector<std::string>;

class WhisperTest : public SettingsTest {
 protected:
  WhisperTest() {
    g_clientState.m_isShowWhisperWnd = 1;
    g_clientState.m_isShowWhisperWnd_Friend = 1;
    g_clientState.m_isPlayWhisperOpenSound = 0;
  }
  // The name menu's whisper entry, as the game mode's popup sends it.
  UIWhisperWnd* OpenFromNameMenu(const char* name, const char* label = "", const char* code = "") {
    const auto text = [](const char* t) {
      return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(t));
    };
    EXPECT_EQ(Mgr().SendMsg(kMgrOpenWhisper, text(name), text(label), text(code)), 1);
    return UIWhisperWnd::Find(name);
  }
  // A packet from the server through the connection and the game mode's packet loop.
  void Receive(const std::vector<std::uint8_t>& packet) {
    connection_.InjectReceived(packet.data(), static_cast<int>(packet.size()));
    game_->ProcessPackets();
  }
  static std::vector<std::uint8_t> Whisper(const std::string& from, const std::string& text) {
    std::vector<std::uint8_t> p(32 + text.size() + 1, 0);
    p[0] = 0x97;
    p[1] = 0x00;
    p[2] = static_cast<std::uint8_t>(p.size());
    p[3] = static_cast<std::uint8_t>(p.size() >> 8);
    std::memcpy(p.data() + 4, from.data(), std::min<std::size_t>(from.size(), 23));
    std::memcpy(p.data() + 32, text.data(), text.size());
    return p;
  }
  // The history's kept lines with their colours, "text #rrggbb".
  static Lines History(const UIWhisperWnd& w) {
    Lines lines;
    for (const UIChatHisBox::StoredLine& l : w.History()->StoredLines()) {
      char colour[16];
      std::snprintf(colour, sizeof colour, " #%06X", static_cast<unsigned>(l.colour));
      lines.push_back(l.text + colour);
    }
    return lines;
  }
  // The chat lines the manager keeps while no chat window is open.
  Lines ChatLines() {
    Lines lines;
    for (const auto& l : Mgr().PendingChatLines()) lines.push_back(l.text);
    return lines;
  }
  void AddFriend(const std::string& name) {
    PartyMemberInfo f;
    f.name = name;
    g_clientState.m_friends.push_back(f);
  }
};

TEST_F(WhisperTest, TheNameMenuOpensAWindowAndTypedLinesGoOutAsWhispers) {
  UIWhisperWnd* w = OpenFromNameMenu("Maren", "M102", "12-345");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Width(), 280);
  EXPECT_EQ(w->Height(), 120);
  EXPECT_EQ(w->PartnerTitle(), "Maren  (M102)  *^_^*");
  Mgr().RenderWindows();
  EXPECT_EQ(w->DrawnTexts().front(), "With  Maren  (M102)  *^_^* [12-345]");
  EXPECT_EQ(GetFocusWindow(), w->Edit()) << "the input line takes the keys";
  EXPECT_EQ(OpenFromNameMenu("Maren"), w) << "one window a partner";
  EXPECT_EQ(UIWhisperWnd::OpenCount(), 1u);

  TypeLine("hello there");
  ASSERT_EQ(game_->Ids(), Ids{11});
  EXPECT_EQ(game_->messages[0].text, "Maren");
  EXPECT_EQ(game_->messages[0].pending, "hello there");
  const auto sent = Sent(0x0096);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 4)), "Maren");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 28)), "hello there");
  EXPECT_EQ(w->Edit()->GetText(), "");
  EXPECT_EQ(w->Edit()->History().back(), "hello there");

  // A line starting with "/" is a command, never a whisper: "/where" goes to the game mode, "/q" closes
  // the window.
  TypeLine("/where");
  EXPECT_EQ(game_->Ids(), (Ids{11, 42}));
  EXPECT_EQ(Sent(0x0096).size(), 1u);
  TypeLine("");
  EXPECT_EQ(game_->Ids(), (Ids{11, 42})) << "an empty line sends nothing";
  TypeLine("/q");
  Flush();
  EXPECT_EQ(UIWhisperWnd::Find("Maren"), nullptr);
  EXPECT_EQ(game_->Ids(), (Ids{11, 42}));
}

TEST_F(WhisperTest, LinesWithOtherLettersAreRefusedForTheEnglishService) {
  ScopedValue<int> english(ServiceType, 1);
  UIWhisperWnd* w = OpenFromNameMenu("Maren");
  ASSERT_NE(w, nullptr);
  TypeLine("\xB0\xA1");
  EXPECT_TRUE(game_->messages.empty());
  EXPECT_EQ(ChatLines(), Lines{"M190"});
  TypeLine("plain");
  EXPECT_EQ(game_->Ids(), Ids{11});
}

TEST_F(WhisperTest, ReceivedWhispersAndTheOwnConfirmedOnesShowInTheWindow) {
  g_clientState.m_isPlayWhisperOpenSound = 1;
  Receive(Whisper("Maren", "I'm by the pond"));
  UIWhisperWnd* w = UIWhisperWnd::Find("Maren");
  ASSERT_NE(w, nullptr) << "the option opens a window for every whisper";
  EXPECT_EQ(History(*w), Lines{"Maren : I'm by the pond #E8DDB6"});
  EXPECT_EQ(sound_.waves, Lines{kClickWaveName}) << "a sound as it opens";
  EXPECT_TRUE(ChatLines().empty()) << "the window took the line";
  TypeLine("hello");
  // The server confirms the whisper: the player's line in the window too.
  std::vector<std::uint8_t> result(7, 0);
  result[0] = 0xDF;
  result[1] = 0x09;
  Receive(result);
  EXPECT_EQ(History(*w), (Lines{"Maren : I'm by the pond #E8DDB6", "Hero : hello #00FFFF"}));
  Receive(Whisper("Maren", "come over"));
  EXPECT_EQ(History(*w).size(), 3u);
  EXPECT_EQ(sound_.waves.size(), 1u) << "no sound for a window already open";
}

TEST_F(WhisperTest, TheOptionsDecideWhichWhispersOpenAWindow) {
  struct Case {
    const char* what;
    int forEveryone, forFriends;
    bool isFriend;
    bool opens;
    const char* title;
  };
  const Case cases[] = {
      {"anyone, option on", 1, 0, false, true, "Vex"},
      {"anyone, option off", 0, 1, false, false, nullptr},
      {"a friend, friends' option on", 0, 1, true, true, "Vex  (M102)  *^_^*"},
      {"a friend, friends' option off", 1, 0, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mgr().DestroyAllWindows();
    g_clientState.m_friends.clear();
    g_clientState.m_isShowWhisperWnd = c.forEveryone;
    g_clientState.m_isShowWhisperWnd_Friend = c.forFriends;
    if (c.isFriend) AddFriend("Vex");
    Receive(Whisper("Vex", "psst"));
    UIWhisperWnd* w = UIWhisperWnd::Find("Vex");
    ASSERT_EQ(w != nullptr, c.opens);
    if (w) {
      EXPECT_EQ(w->PartnerTitle(), c.title);
    } else {
      EXPECT_FALSE(ChatLines().empty()) << "the line goes to the chat instead";
    }
  }
  // Nothing ever opens for the player's own name.
  Mgr().DestroyAllWindows();
  g_clientState.m_isShowWhisperWnd = 1;
  Receive(Whisper("Hero", "to myself"));
  EXPECT_EQ(UIWhisperWnd::Find("Hero"), nullptr);
}

TEST_F(WhisperTest, TheGripResizesInStepsOf32) {
  UIWhisperWnd* w = OpenFromNameMenu("Maren");
  ASSERT_NE(w, nullptr);
  struct Case {
    int toWidth, toHeight;  // where the grip is dragged to
    int width, height;
  };
  for (const Case c : {Case{300, 130, 280, 120}, Case{600, 500, 504, 376}, Case{350, 190, 344, 184},
                       Case{100, 50, 280, 120}}) {
    SCOPED_TRACE(std::to_string(c.toWidth) + " x " + std::to_string(c.toHeight));
    int gx = 0, gy = 0;
    w->Resizer()->GetAbsolutePos(gx, gy);
    const int dx = c.toWidth - w->Width(), dy = c.toHeight - w->Height();
    mouse_.Press(gx + 4, gy + 4);
    Mgr().ProcessMouse();
    mouse_.Move(gx + 4 + dx, gy + 4 + dy);
    Mgr().ProcessMouse();
    mouse_.Release(gx + 4 + dx, gy + 4 + dy);
    Mgr().ProcessMouse();
    const int wd = c.width, h = c.height;
    EXPECT_EQ(w->Width(), wd);
    EXPECT_EQ(w->Height(), h);
    EXPECT_EQ(w->Resizer()->X(), wd - 15);
    EXPECT_EQ(w->Resizer()->Y(), h - 15);
    EXPECT_EQ(w->Edit()->X(), 3);
    EXPECT_EQ(w->Edit()->Y(), h - 18);
    EXPECT_EQ(w->Edit()->Width(), wd - 30);
    EXPECT_EQ(w->History()->Width(), wd - 2);
    EXPECT_EQ(w->History()->Height(), h - 38);
    EXPECT_EQ(w->CloseButton()->X(), wd - 14);
  }
}

TEST_F(WhisperTest, NewWindowsCascadeFromTheStoredPlace) {
  const char* names[] = {"Ann", "Bo", "Cy", "Di"};
  std::vector<UIWhisperWnd*> windows;
  for (const char* name : names) windows.push_back(OpenFromNameMenu(name));
  const int x0 = windows[0]->X(), y0 = windows[0]->Y();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(windows[static_cast<std::size_t>(i)]->X(), x0 + 17 * i);
    EXPECT_EQ(windows[static_cast<std::size_t>(i)]->Y(), y0 + 17 * i);
  }
  // Moved and closed, a window leaves its place to the next one.
  windows[3]->Move(100, 60);
  ClickOn(windows[3]->CloseButton());
  Flush();
  EXPECT_EQ(UIWhisperWnd::Find("Di"), nullptr);
  UIWhisperWnd* next = OpenFromNameMenu("Ed");
  EXPECT_EQ(next->X(), 100 + 3 * 17);
  EXPECT_EQ(next->Y(), 60 + 3 * 17);
}

TEST_F(WhisperTest, ThePopupMenuSavesTheConversationUnderNumberedNames) {
  RecordLines(kMenuWnd);
  UIWhisperWnd* w = OpenFromNameMenu("Maren");
  ASSERT_NE(w, nullptr);
  w->SendMsg(nullptr, kWndMsgAddChatLine, reinterpret_cast<std::intptr_t>("Maren : hi"), 0x222222, 2);
  w->SendMsg(nullptr, kWndMsgAddChatLine, reinterpret_cast<std::intptr_t>("Hero : hello"), 0x7800, 2);
  // A right click on the title: the menu with its entries; the game mode learns the name for the menu's
  // answer.
  int x = 0, y = 0;
  w->GetAbsolutePos(x, y);
  mouse_.RightPress(x + 100, y + 8);
  Mgr().ProcessMouse();
  mouse_.RightRelease(x + 100, y + 8);
  Mgr().ProcessMouse();
  EXPECT_EQ(LinesOf(kMenuWnd), (Lines{"31 M312", "31 M358", "30 0"}));
  EXPECT_EQ(w->MenuEntries().size(), 2u);
  ASSERT_EQ(game_->Ids(), Ids{101});
  EXPECT_EQ(game_->messages[0].text, "Maren");
  // The menu's save entry comes back to the window through the window manager (the game mode's answer).
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Mgr().SendToWhisperWindow("Maren", UIWhisperWnd::kMsgMenuRow), 0);
  for (const char* file : {"Whisper/Maren.txt", "Whisper/Maren001.txt", "Whisper/Maren002.txt"}) {
    SCOPED_TRACE(file);
    const std::vector<std::uint8_t> bytes = ReadFileBytes(folder_.Host(file));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Maren : hi\r\nHero : hello\r\n");
  }
  ASSERT_EQ(ChatLines().size(), 3u);
  EXPECT_EQ(ChatLines()[0], plat::WorkingFolder() + "\\Whisper\\Maren.txt is Saved.");
  EXPECT_EQ(Mgr().PendingChatLines()[0].colour, 0x00FF00u);

  // A friend's menu offers the save entry only.
  AddFriend("Maren");
  LinesOf(kMenuWnd).clear();
  w->SendMsg(nullptr, kWndMsgOpenMenu);
  EXPECT_EQ(LinesOf(kMenuWnd), (Lines{"31 M312", "30 0"}));
}

TEST_F(WhisperTest, LogNamesNeverLeaveTheWhisperFolder) {
  struct Case {
    const char* partner;
    const char* file;
  };
  const Case cases[] = {
      {"../up", "___up"},
      {"..", "__"},
      {"a\\b", "a_b"},
      {"c:d", "c_d"},
      {"<*?|>", "_____"},
      {"\x01x", "_x"},
      {"\"q\"", "_q_"},
      {"", "_"},
      {"Maren", "Maren"},
      {".hid", "_hid"},
      {"\xB0\xA1\\", "\xB0\xA1_"},
  };
  for (const Case& c : cases) EXPECT_EQ(UIWhisperWnd::LogFileName(c.partner), c.file) << c.partner;
  // End to end: a name from the server that tries to climb out is saved inside the folder.
  Receive(Whisper("../../up", "boo"));
  UIWhisperWnd* w = UIWhisperWnd::Find("../../up");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->SaveLog());
  EXPECT_TRUE(plat::Exists("Whisper\\___.._up.txt"));
  EXPECT_FALSE(plat::Exists("up.txt"));
}

TEST_F(WhisperTest, ADoubleClickOnTheTitleCopiesThePartnersCode) {
  plat::ScopedMemoryClipboard clipboard;
  UIWhisperWnd* plain = OpenFromNameMenu("Ann");
  ASSERT_NE(plain, nullptr);
  plain->Move(0, 0);
  DoubleClickAt(plain, 60, 8);
  EXPECT_EQ(clipboard.setCount, 0) << "no code, nothing copied";
  UIWhisperWnd* w = OpenFromNameMenu("Maren", "", "12-345");
  ASSERT_NE(w, nullptr);
  w->Move(300, 300);
  DoubleClickAt(w, 60, 60);
  EXPECT_EQ(clipboard.setCount, 0) << "only on the title";
  DoubleClickAt(w, 60, 8);
  EXPECT_EQ(clipboard.setCount, 1);
  std::string copied;
  EXPECT_TRUE(clipboard.GetUtf8(copied));
  EXPECT_EQ(copied, "12-345");
  EXPECT_EQ(ChatLines(), Lines{"C-Code copied to clipboard"});
}

TEST_F(WhisperTest, TheInputLineKeepsWholeCharactersAndRecallsTheLinesSent) {
  UIWhisperWnd* w = OpenFromNameMenu("Maren");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(GetFocusWindow(), w->Edit());
  // Keys as the window procedure passes them: the manager first, then the focused control.
  const auto press = [&](unsigned key) {
    if (!Key(key)) GetFocusWindow()->SendMsg(nullptr, kWndMsgKeyDown, key);
  };
  const auto type = [](const std::u16string& units) {
    for (char16_t u : units) Language().OnChar(u, 0);
  };
  // 69 letters leave one byte: a two-byte syllable (code page 949) is refused whole, a letter fits.
  type(std::u16string(69, u'a') + u"\uAC00" + u"b");
  EXPECT_EQ(w->Edit()->GetText(), std::string(69, 'a') + "b");
  press(plat::kVkReturn);
  EXPECT_EQ(w->Edit()->GetText(), "");
  for (const char* line : {"one", "two"}) {
    type(std::u16string(line, line + std::strlen(line)));
    press(plat::kVkReturn);
  }
  EXPECT_EQ(game_->Ids(), (Ids{11, 11, 11}));
  struct Step {
    unsigned key;
    std::string shown;
  };
  const std::vector<Step> steps = {
      {plat::kVkUp, "two"},
      {plat::kVkUp, "one"},
      {plat::kVkUp, std::string(69, 'a') + "b"},
      {plat::kVkUp, std::string(69, 'a') + "b"},
      {plat::kVkDown, "one"},
      {plat::kVkDown, "two"},
      {plat::kVkDown, ""},
  };
  for (const Step& s : steps) {
    press(s.key);
    EXPECT_EQ(w->Edit()->GetText(), s.shown);
  }
  press(plat::kVkUp);
  press(plat::kVkReturn);
  EXPECT_EQ(game_->messages.back().pending, "two") << "a recalled line goes out again";
}

}  // namespace
