// The queue windows driven by the player's clicks and the frames: the requests they send (their bytes
// at the peer), the entry window's list, checks and confirmation, the count-down of the request window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryQueueTest.h"
#include "state/GuildInfo.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIStaticText.h"
#include "ui/UITextViewer.h"
#include "wnd/UIButtonsOfBasicWnd.h"
#include "wnd/UIEntryQueueHelpWnd.h"
#include "wnd/UIEntryQueueListBox.h"
#include "wnd/UIEntryQueueRequestWnd.h"
#include "wnd/UIEntryQueueStandByWnd.h"
#include "wnd/UIEntryQueueWnd.h"

namespace {

using EntryQueueWindowsTest = EntryQueueTest;

std::vector<std::string> ViewerLines(const UITextViewer* viewer) {
  std::vector<std::string> lines;
  for (int i = 0; i < viewer->GetCount(); ++i) lines.push_back(viewer->GetItem(i));
  return lines;
}

TEST_F(EntryQueueWindowsTest, TheStandByWindowsButtonsCancelTheQueueOrOnlyClose) {
  Begin();
  FeedAndPass(Status("bat_b", 3));
  UIWindow* standBy = Window(kEntryQueueStandByWnd);
  ASSERT_NE(standBy, nullptr);
  EXPECT_EQ(standBy->X(), (1024 - 640) / 2 + 185);
  EXPECT_EQ(standBy->Y(), (768 - 480) / 2 + 180);
  ClickControl(standBy, 0);
  EXPECT_EQ(Sent(), Request(0x08DA, 26, {{2, "bat_b"}}));
  EXPECT_NE(Window(kEntryQueueStandByWnd), nullptr) << "it waits for the cancel result";
  ClickControl(standBy, 1);
  EXPECT_EQ(Window(kEntryQueueStandByWnd), nullptr);
  EXPECT_TRUE(Queue().queued) << "closing it leaves the queue as it is";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EntryQueueWindowsTest, TheRequestWindowsOkAcceptsAndCancelDeclines) {
  struct Case {
    int button;
    std::uint8_t choice;
    bool queuedAfter;
  } const cases[] = {{UIEntryQueueRequestWnd::kIdAccept, 1, true},
                     {UIEntryQueueRequestWnd::kIdDecline, 2, false}};
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    FeedAndPass(Status("bat_a", 1));
    FeedAndPass(Ready("bat_a", "room_1"));
    auto* request = dynamic_cast<UIEntryQueueRequestWnd*>(Window(kEntryQueueRequestWnd));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(ViewerLines(request->Viewer()),
              (std::vector<std::string>{"M2126", "M2127", "", "M2128", "M2129", "M2130", "M2131"}))
        << "the third line is empty";
    const int chatBefore = ChatCount("M2132");
    ClickControl(request, c.button);
    EXPECT_EQ(Sent(), Request(0x08E0, 51, {{3, "bat_a"}, {27, "room_1"}}, {{2, c.choice}}));
    EXPECT_EQ(Window(kEntryQueueRequestWnd), nullptr);
    EXPECT_EQ(Window(kEntryQueueStandByWnd), nullptr);
    EXPECT_EQ(Queue().queued, c.queuedAfter);
    EXPECT_EQ(ChatCount("M2132"), chatBefore + (c.choice == 1 ? 1 : 0))
        << "the accept's line, without brackets";
  }
  // The title bar's close button closes nothing and sends nothing.
  FeedAndPass(Ready("bat_a", "room_2"));
  UIWindow* request = Window(kEntryQueueRequestWnd);
  ASSERT_NE(request, nullptr);
  ClickControl(request, kIdClose);
  EXPECT_EQ(Window(kEntryQueueRequestWnd), request);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EntryQueueWindowsTest, TheCountDownShowsNineteenFirstAndDeclinesAtTwentySecondsOneStepAFrame) {
  Begin();
  FeedAndPass(Status("bat_a", 1));
  FeedAndPass(Ready("bat_a", "room_1"));
  auto* request = dynamic_cast<UIEntryQueueRequestWnd*>(Window(kEntryQueueRequestWnd));
  ASSERT_NE(request, nullptr);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  mgr->ProcessWindows();
  mgr->RenderWindows();
  EXPECT_EQ(request->Elapsed(), 1000u) << "the first frame counts a step";
  EXPECT_EQ(request->CountDown()->GetText(), "M2134") << "the texts of the tests carry no conversion";
  // A long frame counts one step; a frame within the second counts none.
  clock.Advance(5000);
  mgr->ProcessWindows();
  EXPECT_EQ(request->Elapsed(), 2000u);
  clock.Advance(1000);
  mgr->ProcessWindows();
  EXPECT_EQ(request->Elapsed(), 2000u);
  for (int step = 3; step <= 19; ++step) {
    clock.Advance(1001);
    mgr->ProcessWindows();
    mgr->RenderWindows();
  }
  EXPECT_EQ(request->Elapsed(), 19000u);
  EXPECT_TRUE(Sent().empty()) << "one second left";
  clock.Advance(1001);
  mgr->ProcessWindows();
  mgr->RenderWindows();
  EXPECT_EQ(Sent(), Request(0x08E0, 51, {{3, "bat_a"}, {27, "room_1"}}, {{2, 2}}));
  Frame();
  EXPECT_EQ(Window(kEntryQueueRequestWnd), nullptr);
  EXPECT_FALSE(Queue().queued);
}

TEST_F(EntryQueueWindowsTest, TheEntryWindowListsTheTableAndShowsTheChosenEntry) {
  Begin();
  auto* w = dynamic_cast<UIEntryQueueWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kEntryQueueWnd));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->X(), 350) << "a record off the screen takes the default place";
  EXPECT_EQ(w->Y(), 150);
  UIEntryQueueListBox* list = w->List();
  ASSERT_EQ(list->GetCount(), 2) << "two entries share one display name";
  EXPECT_EQ(list->GetItem(0), "Tower");
  EXPECT_EQ(list->GetItem(1), "Flag Field");
  ASSERT_NE(Queue().currentEntry, nullptr);
  EXPECT_EQ(Queue().currentEntry->id, 3) << "the first entry of the table";
  EXPECT_EQ(w->Value(0)->GetText(), "Tower");
  EXPECT_EQ(w->Value(3)->GetText(), "M2151") << "level rule 1";
  EXPECT_EQ(w->GetSelectedLine(), -1);

  ClickAt(list, 20, UIListBox::kLineHeight + 4);
  EXPECT_EQ(w->GetSelectedLine(), 1);
  EXPECT_EQ(Queue().currentEntry->id, 7) << "the smaller id of the shared name";
  EXPECT_EQ(w->Value(0)->GetText(), "Flag Field");
  EXPECT_EQ(w->Value(1)->GetText(), "goal A");
  EXPECT_EQ(w->Value(3)->GetText(), "M2153") << "level rule 3";
  EXPECT_EQ(w->Value(4)->GetText(), "win");

  // Opened again, it shows the table's first entry again.
  ClickControl(w, kIdClose);
  Frame();
  EXPECT_EQ(Window(kEntryQueueWnd), nullptr);
  w = dynamic_cast<UIEntryQueueWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kEntryQueueWnd));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Queue().currentEntry->id, 3);
  // The help button opens and closes the help window.
  ClickControl(w, UIEntryQueueWnd::kIdHelp);
  ASSERT_NE(Window(kEntryQueueHelpWnd), nullptr);
  EXPECT_EQ(dynamic_cast<UIFrameWnd*>(Window(kEntryQueueHelpWnd))->Width(), 280);
  ClickControl(w, UIEntryQueueWnd::kIdHelp);
  Frame();
  EXPECT_EQ(Window(kEntryQueueHelpWnd), nullptr);
}

TEST_F(EntryQueueWindowsTest, ApplyingChecksTheKindThenConfirmsThenSendsTheRequest) {
  Begin();
  auto* w = dynamic_cast<UIEntryQueueWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kEntryQueueWnd));
  ASSERT_NE(w, nullptr);
  // As an individual: confirmed with yes.
  answers = {kIdYes};
  ClickControl(w, UIEntryQueueWnd::kIdIndividual);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Tower M2146");
  EXPECT_EQ(Sent(), Request(0x08D7, 28, {{4, "bat_b"}}, {{2, 1}}));
  // Declined: nothing is sent.
  boxes.clear();
  answers = {kIdNo};
  ClickControl(w, UIEntryQueueWnd::kIdIndividual);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Sent().empty());

  // As a party: refused without a party, then as no leader, then for too many members on line.
  boxes.clear();
  ClickControl(w, UIEntryQueueWnd::kIdParty);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M2157");
  CClientState& s = g_clientState;
  for (int i = 0; i < 6; ++i) {
    PartyMemberInfo m;
    m.accountId = 100 + i;
    m.name = "member" + std::to_string(i);
    s.AddOrUpdatePartyMember(m);
  }
  boxes.clear();
  ClickControl(w, UIEntryQueueWnd::kIdParty);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M2158");
  s.m_isPartyLeader = 1;
  boxes.clear();
  ClickControl(w, UIEntryQueueWnd::kIdParty);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M2159") << "six on line, the team takes five";
  EXPECT_TRUE(Sent().empty());
  s.RemovePartyMemberByName("member5");
  boxes.clear();
  answers = {kIdYes};
  ClickControl(w, UIEntryQueueWnd::kIdParty);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Tower M2147") << "five on line may apply";
  EXPECT_EQ(Sent(), Request(0x08D7, 28, {{4, "bat_b"}}, {{2, 2}}));

  // As a guild: refused without a guild.
  boxes.clear();
  ClickControl(w, UIEntryQueueWnd::kIdGuild);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M2160");
  EXPECT_TRUE(Sent().empty());
}

// A guild applies when the player is its master and the guild information's count of members on line
// (offset 10 of 0x01B6) fits the team; the member list, which only the guild window asks for, is not
// needed.
TEST_F(EntryQueueWindowsTest, AGuildAppliesByTheOnLineCountOfTheGuildInformation) {
  Begin();
  auto* w = dynamic_cast<UIEntryQueueWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kEntryQueueWnd));
  ASSERT_NE(w, nullptr);
  // The player's name and the guild record are the program's; the next test starts without them.
  struct Restore {
    Restore() { g_clientState.SetCharName("Hero"); }
    ~Restore() {
      g_clientState.SetCharName("");
      g_guildInfo.Reset();
      g_guildInfo.m_memberCount2 = 0;
    }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
  } const restore;
  struct Case {
    const char* what;
    std::int32_t guildId, online;
    bool master;
    const char* box;
    bool sent;
  } const cases[] = {
      {"not the master", 5, 1, false, "M2161", false},
      {"six on line, the team takes five", 5, 6, true, "M2162", false},
      {"five on line", 5, 5, true, "Tower M2148", true},
      {"one on line", 5, 1, true, "Tower M2148", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes info = Packet(0x01B6, 114);
    Put32(info, 2, static_cast<std::uint32_t>(c.guildId));
    Put32(info, 10, static_cast<std::uint32_t>(c.online));
    PutText(info, 70, c.master ? "Hero" : "Villain");
    FeedAndPass(info);
    boxes.clear();
    answers = {kIdYes};
    ClickControl(w, UIEntryQueueWnd::kIdGuild);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.box);
    if (c.sent)
      EXPECT_EQ(Sent(), Request(0x08D7, 28, {{4, "bat_b"}}, {{2, 4}}));
    else
      EXPECT_TRUE(Sent().empty());
  }
}

}  // namespace

namespace {

TEST_F(EntryQueueWindowsTest, WithNoBattlegroundTheEntryWindowIsEmptyAndApplyingSendsNothing) {
  Begin("function ReadEntryQueueList() end\n");
  auto* w = dynamic_cast<UIEntryQueueWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kEntryQueueWnd));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->List()->GetCount(), 0);
  EXPECT_EQ(Queue().currentEntry, nullptr);
  EXPECT_EQ(w->Value(0)->GetText(), "");
  UIWindowMgr::GetInstance()->RenderWindows();
  ClickControl(w, UIEntryQueueWnd::kIdIndividual);
  EXPECT_TRUE(boxes.empty()) << "no confirmation without an entry";
  EXPECT_TRUE(Sent().empty());
  // The request window of a ready notice then has an empty first line.
  FeedAndPass(Ready("bat_x", "room"));
  auto* request = dynamic_cast<UIEntryQueueRequestWnd*>(Window(kEntryQueueRequestWnd));
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(ViewerLines(request->Viewer()),
            (std::vector<std::string>{"", "M2127", "", "M2128", "M2129", "M2130", "M2131"}))
      << "the other lines keep their places";
}

// The menu strip's battle button (out of sight, so its id arrives as the strip's notice): while the
// player stands in a queue it asks the server about that queue; otherwise it opens and closes the entry
// window.
TEST_F(EntryQueueWindowsTest, TheStripsBattleButtonAsksAboutTheQueueWhileQueued) {
  Begin();
  UIWindow* strip = UIWindowMgr::GetInstance()->MakeWindow(kButtonsOfBasicWnd);
  ASSERT_NE(strip, nullptr);
  FeedAndPass(Status("bat_b", 3));
  ASSERT_TRUE(Queue().queued);
  strip->SendMsg(nullptr, kWndMsgNotice, UIButtonsOfBasicWnd::kIdBattle);
  EXPECT_EQ(Sent(), Request(0x090A, 26, {{2, "bat_b"}}));
  EXPECT_EQ(Window(kEntryQueueWnd), nullptr);

  Queue().queued = false;
  strip->SendMsg(nullptr, kWndMsgNotice, UIButtonsOfBasicWnd::kIdBattle);
  EXPECT_NE(Window(kEntryQueueWnd), nullptr);
  strip->SendMsg(nullptr, kWndMsgNotice, UIButtonsOfBasicWnd::kIdBattle);
  Frame();
  EXPECT_EQ(Window(kEntryQueueWnd), nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace

// The three windows' frames are filled with the skin's chip (2, 2); their texts lie on that chip and are
// written in the viewer's own text colour, so they stay readable.
TEST_F(EntryQueueWindowsTest, TheQueueWindowsTextsLieOnTheChipInTheirOwnColour) {
  Begin();
  FeedAndPass(Status("bat_a", 1));
  FeedAndPass(Ready("bat_a", "room_1"));
  auto* w = dynamic_cast<UIEntryQueueWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kEntryQueueWnd));
  ASSERT_NE(w, nullptr);
  ClickControl(w, UIEntryQueueWnd::kIdHelp);
  auto* standBy = dynamic_cast<UIEntryQueueStandByWnd*>(Window(kEntryQueueStandByWnd));
  auto* request = dynamic_cast<UIEntryQueueRequestWnd*>(Window(kEntryQueueRequestWnd));
  auto* help = dynamic_cast<UIEntryQueueHelpWnd*>(Window(kEntryQueueHelpWnd));
  ASSERT_NE(standBy, nullptr);
  ASSERT_NE(request, nullptr);
  ASSERT_NE(help, nullptr);
  const std::uint32_t chip = ColorChipArgb(2, 2);
  for (const UITextViewer* viewer : {standBy->Viewer(), request->Viewer(), help->Viewer()}) {
    EXPECT_EQ(viewer->BackgroundColor(), chip);
    EXPECT_NE(viewer->TextColorArgb(), chip);
  }
}
