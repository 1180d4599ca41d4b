// The NPC dialogue windows as a player meets them: the server's lines, "next" and "close", the menu
// chosen with the mouse and with the keys, the number and text inputs typed into, the warp list; each
// answer checked by the request the game mode sent.
#include <climits>
#include <string>
#include <vector>

#include "NpcWindowsTest.h"
#include "state/WordFilter.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIListBox.h"
#include "ui/UITextViewer.h"
#include "ui/UiState.h"
#include "wnd/UIChooseWarpWnd.h"
#include "wnd/UIChooseWnd.h"
#include "wnd/UINpcEditDialogWnd.h"
#include "wnd/UINpcTextEditDialogWnd.h"
#include "wnd/UISayDialogWnd.h"

namespace {

class SayDialogTest : public NpcWindowsTest {
 protected:
  UISayDialogWnd* Dialog() { return Open<UISayDialogWnd>(kSayDialogWnd); }
  UIChooseWnd* Menu() { return Open<UIChooseWnd>(kChooseWnd); }
  static std::vector<std::string> Rows(const UIListBox* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->GetCount(); ++i) rows.push_back(list->GetItem(i));
    return rows;
  }
  // The point of a menu row, inside its list.
  static int RowY(int row) { return 26 + UIListBox::kLineHeight * row + 5; }
  // The NPC's answer to a menu (the choice byte of 0x00B8), or -1 without one.
  int MenuAnswer() const {
    const std::vector<Bytes> sent = connection.Of(0x00B8);
    if (sent.size() != 1 || sent[0].size() != 7) return -1;
    EXPECT_EQ(U32At(sent[0], 2), kTalkNpc);
    return sent[0][6];
  }
};

TEST_F(SayDialogTest, TovaTalksAndThePlayerAnswersWithTheMouse) {
  StartTalk();
  FeedText(0x00B4, kTalkNpc, "Tova: Welcome, traveller.");
  Feed6(0x00B5, kTalkNpc);
  UISayDialogWnd* say = Dialog();
  ASSERT_NE(say, nullptr);
  EXPECT_EQ(say->Viewer()->GetText(), "Tova: Welcome, traveller.");
  EXPECT_EQ(say->NpcId(), static_cast<std::int32_t>(kTalkNpc));
  UIBitmapButton* next = say->FindButton(kIdNext);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next->BitmapName(0).find("btn_next.bmp"), std::string::npos);
  EXPECT_EQ(next->X(), UISayDialogWnd::kWidth - 4 - kTestButtonWidth) << "at the right edge";
  EXPECT_EQ(next->Y(), UISayDialogWnd::kHeight - 24);

  ClickOn(next);
  ASSERT_EQ(Requests(0x00B9).size(), 1u);
  EXPECT_EQ(U32At(Requests(0x00B9)[0], 2), kTalkNpc);
  EXPECT_EQ(say->FindButton(kIdNext), nullptr) << "next removes itself";
  EXPECT_EQ(say->defaultOkId, kIdNone);

  // The next page replaces the first; a menu follows.
  FeedText(0x00B4, kTalkNpc, "Tova: What will it be?");
  EXPECT_EQ(say->Viewer()->GetText(), "Tova: What will it be?");
  FeedText(0x00B7, kTalkNpc, "Buy:Sell:Leave");
  UIChooseWnd* menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Rows(menu->List()), (std::vector<std::string>{"Buy", "Sell", "Leave"}));
  DoubleClickIn(menu, 40, RowY(1));
  EXPECT_EQ(MenuAnswer(), 2);
  Flush();
  EXPECT_EQ(Menu(), nullptr) << "the menu closes on its answer";

  // The script ends: the close button stands where next stood, and Enter would press it.
  Feed6(0x00B6, kTalkNpc);
  EXPECT_EQ(say->FindButton(kIdNext), nullptr);
  UIBitmapButton* close = say->FindButton(kIdClose);
  ASSERT_NE(close, nullptr);
  EXPECT_NE(close->BitmapName(0).find("btn_close.bmp"), std::string::npos);
  EXPECT_EQ(say->defaultOkId, kIdClose);
  EXPECT_EQ(mode->m_worldClickLock, 1);
  ClickOn(close);
  ASSERT_EQ(Requests(0x0146).size(), 1u);
  EXPECT_EQ(U32At(Requests(0x0146)[0], 2), kTalkNpc);
  Flush();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(mode->m_worldClickLock, 0) << "the world takes clicks again";
}

TEST_F(SayDialogTest, EnterPressesNextOnceWithin300MsAndCloseAtTheEnd) {
  StartTalk();
  FeedText(0x00B4, kTalkNpc, "One.");
  Feed6(0x00B5, kTalkNpc);
  Key(plat::kVkReturn);
  EXPECT_EQ(Requests(0x00B9).size(), 1u);
  // The server offers next again at once: a press within 300 ms of the last counts for nothing.
  Feed6(0x00B5, kTalkNpc);
  clock.Advance(299);
  Key(plat::kVkReturn);
  EXPECT_EQ(Requests(0x00B9).size(), 1u);
  ASSERT_NE(Dialog()->FindButton(kIdNext), nullptr) << "still offered";
  clock.Advance(1);
  Key(plat::kVkReturn);
  EXPECT_EQ(Requests(0x00B9).size(), 2u);
  // A second "next" packet does not stack a second button.
  Feed6(0x00B5, kTalkNpc);
  Feed6(0x00B5, kTalkNpc);
  EXPECT_EQ(Dialog()->Buttons().size(), 1u);
  Feed6(0x00B6, kTalkNpc);
  EXPECT_EQ(Dialog()->Buttons().size(), 1u) << "close replaces next";
  Key(plat::kVkReturn);
  EXPECT_EQ(Requests(0x0146).size(), 1u);
}

TEST_F(SayDialogTest, CloseRightAfterNextIsNotHeldBackByNextsPause) {
  StartTalk();
  FeedText(0x00B4, kTalkNpc, "Last words.");
  Feed6(0x00B5, kTalkNpc);
  ClickOn(Dialog()->FindButton(kIdNext));
  ASSERT_EQ(Requests(0x00B9).size(), 1u);
  // The script ends at once; the close button is clicked well within 300 ms of "next".
  Feed6(0x00B6, kTalkNpc);
  clock.Advance(10);
  UIBitmapButton* close = Dialog()->FindButton(kIdClose);
  ASSERT_NE(close, nullptr);
  ClickOn(close);
  ASSERT_EQ(Requests(0x0146).size(), 1u);
  EXPECT_EQ(U32At(Requests(0x0146)[0], 2), kTalkNpc);
}

TEST_F(SayDialogTest, AMenuIsChosenWithTheKeysAndCancelEndsTheTalk) {
  StartTalk();
  FeedText(0x00B4, kTalkNpc, "Choose.");
  FeedText(0x00B7, kTalkNpc, "Buy:Sell:Leave");
  Key(plat::kVkDown);
  Key(plat::kVkDown);
  Key(plat::kVkUp);
  Key(plat::kVkDown);
  EXPECT_EQ(Menu()->List()->GetSelected(), 1);
  Key(plat::kVkReturn);
  EXPECT_EQ(MenuAnswer(), 2);
  Flush();

  // Cancel answers 255 and ends the NPC talk: the dialogue and the menu close.
  connection.sent.clear();
  FeedText(0x00B7, kTalkNpc, "Again:Leave");
  ClickOn(ChildById(Menu(), kIdCancel));
  EXPECT_EQ(MenuAnswer(), 255);
  Flush();
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(mode->m_worldClickLock, 0);
}

// Escape leaves whatever part of the conversation is open: the server hears it (the menu's cancel
// answer, else the close request) and the world click is free again, never a window gone in silence.
TEST_F(SayDialogTest, EscapeEndsTheTalkAsTheServerHearsIt) {
  struct Case {
    const char* name;
    int opener;   // the packet that opens the window Escape meets
    int request;  // the request Escape sends
  };
  const Case cases[] = {
      {"dialogue waiting for next", 0x00B5, 0x0146},
      {"dialogue at its end", 0x00B6, 0x0146},
      {"menu", 0x00B7, 0x00B8},
      {"number input", 0x0142, 0x0146},
      {"text input", 0x01D4, 0x0146},
  };
  StartTalk();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeedText(0x00B4, kTalkNpc, "Tova: Well?");
    if (c.opener == 0x00B7) {
      FeedText(0x00B7, kTalkNpc, "Stay:Leave");
    } else {
      Feed6(c.opener, kTalkNpc);
    }
    mode->m_worldClickLock = 1;
    connection.sent.clear();
    Key(plat::kVkEscape);
    Flush();
    const std::vector<Bytes> sent = Requests(c.request);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(U32At(sent[0], 2), kTalkNpc);
    if (c.request == 0x00B8) {
      EXPECT_EQ(MenuAnswer(), 255);
    }
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(Open<UINpcEditDialogWnd>(kNpcEditDialogWnd), nullptr);
    EXPECT_EQ(Open<UINpcTextEditDialogWnd>(kNpcTextEditDialogWnd), nullptr);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(mode->m_worldClickLock, 0);
  }
}

TEST_F(SayDialogTest, HiddenLinesKeepTheirNumbersAndItemLinesShowTheItem) {
  LoadTextsWith({{666, "-[not worn]"}});
  StartTalk();
  struct Case {
    const char* menu;
    std::vector<std::string> rows;
    int clicked;
    int answer;
  };
  const Case cases[] = {
      {"Hat-[not worn]:Shoes:Gloves", {"Shoes", "Gloves"}, 0, 2},
      {"A:B-[not worn]:C", {"A", "C"}, 1, 3},
      // Without digits, and with ten of them, a line stands as it is.
      {"^nItemID^:^nItemID^1234567890", {"^nItemID^", "^nItemID^1234567890"}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    connection.sent.clear();
    FeedText(0x00B7, kTalkNpc, c.menu);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Rows(Menu()->List()), c.rows);
    ClickIn(Menu(), 40, RowY(c.clicked));
    ClickOn(ChildById(Menu(), kIdOk));
    EXPECT_EQ(MenuAnswer(), c.answer);
    Flush();
  }
  // An item line shows the item's name from the tables (one the tables lack: its empty name).
  std::string shown;
  EXPECT_TRUE(UIChooseWnd::ShownText("^nItemID^501", shown));
  EXPECT_NE(shown, "^nItemID^501");
  EXPECT_FALSE(UIChooseWnd::ShownText("x-[not worn]", shown));
}

TEST_F(SayDialogTest, OkOnAnEmptyMenuAnswersAsCancelAndWithoutARowDoesNothing) {
  StartTalk();
  FeedText(0x00B4, kTalkNpc, "Hm.");
  FeedText(0x00B7, kTalkNpc, "One:Two");
  ClickOn(ChildById(Menu(), kIdOk));
  EXPECT_EQ(MenuAnswer(), -1) << "no row chosen: nothing sent";
  EXPECT_NE(Menu(), nullptr);
  FeedText(0x00B7, kTalkNpc, ":");
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(Menu()->List()->GetCount(), 0);
  ClickOn(ChildById(Menu(), kIdOk));
  EXPECT_EQ(MenuAnswer(), 255);
  Flush();
  EXPECT_EQ(Dialog(), nullptr) << "the talk ended";
}

TEST_F(SayDialogTest, TheNumberInputSendsTheTypedNumberHeldToThirtyTwoBits) {
  StartTalk();
  struct Case {
    const char* typed;
    std::int32_t sent;
  };
  const Case cases[] = {{"12ab", 12}, {"999999999999", INT_MAX}, {"-5", -5}, {"x", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    connection.sent.clear();
    Feed6(0x0142, kTalkNpc);
    auto* input = Open<UINpcEditDialogWnd>(kNpcEditDialogWnd);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(GetFocusWindow(), input->Edit()) << "the keys go to the number at once";
    EXPECT_EQ(input->Edit()->GetText(), "0");
    Type(c.typed);  // replaces the selected "0"
    Key(plat::kVkReturn);
    ASSERT_EQ(Requests(0x0143).size(), 1u);
    EXPECT_EQ(U32At(Requests(0x0143)[0], 2), kTalkNpc);
    EXPECT_EQ(static_cast<std::int32_t>(U32At(Requests(0x0143)[0], 6)), c.sent);
    Flush();
    EXPECT_EQ(Open<UINpcEditDialogWnd>(kNpcEditDialogWnd), nullptr);
  }
  // An empty text sends nothing and the input stays.
  connection.sent.clear();
  Feed6(0x0142, kTalkNpc);
  Key(plat::kVkBack);
  EXPECT_EQ(Open<UINpcEditDialogWnd>(kNpcEditDialogWnd)->Edit()->GetText(), "");
  ClickOn(ChildById(Open<UINpcEditDialogWnd>(kNpcEditDialogWnd), kIdOk));
  EXPECT_TRUE(Requests(0x0143).empty());
  EXPECT_NE(Open<UINpcEditDialogWnd>(kNpcEditDialogWnd), nullptr);
}

TEST_F(SayDialogTest, ARecordingKeepsTheInputsOkButNoTypedCharacter) {
  struct Case {
    const char* what;
    int packet, windowId;
    const char* typed;
  } cases[] = {{"number input", 0x0142, kNpcEditDialogWnd, "12"},
               {"text input", 0x01D4, kNpcTextEditDialogWnd, "hi there"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartTalk();
    Feed6(c.packet, kTalkNpc);
    UIWindow* input = Mgr().GetWindow(c.windowId);
    ASSERT_NE(input, nullptr);
    RecordingReplayRecorder recorder;
    recorder.state = ReplayState::kRecording;
    Type(c.typed);
    Key(plat::kVkBack);
    Key(plat::kVkReturn);
    std::vector<std::vector<std::uint8_t>> events;
    for (const auto& r : recorder.records) events.push_back(r.bytes);
    EXPECT_EQ(events, std::vector<std::vector<std::uint8_t>>{
                          UIWindow::MakeReplayWindowEvent(c.windowId, kIdOk, 0, 0, 0)});
    Stop();
  }
}

TEST_F(SayDialogTest, TheTextInputSendsTheTextUnlessItHoldsAForbiddenWord) {
  StartTalk();
  g_wordFilter.LoadFromMemory("darn\r\n", 6);
  Feed6(0x01D4, kTalkNpc);
  auto* input = Open<UINpcTextEditDialogWnd>(kNpcTextEditDialogWnd);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Width(), UINpcTextEditDialogWnd::kWidth);
  Type("oh darn it");
  Key(plat::kVkReturn);
  ASSERT_TRUE(Requests(0x01D5).empty());
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"M14"});
  EXPECT_EQ(chat.back().colour, 255u);
  EXPECT_EQ(input->Edit()->GetText(), "oh darn it") << "kept to be corrected";
  Flush();
  ASSERT_EQ(Open<UINpcTextEditDialogWnd>(kNpcTextEditDialogWnd), input);

  input->Edit()->SetText("");
  Type("the pond");
  ClickOn(ChildById(input, kIdOk));
  ASSERT_EQ(Requests(0x01D5).size(), 1u);
  const Bytes sent = Requests(0x01D5)[0];
  EXPECT_EQ(U32At(sent, 4), kTalkNpc);
  EXPECT_EQ(std::string(sent.begin() + 8, sent.end()), std::string("the pond\0", 9));
  Flush();
  EXPECT_EQ(Open<UINpcTextEditDialogWnd>(kNpcTextEditDialogWnd), nullptr);
  g_wordFilter.Clear();
}

TEST_F(SayDialogTest, WhileTheMailIsWrittenTheDialogueWindowsTakeNothing) {
  StartTalk();
  WindowClass compose;
  compose.make = [](int, int) -> UIWindow* {
    auto* w = new UIFrameWnd;
    w->Create(100, 100);
    return w;
  };
  RegisterWindowClass(kTarvoComposeWnd, compose);
  Mgr().MakeWindow(kTarvoComposeWnd);
  FeedText(0x00B4, kTalkNpc, "Hello.");
  Feed6(0x00B5, kTalkNpc);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->Viewer()->GetCount(), 0);
  EXPECT_TRUE(Dialog()->Buttons().empty());
  ASSERT_GE(chat.size(), 2u);
  EXPECT_EQ(chat[0].text, "M2730");
  EXPECT_EQ(chat[0].colour, 0x64FFFFu);
  Feed6(0x0142, kTalkNpc);
  Key(plat::kVkReturn);
  EXPECT_TRUE(Requests(0x0143).empty());
  UnregisterWindowClass(kTarvoComposeWnd);
}

TEST_F(SayDialogTest, ButtonsLineUpFromTheRightEdge) {
  StartTalk();
  UIWindow* say = Mgr().MakeWindow(kSayDialogWnd);
  say->SendMsg(nullptr, UISayDialogWnd::kMsgAddButton, 300, V("btn_ok"));
  say->SendMsg(nullptr, UISayDialogWnd::kMsgAddButton, 301, V("btn_cancel"));
  UIWindow* first = ChildById(say, 300);
  UIWindow* second = ChildById(say, 301);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->X() + first->Width(), UISayDialogWnd::kWidth - 4);
  EXPECT_EQ(second->X() + second->Width(), first->X() - 4);
  // A button's click sends the stored mode message with the NPC and the button.
  say->SendMsg(nullptr, UISayDialogWnd::kMsgSetAnswer, 89);
  ClickOn(second);
  EXPECT_EQ(Requests(0x0146).size(), 1u);
}

TEST_F(SayDialogTest, TheWarpListAnswersWithTheDestinationAsWritten) {
  StartTalk();
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    connection.sent.clear();
    Bytes list = Make(0x011C, 68, false);
    Put(list, 2, 2, 27);
    PutText(list, 4, "prontera.gat");
    PutText(list, 20, "Random");
    FeedAndPass(list);
    auto* warp = Open<UIChooseWarpWnd>(kChooseWarpWnd);
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(Rows(warp->List()), (std::vector<std::string>{"M187", "M212", "M218"}));
    EXPECT_EQ(warp->Destinations().back(), "cancel");
    ClickIn(warp, 40, RowY(0));
    ClickOn(ChildById(warp, ok ? kIdOk : kIdCancel));
    ASSERT_EQ(Requests(0x011B).size(), 1u);
    const Bytes sent = Requests(0x011B)[0];
    EXPECT_EQ(U16At(sent, 2), 27);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.data() + 4)), ok ? "prontera.gat" : "cancel");
    Flush();
    EXPECT_EQ(Open<UIChooseWarpWnd>(kChooseWarpWnd), nullptr);
  }
}

TEST_F(SayDialogTest, SnapshotRecordsBringTheDialogueTheMenuAndTheWarpListBack) {
  StartTalk();
  FeedText(0x00B4, kTalkNpc, "First line.");
  Feed6(0x00B5, kTalkNpc);
  ClickOn(Dialog()->FindButton(kIdNext));
  FeedText(0x00B7, kTalkNpc, "Yes:No");
  std::vector<std::uint8_t> sayRecords, menuRecords;
  Dialog()->GetStateRecords(sayRecords);
  Menu()->GetStateRecords(menuRecords);
  Mgr().DestroyAllWindows();

  UIWindow* say = Mgr().MakeWindow(kSayDialogWnd);
  UIWindow* menu = Mgr().MakeWindow(kChooseWnd);
  say->SendMsg(nullptr, UISayDialogWnd::kMsgShowNext);
  say->SendMsg(nullptr, kWndMsgStateRecords, V(sayRecords.data()),
               static_cast<std::int64_t>(sayRecords.size()));
  EXPECT_EQ(Dialog()->Viewer()->GetText(), "First line.");
  EXPECT_TRUE(Dialog()->ClearsOnNextText());
  menu->SendMsg(nullptr, kWndMsgStateRecords, V(menuRecords.data()),
                static_cast<std::int64_t>(menuRecords.size()));
  EXPECT_EQ(Rows(Menu()->List()), (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(Dialog()->FindButton(kIdNext), nullptr) << "the menu takes next away";

  // A sequence that is not the window's is left alone; the warp list ends with one "cancel".
  const std::vector<std::uint8_t> other = {0x34, 0x12, 0, 0, 0, 0};
  say->SendMsg(nullptr, kWndMsgStateRecords, V(other.data()), static_cast<std::int64_t>(other.size()));
  EXPECT_EQ(Dialog()->Viewer()->GetText(), "First line.");
  say->SendMsg(nullptr, UISayDialogWnd::kMsgShowNext);
  menu->SendMsg(nullptr, kWndMsgStateRecords, V(other.data()), static_cast<std::int64_t>(other.size()));
  EXPECT_EQ(Rows(Menu()->List()), (std::vector<std::string>{"Yes", "No"}));
  EXPECT_NE(Dialog()->FindButton(kIdNext), nullptr) << "a foreign sequence leaves next in place";
  UIWindow* warp = Mgr().MakeWindow(kChooseWarpWnd);
  warp->SendMsg(nullptr, UIChooseWarpWnd::kMsgAddDestination, V("izlude.gat"));
  warp->SendMsg(nullptr, UIChooseWarpWnd::kMsgAddDestination, V("cancel"));
  std::vector<std::uint8_t> warpRecords;
  warp->GetStateRecords(warpRecords);
  Mgr().DeleteWindow(kChooseWarpWnd);
  Flush();
  warp = Mgr().MakeWindow(kChooseWarpWnd);
  warp->SendMsg(nullptr, kWndMsgStateRecords, V(warpRecords.data()),
                static_cast<std::int64_t>(warpRecords.size()));
  EXPECT_EQ(Open<UIChooseWarpWnd>(kChooseWarpWnd)->Destinations(),
            (std::vector<std::string>{"izlude.gat", "cancel"}));
}

}  // namespace
