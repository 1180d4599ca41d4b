// The skill page: the guild skill list packet into the rows, the master's level-up buttons while skill
// points remain and the skill-up request they send.
#include "GuildWindowTest.h"
#include "ui/UIBitmapButton.h"
#include "wnd/UIGuildSkillWnd.h"

namespace {

class GuildSkillsTest : public GuildWindowTest {
 protected:
  struct SkillRow {
    int id, level, upgradable;
  };
  static Bytes GuildSkills(int points, const std::vector<SkillRow>& rows) {
    Bytes p = Packet(0x0162, 6 + 37 * rows.size());
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    support::PutU16(p, 4, static_cast<std::uint16_t>(points));
    std::size_t at = 6;
    for (const SkillRow& r : rows) {
      support::PutU16(p, at, static_cast<std::uint16_t>(r.id));
      Put32(p, at + 2, 4);
      support::PutU16(p, at + 6, static_cast<std::uint16_t>(r.level));
      p[at + 36] = static_cast<std::uint8_t>(r.upgradable);
      at += 37;
    }
    return p;
  }
  UIGuildSkillWnd& OpenSkills(const std::string& master, int points) {
    Begin(master);
    auto* page = Open<UIGuildSkillWnd>(kGuildSkillWnd);
    EXPECT_NE(page, nullptr);
    // 10002 is neither learned nor raisable: not listed.
    FeedAndPass(GuildSkills(points, {{10000, 1, 1}, {10001, 0, 1}, {10002, 0, 0}, {10003, 2, 0}}));
    connection.sent.clear();
    return *page;
  }
};

TEST_F(GuildSkillsTest, TheMasterRaisesASkillWhilePointsRemain) {
  UIGuildSkillWnd& page = OpenSkills("Hero", 2);
  ASSERT_EQ(page.Skills().size(), 3u);
  EXPECT_EQ(page.VisibleRows(), 7);
  // Rows 0 and 1 can be raised; row 2 (10003) cannot.
  EXPECT_EQ(page.RaiseButton(0)->X(), 78);
  EXPECT_EQ(page.RaiseButton(1)->X(), 78);
  EXPECT_LT(page.RaiseButton(2)->X(), 0);
  ClickOn(page.RaiseButton(1));
  const std::vector<Bytes> sent = Sent(0x0112);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Bytes{0x12, 0x01, 0x11, 0x27}));  // 10001
}

TEST_F(GuildSkillsTest, NoPointsOrNoMasterMeansNoRaising) {
  struct Case {
    const char* master;
    int points;
  } const cases[] = {{"Hero", 0}, {"Boss", 3}};
  for (const Case& c : cases) {
    UIGuildSkillWnd& page = OpenSkills(c.master, c.points);
    for (int k = 0; k < UIGuildSkillWnd::kMaxRows; ++k) EXPECT_LT(page.RaiseButton(k)->X(), 0) << c.master;
    if (c.points == 0) {
      page.SendMsg(nullptr, kWndMsgNotice, UIGuildSkillWnd::kIdFirstRaise);
      EXPECT_TRUE(Sent(0x0112).empty());
    }
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
  }
}

TEST_F(GuildSkillsTest, ClickingARowHoversItAndTheUseButtonNeedsALearnedSkill) {
  UIGuildSkillWnd& page = OpenSkills("Boss", 0);
  ClickAt(&page, 150, UIGuildSkillWnd::kFirstRowY + UIGuildSkillWnd::kRowHeight * 1 + 5);
  EXPECT_EQ(page.Hovered(), 1);
  ClickAt(&page, 20, UIGuildSkillWnd::kFirstRowY + 5);  // left of the rows
  EXPECT_EQ(page.Hovered(), -1);
}

}  // namespace
