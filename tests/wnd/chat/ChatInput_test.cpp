// The chat window's input bar driven by keys and typed characters: the byte limits of the chat edit and
// the whisper-name edit (a double-byte character is never cut in half), Enter sending and emptying the
// line, Up and Down recalling the lines sent, and Tab moving between the two edits.
#include <functional>
#include <string>
#include <vector>

#include "ChatTest.h"
#include "platform/api/Window.h"
#include "ui/Language.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIWhisperEditCtrl.h"
#include "ui/UiState.h"
#include "wnd/UINewChatWnd.h"

namespace {

class ChatInput : public ChatTest {
 protected:
  // Characters as the keyboard gives them (UTF-16 units) through the language object.
  static void TypeUnits(const std::u16string& units) {
    for (char16_t u : units) Language().OnChar(u, 0);
  }
  static std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  }
};

TEST_F(ChatInput, TypedTextStopsAtTheEditsByteLimits) {
  UINewChatWnd* chat = MakeChat();
  ASSERT_NE(chat, nullptr);
  struct Case {
    const char* what;
    bool whisper;
    std::u16string typed;
    std::string kept;
  };
  const std::u16string ga = u"\uAC00";  // two bytes in code page 949
  const std::vector<Case> cases = {
      {"80 letters keep 70", false, std::u16string(80, u'a'), std::string(70, 'a')},
      {"a syllable with one byte left is refused whole", false, std::u16string(69, u'a') + ga + u"b",
       std::string(69, 'a') + "b"},
      {"36 syllables keep 35", false, std::u16string(36, ga[0]), Repeat("\xB0\xA1", 35)},
      {"30 letters of a name keep 24", true, std::u16string(30, u'n'), std::string(24, 'n')},
      {"a name's syllable with one byte left is refused whole", true, std::u16string(23, u'n') + ga + u"x",
       std::string(23, 'n') + "x"},
  };
  for (const Case& c : cases) {
    UIEditCtrl* edit = c.whisper ? static_cast<UIEditCtrl*>(chat->WhisperEdit()) : chat->ChatEdit();
    edit->SetText("");
    ClickOn(edit);
    ASSERT_EQ(GetFocusWindow(), edit) << c.what;
    TypeUnits(c.typed);
    EXPECT_EQ(edit->GetText(), c.kept) << c.what;
  }
}

TEST_F(ChatInput, UpAndDownRecallTheLinesSent) {
  UINewChatWnd* chat = MakeChat();
  ASSERT_NE(chat, nullptr);
  for (const char* line : {"one", "two", "three"}) {
    Type(line);
    Key(plat::kVkReturn);
  }
  struct Step {
    unsigned key;
    const char* shown;
  };
  const std::vector<Step> steps = {
      {plat::kVkUp, "three"}, {plat::kVkUp, "two"},     {plat::kVkUp, "one"}, {plat::kVkUp, "one"},
      {plat::kVkDown, "two"}, {plat::kVkDown, "three"}, {plat::kVkDown, ""},
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(chat->ChatEdit()->GetText(), s.shown);
  }
  // A recalled line sent again.
  Key(plat::kVkUp);
  Key(plat::kVkReturn);
  EXPECT_EQ(mode_->messages.back().pending, "three");
  EXPECT_EQ(chat->ChatEdit()->GetText(), "");
  Key(plat::kVkUp);
  EXPECT_EQ(chat->ChatEdit()->GetText(), "three");
}

TEST_F(ChatInput, TabMovesBetweenTheTwoEdits) {
  UINewChatWnd* chat = MakeChat();
  ASSERT_NE(chat, nullptr);
  ASSERT_EQ(GetFocusWindow(), chat->ChatEdit());
  ASSERT_TRUE(Mgr().OnShortcutKey(plat::kVkTab, 0));  // as the window procedure passes Tab
  EXPECT_EQ(GetFocusWindow(), chat->WhisperEdit());
  Type("Ann");
  ASSERT_TRUE(Mgr().OnShortcutKey(plat::kVkTab, 0));  // as the window procedure passes Tab
  EXPECT_EQ(GetFocusWindow(), chat->ChatEdit());
  Type("hi");
  Key(plat::kVkReturn);
  ASSERT_FALSE(mode_->messages.empty());
  EXPECT_EQ(mode_->messages.back().id, 11);
  EXPECT_EQ(mode_->messages.back().pending, "hi");
}

TEST_F(ChatInput, AHiddenInputBarTakesNoTypingInTheEnterToChatMode) {
  Mgr().enterToChat = true;
  UINewChatWnd* chat = MakeChat();
  ASSERT_NE(chat, nullptr);
  chat->SetSizeStep(4);
  struct Step {
    const char* what;
    std::function<void()> act;
    bool barShown;
    bool editFocused;
  };
  const std::vector<Step> steps = {
      {"made with the bar hidden", [] {}, false, false},
      {"the hot key opens the bar", [&] { Mgr().RunHotKeyBehavior(kHotKeyChatInputBar); }, true, true},
      {"the hot key hides the empty bar", [&] { Mgr().RunHotKeyBehavior(kHotKeyChatInputBar); }, false,
       false},
      {"a click on the history", [&] { ClickAt(chat->X() + 100, chat->Y() + 40); }, false, false},
      {"asked to focus the line", [&] { chat->SendMsg(nullptr, UINewChatWnd::kMsgFocusEdit); }, false, false},
      {"opened again", [&] { Mgr().RunHotKeyBehavior(kHotKeyChatInputBar); }, true, true},
      {"a click on the history with the bar open", [&] { ClickAt(chat->X() + 100, chat->Y() + 40); }, true,
       true},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(Mgr().inputBarShown, s.barShown) << s.what;
    EXPECT_EQ(GetFocusWindow() == chat->ChatEdit(), s.editFocused) << s.what;
    EXPECT_EQ(Mgr().TextInputOn(), s.editFocused) << s.what << ": the letter keys are hot keys";
    Type("q");
    EXPECT_EQ(chat->ChatEdit()->GetText(), s.editFocused ? "q" : "") << s.what;
    chat->ChatEdit()->SetText("");
  }
}

}  // namespace
