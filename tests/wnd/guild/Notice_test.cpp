// The notice page: the send button after both the subject and the body changed (the master only), the
// body built from the filled lines, and the notice request's bytes; the expelled list's rows; the summary
// page's names and numbers.
#include "GuildWindowTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "wnd/UIGuildBanishedMemberWnd.h"
#include "wnd/UIGuildNoticeWnd.h"
#include "wnd/UIGuildTotalInfoWnd.h"

namespace {

using GuildNoticeTest = GuildWindowTest;

TEST_F(GuildNoticeTest, TheMasterSendsOnceSubjectAndBodyChanged) {
  Begin();
  auto* page = Open<UIGuildNoticeWnd>(kGuildNoticeWnd);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetFocusWindow(), page->Subject());
  Type("Siege");
  EXPECT_LT(page->SendButton()->X(), 0);  // the body is unchanged
  for (int k : {0, 2, 5}) {
    ClickOn(page->Body(k));
    Type(k == 0 ? "a" : k == 2 ? "b" : "c");
  }
  ASSERT_GT(page->SendButton()->X(), 0);
  EXPECT_EQ(page->BuildBody(), "a b c ");
  ClickOn(page->SendButton());
  const std::vector<Bytes> sent = Sent(0x016E);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 186u);
  EXPECT_EQ(U32At(sent[0], 2), static_cast<std::uint32_t>(kGuildId));
  EXPECT_EQ(TextAt(sent[0], 6, 60), "Siege");
  EXPECT_EQ(TextAt(sent[0], 66, 120), "a b c ");
  EXPECT_LT(page->SendButton()->X(), 0);
  EXPECT_FALSE(page->SubjectChanged());
  EXPECT_FALSE(page->BodyChanged());
}

TEST_F(GuildNoticeTest, LongTextsAreCutToTheirFieldsAndAMemberNeverSends) {
  Begin("Boss");
  auto* page = Open<UIGuildNoticeWnd>(kGuildNoticeWnd);
  ASSERT_NE(page, nullptr);
  Type(std::string(80, 's').c_str());
  EXPECT_EQ(page->Subject()->GetText().size(), 60u);
  ClickOn(page->Body(0));
  Type(std::string(200, 'b').c_str());
  EXPECT_EQ(page->Body(0)->GetText().size(), 120u);
  EXPECT_TRUE(page->SubjectChanged());
  EXPECT_TRUE(page->BodyChanged());
  EXPECT_LT(page->SendButton()->X(), 0);
  page->SendMsg(nullptr, kWndMsgNotice, UIGuildNoticeWnd::kIdSend);
  EXPECT_TRUE(Sent(0x016E).empty());
}

TEST_F(GuildNoticeTest, TheMastersLongNoticeIsCutInTheRequest) {
  Begin();
  auto* page = Open<UIGuildNoticeWnd>(kGuildNoticeWnd);
  ASSERT_NE(page, nullptr);
  Type(std::string(60, 's').c_str());
  ClickOn(page->Body(0));
  Type(std::string(120, 'b').c_str());
  ClickOn(page->Body(1));
  Type("tail");
  ClickOn(page->SendButton());
  const std::vector<Bytes> sent = Sent(0x016E);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(TextAt(sent[0], 6, 60), std::string(59, 's'));
  EXPECT_EQ(sent[0][65], 0);
  EXPECT_EQ(TextAt(sent[0], 66, 120), std::string(119, 'b'));
  EXPECT_EQ(sent[0][185], 0);
}

TEST_F(GuildNoticeTest, TheExpelledListShowsNamesAndReasons) {
  Begin();
  Bytes p = Packet(0x0163, 4 + 88 * 2);
  support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
  PutText(p, 4, "Mallory");
  PutText(p, 4 + 48, std::string(39, 'x'));
  PutText(p, 92, "Eve");
  PutText(p, 92 + 48, "spam");
  auto* page = Open<UIGuildBanishedMemberWnd>(kGuildBanishedMemberWnd);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(g_guildInfo.m_windowFlags[4], 1);
  FeedAndPass(p);
  page->UpdateSurface();
  EXPECT_EQ(page->NameText(0)->ShownText(), "Mallory");
  EXPECT_EQ(page->ReasonText(1)->ShownText(), "spam");
  EXPECT_LE(UIWindow::GetTextWidth(page->ReasonText(0)->ShownText().c_str()), page->ReasonText(0)->Width());
  EXPECT_EQ(page->Hovered(), 0);
  ClickAt(page, 50, UIGuildBanishedMemberWnd::kFirstRowY + UIGuildBanishedMemberWnd::kRowHeight + 4);
  EXPECT_EQ(page->Hovered(), 1);
}

TEST_F(GuildNoticeTest, TheSummaryShowsEachNameWithItsNumbersAsGiven) {
  Begin();
  for (int i = 0; i < 12; ++i)
    g_guildInfo.m_totalInfo.push_back(GuildSummaryRecord{"Row" + std::to_string(i), i, 10 + i, 40, -i});
  g_guildInfo.m_totalInfo.push_back(GuildSummaryRecord{"Edge", INT32_MIN, INT32_MAX, -1, 0});
  auto* page = Open<UIGuildTotalInfoWnd>(kGuildTotalInfoWnd);
  ASSERT_NE(page, nullptr);
  const std::vector<Bytes> asked = Sent(0x014F);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(U32At(asked.back(), 2), 5u);
  page->UpdateSurface();
  auto drawn = [&](const std::string& text) {
    const auto& texts = page->DrawnTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_EQ(page->NameText(0)->ShownText(), "Row0");
  EXPECT_EQ(page->NameText(11)->ShownText(), "Row11");
  for (const char* text : {"3", "13/40", "-3", "11", "21/40", "-11"}) EXPECT_TRUE(drawn(text)) << text;
  EXPECT_FALSE(drawn("Edge"));
  EXPECT_FALSE(drawn("-2147483648"));
  // The wheel over the list brings the thirteenth entry into view.
  int sx = 50, sy = UIGuildTotalInfoWnd::kFirstRowY + 4;
  page->GetAbsolutePos(sx, sy);
  mouse.Move(sx, sy);
  Process();
  mouse.Wheel(-120);
  Process();
  Flush();
  page->UpdateSurface();
  EXPECT_EQ(page->NameText(11)->ShownText(), "Edge");
  for (const char* text : {"-2147483648", "2147483647/-1", "0"}) EXPECT_TRUE(drawn(text)) << text;
}

}  // namespace
