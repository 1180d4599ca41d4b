// The mail list as a player uses it: opened from the mail-arrived icon, loading until the server's list
// is complete, its rows (time left, read and deleted mails, expired mails leaving their box), paging,
// the search, reading, answering, deleting marked mails and refreshing.
#include <algorithm>
#include <string>
#include <vector>

#include "MailWindowsTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIBmpRadioBtn.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIRadioBtn.h"
#include "ui/UITextButton.h"
#include "wnd/UITarvoInboxWnd.h"

namespace {

class InboxTest : public MailWindowsTest {
 protected:
  static std::vector<ListedMail> Numbered(int count) {
    std::vector<ListedMail> mails;
    for (int i = 1; i <= count; ++i)
      mails.push_back({static_cast<std::uint64_t>(i), "Mail " + std::to_string(i)});
    return mails;
  }
  static bool Drew(const UIWindow* window, const std::string& text) {
    const auto& texts = window->DrawnTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The window's own button of an id.
  static UIWindow* ButtonOf(const UIWindow* window, int id) {
    for (UIWindow* child : window->Children())
      if (child && child->Id() == id) return child;
    return nullptr;
  }
};

TEST_F(InboxTest, TheIconOpensTheListWhichAsksForTheMailboxAndWaitsForTheWholeList) {
  FeedList(0, {{5, "five"}, {12, "twelve"}});
  FeedList(2, {{7, "seven"}});
  FeedIcon(1);
  FeedIcon(1);
  ASSERT_NE(Window(kOpenMailBoxWnd), nullptr);
  ClearLogs();

  ClickOn(Window(kOpenMailBoxWnd));
  UITarvoInboxWnd* inbox = Inbox();
  ASSERT_NE(inbox, nullptr);
  EXPECT_NE(Window(kOpenMailBoxWnd), nullptr) << "opening the list keeps the icon";
  const std::vector<Bytes> open = Sent(0x0AC0);
  ASSERT_EQ(open.size(), 1u);
  ASSERT_EQ(open[0].size(), 26u);
  EXPECT_EQ(U64At(open[0], 2), 12u);
  EXPECT_EQ(U64At(open[0], 10), 7u);
  EXPECT_EQ(U64At(open[0], 18), 0u);
  EXPECT_TRUE(inbox->Tab(2)->IsSelected()) << "the box shown last";
  EXPECT_FALSE(inbox->Tab(0)->IsSelected());

  // Loading: the notice, no rows, and every control but the close button inert.
  Draw();
  EXPECT_TRUE(Drew(inbox, "M3191"));
  ClickOn(inbox->Tab(0));
  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdWrite));
  EXPECT_EQ(g_tarvoSystemMgr.m_currentBoxType, 2);
  EXPECT_TRUE(Sent(0x0A08).empty());
  EXPECT_FALSE(inbox->TitleButton(0)->IsShown());

  // New mails without the complete flag add mails but leave the list loading.
  FeedNewMails({{20, "new"}}, false);
  EXPECT_EQ(g_tarvoSystemMgr.m_listFlag, 0);
  FeedNewMails({}, true);
  Draw();
  EXPECT_FALSE(Drew(inbox, "M3191"));
  EXPECT_TRUE(inbox->TitleButton(0)->IsShown());
  EXPECT_EQ(inbox->TitleButton(0)->Caption(), "seven");

  // A click on the icon while the list is open closes both, without the close request.
  ClickOn(Window(kOpenMailBoxWnd));
  EXPECT_EQ(Inbox(), nullptr);
  EXPECT_EQ(Window(kOpenMailBoxWnd), nullptr);
  EXPECT_TRUE(Sent(0x09E9).empty());
}

TEST_F(InboxTest, TheCloseButtonTellsTheServer) {
  UITarvoInboxWnd* inbox = OpenInbox(0, Numbered(1));
  ClickOn(ButtonOf(inbox, kIdClose));
  EXPECT_EQ(Inbox(), nullptr);
  ASSERT_EQ(Sent(0x09E9).size(), 1u);
  EXPECT_EQ(Sent(0x09E9)[0].size(), 2u);
}

TEST_F(InboxTest, NextStopsAtTheLastPageAndPreviousAtTheFirst) {
  struct Case {
    int mails;
    std::vector<int> pagesAfterNext;
  };
  for (const Case& c : {Case{7, {1, 1}}, Case{12, {1, 1, 1}}, Case{13, {1, 2, 2}}}) {
    UITarvoInboxWnd* inbox = OpenInbox(0, Numbered(c.mails));
    std::vector<int> pages;
    for (std::size_t i = 0; i < c.pagesAfterNext.size(); ++i) {
      ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdNext));
      pages.push_back(inbox->Page());
    }
    EXPECT_EQ(pages, c.pagesAfterNext) << c.mails << " mails";
    if (c.mails == 7) {
      // The seventh mail in row 0, five empty rows.
      EXPECT_EQ(inbox->TitleButton(0)->Caption(), "Mail 7");
      for (int r = 1; r < UITarvoInboxWnd::kRows; ++r) {
        EXPECT_FALSE(inbox->TitleButton(r)->IsShown()) << r;
        EXPECT_TRUE(inbox->RowCheck(r)->IsHidden()) << r;
      }
    }
    while (inbox->Page() > 0) ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdPrevious));
    ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdPrevious));
    EXPECT_EQ(inbox->Page(), 0);
    EXPECT_EQ(inbox->TitleButton(0)->Caption(), "Mail 1");
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoInboxWnd);
  }
}

// A page that the box no longer reaches, its mails deleted by the server, gives way to the last page
// that holds mails: the list never stands on a blank page.
TEST_F(InboxTest, APageEmptiedByDeletedMailsGivesWayToTheLastPageWithMails) {
  struct Case {
    int mails, nexts;
    std::vector<std::uint64_t> deleted;
    int page;
    const char* first;  // the title of row 0 afterwards
  } const cases[] = {
      {7, 1, {7}, 0, "Mail 1"},  {7, 1, {1}, 0, "Mail 2"},
      {13, 2, {1}, 1, "Mail 8"}, {13, 2, {13, 12}, 1, "Mail 7"},
      {13, 2, {7}, 1, "Mail 8"}, {13, 1, {13}, 1, "Mail 7"},  // the page still holds mails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mails << " mails, page " << c.nexts);
    UITarvoInboxWnd* inbox = OpenInbox(0, Numbered(c.mails));
    for (int i = 0; i < c.nexts; ++i) ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdNext));
    ASSERT_EQ(inbox->Page(), c.nexts);
    for (std::uint64_t id : c.deleted) FeedDeleted(0, id);
    Draw();
    EXPECT_EQ(inbox->Page(), c.page);
    EXPECT_EQ(inbox->TitleButton(0)->Caption(), c.first);
    EXPECT_TRUE(inbox->TitleButton(0)->IsShown());
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoInboxWnd);
  }
}

TEST_F(InboxTest, RowsShowTheTimeLeftAndAnExpiredMailLeavesItsBox) {
  UITarvoInboxWnd* inbox = OpenInbox(0, {{1, "days", "A", 1, 6, 90000},
                                         {2, "hours", "B", 0, 8, 7200},
                                         {3, "minutes", "C", 0, 0, 59},
                                         {4, "gone", "D", 0, 0, 0}});
  for (const char* text : {"1 d", "2 h", "0 min"}) EXPECT_TRUE(Drew(inbox, text)) << text;
  EXPECT_EQ(g_tarvoSystemMgr.FindMail(0, 4), nullptr) << "expired when its row came up";
  EXPECT_EQ(inbox->TitleButton(0)->CurrentColor(), 0xC8C8C8u) << "read";
  EXPECT_EQ(inbox->TitleButton(1)->CurrentColor(), 0x000000u) << "unread";
  EXPECT_EQ(inbox->SenderButton(2)->Caption(), "C");
  // The expired mail's row kept its controls; the next drawing empties it.
  Draw();
  EXPECT_FALSE(inbox->TitleButton(3)->IsShown());

  // An hour later the hours have gone down.
  wall.AdvanceSeconds(3600);
  inbox->Invalidate();
  Draw();
  EXPECT_TRUE(Drew(inbox, "1 h"));
}

TEST_F(InboxTest, TheReturnBoxShowsReturnedMailAndADeletedMailCannotBeMarked) {
  UITarvoInboxWnd* inbox = OpenInbox(2, {{1, "back", "A", 1, 0, 3600}, {2, "removed", "B", 0, 0, 3600}});
  EXPECT_TRUE(Drew(inbox, "M2853"));
  // The server deletes mail 2 of the return box: it stays, shown as deleted.
  FeedDeleted(2, 2);
  Draw();
  EXPECT_EQ(inbox->TitleButton(1)->Caption(), "M2907");
  EXPECT_FALSE(inbox->SenderButton(1)->IsShown());
  ClickOn(inbox->RowCheck(1));
  EXPECT_EQ(inbox->RowCheck(1)->GetCheck(), 1);
  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdDelete));
  EXPECT_TRUE(boxes.empty()) << "a deleted mail never counts for deleting";
  // Its title asks for nothing.
  ClickOn(inbox->TitleButton(1));
  EXPECT_TRUE(Sent(0x09EA).empty());
}

TEST_F(InboxTest, TitlesAskForTheMailAndSendersForAReply) {
  UITarvoInboxWnd* inbox =
      OpenInbox(0, {{9, "hello", "Alice", 0, 0, 3600}, {10, "no reply", "Bob", 0, 8, 3600}});
  ClickOn(inbox->TitleButton(0));
  ASSERT_EQ(Sent(0x09EA).size(), 1u);
  EXPECT_EQ(Sent(0x09EA)[0][2], 0);
  EXPECT_EQ(U64At(Sent(0x09EA)[0], 3), 9u);

  ClickOn(inbox->SenderButton(0));
  ASSERT_EQ(Sent(0x0A08).size(), 1u);
  EXPECT_EQ(TextAt(Sent(0x0A08)[0], 2, 24), "Alice");
  ClickOn(inbox->SenderButton(1));
  EXPECT_EQ(Sent(0x0A08).size(), 1u) << "a mail that cannot be answered";

  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdWrite));
  ASSERT_EQ(Sent(0x0A08).size(), 2u);
  EXPECT_EQ(TextAt(Sent(0x0A08)[1], 2, 24), "");
}

TEST_F(InboxTest, TheServersMailCountShowsOutOfAHundred) {
  UITarvoInboxWnd* inbox = OpenInbox(0, Numbered(1));
  const auto status = [](std::uint32_t actor, bool on, std::uint32_t count) {
    Bytes p = Make(0x0983, 29, false);
    Put(p, 2, 2, 824);
    Put(p, 4, 4, actor);
    Put(p, 8, 1, on ? 1 : 0);
    Put(p, 9, 4, 60000);
    Put(p, 13, 4, 60000);
    Put(p, 21, 4, count);
    return p;
  };
  FeedAndPass(status(kAccount, true, 7));
  FeedAndPass(status(kAccount + 1, true, 9));  // another character's status
  FeedAndPass(status(kAccount, false, 0));     // switched off: the count stays
  inbox->Invalidate();
  Draw();
  EXPECT_TRUE(Drew(inbox, "7"));
  EXPECT_TRUE(Drew(inbox, "M3034"));
  EXPECT_EQ(g_tarvoSystemMgr.m_mailCount, 7);
}

TEST_F(InboxTest, MailIdsTravelWhole) {
  // Ids beyond 32 bits, and ids whose low 32 bits are all ones: a live mail like any other, never
  // taken for a deleted one.
  for (const std::uint64_t id : {0x123456789ull, 0xFFFFFFFFull, 0x1FFFFFFFFull}) {
    UITarvoInboxWnd* inbox = OpenInbox(0, {{id, "big", "Alice", 1, 0, 3600}});
    ClickOn(inbox->TitleButton(0));
    ASSERT_EQ(Sent(0x09EA).size(), 1u) << std::hex << id;
    EXPECT_EQ(U64At(Sent(0x09EA)[0], 3), id);
    ClickOn(inbox->RowCheck(0));
    answers.push_back(kIdYes);
    ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdDelete));
    ASSERT_EQ(Sent(0x09F5).size(), 1u) << std::hex << id;
    EXPECT_EQ(U64At(Sent(0x09F5)[0], 3), id);
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoInboxWnd);
    connection.sent.clear();
  }
}

TEST_F(InboxTest, AnAdminMailCannotBeAnswered) {
  UITarvoInboxWnd* inbox = OpenInbox(1, {{9, "notice", "GM", 0, 0, 3600}});
  ClickOn(inbox->SenderButton(0));
  EXPECT_TRUE(Sent(0x0A08).empty());
  ClickOn(inbox->TitleButton(0));
  ASSERT_EQ(Sent(0x09EA).size(), 1u);
  EXPECT_EQ(Sent(0x09EA)[0][2], 1);
}

TEST_F(InboxTest, DeletingAsksOnceAndSkipsMailThatStillHoldsItems) {
  UITarvoInboxWnd* inbox = OpenInbox(
      0, {{1, "items", "A", 1, 4, 3600}, {2, "plain", "B", 1, 0, 3600}, {3, "unmarked", "C", 1, 0, 3600}});
  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdDelete));
  EXPECT_TRUE(boxes.empty()) << "nothing marked";

  ClickOn(inbox->RowCheck(0));
  ClickOn(inbox->RowCheck(1));
  answers.push_back(kIdNo);
  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdDelete));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M2854");
  EXPECT_EQ(boxes[0].kind, kBoxKindYesNo);
  EXPECT_TRUE(Sent(0x09F5).empty());
  EXPECT_EQ(inbox->RowCheck(0)->GetCheck(), 1) << "the marks stay";

  answers.push_back(kIdYes);
  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdDelete));
  ASSERT_EQ(Sent(0x09F5).size(), 1u);
  EXPECT_EQ(U64At(Sent(0x09F5)[0], 3), 2u);
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"chat M2612 64FFFF"}));
  EXPECT_EQ(inbox->RowCheck(1)->GetCheck(), 0);
  // The mail stays until the server's result.
  EXPECT_NE(g_tarvoSystemMgr.FindMail(0, 2), nullptr);
  FeedDeleted(0, 2);
  EXPECT_EQ(g_tarvoSystemMgr.FindMail(0, 2), nullptr);
}

// A mark stays with its mail when mails above it leave the box and the rows move up: deleting the
// marked rows asks for the marked mail, never for the one that moved into its row.
TEST_F(InboxTest, AMarkStaysWithItsMailWhenTheRowsMove) {
  struct Case {
    const char* change;
    std::uint64_t gone;           // the mail the server deletes after the mark
    std::vector<int> marksAfter;  // rows 0 to 2
    std::uint64_t deleted;        // the mail the delete button asks for, 0 none
  } const cases[] = {
      {"a mail above leaves", 1, {1, 0, 0}, 2},
      {"the marked mail leaves", 2, {0, 0, 0}, 0},
      {"a mail below leaves", 3, {0, 1, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    UITarvoInboxWnd* inbox = OpenInbox(0, Numbered(4));
    ClickOn(inbox->RowCheck(1));  // mail 2
    ASSERT_EQ(inbox->RowCheck(1)->GetCheck(), 1);
    FeedDeleted(0, c.gone);
    Draw();
    std::vector<int> marks;
    for (int row = 0; row < 3; ++row) marks.push_back(inbox->RowCheck(row)->GetCheck());
    EXPECT_EQ(marks, c.marksAfter);
    answers.push_back(kIdYes);
    ClearLogs();
    ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdDelete));
    const std::vector<Bytes> sent = Sent(0x09F5);
    if (c.deleted == 0) {
      EXPECT_TRUE(sent.empty());
      answers.clear();
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(U64At(sent[0], 3), c.deleted);
    }
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoInboxWnd);
    Draw();
  }
}

TEST_F(InboxTest, EnterInTheSearchBoxSearchesAndShowsTheResults) {
  FeedList(1, {{40, "hello admin", "GM"}});
  UITarvoInboxWnd* inbox =
      OpenInbox(0, {{1, "Hello world", "Alice"}, {2, "Potion sale", "Bob"}, {3, "say hello", "Al"}});
  TypeInto(inbox->SearchBox(), "ello");
  Key(plat::kVkReturn);
  EXPECT_TRUE(inbox->InSearchMode());
  EXPECT_TRUE(inbox->Tab(UITarvoInboxWnd::kSearchTab)->IsSelected());
  EXPECT_EQ(inbox->SearchResults().size(), 3u);
  EXPECT_EQ(inbox->TitleButton(0)->Caption(), "Hello world");
  EXPECT_EQ(inbox->TitleButton(2)->Caption(), "hello admin") << "the admin box after the default box";
  EXPECT_FALSE(inbox->TitleButton(3)->IsShown());
  // A result is read from the box it was found in.
  ClickOn(inbox->TitleButton(2));
  ASSERT_EQ(Sent(0x09EA).size(), 1u);
  EXPECT_EQ(Sent(0x09EA)[0][2], 1);
  EXPECT_EQ(U64At(Sent(0x09EA)[0], 3), 40u);
  connection.sent.clear();

  TypeInto(inbox->SearchBox(), "Hello");
  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdSearch));
  EXPECT_EQ(inbox->SearchResults().size(), 1u) << "case counts";

  // By sender name.
  ClickOn(inbox->NameRadio());
  EXPECT_TRUE(inbox->NameRadio()->IsChecked());
  EXPECT_FALSE(inbox->TitleRadio()->IsChecked());
  TypeInto(inbox->SearchBox(), "Al");
  Key(plat::kVkReturn);
  EXPECT_EQ(inbox->SearchResults().size(), 2u);

  // An empty text finds every mail.
  TypeInto(inbox->SearchBox(), "");
  Key(plat::kVkReturn);
  EXPECT_EQ(inbox->SearchResults().size(), 4u);

  // A box tab leaves the search.
  ClickOn(inbox->Tab(1));
  EXPECT_FALSE(inbox->InSearchMode());
  EXPECT_EQ(g_tarvoSystemMgr.m_currentBoxType, 1);
  EXPECT_EQ(inbox->TitleButton(0)->Caption(), "hello admin");
  EXPECT_TRUE(connection.sent.empty()) << "tabs and searches send nothing";
}

TEST_F(InboxTest, RefreshAsksWithTheHighestIdsAndWaitsWithItsButtons) {
  UITarvoInboxWnd* inbox = OpenInbox(0, {{3, "a"}, {0x8000000000000001ull, "top bit"}});
  // Ids order as signed numbers: the one with the top bit set comes first.
  EXPECT_EQ(inbox->TitleButton(0)->Caption(), "top bit");
  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdRefresh));
  ASSERT_EQ(Sent(0x0AC1).size(), 1u);
  EXPECT_EQ(U64At(Sent(0x0AC1)[0], 2), 3u);
  for (int id : {UITarvoInboxWnd::kIdNext, UITarvoInboxWnd::kIdPrevious, UITarvoInboxWnd::kIdRefresh,
                 UITarvoInboxWnd::kIdDelete, UITarvoInboxWnd::kIdWrite})
    EXPECT_TRUE(static_cast<UIButton*>(ButtonOf(inbox, id))->IsDisabled()) << id;
  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdRefresh));
  EXPECT_EQ(Sent(0x0AC1).size(), 1u) << "a disabled button";
  FeedList(0, {{3, "a"}, {4, "b"}});
  Draw();
  EXPECT_FALSE(static_cast<UIButton*>(ButtonOf(inbox, UITarvoInboxWnd::kIdRefresh))->IsDisabled());
  EXPECT_EQ(inbox->TitleButton(1)->Caption(), "b");
}

// A further page of the list (0x09F0) enables the buttons and moves the list on a page; a refreshed
// list (0x0A7D) shows the box again from its first page.
TEST_F(InboxTest, AFurtherListPageMovesOnAPageAndARefreshStartsAgain) {
  UITarvoInboxWnd* inbox = OpenInbox(0, Numbered(6));
  ClickOn(ButtonOf(inbox, UITarvoInboxWnd::kIdRefresh));
  ASSERT_TRUE(static_cast<UIButton*>(ButtonOf(inbox, UITarvoInboxWnd::kIdNext))->IsDisabled());
  ClickOn(inbox->RowCheck(0));
  ASSERT_EQ(inbox->RowCheck(0)->GetCheck(), 1);
  FeedListPage(0, {{7, "Mail 7"}});
  EXPECT_EQ(inbox->Page(), 1);
  EXPECT_EQ(inbox->RowCheck(0)->GetCheck(), 0) << "the marks are cleared with the page";
  for (int id : {UITarvoInboxWnd::kIdNext, UITarvoInboxWnd::kIdPrevious, UITarvoInboxWnd::kIdRefresh,
                 UITarvoInboxWnd::kIdDelete, UITarvoInboxWnd::kIdWrite})
    EXPECT_FALSE(static_cast<UIButton*>(ButtonOf(inbox, id))->IsDisabled()) << id;
  Draw();
  EXPECT_EQ(inbox->TitleButton(0)->Caption(), "Mail 7");

  FeedList(0, Numbered(7));
  EXPECT_EQ(inbox->Page(), 0);
  Draw();
  EXPECT_EQ(inbox->TitleButton(0)->Caption(), "Mail 1");
}

}  // namespace
