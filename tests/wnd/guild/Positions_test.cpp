// The position page: the master's edits of a title, the rights and the tax (held to 0 .. 50 with a red
// chat line) collected and sent with OK; another member sees texts only.
#include "GuildWindowTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "wnd/UIGuildPositionManageWnd.h"

namespace {

class GuildPositionsTest : public GuildWindowTest {
 protected:
  UIGuildPositionManageWnd& OpenPositions(const std::string& master) {
    LoadLoopTexts({{3486, "Tax up to %d"}});
    Begin(master);
    FeedAndPass(PositionTitles({"Master", "Member"}));
    FeedAndPass(Positions({{0x11, 1, 0}, {0x00, 2, 5}}));
    auto* page = Open<UIGuildPositionManageWnd>(kGuildPositionManageWnd);
    EXPECT_NE(page, nullptr);
    page->UpdateSurface();
    connection.sent.clear();
    return *page;
  }
  void Focus(UIWindow* edit) {
    ClickOn(edit);
    ASSERT_EQ(UIWindowMgr::GetInstance()->GetFocusWindow(), edit);
  }
};

TEST_F(GuildPositionsTest, TheMastersEditsAreSentTogetherWithOk) {
  UIGuildPositionManageWnd& page = OpenPositions("Hero");
  ASSERT_NE(page.TitleEdit(1), nullptr);
  EXPECT_EQ(page.TitleEdit(1)->GetText(), "Member");
  EXPECT_EQ(page.TaxEdit(1)->GetText(), "5");
  EXPECT_EQ(page.InviteBox(0)->GetCheck(), 1);
  EXPECT_EQ(page.ExpelBox(0)->GetCheck(), 1);
  EXPECT_LT(page.OkButton()->X(), 0);

  Focus(page.TitleEdit(1));
  page.TitleEdit(1)->SetText("Members");
  Type(" of the long standing order");  // longer than the title's 23 bytes in the request
  ClickOn(page.ExpelBox(1));
  page.UpdateSurface();
  Focus(page.TaxEdit(1));
  page.TaxEdit(1)->SetText("");
  Type("9");
  EXPECT_TRUE(ChatLines().empty());
  Type("9");
  EXPECT_EQ(page.Positions()[1].values[UIGuildPositionManageWnd::kTaxValue], 50);
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"Tax up to 50 0000ff"}));
  ASSERT_EQ(page.Pending().size(), 1u);  // one entry for the position, with the latest values
  ASSERT_GT(page.OkButton()->X(), 0);
  ClickOn(page.OkButton());
  const std::vector<Bytes> sent = Sent(0x0161);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 44u);
  EXPECT_EQ(U32At(sent[0], 4), 1u);     // position id
  EXPECT_EQ(U32At(sent[0], 8), 0x10u);  // the expel right
  EXPECT_EQ(U32At(sent[0], 12), 2u);    // ranking
  EXPECT_EQ(U32At(sent[0], 16), 50u);   // tax
  EXPECT_EQ(TextAt(sent[0], 20, 24), std::string("Members of the long standing order").substr(0, 23));
  EXPECT_EQ(sent[0][43], 0);
  EXPECT_TRUE(page.Pending().empty());
  EXPECT_LT(page.OkButton()->X(), 0);
}

TEST_F(GuildPositionsTest, TaxTextsOutsideTheRangeAreHeld) {
  struct Case {
    const char* typed;
    int tax;
    bool warned;
  } const cases[] = {{"7", 7, false}, {"-", 0, false}, {"x", 0, false}, {"-9", 0, true}, {"60", 50, true}};
  for (const Case& c : cases) {
    UIGuildPositionManageWnd& page = OpenPositions("Hero");
    Focus(page.TaxEdit(0));
    page.TaxEdit(0)->SetText("");
    const std::size_t before = ChatLines().size();
    Type(c.typed);
    EXPECT_EQ(page.Positions()[0].values[UIGuildPositionManageWnd::kTaxValue], c.tax) << c.typed;
    EXPECT_EQ(ChatLines().size() - before, c.warned ? 1u : 0u) << c.typed;
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
  }
}

TEST_F(GuildPositionsTest, OnlyTheInviteAndExpelRightsAreSent) {
  enum class Edit { kTitle, kTax, kExpel };
  struct Case {
    std::uint32_t received;  // the rights word of the position list
    Edit edit;
    std::uint32_t sent;
  } const cases[] = {
      {0x13, Edit::kTitle, 0x11},
      {0xFFFFFFFFu, Edit::kTax, 0x11},
      {0x06, Edit::kExpel, 0x10},
      {0x0E, Edit::kTitle, 0x00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    Begin("Hero");
    FeedAndPass(PositionTitles({"Master", "Member"}));
    FeedAndPass(Positions({{static_cast<std::int32_t>(c.received), 1, 0}, {0x00, 2, 5}}));
    auto* page = Open<UIGuildPositionManageWnd>(kGuildPositionManageWnd);
    ASSERT_NE(page, nullptr);
    page->UpdateSurface();
    connection.sent.clear();
    switch (c.edit) {
      case Edit::kTitle:
        ClickOn(page->TitleEdit(0));
        Type("s");
        break;
      case Edit::kTax:
        ClickOn(page->TaxEdit(0));
        Type("3");
        break;
      case Edit::kExpel:
        ClickOn(page->ExpelBox(0));
        break;
    }
    page->UpdateSurface();
    ASSERT_GT(page->OkButton()->X(), 0);
    ClickOn(page->OkButton());
    const std::vector<Bytes> sent = Sent(0x0161);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(U32At(sent[0], 8), c.sent);
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
  }
}

TEST_F(GuildPositionsTest, AnotherMemberSeesTextsAndCannotEdit) {
  UIGuildPositionManageWnd& page = OpenPositions("Boss");
  EXPECT_EQ(page.TitleEdit(0), nullptr);
  EXPECT_EQ(page.InviteBox(0), nullptr);
  ASSERT_NE(page.TitleText(1), nullptr);
  EXPECT_EQ(page.TitleText(1)->ShownText(), "Member");
  page.SendMsg(nullptr, kWndMsgNotice, kIdOk);
  EXPECT_TRUE(Sent(0x0161).empty());
}

}  // namespace
