// The guild window's frame: opening window 59 on the page of the saved record, tab clicks through the
// window manager switching pages under the rights mask, the data requests each page sends, and the
// placement record kept across closing.
#include "GuildWindowTest.h"
#include "ui/UIStaticText.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIGuildInfoManageWnd.h"
#include "wnd/UIGuildMemberManageWnd.h"
#include "wnd/UIGuildNoticeWnd.h"

namespace {

using GuildFrameTest = GuildWindowTest;

// The page types of the page requests (0x014F) sent, in order.
std::vector<std::uint32_t> PageRequests(const GameRecordingConnection& c) {
  std::vector<std::uint32_t> types;
  for (const Bytes& p : c.Of(0x014F)) types.push_back(U32At(p, 2));
  return types;
}

TEST_F(GuildFrameTest, TabsSwitchPagesOnlyWhereTheRightsMaskAllows) {
  Begin();
  FeedAndPass(TabMask(0x01));  // the member page only
  ASSERT_NE(UIWindowMgr::GetInstance()->MakeWindow(kGuildAuxWnd), nullptr);
  UIGuildWnd* page = Page();
  ASSERT_NE(dynamic_cast<UIGuildInfoManageWnd*>(page), nullptr);
  EXPECT_EQ(PageRequests(connection), (std::vector<std::uint32_t>{0, 1}));
  EXPECT_TRUE(Sent(0x014D).empty());  // the rights mask is known

  struct Case {
    int x;         // in the tab band
    int expected;  // the page shown after the click
  } const cases[] = {
      {20 + 66 * 2, 0},  // positions: no right
      {20 + 66 * 5, 0},  // notice: no right
      {397, 0},          // right of the last tab: the summary, never by a tab
      {20 + 66 * 1, 1},  // members
      {20 + 66 * 1, 1},  // the page shown: nothing
      {20 + 66 * 3, 3},  // skills need nothing
      {20, 0},
  };
  for (const Case& c : cases) {
    connection.sent.clear();
    const UIGuildWnd* before = Page();
    ClickAt(Page(), c.x, 30);
    Flush();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetPageIndex(), c.expected) << c.x;
    if (Page() == before) {
      EXPECT_TRUE(Sent(0x014F).empty()) << c.x;
    }
  }
}

TEST_F(GuildFrameTest, BeforeTheRightsAnswerEveryTabSwitchesAndEachPageAsksForTheMenu) {
  Begin("Other");
  g_guildInfo.m_masterName.clear();
  ASSERT_NE(Open<UIGuildInfoManageWnd>(kGuildInfoManageWnd), nullptr);
  EXPECT_EQ(Sent(0x014D).size(), 1u);
  // The master name is still empty: the basic data are asked for first.
  EXPECT_EQ(PageRequests(connection), (std::vector<std::uint32_t>{0, 0, 1}));
  connection.sent.clear();
  ClickAt(Page(), 20 + 66 * 5, 30);
  Flush();
  ASSERT_NE(dynamic_cast<UIGuildNoticeWnd*>(Page()), nullptr);
  EXPECT_EQ(Sent(0x014D).size(), 1u);
  EXPECT_EQ(g_guildInfo.m_windowFlags[1], 1);
}

TEST_F(GuildFrameTest, TheRecordKeepsPageAndPlaceAndAnInvalidOneStartsOnTheInformationPage) {
  Begin();
  WindowInfoRecord* record = UIWindowMgr::GetInstance()->InfoStore().Find(kGuildRecord);
  ASSERT_NE(record, nullptr);
  *record = WindowInfoRecord{};
  record->x = 100;
  record->y = 50;
  record->width = 400;
  record->height = 317;
  record->Field(kGuildPageField) = 1;
  ASSERT_NE(UIWindowMgr::GetInstance()->MakeWindow(kGuildAuxWnd), nullptr);
  UIGuildWnd* page = Page();
  ASSERT_NE(dynamic_cast<UIGuildMemberManageWnd*>(page), nullptr);
  EXPECT_EQ(page->X(), 100);
  EXPECT_EQ(page->Y(), 50);
  page->Move(120, 60);
  // The close button (at width - 14, 3) closes window 59; the next opening shows the same page there.
  ClickAt(page, 400 - 14 + 3, 6);
  Flush();
  EXPECT_EQ(Page(), nullptr);
  EXPECT_EQ(record->Field(kGuildPageField), 1);
  ASSERT_NE(UIWindowMgr::GetInstance()->MakeWindow(kGuildAuxWnd), nullptr);
  ASSERT_NE(dynamic_cast<UIGuildMemberManageWnd*>(Page()), nullptr);
  EXPECT_EQ(Page()->X(), 120);
  EXPECT_EQ(Page()->Y(), 60);
  UIWindowMgr::GetInstance()->DeleteWindow(kGuildAuxWnd);
  Flush();

  for (auto spoil : {+[](WindowInfoRecord& r) { r.width = 401; },
                     +[](WindowInfoRecord& r) { r.Field(kGuildPageField) = 9; },
                     +[](WindowInfoRecord& r) { r.x = 5000; }}) {
    record->x = 10;
    record->y = 10;
    record->width = 400;
    record->height = 317;
    record->Field(kGuildPageField) = 1;
    spoil(*record);
    UIWindow* opened = UIWindowMgr::GetInstance()->MakeWindow(kGuildAuxWnd);
    ASSERT_NE(opened, nullptr);
    // The manager resets the record before it reads the page: the information page opens.
    EXPECT_NE(dynamic_cast<UIGuildInfoManageWnd*>(opened), nullptr);
    opened->SendMsg(nullptr, kWndMsgInfoRecord, reinterpret_cast<std::intptr_t>(record));
    EXPECT_EQ(record->x, 0);
    EXPECT_EQ(record->y, 34);
    EXPECT_EQ(record->width, 400);
    EXPECT_EQ(record->Field(kGuildPageField), 0);
    EXPECT_EQ(opened->X(), 0);
    EXPECT_EQ(opened->Y(), 34);
    UIWindowMgr::GetInstance()->DeleteWindow(kGuildAuxWnd);
    Flush();
  }
}

TEST_F(GuildFrameTest, TabLabelsStayWithinTheirTabs) {
  LoadLoopTexts({{341, std::string(80, 'W')}});
  Begin();
  ASSERT_NE(UIWindowMgr::GetInstance()->MakeWindow(kGuildAuxWnd), nullptr);
  for (int k = 0; k < UIGuildWnd::kTabCount; ++k) {
    UIStaticText* label = Page()->TabLabel(k);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->X(), 3 + 66 * k);
    EXPECT_LE(label->X() + label->Width(), 1 + 66 * k + 64);
    EXPECT_LE(UIWindow::GetTextWidth(label->ShownText().c_str()), label->Width());
  }
}

}  // namespace
