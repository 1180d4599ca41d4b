// The chat filter window: its rows switch the kinds a tab shows (the next lines follow at once), the
// "all" box, scrolling, opening and closing with the tab's button, closing with its tab, and a row
// clicked for a tab that is gone changing no record.
#include <string>
#include <vector>

#include "ChatTest.h"
#include "ui/UIChatHisBox.h"
#include "ui/UICheckBox.h"
#include "wnd/UIBattleMsgOptionWnd.h"
#include "wnd/UINewChatWnd.h"
#include "wnd/UISubChatHisWnd.h"

namespace {

class ChatFilter : public ChatTest {
 protected:
  UIBattleMsgOptionWnd* Filter() {
    return dynamic_cast<UIBattleMsgOptionWnd*>(Mgr().GetWindow(kBattleMsgOptionWnd));
  }
  // A click on row r of the visible rows.
  void ClickRow(int r) {
    UIBattleMsgOptionWnd* filter = Filter();
    ClickAt(filter->X() + 60, filter->Y() + 17 + r * UIBattleMsgOptionWnd::kRowHeight + 5);
  }
};

TEST_F(ChatFilter, RowsSwitchTheKindsATabShows) {
  AppendChatTab(ChatTabList(), Tab("All", {0, 1}));
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  ClickOn(Child(chat, UINewChatWnd::kIdFilter));
  UIBattleMsgOptionWnd* filter = Filter();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->X(), 400 + (800 - 640) / 2);
  EXPECT_EQ(filter->Title(), "AllM1777");
  EXPECT_TRUE(filter->Flag(1));
  EXPECT_FALSE(filter->Flag(3));

  Line("Bob : party", 0xFFFFFF, 3);
  EXPECT_TRUE(Shown(chat->CurrentBox()).empty());
  ClickRow(3);
  EXPECT_TRUE(ChatTabList().at(0).options[3]);
  Line("Bob : party again", 0xFFFFFF, 3);
  EXPECT_EQ(Shown(chat->CurrentBox()), std::vector<std::string>({"Bob : party again"}));
  ClickRow(3);
  EXPECT_FALSE(ChatTabList().at(0).options[3]);
  Line("Bob : unseen", 0xFFFFFF, 3);
  EXPECT_EQ(Shown(chat->CurrentBox()).size(), 1u);

  // The "all" box sets every flag; a row cleared then clears the box.
  ClickOn(filter->AllBox());
  for (int k = 0; k < kChatFilterCount; ++k) EXPECT_TRUE(ChatTabList().at(0).options[k]) << k;
  EXPECT_TRUE(filter->AllOn());
  ClickRow(0);
  EXPECT_FALSE(ChatTabList().at(0).options[0]);
  EXPECT_TRUE(ChatTabList().at(0).options[19]);
  EXPECT_EQ(filter->AllBox()->GetCheck(), 0);
  EXPECT_TRUE(ChatTabList().at(0).options[1]) << "the box cleared by the window changes no other flag";
}

TEST_F(ChatFilter, TheListScrollsOverTwentyRowsAndOneBlank) {
  AppendChatTab(ChatTabList(), Tab("All"));
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  ClickOn(Child(chat, UINewChatWnd::kIdFilter));
  UIBattleMsgOptionWnd* filter = Filter();
  ASSERT_EQ(filter->VisibleRows(), 8);
  EXPECT_TRUE(filter->Scrolls());
  for (int i = 0; i < 5; ++i) filter->SendMsg(nullptr, kWndMsgPageDown);
  EXPECT_EQ(filter->FirstRow(), 13) << "21 rows less the 8 shown";
  EXPECT_EQ(filter->SendMsg(nullptr, kWndMsgScrollRows, -100), -100) << "the change asked for";
  EXPECT_EQ(filter->FirstRow(), 0);
  // The wheel over the list: three rows a notch.
  mouse_.Move(filter->X() + 60, filter->Y() + 60);
  Mgr().ProcessMouse();
  mouse_.Wheel(-120);
  Mgr().ProcessMouse();
  EXPECT_EQ(filter->FirstRow(), 3);
  // A row of the scrolled list is its own: row 0 shown is kind 3.
  ClickRow(0);
  EXPECT_TRUE(ChatTabList().at(0).options[3]);
  EXPECT_EQ(filter->HitTest(60, 16), -1) << "the title strip";
  EXPECT_EQ(filter->HitTest(60, 17 + 8 * 20), -1) << "below the shown rows";
  filter->SendMsg(nullptr, kWndMsgPageDown);
  filter->SendMsg(nullptr, kWndMsgPageDown);
  EXPECT_EQ(filter->HitTest(60, 17 + 7 * 20), -1) << "the blank row past the last label";
}

TEST_F(ChatFilter, TheTabsButtonOpensAndClosesItAndAClosedTabClosesIt) {
  for (const char* name : {"One", "Two", "Three"}) AppendChatTab(ChatTabList(), Tab(name));
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  ClickOn(Child(chat, UINewChatWnd::kIdFilter));
  ASSERT_NE(Filter(), nullptr);
  ClickOn(Child(chat, UINewChatWnd::kIdFilter));
  Flush();
  EXPECT_EQ(Filter(), nullptr) << "a second press closes it";
  // Another tab selected: the open window follows it.
  ClickOn(Child(chat, UINewChatWnd::kIdFilter));
  chat->SelectTab(2);
  EXPECT_EQ(Filter()->ShownIndex(), 2);
  EXPECT_EQ(Filter()->Title(), "ThreeM1777");
  // The tab closed: the window goes with it.
  ClickOn(Child(chat, UINewChatWnd::kIdCloseTab));
  Flush();
  EXPECT_EQ(Filter(), nullptr);
  // Its own close button.
  ClickOn(Child(chat, UINewChatWnd::kIdFilter));
  ASSERT_NE(Filter(), nullptr);
  Filter()->SendMsg(nullptr, kWndMsgNotice, kIdClose);
  Flush();
  EXPECT_EQ(Filter(), nullptr);
}

TEST_F(ChatFilter, ADetachedTabGoneLeavesNoRecordToChange) {
  AppendChatTab(ChatSubWndList(), Placed("First", 20, 20, {1}));
  AppendChatTab(ChatSubWndList(), Placed("Second", 350, 20, {2}));
  MakeChat();
  auto* second = dynamic_cast<UISubChatHisWnd*>(Mgr().GetSubChatWnd(1));
  ASSERT_NE(second, nullptr);
  ClickOn(Child(second, UISubChatHisWnd::kIdFilter));
  ASSERT_NE(Filter(), nullptr);
  EXPECT_FALSE(Filter()->ShownDocked());
  EXPECT_EQ(Filter()->ShownIndex(), 1);
  EXPECT_TRUE(Filter()->Flag(2));
  // The first detached tab closed: the second becomes index 0; the window still names index 1.
  ClickOn(Child(Mgr().GetSubChatWnd(0), UISubChatHisWnd::kIdCloseTab));
  Flush();
  ASSERT_EQ(ChatSubWndList().size(), 1u);
  EXPECT_EQ(second->Index(), 0);
  ASSERT_NE(Filter(), nullptr);
  ClickRow(5);
  EXPECT_EQ(ChatSubWndList().size(), 1u) << "no record made for index 1";
  EXPECT_FALSE(ChatSubWndList().at(0).options[5]);
  EXPECT_TRUE(ChatSubWndList().at(0).options[2]);
}

}  // namespace
