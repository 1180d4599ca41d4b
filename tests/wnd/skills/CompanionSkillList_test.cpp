// The companions' skill lists as the player uses them: the homunculus's list the skill packet fills,
// skill-up clicks sent at once, the second after the listed count changes in which only the skill last
// asked for can be raised, the selection kept on its skill as the list changes, the use-level arrows
// within 1 and the learned level, the size steps, and the mercenary's window on its own list.
#include <lua.hpp>

#include "SkillWindowTest.h"
#include "ui/UIBitmapButton.h"
#include "wnd/UISkillListWnd.h"

namespace {

enum : int { kHomunA = 8001, kHomunB = 8002, kHomunC = 8003, kHomunPassive = 8004, kMercA = 8201 };

class CompanionSkillListTest : public SkillWindowTest {
 protected:
  CompanionSkillListTest() {
    UISkillListWnd::ResetGuard();
    // The homunculus's first skill has a use level the player chooses.
    EXPECT_EQ(luaL_dostring(lua.State(), "function IsLevelUseSkill(id) return id == 8001 end\n"), 0);
  }
  ~CompanionSkillListTest() override { UISkillListWnd::ResetGuard(); }

  static Bytes HomunList(const std::vector<SkillRecord>& records) {
    Bytes p = SkillList(records);
    support::PutU16(p, 0, 0x0235);
    return p;
  }
  // The loop running, the homunculus's skills received and its window opened through the manager.
  UISkillListWnd& OpenHomun(int points) {
    StartLoop();
    g_clientState.m_homunSkillPoints = points;
    FeedAndPass(HomunList({{kHomunA, 4, 3, 10, 1},
                           {kHomunB, 4, 0, 12, 1},
                           {kHomunC, 4, 0, 15, 0},
                           {kHomunPassive, 0, 1, 0, 0}}));
    auto* w = dynamic_cast<UISkillListWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kHomunSkillListWnd));
    EXPECT_NE(w, nullptr);
    connection.sent.clear();
    return *w;
  }
  // The skill-up button of a row: its place in the window.
  void ClickSkillUp(UISkillListWnd& w, int row) { ClickAt(&w, 78 + 3, 21 + 32 * row + 3); }
};

TEST_F(CompanionSkillListTest, TheListHoldsLearnedAndLearnableSkillsAndRaisesAtOnce) {
  UISkillListWnd& w = OpenHomun(2);
  ASSERT_EQ(w.Rows().size(), 3u) << "a skill without level or raise flag is not listed";
  EXPECT_EQ(w.Rows()[0].skillId, static_cast<std::uint32_t>(kHomunA));
  EXPECT_EQ(w.Rows()[1].skillId, static_cast<std::uint32_t>(kHomunB));
  EXPECT_EQ(w.Rows()[2].skillId, static_cast<std::uint32_t>(kHomunPassive));
  EXPECT_EQ(w.SkillUpButton(2)->X(), -200) << "the passive skill cannot be raised";
  ClickSkillUp(w, 0);
  ClickSkillUp(w, 0);
  EXPECT_EQ(RaisedSkills(), (std::vector<int>{kHomunA, kHomunA})) << "each click one request, none pending";
  // Without points the buttons go out of sight and a click sends nothing.
  g_clientState.m_homunSkillPoints = 0;
  w.SendMsg(nullptr, kWndMsgReadDataAgain);
  EXPECT_EQ(w.SkillUpButton(0)->X(), -200);
  connection.sent.clear();
  w.SendMsg(nullptr, kWndMsgNotice, UISkillListWnd::kIdSkillUp);
  EXPECT_TRUE(RaisedSkills().empty());
}

// When the number of listed skills changes, rows shift under the mouse: for a second only the skill
// asked for last can be raised.
TEST_F(CompanionSkillListTest, AfterTheListChangesOnlyTheLastAskedSkillIsRaisedForASecond) {
  UISkillListWnd& w = OpenHomun(3);
  EXPECT_FALSE(UISkillListWnd::GuardActive()) << "the first count starts nothing";
  ClickSkillUp(w, 0);
  // The server's new list: the third skill can now be learned, so four rows.
  FeedAndPass(HomunList(
      {{kHomunA, 4, 4, 10, 1}, {kHomunB, 4, 0, 12, 1}, {kHomunC, 4, 0, 15, 1}, {kHomunPassive, 0, 1, 0, 0}}));
  ASSERT_EQ(w.Rows().size(), 4u);
  EXPECT_TRUE(UISkillListWnd::GuardActive());
  connection.sent.clear();
  ClickSkillUp(w, 1);
  EXPECT_TRUE(RaisedSkills().empty()) << "another skill than the last asked for";
  ClickSkillUp(w, 0);
  EXPECT_EQ(RaisedSkills(), (std::vector<int>{kHomunA}));
  clock.Advance(1001);
  connection.sent.clear();
  ClickSkillUp(w, 1);
  EXPECT_FALSE(UISkillListWnd::GuardActive());
  EXPECT_EQ(RaisedSkills(), (std::vector<int>{kHomunB}));
}

// The selected row names a skill: a list from the server that puts a skill above it leaves the use
// button on that skill, and one without it leaves nothing selected.
TEST_F(CompanionSkillListTest, TheSelectionStaysOnItsSkillWhenTheListChanges) {
  struct Case {
    const char* change;
    std::vector<SkillRecord> list;
    int selected;  // the row afterwards, -1 none
  } const cases[] = {
      {"a skill comes above",
       {{kHomunC, 4, 1, 15, 0}, {kHomunA, 4, 3, 10, 1}, {kHomunB, 4, 0, 12, 1}, {kHomunPassive, 0, 1, 0, 0}},
       1},
      {"the skill goes", {{kHomunB, 4, 0, 12, 1}, {kHomunPassive, 0, 1, 0, 0}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    UISkillListWnd& w = OpenHomun(0);
    ClickAt(&w, 150, 17 + 5);  // row 0: the first skill
    ASSERT_EQ(w.Hovered(), 0);
    FeedAndPass(HomunList(c.list));
    EXPECT_EQ(w.Hovered(), c.selected);
    connection.sent.clear();
    w.SendMsg(nullptr, kWndMsgNotice, UISkillListWnd::kIdUse);
    const std::vector<Bytes> uses = connection.Of(0x0438);
    if (c.selected < 0) {
      EXPECT_TRUE(uses.empty());
    } else {
      ASSERT_EQ(uses.size(), 1u);
      EXPECT_EQ(uses[0][4] | uses[0][5] << 8, kHomunA) << "the skill selected, not the one in its row";
    }
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
  }
}

TEST_F(CompanionSkillListTest, TheArrowsKeepTheUseLevelInTheCompanionsStore) {
  UISkillListWnd& w = OpenHomun(0);
  EXPECT_EQ(g_clientState.GetHomunSkillValue(kHomunA), 3) << "the refresh sets it to the level";
  ClickAt(&w, 112 + 2, 34 + 2);  // down
  ClickAt(&w, 112 + 2, 34 + 2);
  ClickAt(&w, 112 + 2, 34 + 2);
  EXPECT_EQ(g_clientState.GetHomunSkillValue(kHomunA), 1) << "never below 1";
  for (int i = 0; i < 4; ++i) ClickAt(&w, 192 + 2, 34 + 2);  // up
  EXPECT_EQ(g_clientState.GetHomunSkillValue(kHomunA), 3) << "never above the level";
  EXPECT_EQ(w.LevelDownButton(1)->X(), -200) << "a skill without level has no arrows";
}

TEST_F(CompanionSkillListTest, TheGripStepsTheSizeByRows) {
  UISkillListWnd& w = OpenHomun(0);
  struct Case {
    int width, height, wantWidth, wantHeight;
  };
  for (const Case& c : {Case{300, 200, 280, 184}, Case{330, 300, 312, 280}, Case{100, 50, 248, 120}}) {
    w.SendMsg(nullptr, kWndMsgResize, 3, c.width, c.height);
    EXPECT_EQ(w.Width(), c.wantWidth);
    EXPECT_EQ(w.Height(), c.wantHeight);
    EXPECT_EQ(w.VisibleRows(), (c.wantHeight - 38) / 32);
  }
}

// The skill lists share one saved rectangle, which must be at least 280 wide: a narrower one the
// companion's window left behind gives way to the default place and size when the window opens again.
TEST_F(CompanionSkillListTest, AReopenedWindowKeepsOnlyASavedRectAtLeast280Wide) {
  struct Case {
    int width, height;
    int wantX, wantY, wantWidth, wantHeight;
  };
  UISkillListWnd* w = &OpenHomun(0);
  for (const Case& c : {Case{312, 184, 100, 80, 312, 184}, Case{248, 152, 360, 200, 280, 216}}) {
    SCOPED_TRACE(c.width);
    w->Move(100, 80);
    w->SendMsg(nullptr, kWndMsgResize, 3, c.width, c.height);
    ASSERT_EQ(w->Width(), c.width);
    w->SendMsg(nullptr, kWndMsgNotice, kIdClose);  // as the close button
    Process();
    ASSERT_EQ(UIWindowMgr::GetInstance()->GetWindow(kHomunSkillListWnd), nullptr);
    w = dynamic_cast<UISkillListWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kHomunSkillListWnd));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->X(), c.wantX);
    EXPECT_EQ(w->Y(), c.wantY);
    EXPECT_EQ(w->Width(), c.wantWidth);
    EXPECT_EQ(w->Height(), c.wantHeight);
  }
}

TEST_F(CompanionSkillListTest, TheMercenarysWindowReadsItsOwnList) {
  StartLoop();
  g_clientState.m_mercSkillPoints = 1;
  Bytes p = SkillList({{kMercA, 4, 2, 20, 1}});
  support::PutU16(p, 0, 0x029D);
  FeedAndPass(p);
  auto* w = dynamic_cast<UISkillListWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kMerSkillListWnd));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Kind(), UISkillListWnd::kKindMercenary);
  ASSERT_EQ(w->Rows().size(), 1u);
  EXPECT_EQ(w->Rows()[0].skillId, static_cast<std::uint32_t>(kMercA));
  connection.sent.clear();
  ClickSkillUp(*w, 0);
  EXPECT_EQ(RaisedSkills(), (std::vector<int>{kMercA}));
}

}  // namespace
