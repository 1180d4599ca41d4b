// The skill window as the player uses it: the lists the skill packets fill, points spent in the list
// and tree views and applied as skill-up requests, the use-level arrows, dragging a skill out and
// using it by double click, the prerequisite lock, and the list view's height steps.
#include "SkillWindowTest.h"
#include "ui/UIScrollBar.h"

namespace {

constexpr int kRow0Y = 40;  // a point on the first row of the list view

TEST_F(SkillWindowTest, SkillPacketsFillOneTabPerTierAndTheOtherSkills) {
  UINewSkillListWnd& w = Open(true);
  ASSERT_EQ(w.Tabs()->GetTabCount(), 3);
  EXPECT_EQ(w.Tabs()->GetCaption(0), "M1378");
  EXPECT_EQ(w.Tabs()->GetCaption(1), "M1379");
  EXPECT_EQ(w.Tabs()->GetCaption(2), "M1093");
  // The last tier is current; its entry has the level the packet gave.
  EXPECT_EQ(w.CurrentTab(), 1);
  ASSERT_NE(w.EntryAt(0), nullptr);
  EXPECT_EQ(w.EntryAt(0)->skillId, static_cast<std::uint32_t>(kHeal));
  EXPECT_EQ(w.EntryAt(0)->level, 3);
  // The last tab lists the skill no page holds.
  ClickTab(w, 2);
  ASSERT_NE(w.EntryAt(0), nullptr);
  EXPECT_EQ(w.EntryAt(0)->skillId, static_cast<std::uint32_t>(kFirstAid));
  // A new list refreshes the window.
  ClickTab(w, 0);
  FeedAndPass(SkillList({{kBash, 1, 4, 8, 1}, {kProvoke, 1, 1, 4, 1}, {kMagnum, 1, 0, 30, 1}}));
  EXPECT_EQ(w.EntryAt(0)->level, 4);
  EXPECT_EQ(w.PointsLeft(), 5);
}

TEST_F(SkillWindowTest, TheTabsStandDownTheLeftEdgeClearOfTheTitle) {
  UINewSkillListWnd& w = Open(true);
  UITabControl* strip = w.Tabs();
  ASSERT_TRUE(strip->Stacked());
  // A column 17 wide at (0, 6), left of the base button (22, 5) and the title (40, 5); the tabs follow
  // one another downwards, the content starting right of the column.
  EXPECT_EQ(strip->X(), 0);
  EXPECT_EQ(strip->Y(), 6);
  EXPECT_EQ(strip->Width(), 17);
  EXPECT_GT(strip->Height(), 3 * 17);
  EXPECT_EQ(strip->HitTest(8, 2), 0);
  EXPECT_EQ(strip->HitTest(8, strip->Height() - 2), 2);
  ClickAt(&w, 45, 8);  // on the title: no tab changes
  EXPECT_EQ(w.CurrentTab(), 1);
}

TEST_F(SkillWindowTest, ListViewRaisesStayPendingUntilAppliedThenOneRequestPerLevel) {
  UINewSkillListWnd& w = Open(true);
  ClickTab(w, 0);
  ClickAt(&w, 78 + 3, 34 + 3);  // Bash's skill-up button
  ClickAt(&w, 78 + 3, 34 + 3);
  ClickAt(&w, 78 + 3, 34 + 32 + 3);  // Provoke's
  EXPECT_EQ(w.PointsLeft(), 2);
  EXPECT_TRUE(w.IsPending());
  EXPECT_EQ(w.EntryAt(0)->level, 3);
  EXPECT_TRUE(connection.Of(0x0112).empty());
  answers.push_back(kIdYes);
  ClickAt(&w, w.Width() - 15 - 100 + 3, w.Height() - 27 + 3);  // apply
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M1377");
  EXPECT_EQ(RaisedSkills(), (std::vector<int>{kBash, kBash, kProvoke}));
  // The reload gives the points back until the server answers.
  EXPECT_FALSE(w.IsPending());
  EXPECT_EQ(w.PointsLeft(), 5);
}

TEST_F(SkillWindowTest, ARefusedConfirmationKeepsTheRaisesAndResetDropsThem) {
  UINewSkillListWnd& w = Open(true);
  ClickTab(w, 0);
  ClickAt(&w, 78 + 3, 34 + 3);
  answers.push_back(kIdNo);
  ClickAt(&w, w.Width() - 115 + 3, w.Height() - 27 + 3);
  EXPECT_TRUE(w.IsPending());
  EXPECT_TRUE(connection.Of(0x0112).empty());
  ClickAt(&w, w.Width() - 65 + 3, w.Height() - 27 + 3);  // reset
  EXPECT_FALSE(w.IsPending());
  EXPECT_EQ(w.EntryAt(0)->level, 1);
  EXPECT_EQ(w.PointsLeft(), 5);
  // The client state's own lists never saw the raise.
  EXPECT_EQ(g_clientState.FindSkillTreeEntry(kBash)->level, 1);
}

TEST_F(SkillWindowTest, ApplyInTheListViewSendsOnlyTheCurrentTabsRaises) {
  UINewSkillListWnd& w = Open(true);
  ClickTab(w, 0);
  ClickAt(&w, 78 + 3, 34 + 3);
  ClickTab(w, 1);
  ClickAt(&w, 78 + 3, 34 + 3);  // Heal
  EXPECT_EQ(w.PointsLeft(), 3);
  answers.push_back(kIdYes);
  ClickAt(&w, w.Width() - 115 + 3, w.Height() - 27 + 3);
  EXPECT_EQ(RaisedSkills(), std::vector<int>{kHeal});
  EXPECT_EQ(w.PointsLeft(), 5);
}

TEST_F(SkillWindowTest, TreeViewClickRaisesTheSkillThenItsPrerequisitesWithTheLastPoints) {
  UINewSkillListWnd& w = Open(false);
  ClickTab(w, 0);
  ASSERT_EQ(w.Width(), 560);
  // Magnum's cell (column 2), on its icon.
  const int x = 76 + 68 * 2 + 10, y = 44 + 5;
  HoverAt(&w, x, y);
  ClickAt(&w, x, y);
  EXPECT_EQ(w.PointsLeft(), 0);
  EXPECT_TRUE(w.IsPending());
  using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(w.PendingList(), (Pairs{{kMagnum, 1}, {kBash, 3}, {kProvoke, 3}}));
  answers.push_back(kIdYes);
  ClickAt(&w, w.Width() - 100 + 3, w.Height() - 27 + 3);
  EXPECT_EQ(RaisedSkills(), (std::vector<int>{kMagnum, kBash, kBash, kProvoke, kProvoke}));
}

TEST_F(SkillWindowTest, TreeViewClickOnASkillAtItsMaxLevelIsPendingButSendsNothing) {
  UINewSkillListWnd& w = Open(false);
  ClickTab(w, 0);
  FeedAndPass(SkillList({{kBash, 1, 10, 8, 1}, {kProvoke, 1, 1, 4, 1}, {kMagnum, 1, 0, 30, 1}}));
  ClickAt(&w, 76 + 10, 44 + 5);  // Bash
  EXPECT_TRUE(w.IsPending());
  EXPECT_EQ(w.PointsLeft(), 5);
  using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(w.PendingList(), (Pairs{{kBash, 10}}));
  answers.push_back(kIdYes);
  ClickAt(&w, w.Width() - 100 + 3, w.Height() - 27 + 3);
  EXPECT_TRUE(RaisedSkills().empty());
}

TEST_F(SkillWindowTest, ALockedPrerequisiteListBlocksSpendingInBothViews) {
  UINewSkillListWnd& w = Open(false);
  ClickTab(w, 0);
  const int x = 76 + 68 * 2 + 10, y = 44 + 5;
  RightClickAt(&w, x, y);
  EXPECT_TRUE(w.IsLocked());
  EXPECT_EQ(w.Prerequisites().size(), 3u);
  ClickAt(&w, x, y);
  EXPECT_FALSE(w.IsPending());
  EXPECT_EQ(w.PointsLeft(), 5);
  // A right click beside every cell unlocks and clears the marks.
  RightClickAt(&w, 20, 300);
  EXPECT_FALSE(w.IsLocked());
  EXPECT_TRUE(w.Prerequisites().empty());
}

TEST_F(SkillWindowTest, TreeHitTestCountsTheIconsWidthButOnlyItsUpperRows) {
  UINewSkillListWnd& w = Open(false);
  struct Case {
    int x, y, cell;
  } const cases[] = {
      {76, 44, 0},       {76 + 24, 44 + 14, 0}, {76, 44 + 15, -1}, {76, 44 + 16, -1},
      {76, 44 + 23, -1}, {76 + 68, 44, 1},      {76 + 25, 44, -1}, {75, 44, -1},
      {504, 44, 6},      {505, 44, -1},         {76, 44 + 56, 7},  {76, 19, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(w.HitTestCell(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST_F(SkillWindowTest, PressingALearnedActiveSkillStartsItsDragForTheShortcutBar) {
  UINewSkillListWnd& w = Open(true);
  ClickAt(&w, 50, kRow0Y);  // Heal, tab 1
  const DragObject& drag = mode->m_dragObject;
  EXPECT_EQ(drag.sourceWindow, UINewSkillListWnd::kDragSource);
  EXPECT_EQ(drag.id, kHeal);
  EXPECT_EQ(drag.level, 3);
  EXPECT_EQ(drag.slotValue, -1);
  // A skill not learned yet does not drag, nor does anything while raises are pending.
  ClickTab(w, 0);
  mode->m_dragObject = DragObject();
  ClickAt(&w, 50, kRow0Y + 64);  // Magnum, level 0
  EXPECT_EQ(mode->m_dragObject.id, 0);
  ClickAt(&w, 78 + 3, 34 + 3);
  ClickAt(&w, 50, kRow0Y);
  EXPECT_EQ(mode->m_dragObject.id, 0);
}

// The title strip moves the window; the move ends where the button comes up even when that is below
// the strip (the window held at the screen's bottom edge did not follow the pointer down): the window
// is opaque again, lets the mouse go, and the next press on a skill is a press on the skill.
TEST_F(SkillWindowTest, AMoveEndsWhereverTheButtonComesUp) {
  UINewSkillListWnd& w = Open(true);
  int sx = 0, sy = 0;
  At(&w, 100, 5, sx, sy);
  mouse.Press(sx, sy);
  Process();
  ASSERT_TRUE(w.IsDragging());
  EXPECT_LT(w.GetAlpha(), 255) << "half transparent while moved";
  mouse.Move(sx, sy + 2000);
  Process();
  int wx = 0, wy = 0;
  w.GetAbsolutePos(wx, wy);
  ASSERT_GE(sy + 2000 - wy, 20) << "the pointer is below the title strip";
  mouse.Release(sx, sy + 2000);
  Process();
  EXPECT_FALSE(w.IsDragging());
  EXPECT_EQ(w.GetAlpha(), 255);
  EXPECT_NE(UIWindowMgr::GetInstance()->GetCaptureWindow(), &w);
  ClickAt(&w, 50, kRow0Y);  // Heal, tab 1
  EXPECT_EQ(mode->m_dragObject.id, kHeal);
}

TEST_F(SkillWindowTest, DoubleClickUsesTheSkillAtItsChosenLevel) {
  UINewSkillListWnd& w = Open(true);
  // The packet chose the learned level (3); the up arrow stays there, the down arrow lowers it.
  ClickAt(&w, 192 + 2, 48 + 2);
  ClickAt(&w, 112 + 2, 48 + 2);
  EXPECT_EQ(g_clientState.GetSkillUseLevel(kHeal), 2);
  DoubleClickAt(&w, 50, kRow0Y);
  const auto uses = connection.Of(0x0438);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0][2] | uses[0][3] << 8, 2);
  EXPECT_EQ(uses[0][4] | uses[0][5] << 8, kHeal);
}

TEST_F(SkillWindowTest, DoubleClickOnASkillWithoutSpCostUsesNothing) {
  UINewSkillListWnd& w = Open(true);
  FeedAndPass(SkillList({{kHeal, 4, 3, 0, 1}}));
  DoubleClickAt(&w, 50, kRow0Y);
  EXPECT_TRUE(connection.Of(0x0438).empty());
}

TEST_F(SkillWindowTest, UseLevelArrowsStayBetweenOneAndTheLearnedLevel) {
  UINewSkillListWnd& w = Open(true);
  g_clientState.SetSkillUseLevel(kHeal, 0);
  struct Step {
    int arrowX, level;
  } const steps[] = {{192, 1}, {192, 2}, {192, 3}, {192, 3}, {112, 2}, {112, 1}, {112, 1}};
  for (const Step& s : steps) {
    ClickAt(&w, s.arrowX + 2, 48 + 2);
    EXPECT_EQ(g_clientState.GetSkillUseLevel(kHeal), s.level);
  }
}

TEST_F(SkillWindowTest, HoverShowsTheDescriptionOnlyWhenSwitchedOn) {
  UINewSkillListWnd& w = Open(true);
  g_clientState.m_bShowSkillDescript = 0;
  HoverAt(&w, 50, kRow0Y);
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kSkillDescribeWnd), nullptr);
  EXPECT_EQ(w.HoveredCell(), 0);
}

TEST_F(SkillWindowTest, ListViewHeightSnapsToStepsOf32Below400) {
  UINewSkillListWnd& w = Open(true);
  struct Case {
    int asked, height;
  } const cases[] = {{390, 400}, {360, 368}, {368, 368}, {500, 400}, {340, 368}, {337, 368}, {336, 336}};
  for (const Case& c : cases) {
    w.SendMsg(nullptr, kWndMsgResize, 3, 280, c.asked);
    EXPECT_EQ(w.Height(), c.height) << c.asked;
    EXPECT_EQ(w.VisibleRows(), (c.height - 62) / 32);
  }
}

// However few rows the list view shows, the wheel and the scroll bar's pages move it: one row at a time
// while a single row shows, at the top and at the bottom alike.
TEST_F(SkillWindowTest, TheWheelAndThePagesMoveAListOfOneVisibleRow) {
  UINewSkillListWnd& w = Open(true);
  // Every skill on the one tab of the other skills: the tab strip, and so the smallest height, is short.
  for (std::list<SkillEntry>& tier : g_clientState.m_skillTreeMaps)
    g_clientState.m_skillTreeIndex.splice(g_clientState.m_skillTreeIndex.end(), tier);
  w.SendMsg(nullptr, kWndMsgRefresh);
  w.SendMsg(nullptr, kWndMsgReadDataAgain);
  w.SendMsg(nullptr, kWndMsgResize, 3, 280, 0);
  ASSERT_EQ(w.VisibleRows(), 1) << "the smallest height shows one row";
  const int last = w.ScrollBar()->GetMax();
  ASSERT_GE(last, 2);
  int sx = 0, sy = 0;
  At(&w, 100, 40, sx, sy);
  enum Input { kWheelDown, kWheelUp, kPageDown, kPageUp };
  struct Step {
    Input input;
    int first;
  } const steps[] = {{kWheelUp, 0}, {kWheelDown, 1}, {kWheelDown, 2}, {kWheelUp, 1}, {kWheelUp, 0},
                     {kPageUp, 0},  {kPageDown, 1},  {kPageDown, 2},  {kPageUp, 1}};
  for (const Step& s : steps) {
    if (s.input == kWheelDown || s.input == kWheelUp) {
      mouse.Move(sx, sy);
      Process();
      mouse.Wheel(s.input == kWheelDown ? -120 : 120);
      Process();
    } else {
      // What the bar sends for a press on its track below or above the thumb.
      w.SendMsg(w.ScrollBar(), s.input == kPageDown ? kWndMsgPageDown : kWndMsgPageUp);
    }
    EXPECT_EQ(w.FirstRow(), s.first) << s.input;
  }
  // Down to the last row and no further.
  for (int i = 0; i < last + 2; ++i) w.SendMsg(w.ScrollBar(), kWndMsgPageDown);
  EXPECT_EQ(w.FirstRow(), last);
}

TEST_F(SkillWindowTest, TheMinimiseButtonSwitchesViewsAndKeepsWhatIsPending) {
  UINewSkillListWnd& w = Open(true);
  ClickTab(w, 0);
  ClickAt(&w, 78 + 3, 34 + 3);
  w.SendMsg(&w, kWndMsgNotice, UINewSkillListWnd::kIdMinimise);
  EXPECT_FALSE(w.IsListView());
  EXPECT_EQ(w.Width(), 560);
  EXPECT_EQ(w.Height(), 400);
  EXPECT_TRUE(w.IsPending());
  EXPECT_EQ(w.PointsLeft(), 4);
}

}  // namespace

TEST_F(SkillWindowTest, ADoubleClickOnASkillAimedAtAFriendAimsIt) {
  UINewSkillListWnd& w = Open(true);
  FeedAndPass(SkillList({{kHeal, 16, 3, 13, 1}}));
  DoubleClickAt(&w, 50, kRow0Y);
  EXPECT_EQ(mode->m_interactionMode, 4);
  EXPECT_EQ(mode->m_interactionSkillId, kHeal);
}
