// The basic information window: the values the parameter packets bring, in the tall and the short
// layout, its minimise button and title double-click, the menu strip under it, its saved record, the
// windows the strip's buttons open and close by id, and the weight balloon.
#include <vector>

#include "CharInfoTest.h"
#include "ui/UIBarGraph3.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIBasicInfoWnd.h"

namespace {

class BasicInfoTest : public CharInfoTest {
 protected:
  BasicInfoTest() {
    StartLoop();
    // The map entry opened the window: each test opens its own.
    Mgr().DeleteWindow(kBasicInfoWnd);
    Settle();
    Parameter(11, 12);           // base level
    Parameter(55, 5);            // job level
    Parameter(6, 200);           // maximum HP
    Parameter(5, 180);           // HP
    Parameter(8, 50);            // maximum SP
    Parameter(7, 40);            // SP
    Parameter(25, 24000);        // maximum weight (tenths)
    Parameter(24, 1200);         // weight (tenths)
    LongParameter(20, 1234567);  // zeny
    LongParameter(22, 1000);     // base experience for the next level
    LongParameter(1, 500);       // base experience
  }
  UIBasicInfoWnd* Basic() { return Make<UIBasicInfoWnd>(kBasicInfoWnd); }
  // The experience bars: base first, then job.
  static std::vector<UIWindow*> ExpBars(UIWindow* basic) {
    std::vector<UIWindow*> bars;
    for (UIWindow* child : basic->Children())
      if (dynamic_cast<UIBarGraph4*>(child)) bars.push_back(child);
    return bars;
  }
};

TEST_F(BasicInfoTest, ShowsThePacketsValuesInTheTallAndTheShortLayout) {
  UIBasicInfoWnd* basic = Basic();
  ASSERT_NE(basic, nullptr);
  EXPECT_EQ(basic->Height(), UIBasicInfoWnd::kFullHeight) << "an unset record opens the tall layout";
  std::vector<std::string> drawn = Drawn(basic);
  for (const char* part : {"Base Lv. 12", "Job Lv. 5", "Zeny : 1,234,567", "Weight : 120 / 2400", "90%",
                           "80%", "Basic Info", "Hero"})
    EXPECT_TRUE(Holds(drawn, part)) << part;

  ClickOn(ChildById(basic, kIdMinimize));
  EXPECT_EQ(basic->Height(), UIBasicInfoWnd::kMiniHeight);
  drawn = Drawn(basic);
  for (const char* part : {"Lv.12 /", "/ Lv. 5 / Exp. 50.0 %", "HP. 180 / 200", " | ", "SP. 40 / 50", "Hero"})
    EXPECT_TRUE(Holds(drawn, part)) << part;
  EXPECT_FALSE(Holds(drawn, "Zeny")) << "the short layout shows two lines only";

  // A value that arrives later shows at the next drawing.
  Parameter(5, 20);
  EXPECT_TRUE(Holds(Drawn(basic), "HP. 20 / 200"));
  // A double click on the title strip switches back.
  DoubleClickAt(basic, 60, 8);
  EXPECT_EQ(basic->Height(), UIBasicInfoWnd::kFullHeight);
}

TEST_F(BasicInfoTest, TheExperienceShareEndsAtTheJobsHighestLevel) {
  struct Case {
    int job, level, exp, next;
    const char* shown;
  };
  const Case cases[] = {
      {0, 99, 10, 100, "Exp. 100.0 %"},    // the highest level of a first job
      {4060, 99, 10, 100, "Exp. 10.0 %"},  // a third job goes on to 150
      {4060, 150, 10, 100, "Exp. 100.0 %"},
      {0, 50, 500, 0, "Exp. 99.8 %"},                   // no next level's need: 500 of 501
      {0, 50, -5, 100, "Exp. 0.0 %"},                   // a negative experience counts as none
      {0, 50, 2147483647, 1, "Exp. 214748364700.0 %"},  // far beyond the need, counted without overflow
  };
  UIBasicInfoWnd* basic = Basic();
  ASSERT_NE(basic, nullptr);
  basic->SendMsg(nullptr, kWndMsgNotice, kIdMinimize);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    g_clientState.m_job = c.job;
    Parameter(11, c.level);
    LongParameter(22, c.next);
    LongParameter(1, c.exp);
    EXPECT_TRUE(Holds(Drawn(basic), c.shown));
  }
}

TEST_F(BasicInfoTest, TheTallLayoutHidesTheBarsOfLevelsAtTheirHighest) {
  UIBasicInfoWnd* basic = Basic();
  ASSERT_NE(basic, nullptr);
  std::vector<UIWindow*> bars = ExpBars(basic);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0]->X(), 85);
  EXPECT_EQ(bars[1]->X(), 85);
  // A novice at job level 10 and a first job at base level 99: the packets lay the window out again.
  g_clientState.m_job = 0;
  Parameter(55, 10);
  EXPECT_EQ(bars[1]->X(), -200) << "no job experience bar at the highest job level";
  EXPECT_EQ(bars[0]->X(), 85);
  Parameter(11, 99);
  EXPECT_EQ(bars[0]->X(), -200);
  EXPECT_EQ(bars[0]->Y(), 78);
}

TEST_F(BasicInfoTest, TheStripFollowsTheWindowAndItsButtonShowsIt) {
  UIBasicInfoWnd* basic = Basic();
  ASSERT_NE(basic, nullptr);
  UIWindow* strip = Mgr().GetWindow(kButtonsOfBasicWnd);
  ASSERT_NE(strip, nullptr) << "the window opens the strip";
  EXPECT_FALSE(strip->IsShown()) << "hidden by an unset record";
  EXPECT_EQ(strip->Y(), basic->Y() + UIBasicInfoWnd::kFullHeight);

  auto* button = dynamic_cast<UIBitmapButton*>(ChildById(basic, UIBasicInfoWnd::kIdStripButton));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Y(), UIBasicInfoWnd::kFullHeight - 10);
  ClickOn(button);
  EXPECT_TRUE(strip->IsShown());
  EXPECT_TRUE(basic->StripShown());
  EXPECT_NE(button->BitmapName(0).find("btn_hide1.bmp"), std::string::npos);
  ClickOn(button);
  EXPECT_FALSE(strip->IsShown());
  EXPECT_NE(button->BitmapName(0).find("btn_show1.bmp"), std::string::npos);

  // The short layout takes the strip and the button up with its lower edge.
  ClickOn(ChildById(basic, kIdMinimize));
  EXPECT_EQ(strip->Y(), basic->Y() + UIBasicInfoWnd::kMiniHeight);
  EXPECT_EQ(button->Y(), UIBasicInfoWnd::kMiniHeight - 10);
  // A drag of the title strip moves the window; the strip follows.
  int ax = 0, ay = 0;
  basic->GetAbsolutePos(ax, ay);
  mouse_.Press(ax + 100, ay + 8);
  Mgr().ProcessMouse();
  mouse_.Move(ax + 160, ay + 108);
  Mgr().ProcessMouse();
  mouse_.Release(ax + 160, ay + 108);
  Mgr().ProcessMouse();
  EXPECT_EQ(basic->X(), ax + 60);
  EXPECT_EQ(strip->X(), basic->X());
  EXPECT_EQ(strip->Y(), basic->Y() + UIBasicInfoWnd::kMiniHeight);
}

TEST_F(BasicInfoTest, AWindowSnappedUnderItFollowsTheLayoutsHeight) {
  UIBasicInfoWnd* basic = Basic();
  ASSERT_NE(basic, nullptr);
  UIWindow* under = Mgr().MakeWindow(kItemWnd);
  ASSERT_NE(under, nullptr);
  under->Move(basic->X(), basic->Y() + basic->Height());
  Mgr().UpdateSnapRect(basic);
  Mgr().UpdateSnapRect(under);
  ClickOn(ChildById(basic, kIdMinimize));
  EXPECT_EQ(under->Y(), basic->Y() + UIBasicInfoWnd::kMiniHeight);
  ClickOn(ChildById(basic, kIdMinimize));
  EXPECT_EQ(under->Y(), basic->Y() + UIBasicInfoWnd::kFullHeight);
}

TEST_F(BasicInfoTest, TheSavedRecordIsCheckedAppliedAndWrittenBack) {
  struct Case {
    int x, y, width, height, flag;
    int wantX, wantY, wantHeight;
    bool wantStrip;
  };
  const Case cases[] = {
      {100, 50, 220, 66, 1, 100, 50, 66, true},   {300, 200, 220, 144, 0, 300, 200, 144, false},
      {100, 50, 200, 66, 1, 0, 0, 144, false},     // another width
      {100, 50, 220, 100, 1, 0, 0, 144, false},    // another height
      {900, 50, 220, 144, 1, 0, 0, 144, false},    // off the 1024-pixel screen
      {100, 700, 220, 66, 1, 100, 700, 66, true},  // 766 lines down still fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.height);
    WindowInfoRecord* record = Mgr().GetInfoRecord(kBasicInfoWnd);
    ASSERT_NE(record, nullptr);
    *record = WindowInfoRecord();
    record->x = c.x, record->y = c.y, record->width = c.width, record->height = c.height;
    record->extra[0] = c.flag;
    UIBasicInfoWnd* basic = Basic();
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->X(), c.wantX);
    EXPECT_EQ(basic->Y(), c.wantY);
    EXPECT_EQ(basic->Height(), c.wantHeight);
    EXPECT_EQ(basic->StripShown(), c.wantStrip);
    ClickOn(ChildById(basic, kIdMinimize));
    const int height = basic->Height();
    ASSERT_TRUE(Mgr().DeleteWindow(kBasicInfoWnd));
    Settle();
    EXPECT_EQ(record->height, height) << "written back when the window closes";
    EXPECT_EQ(record->width, UIBasicInfoWnd::kWidth);
    EXPECT_EQ(record->extra[0], c.wantStrip ? 1 : 0);
  }
}

TEST_F(BasicInfoTest, TheStripsButtonsOpenAndCloseTheirWindowsById) {
  struct Case {
    int button, window;
  };
  const Case cases[] = {{179, kItemWnd},        {178, kEscOptionWnd},    {180, kEquipWnd},
                        {177, kEquipWnd},       {181, kNewSkillListWnd}, {204, kVoMapWnd},
                        {255, kDetailLevelWnd}, {346, kQuestWnd}};
  UIBasicInfoWnd* basic = Basic();
  ASSERT_NE(basic, nullptr);
  UIWindow* strip = Mgr().GetWindow(kButtonsOfBasicWnd);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    basic->SendMsg(strip, kWndMsgNotice, c.button);
    EXPECT_NE(Mgr().GetWindow(c.window), nullptr);
    basic->SendMsg(strip, kWndMsgNotice, c.button);
    EXPECT_EQ(Mgr().GetWindow(c.window), nullptr) << "a second press closes it";
    Settle();
  }
}

TEST_F(BasicInfoTest, TheCompactButtonClosesTheCharactersWindowsAndTakesTheShortLayout) {
  UIBasicInfoWnd* basic = Basic();
  ASSERT_NE(basic, nullptr);
  for (int id : {kStatusWnd, kItemWnd, kQuestWnd, kOptionWnd}) ASSERT_NE(Mgr().MakeWindow(id), nullptr);
  Mgr().SetWindowVisible(kShortCutWnd, true);
  basic->SendMsg(nullptr, kWndMsgNotice, UIBasicInfoWnd::kIdCompact);
  for (int id : {kStatusWnd, kItemWnd, kQuestWnd, kOptionWnd}) EXPECT_EQ(Mgr().GetWindow(id), nullptr) << id;
  ASSERT_NE(Mgr().GetWindow(kShortCutWnd), nullptr);
  EXPECT_FALSE(Mgr().GetWindow(kShortCutWnd)->IsShown());
  EXPECT_EQ(basic->Height(), UIBasicInfoWnd::kMiniHeight);
  // Again with everything closed already: nothing happens but the layout.
  basic->SendMsg(nullptr, kWndMsgNotice, UIBasicInfoWnd::kIdCompact);
  EXPECT_EQ(basic->Height(), UIBasicInfoWnd::kMiniHeight);
}

TEST_F(BasicInfoTest, TheChatRoomAndCartButtonsFollowWhatIsOpen) {
  UIBasicInfoWnd* basic = Basic();
  ASSERT_NE(basic, nullptr);
  // A chat room cannot be made beside an open vending set-up.
  ASSERT_NE(Mgr().MakeWindow(kMerchantShopMakeWnd), nullptr);
  basic->SendMsg(nullptr, kWndMsgNotice, UIBasicInfoWnd::kIdChatRoom);
  EXPECT_EQ(Mgr().GetWindow(kChatRoomMakeWnd), nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M587");
  Mgr().DeleteWindow(kMerchantShopMakeWnd);
  Settle();
  basic->SendMsg(nullptr, kWndMsgNotice, UIBasicInfoWnd::kIdChatRoom);
  EXPECT_NE(Mgr().GetWindow(kChatRoomMakeWnd), nullptr);
  basic->SendMsg(nullptr, kWndMsgNotice, UIBasicInfoWnd::kIdChatRoom);
  EXPECT_EQ(Mgr().GetWindow(kChatRoomMakeWnd), nullptr);

  // The cart opens only with a cart, and not beside the merge window.
  g_clientState.m_cartState = 0;
  basic->SendMsg(nullptr, kWndMsgNotice, UIBasicInfoWnd::kIdCart);
  EXPECT_EQ(Mgr().GetWindow(kMerchantItemWnd), nullptr);
  g_clientState.m_cartState = 1;
  ASSERT_NE(Mgr().MakeWindow(kMergeItemWnd), nullptr);
  basic->SendMsg(nullptr, kWndMsgNotice, UIBasicInfoWnd::kIdCart);
  EXPECT_EQ(Mgr().GetWindow(kMerchantItemWnd), nullptr);
  Mgr().DeleteWindow(kMergeItemWnd);
  basic->SendMsg(nullptr, kWndMsgNotice, UIBasicInfoWnd::kIdCart);
  EXPECT_NE(Mgr().GetWindow(kMerchantItemWnd), nullptr);
  basic->SendMsg(nullptr, kWndMsgNotice, UIBasicInfoWnd::kIdCart);
  EXPECT_EQ(Mgr().GetWindow(kMerchantItemWnd), nullptr);
  g_clientState.m_cartState = 0;
}

TEST_F(BasicInfoTest, TheLowerLeftCornerOfTheTallLayoutShowsTheWeightShare) {
  UIBasicInfoWnd* basic = Basic();
  ASSERT_NE(basic, nullptr);
  HoverAt(basic, 50, UIBasicInfoWnd::kFullHeight - 8);
  EXPECT_TRUE(Holds(ScreenTexts(), "Weight 5%"));
  // Not in the short layout.
  ClickOn(ChildById(basic, kIdMinimize));
  Parameter(24, 2400);  // 240: 10 %
  HoverAt(basic, 50, UIBasicInfoWnd::kMiniHeight - 8);
  EXPECT_FALSE(Holds(ScreenTexts(), "Weight 10%"));
  // Without a maximum the share is 0.
  ClickOn(ChildById(basic, kIdMinimize));
  Parameter(25, 0);
  HoverAt(basic, 52, UIBasicInfoWnd::kFullHeight - 6);
  EXPECT_TRUE(Holds(ScreenTexts(), "Weight 0%"));
}

}  // namespace
