// The chat window as a player meets it: lines typed into the input bar reach the game mode as a
// whisper or a chat command with the pending chat text, chat lines from the window manager reach the
// tabs their filters allow (speakers, the player's own lines, pieces of 94 bytes, the lines for every
// tab), the size steps, the tabs (selected, made, closed, the limit), the drop-downs and the placement.
#include <algorithm>
#include <string>
#include <vector>

#include "ChatTest.h"
#include "core/MsgStringTable.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "support/ui/ScriptedReplay.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIResizer.h"
#include "ui/UITabControl.h"
#include "ui/UIWhisperEditCtrl.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"
#include "wnd/ChatWindows.h"
#include "wnd/UINewChatWnd.h"
#include "wnd/UISubChatHisWnd.h"

namespace {

using Texts = std::vector<std::string>;

class ChatWindow : public ChatTest {
 protected:
  // Three docked tabs (everything but party chat, party chat only, nothing) and one detached tab
  // (guild chat), then the window.
  UINewChatWnd* MakeWithTabs() {
    ChatTabRecord all = Tab("All");
    for (int k = 0; k < kChatFilterCount; ++k) all.options[k] = k != 3;
    AppendChatTab(ChatTabList(), all);
    AppendChatTab(ChatTabList(), Tab("Party", {3}));
    AppendChatTab(ChatTabList(), Tab("Quiet"));
    ChatTabRecord guild = Tab("Guild", {4});
    guild.values[kChatTabX] = 120;
    guild.values[kChatTabY] = 300;
    AppendChatTab(ChatSubWndList(), guild);
    return MakeChat();
  }
  Texts Sent() const {
    Texts out;
    for (const ChatMode::Message& m : mode_->messages) {
      std::string line = std::to_string(m.id);
      if (m.id == 42) line += " " + std::to_string(m.v1);
      for (const std::string& t : m.texts) line += " [" + t + "]";
      out.push_back(line + " pending [" + m.pending + "]");
    }
    return out;
  }
};

TEST_F(ChatWindow, TypedLinesReachTheGameModeAsChatOrWhisper) {
  UINewChatWnd* chat = MakeChat();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(GetFocusWindow(), chat->ChatEdit()) << "the chat edit holds the keyboard";
  Type("hello all");
  Key(plat::kVkReturn);
  EXPECT_EQ(Sent(), Texts({"42 0 [] [] [] pending [hello all]"}));
  EXPECT_EQ(chat->ChatEdit()->GetText(), "");
  EXPECT_EQ(chat->ChatEdit()->History().back(), "hello all");
  Key(plat::kVkReturn);
  EXPECT_EQ(mode_->messages.size(), 1u) << "an empty line sends nothing";

  // A partner in the whisper-name edit: the line goes to that partner.
  ClickOn(chat->WhisperEdit());
  EXPECT_EQ(GetFocusWindow(), chat->WhisperEdit());
  Type("Ann");
  ClickOn(chat->ChatEdit());
  Type("psst");
  Key(plat::kVkReturn);
  EXPECT_EQ(Sent().back(), "11 [Ann] pending [psst]");
  EXPECT_EQ(chat->WhisperEdit()->GetText(), "Ann") << "the partner stays for the next line";

  // A line beginning with "/" takes the command path even with a partner given.
  Mgr().SetPendingChatText("before");
  Type("/nosuchcommand");
  Key(plat::kVkReturn);
  EXPECT_EQ(mode_->messages.back().id, 42);
  EXPECT_EQ(mode_->messages.back().v1, kChatCommandUnknown);
  EXPECT_EQ(mode_->messages.back().pending, "before") << "an unknown command sends no message text";
  // Enter in the whisper-name edit sends the chat edit's line as well.
  ClickOn(chat->WhisperEdit());
  Key(plat::kVkReturn);
  EXPECT_EQ(mode_->messages.size(), 3u) << "the chat edit is empty";
}

TEST_F(ChatWindow, AServiceThatTakesOnlyAsciiRefusesOtherLines) {
  service_.Set(1);
  codePage_.Set(1252);
  UINewChatWnd* chat = MakeWithTabs();
  Type("caf\xE9");
  Key(plat::kVkReturn);
  EXPECT_TRUE(mode_->messages.empty());
  EXPECT_EQ(Shown(chat->HistoryBoxes()[0]).back(), "M190") << "the refusal in red reaches every tab";
  EXPECT_EQ(Shown(chat->HistoryBoxes()[2]).back(), "M190");
  EXPECT_EQ(chat->ChatEdit()->GetText(), "caf\xE9") << "the refused line stays to be mended";
}

TEST_F(ChatWindow, LinesReachTheTabsTheirFiltersAllow) {
  UINewChatWnd* chat = MakeWithTabs();
  ASSERT_EQ(chat->HistoryBoxes().size(), 3u);
  auto* guild = dynamic_cast<UISubChatHisWnd*>(Mgr().GetSubChatWnd(0));
  ASSERT_NE(guild, nullptr);
  Line("Ann : hi", 0xFFFFFF, 1);
  Line("Bob : party time", 0xFFC8C8, 3);
  Line("Cid : guild news", 0xB4FFB4, 4);
  Line("Hero : my own", 0x00FF00, 1);
  Line("system notice", 0x0000FF, 0);
  Line("broadcast", 0x00FFFF, 20);
  Line("plain system line", 0xFFFF00, 0);
  Line("out of range kind", 0xFFFFFF, 99);
  EXPECT_EQ(Shown(chat->HistoryBoxes()[0]), Texts({"Ann : hi", "Cid : guild news", "Hero : my own",
                                                   "system notice", "broadcast", "plain system line"}));
  EXPECT_EQ(Shown(chat->HistoryBoxes()[1]), Texts({"Bob : party time", "system notice", "broadcast"}));
  EXPECT_EQ(Shown(chat->HistoryBoxes()[2]), Texts({"system notice", "broadcast"}));
  EXPECT_EQ(Shown(guild->History()), Texts({"Cid : guild news", "system notice", "broadcast"}));
  // The speakers: the name before " :" of public, party and guild lines, none for the player's own.
  const auto& stored = chat->HistoryBoxes()[0]->StoredLines();
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(stored[0].speaker, "Ann");
  EXPECT_EQ(stored[1].speaker, "Cid");
  EXPECT_EQ(stored[2].speaker, "") << "the player's own line";
  EXPECT_EQ(guild->History()->StoredLines().front().speaker, "Cid");
}

TEST_F(ChatWindow, SpeakersAndLongLines) {
  UINewChatWnd* chat = MakeChat();
  UIChatHisBox* box = chat->CurrentBox();
  ASSERT_NE(box, nullptr);
  const std::string name24(24, 'n');
  struct {
    std::string text;
    int kind;
    std::string given;
    std::string speaker;
  } cases[] = {
      {"Ann : hi", 1, "", "Ann"},
      {"Ann : hi", 5, "Given", "Given"},           // other kinds keep the given name
      {" : no name", 1, "", ""},                   // " :" at the start names nobody
      {name24 + " : too long a name", 1, "", ""},  // the name would not fit 24 bytes
      {"x", 2, name24 + "tail", name24},           // a given name is cut to its field
  };
  for (const auto& c : cases) {
    Line(c.text.c_str(), 0xFFFFFF, c.kind, c.given.empty() ? nullptr : c.given.c_str());
    EXPECT_EQ(box->StoredLines().back().speaker, c.speaker) << c.text;
  }
  // 200 bytes: three display lines of at most 94 bytes, one stored line; colour codes taken out.
  std::string words;
  while (words.size() < 200) words += "word" + std::to_string(words.size() % 10) + " ";
  words.resize(200);
  const std::size_t before = box->GetCount();
  Line(("^FF0000" + words).c_str(), 0xFFFFFF, 0);
  EXPECT_EQ(box->GetCount() - before, 3u);
  for (std::size_t i = before; i < static_cast<std::size_t>(box->GetCount()); ++i)
    EXPECT_LE(box->GetItem(static_cast<int>(i)).size(), UINewChatWnd::kPieceBytes);
  EXPECT_EQ(box->StoredLines().back().text, "^FF0000" + words);
  // Service 10 drops a line whose given speaker is longer than 24 bytes.
  service_.Set(10);
  const std::size_t count = box->StoredLines().size();
  Line("dropped", 0xFFFFFF, 2, (name24 + "x").c_str());
  EXPECT_EQ(box->StoredLines().size(), count);
}

TEST_F(ChatWindow, LinesSentBeforeTheWindowAreShownWhenItOpens) {
  Line("first", 0xFFFFFF, 0);
  Line("second", 0x0000FF, 0);
  UINewChatWnd* chat = MakeChat();
  EXPECT_EQ(Shown(chat->CurrentBox()), Texts({"first", "second"}));
  EXPECT_EQ(chat->HistoryBoxes().size(), 1u) << "without a layout one tab takes every kind";
  EXPECT_EQ(chat->TabStrip()->GetCaption(0), "Chat");
}

TEST_F(ChatWindow, SizeStepsKeepTheBottomEdge) {
  UINewChatWnd* chat = MakeChat();
  const int bottom = chat->Y() + chat->Height();
  EXPECT_EQ(bottom, 600) << "placed at the bottom of the screen";
  // Message 2: 0 grows, other shrinks, in steps of three.
  struct {
    int from, value, to;
  } cycles[] = {{0, 0, 1}, {1, 0, 4}, {13, 0, 0}, {0, 1, 15}, {15, 1, 13}, {4, 1, 1}, {1, 1, 0}, {14, 0, 0}};
  for (const auto& c : cycles) {
    chat->SetSizeStep(c.from);
    chat->SendMsg(nullptr, UINewChatWnd::kMsgCycleStep, c.value);
    EXPECT_EQ(chat->SizeStep(), c.to) << c.from << " " << c.value;
    EXPECT_EQ(chat->Y() + chat->Height(), bottom);
    EXPECT_EQ(chat->Height(), c.to == 0 ? 24 : 24 + c.to * 14 + 58);
  }
  // The top grip: a height to a step.
  chat->SetSizeStep(4);
  struct {
    int height, step;
  } grips[] = {{71, 0}, {72, 1}, {1000, 15}, {100, 3}};
  for (const auto& g : grips) {
    chat->SendMsg(chat->TopGrip(), kWndMsgResize, UIResizer::kTop, 600, g.height);
    EXPECT_EQ(chat->SizeStep(), g.step) << g.height;
  }
  // The grip dragged up by the mouse grows the window by whole lines.
  int gx = 0, gy = 0;
  chat->TopGrip()->GetAbsolutePos(gx, gy);
  mouse_.Press(gx + 50, gy + 2);
  Mgr().ProcessMouse();
  mouse_.Move(gx + 50, gy + 2 - 28);
  Mgr().ProcessMouse();
  mouse_.Release(gx + 50, gy + 2 - 28);
  Mgr().ProcessMouse();
  EXPECT_EQ(chat->SizeStep(), 6) << "124 + 28 pixels";
  EXPECT_EQ(chat->Y() + chat->Height(), bottom);
  // The grow button, the manager's size step and its "show chat" (step 1 from 0).
  ClickOn(Child(chat, UINewChatWnd::kIdGrow));
  EXPECT_EQ(chat->SizeStep(), 10);
  Mgr().SendMsg(kMgrChatSizeStep, 0);
  EXPECT_EQ(chat->SizeStep(), 0);
  EXPECT_LT(chat->TabStrip()->X(), 0) << "only the input bar shows";
  Mgr().SendMsg(kMgrShowChat);
  EXPECT_EQ(chat->SizeStep(), 1);
  // The history hidden: nothing but the input bar, the step kept for later.
  Mgr().InfoStore().Find(kChatWindowRecord)->Field(kChatStickOnField) = 0;
  chat->SendMsg(nullptr, UINewChatWnd::kMsgCycleStep, 0);
  EXPECT_EQ(chat->SizeStep(), 1) << "no growing while the history is hidden";
}

TEST_F(ChatWindow, SavedPlaceAndStepComeBackAndBadOnesAreMended) {
  WindowInfoRecord* record = Mgr().InfoStore().Find(kChatWindowRecord);
  record->x = 40;
  record->y = 300;
  record->height = 96;
  record->Field(kChatStatusField) = 4;
  UINewChatWnd* chat = MakeChat();
  EXPECT_EQ(chat->X(), 40);
  EXPECT_EQ(chat->SizeStep(), 4);
  EXPECT_EQ(chat->Y() + chat->Height(), 300 + 96) << "the saved bottom edge";
  chat->SetSizeStep(7);
  Mgr().DestroyAllWindows();
  EXPECT_EQ(record->Field(kChatStatusField), 7);
  EXPECT_EQ(record->height, 24 + 7 * 14 + 58);
  // A place off the screen: the left edge, the bottom of the screen.
  record->x = 900;
  record->y = 50;
  record->height = 96;
  chat = MakeChat();
  EXPECT_EQ(record->x, 0);
  EXPECT_EQ(record->y, 600 - 96);
  EXPECT_EQ(chat->X(), 0);
  EXPECT_EQ(chat->Y() + chat->Height(), 600);
}

TEST_F(ChatWindow, AGrownWindowComesBackWhereItWasAtEveryStart) {
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  ClickOn(Child(chat, UINewChatWnd::kIdGrow));
  ASSERT_EQ(chat->SizeStep(), 7);
  ASSERT_EQ(chat->Y() + chat->Height(), 600);
  const int top = chat->Y();
  for (int start = 1; start <= 3; ++start) {
    Mgr().DestroyAllWindows();
    chat = MakeChat();
    EXPECT_EQ(chat->SizeStep(), 7) << "start " << start;
    EXPECT_EQ(chat->Y(), top) << "start " << start;
    EXPECT_EQ(chat->Y() + chat->Height(), 600) << "start " << start;
    EXPECT_EQ(Child(chat, UINewChatWnd::kIdGrow)->Y(), chat->Height() - 17) << "the input bar at the bottom";
  }
}

TEST_F(ChatWindow, TabsAreSelectedMadeAndClosed) {
  UINewChatWnd* chat = MakeWithTabs();
  chat->SetSizeStep(4);
  // A click on the second tab shows its box.
  int sx = 0, sy = 0;
  chat->TabStrip()->GetAbsolutePos(sx, sy);
  const int firstWidth = UIWindow::GetTextWidth("All") + UITabControl::kDefaultPadding;
  ClickAt(sx + firstWidth + 3, sy + 3);
  EXPECT_EQ(chat->CurrentTab(), 1);
  EXPECT_EQ(chat->CurrentBox()->X(), 5);
  EXPECT_LT(chat->HistoryBoxes()[0]->X(), 0);
  // New tabs take the next number of all tabs, docked or detached.
  ClickOn(Child(chat, UINewChatWnd::kIdNewTab));
  ASSERT_EQ(ChatTabList().size(), 4u);
  EXPECT_EQ(ChatTabList().at(3).name, "NewTab_5");
  EXPECT_EQ(chat->CurrentTab(), 3);
  EXPECT_EQ(chat->HistoryBoxes().size(), 4u);
  // Closing a tab in the middle renumbers the ones after it.
  ClickAt(sx + firstWidth + 3, sy + 3);
  ClickOn(Child(chat, UINewChatWnd::kIdCloseTab));
  ASSERT_EQ(ChatTabList().size(), 3u);
  Texts names;
  for (const auto& [key, record] : ChatTabList()) names.push_back(std::to_string(key) + record.name);
  EXPECT_EQ(names, Texts({"0All", "1Quiet", "2NewTab_5"}));
  EXPECT_EQ(chat->CurrentTab(), 0);
  Line("to all", 0xFFFFFF, 1);
  EXPECT_EQ(Shown(chat->HistoryBoxes()[0]).back(), "to all") << "boxes and records stay paired";
  EXPECT_TRUE(Shown(chat->HistoryBoxes()[1]).empty());
  // Up to ten tabs in all; the eleventh is refused with a box.
  for (int i = 0; i < 6; ++i) ClickOn(Child(chat, UINewChatWnd::kIdNewTab));
  EXPECT_EQ(ChatTabTotal(), 10);
  EXPECT_TRUE(Boxes().empty());
  ClickOn(Child(chat, UINewChatWnd::kIdNewTab));
  EXPECT_EQ(ChatTabTotal(), 10);
  EXPECT_EQ(Boxes(), Texts({"M1578"}));
  // The last docked tab is never closed.
  while (ChatTabList().size() > 1) ClickOn(Child(chat, UINewChatWnd::kIdCloseTab));
  ClickOn(Child(chat, UINewChatWnd::kIdCloseTab));
  EXPECT_EQ(ChatTabList().size(), 1u);
  EXPECT_EQ(chat->HistoryBoxes().size(), 1u);
}

TEST_F(ChatWindow, ANewTabThatDoesNotFitTheStripIsDetached) {
  for (const char* name : {"A very long tab name number one", "A very long tab name number two",
                           "A very long tab name number 333"})
    AppendChatTab(ChatTabList(), Tab(name));
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(1);
  ClickOn(Child(chat, UINewChatWnd::kIdNewTab));
  EXPECT_EQ(ChatTabList().size(), 3u);
  ASSERT_EQ(ChatSubWndList().size(), 1u);
  EXPECT_EQ(ChatSubWndList().at(0).name, "NewTab_4");
  auto* sub = dynamic_cast<UISubChatHisWnd*>(Mgr().GetSubChatWnd(0));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->X(), 100);
  EXPECT_EQ(sub->Y(), 100);
  EXPECT_EQ(sub->Name(), "NewTab_4");
}

TEST_F(ChatWindow, TheTargetDropDownChoosesWhereLinesGo) {
  UINewChatWnd* chat = MakeChat();
  journal_.clear();
  ClickOn(Child(chat, UINewChatWnd::kIdTargetList));
  UIWindow* list = Mgr().GetWindow(kComboBoxWnd);
  ASSERT_NE(list, nullptr);
  const Texts wanted = {"26 msg 31 from #1 M85 0", "26 msg 31 from #1 M86 0", "26 msg 31 from #1 M437 0",
                        "26 msg 40 from #1 0 0", "26 msg 83 from #1 1 0"};
  for (const std::string& w : wanted)
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), w), journal_.end()) << w;
  EXPECT_EQ(list->Width(), 112);
  EXPECT_EQ(list->Height(), 48);
  chat->SendMsg(list, kWndMsgChoice, 2);
  EXPECT_EQ(g_clientState.m_chatInputMode, 2) << "the game mode sends plain lines to the guild";
  EXPECT_EQ(Mgr().chatTarget, 2);
  chat->SendMsg(list, kWndMsgChoice, 7);
  EXPECT_EQ(g_clientState.m_chatInputMode, 2) << "no open list: nothing picked";
}

TEST_F(ChatWindow, WhisperNamesComeFromSpeakersAndTheDropDown) {
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  // No names yet.
  ClickOn(Child(chat, UINewChatWnd::kIdWhisperList));
  EXPECT_EQ(Mgr().GetWindow(kComboBoxWnd), nullptr);
  EXPECT_EQ(Shown(chat->CurrentBox()).back(), "M192");
  // A double click on a line's speaker makes the speaker the partner.
  Line("Ann : hello", 0xFFFFFF, 1);
  Line("Bob : hey", 0xFFFFFF, 1);
  UIChatHisBox* box = chat->CurrentBox();
  int bx = 0, by = 0;
  box->GetAbsolutePos(bx, by);
  const int row = box->GetCount() - 2 - box->FirstVisible();
  DoubleClickAt(bx + 10, by + row * UIListBox::kLineHeight + 4);
  EXPECT_EQ(chat->WhisperEdit()->GetText(), "Ann");
  Mgr().AddWhisperPartner("Cid");
  EXPECT_EQ(chat->WhisperEdit()->Names(), Texts({"Cid", "Ann"}));
  EXPECT_EQ(chat->WhisperEdit()->GetText(), "Ann") << "a partner added is not selected";
  // The list: the names and an empty row; the empty row clears the partner.
  journal_.clear();
  ClickOn(Child(chat, UINewChatWnd::kIdWhisperList));
  UIWindow* list = Mgr().GetWindow(kComboBoxWnd);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Height(), 48);
  EXPECT_EQ(list->Y() + list->Height() - 1, chat->Y() + chat->Height() - 24) << "above the input bar";
  chat->SendMsg(list, kWndMsgChoice, 2);
  EXPECT_EQ(chat->WhisperEdit()->GetText(), "");
  ClickOn(Child(chat, UINewChatWnd::kIdWhisperList));
  chat->SendMsg(Mgr().GetWindow(kComboBoxWnd), kWndMsgChoice, 0);
  EXPECT_EQ(chat->WhisperEdit()->GetText(), "Cid");
  EXPECT_EQ(GetFocusWindow(), chat->ChatEdit());
  // A name removed (message 70): the selection moves with the names.
  chat->SendMsg(nullptr, UINewChatWnd::kMsgRemoveWhisperName, V("Ann"));
  EXPECT_EQ(chat->WhisperEdit()->Names(), Texts({"Cid"}));
  EXPECT_EQ(chat->WhisperEdit()->SelectedIndex(), 0);
  chat->SendMsg(nullptr, UINewChatWnd::kMsgRemoveWhisperName, V("Cid"));
  EXPECT_TRUE(chat->WhisperEdit()->Names().empty());
  EXPECT_EQ(chat->WhisperEdit()->SelectedIndex(), -1);
}

// A pick from the whisper drop-down names the partner its row showed: a whisper from a new partner
// while the list is open puts a name in front of the others, a removal takes one out, and neither
// turns the pick into another partner.
TEST_F(ChatWindow, AWhisperPickNamesThePartnerItsRowShowed) {
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  struct Case {
    const char* change;
    const char* added;    // a partner added while the list is open
    const char* removed;  // a name removed meanwhile
    int row;              // the row picked: 0 Cid, 1 Ann, 2 the empty row
    const char* partner;  // the partner afterwards
  } const cases[] = {
      {"nothing", nullptr, nullptr, 1, "Ann"},
      {"a new partner", "Dan", nullptr, 1, "Ann"},
      {"a new partner, the empty row", "Dan", nullptr, 2, ""},
      {"the row's name removed", nullptr, "Ann", 1, "Eve"},
      {"a name above removed", nullptr, "Cid", 1, "Ann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    for (const std::string& name : Texts(chat->WhisperEdit()->Names()))
      chat->SendMsg(nullptr, UINewChatWnd::kMsgRemoveWhisperName, V(name.c_str()));
    Mgr().AddWhisperPartner("Ann");
    Mgr().AddWhisperPartner("Cid");
    ASSERT_EQ(chat->WhisperEdit()->Names(), Texts({"Cid", "Ann"}));
    chat->WhisperEdit()->SelectName(-1);
    chat->WhisperEdit()->SetText("Eve");
    ClickOn(Child(chat, UINewChatWnd::kIdWhisperList));
    UIWindow* list = Mgr().GetWindow(kComboBoxWnd);
    ASSERT_NE(list, nullptr);
    if (c.added) Mgr().AddWhisperPartner(c.added);
    if (c.removed) chat->SendMsg(nullptr, UINewChatWnd::kMsgRemoveWhisperName, V(c.removed));
    chat->SendMsg(list, kWndMsgChoice, c.row);
    EXPECT_EQ(chat->WhisperEdit()->GetText(), c.partner);
    if (Mgr().GetWindow(kComboBoxWnd)) Mgr().DeleteWindow(kComboBoxWnd);
  }
}

TEST_F(ChatWindow, TheInputBarHotKeyAndTheLockIcon) {
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  // In the enter-to-chat mode the chat-input hot key hides an empty input bar, and Enter sends nothing.
  Mgr().enterToChat = true;
  EXPECT_TRUE(Mgr().RunHotKeyBehavior(kHotKeyChatInputBar));
  EXPECT_FALSE(Mgr().inputBarShown);
  EXPECT_LT(chat->ChatEdit()->X(), 0);
  chat->SendMsg(nullptr, kWndMsgEnter);
  EXPECT_TRUE(mode_->messages.empty());
  // Again: the bar comes back with the edit focused and empty.
  EXPECT_TRUE(Mgr().RunHotKeyBehavior(kHotKeyChatInputBar));
  EXPECT_TRUE(Mgr().inputBarShown);
  EXPECT_EQ(chat->ChatEdit()->X(), 110);
  EXPECT_EQ(GetFocusWindow(), chat->ChatEdit());
  // A bar holding text stays.
  Type("half a line");
  Mgr().RunHotKeyBehavior(kHotKeyChatInputBar);
  EXPECT_TRUE(Mgr().inputBarShown);
  // The lock icon right of the title buttons switches CanDragWnd.
  ClickAt(chat->X() + chat->Width() - 20 + 4, chat->Y() + 5);
  EXPECT_EQ(g_clientState.m_canDragWnd, 0);
  ClickAt(chat->X() + chat->Width() - 20 + 4, chat->Y() + 5);
  EXPECT_EQ(g_clientState.m_canDragWnd, 1);
}

TEST_F(ChatWindow, APlaybackWithoutItsChatLeavesTheWindowAlone) {
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  ScriptedReplay replay;
  replay.state = ReplayState::kPlaying;
  Line("recorded line", 0xFFFFFF, 0);
  EXPECT_TRUE(Shown(chat->CurrentBox()).empty());
  EXPECT_EQ(chat->SendMsg(nullptr, kWndMsgChatSizeStep, 7), 1);
  EXPECT_EQ(chat->SizeStep(), 4);
  replay.recordOptions[6] = 1;
  Line("recorded line", 0xFFFFFF, 0);
  EXPECT_EQ(Shown(chat->CurrentBox()), Texts({"recorded line"}));
}

TEST_F(ChatWindow, TheWindowOutlivesAMapChangeWithItsDetachedTabs) {
  UINewChatWnd* chat = MakeWithTabs();
  UIWindow* sub = Mgr().GetSubChatWnd(0);
  ASSERT_NE(sub, nullptr);
  Mgr().DestroyWindowsForMapChange();
  EXPECT_EQ(Mgr().GetWindow(kNewChatWnd), chat);
  EXPECT_EQ(Mgr().GetSubChatWnd(0), sub);
}

}  // namespace
