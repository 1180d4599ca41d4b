// The detached chat windows: a tab detached with its lines, resized in steps of 32 pixels, closed for
// good with the others renumbered, renamed in place, and docked again by their button or by being
// dropped onto the chat window; CanDragWnd off keeps them as they are.
#include <string>
#include <vector>

#include "ChatTest.h"
#include "state/ClientState.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UIResizer.h"
#include "ui/UITabControl.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UINewChatWnd.h"
#include "wnd/UISubChatHisWnd.h"

namespace {

using Names = std::vector<std::string>;

class SubChat : public ChatTest {
 protected:
  UISubChatHisWnd* Sub(int index) { return dynamic_cast<UISubChatHisWnd*>(Mgr().GetSubChatWnd(index)); }
  Names DetachedNames() const {
    Names out;
    for (const auto& [key, record] : ChatSubWndList()) out.push_back(std::to_string(key) + record.name);
    return out;
  }
  // Drags a window by its title strip by (dx, dy).
  void DragTitle(UIWindow* w, int dx, int dy) {
    const int x = w->X() + 40, y = w->Y() + 8;
    Mgr().BringToTop(w);
    mouse_.Press(x, y);
    Mgr().ProcessMouse();
    mouse_.Move(x + dx, y + dy);
    Mgr().ProcessMouse();
    mouse_.Release(x + dx, y + dy);
    Mgr().ProcessMouse();
    clock_.Advance(1000);
  }
};

TEST_F(SubChat, ATabDetachedTakesItsLinesAlong) {
  AppendChatTab(ChatTabList(), Tab("General", {0}));
  AppendChatTab(ChatTabList(), Tab("Party", {3}));
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  Line("Bob : party", 0xFFFFFF, 3);
  chat->SelectTab(1);
  // Without CanDragWnd no tab leaves.
  g_clientState.m_canDragWnd = 0;
  ClickOn(Child(chat, UINewChatWnd::kIdDetach));
  EXPECT_TRUE(ChatSubWndList().empty());
  g_clientState.m_canDragWnd = 1;
  ClickOn(Child(chat, UINewChatWnd::kIdDetach));
  EXPECT_EQ(ChatTabList().size(), 1u);
  ASSERT_EQ(DetachedNames(), Names({"0Party"}));
  EXPECT_EQ(chat->HistoryBoxes().size(), 1u);
  EXPECT_EQ(chat->TabStrip()->GetTabCount(), 1);
  EXPECT_EQ(chat->CurrentTab(), 0);
  UISubChatHisWnd* party = Sub(0);
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->Name(), "Party");
  EXPECT_EQ(Shown(party->History()), Names({"Bob : party"}));
  // The chat window routes the next party lines to it.
  Line("Bob : more", 0xFFFFFF, 3);
  EXPECT_EQ(Shown(party->History()).back(), "Bob : more");
  EXPECT_TRUE(Shown(chat->CurrentBox()).empty());
  // The last docked tab stays.
  ClickOn(Child(chat, UINewChatWnd::kIdDetach));
  EXPECT_EQ(ChatTabList().size(), 1u);
  EXPECT_EQ(ChatSubWndList().size(), 1u);
}

TEST_F(SubChat, ResizedInStepsOf32) {
  AppendChatTab(ChatSubWndList(), Placed("Trade", 100, 100));
  MakeChat();
  UISubChatHisWnd* sub = Sub(0);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->Width(), 300);
  EXPECT_EQ(sub->Height(), 95);
  struct {
    int w, h, wantW, wantH;
  } cases[] = {{600, 500, 504, 362}, {100, 50, 280, 74}, {300, 100, 280, 74}, {345, 140, 344, 138}};
  UIWindow* grip = nullptr;
  for (UIWindow* child : sub->Children())
    if (dynamic_cast<UIResizer*>(child)) grip = child;
  ASSERT_NE(grip, nullptr);
  for (const auto& c : cases) {
    sub->SendMsg(grip, kWndMsgResize, UIResizer::kLowerRight, c.w, c.h);
    EXPECT_EQ(sub->Width(), c.wantW) << c.w;
    EXPECT_EQ(sub->Height(), c.wantH) << c.h;
    EXPECT_EQ(sub->History()->Width(), c.wantW - 8);
    EXPECT_EQ(sub->History()->Height(), c.wantH - 35);
    EXPECT_EQ(grip->X(), c.wantW - 15);
    EXPECT_EQ(ChatSubWndList().at(0).values[kChatTabWidth], c.wantW);
    EXPECT_EQ(ChatSubWndList().at(0).values[kChatTabHeight], c.wantH);
  }
  // The grip dragged with the mouse.
  int gx = 0, gy = 0;
  grip->GetAbsolutePos(gx, gy);
  mouse_.Press(gx + 5, gy + 5);
  Mgr().ProcessMouse();
  mouse_.Move(gx + 5 + 40, gy + 5 + 70);
  Mgr().ProcessMouse();
  mouse_.Release(gx + 5 + 40, gy + 5 + 70);
  Mgr().ProcessMouse();
  EXPECT_EQ(sub->Width(), 376);
  EXPECT_EQ(sub->Height(), 202);
  // Moves land in the record too.
  DragTitle(sub, 30, 20);
  EXPECT_EQ(ChatSubWndList().at(0).values[kChatTabX], sub->X());
  EXPECT_EQ(ChatSubWndList().at(0).values[kChatTabY], sub->Y());
  // Without CanDragWnd no resize.
  g_clientState.m_canDragWnd = 0;
  sub->SendMsg(grip, kWndMsgResize, UIResizer::kLowerRight, 504, 362);
  EXPECT_EQ(sub->Width(), 376);
}

TEST_F(SubChat, ClosingOneRenumbersTheOthers) {
  AppendChatTab(ChatSubWndList(), Placed("A", 20, 20));
  AppendChatTab(ChatSubWndList(), Placed("B", 350, 20));
  AppendChatTab(ChatSubWndList(), Placed("C", 20, 150));
  MakeChat();
  UISubChatHisWnd* b = Sub(1);
  UISubChatHisWnd* c = Sub(2);
  ASSERT_NE(c, nullptr);
  ClickOn(Child(Sub(0), UISubChatHisWnd::kIdCloseTab));
  Flush();
  EXPECT_EQ(DetachedNames(), Names({"0B", "1C"}));
  EXPECT_EQ(Mgr().SubChatWndCount(), 2u);
  EXPECT_EQ(Sub(0), b);
  EXPECT_EQ(Sub(1), c);
  EXPECT_EQ(b->Index(), 0);
  EXPECT_EQ(c->Index(), 1);
  // Each window still writes its own record.
  DragTitle(c, 10, 10);
  EXPECT_EQ(ChatSubWndList().at(1).values[kChatTabX], c->X());
}

TEST_F(SubChat, RenamedInPlace) {
  AppendChatTab(ChatSubWndList(), Placed("Old", 100, 100));
  MakeChat();
  UISubChatHisWnd* sub = Sub(0);
  ASSERT_NE(sub, nullptr);
  DoubleClickAt(sub->X() + 5, sub->Y() + 5);
  ASSERT_TRUE(sub->Renaming());
  EXPECT_EQ(GetFocusWindow(), sub->NameEdit());
  Type("Market");
  Key(plat::kVkReturn);
  EXPECT_FALSE(sub->Renaming());
  EXPECT_EQ(sub->Name(), "Market");
  EXPECT_EQ(ChatSubWndList().at(0).name, "Market");
  EXPECT_EQ(sub->TitleTabWidth(), 6 * 6 + 10);
  // An empty name keeps the old one; a name too wide for the window is refused with a box.
  DoubleClickAt(sub->X() + 5, sub->Y() + 5);
  Key(plat::kVkReturn);
  EXPECT_EQ(sub->Name(), "Market");
  EXPECT_TRUE(Boxes().empty());
  DoubleClickAt(sub->X() + 5, sub->Y() + 5);
  Type("A name that is far too wide for this little window");
  Key(plat::kVkReturn);
  EXPECT_EQ(Boxes(), Names({"M1577"}));
  EXPECT_EQ(sub->Name(), "Market");
  EXPECT_FALSE(sub->Renaming());
  // Without CanDragWnd no rename starts.
  g_clientState.m_canDragWnd = 0;
  DoubleClickAt(sub->X() + 5, sub->Y() + 5);
  EXPECT_FALSE(sub->Renaming());
}

TEST_F(SubChat, TheNameEditOutOfSightKeepsNoKeyboard) {
  struct Case {
    const char* typed;
    bool chatLineTakesIt;  // a refused name ran a box, which took the focus from every edit
  } cases[] = {{"Market", true}, {"", true}, {"A name that is far too wide for this little window", false}};
  AppendChatTab(ChatSubWndList(), Placed("Old", 100, 100));
  UINewChatWnd* chat = MakeChat();
  UISubChatHisWnd* sub = Sub(0);
  ASSERT_NE(sub, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DoubleClickAt(sub->X() + 5, sub->Y() + 5);
    ASSERT_EQ(GetFocusWindow(), sub->NameEdit());
    Type(c.typed);
    Key(plat::kVkReturn);
    EXPECT_FALSE(sub->Renaming());
    EXPECT_NE(GetFocusWindow(), sub->NameEdit());
    EXPECT_EQ(GetFocusWindow() == chat->ChatEdit(), c.chatLineTakesIt);
    Type("x");
    EXPECT_EQ(sub->NameEdit()->GetText(), "");
  }
}

TEST_F(SubChat, DockedAgainByItsButtonOrByADrop) {
  AppendChatTab(ChatTabList(), Tab("General", {0}));
  AppendChatTab(ChatSubWndList(), Placed("Trade", 20, 20, {1}));
  AppendChatTab(ChatSubWndList(), Placed("Party", 350, 20, {3}));
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  Line("Ann : selling", 0xFFFFFF, 1);
  ClickOn(Child(Sub(0), UISubChatHisWnd::kIdDock));
  Flush();
  ASSERT_EQ(ChatTabList().size(), 2u);
  EXPECT_EQ(ChatTabList().at(1).name, "Trade");
  EXPECT_TRUE(ChatTabList().at(1).options[1]);
  EXPECT_EQ(chat->CurrentTab(), 1);
  EXPECT_EQ(Shown(chat->CurrentBox()), Names({"Ann : selling"}));
  EXPECT_EQ(DetachedNames(), Names({"0Party"}));
  ASSERT_NE(Sub(0), nullptr);
  EXPECT_EQ(Sub(0)->Index(), 0) << "the window left renumbered";
  EXPECT_EQ(Sub(0)->Name(), "Party");

  // Dropped with its bottom edge below the chat window: it stays detached.
  UISubChatHisWnd* party = Sub(0);
  chat->Move(0, 200);
  party->Move(chat->X() + 50, chat->Y() + chat->Height() - 30);
  DragTitle(party, 0, 10);
  Flush();
  EXPECT_EQ(ChatSubWndList().size(), 1u);
  // Dropped inside the chat window: docked.
  party->Move(chat->X() + 50, chat->Y() - 20);
  DragTitle(party, 0, 5);
  Flush();
  EXPECT_TRUE(ChatSubWndList().empty());
  EXPECT_EQ(ChatTabList().size(), 3u);
  EXPECT_EQ(Mgr().SubChatWndCount(), 0u);
}

TEST_F(SubChat, ANameTooWideForTheStripStaysDetached) {
  AppendChatTab(ChatTabList(), Tab("General", {0}));
  AppendChatTab(ChatSubWndList(), Placed(std::string(60, 'w'), 100, 100));
  UINewChatWnd* chat = MakeChat();
  chat->SetSizeStep(4);
  ClickOn(Child(Sub(0), UISubChatHisWnd::kIdDock));
  Flush();
  EXPECT_EQ(ChatSubWndList().size(), 1u);
  EXPECT_EQ(ChatTabList().size(), 1u);
  EXPECT_EQ(Shown(chat->CurrentBox()).back(), "M1776");
}

}  // namespace

namespace {

TEST_F(SubChat, TheSwitchBoxFollowsTheChatWindowsCorner) {
  UINewChatWnd* chat = MakeChat();
  UIWindow* box = Mgr().MakeWindow(kSubChatMiniWnd);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Width(), 64);
  EXPECT_EQ(box->Height(), 32);
  chat->Move(20, 300);
  EXPECT_EQ(box->X(), 20 + chat->Width());
  EXPECT_EQ(box->Y(), 300 + chat->Height() - 32);
  WindowInfoRecord* record = Mgr().InfoStore().Find(kChatWindowRecord);
  ClickAt(box->X() + 10, box->Y() + 10);
  EXPECT_EQ(record->Field(kChatSubTopField), 1);
  EXPECT_EQ(record->Field(kChatSubBottomField), 0);
  ClickAt(box->X() + 40, box->Y() + 10);
  ClickAt(box->X() + 10, box->Y() + 10);
  EXPECT_EQ(record->Field(kChatSubTopField), 0);
  EXPECT_EQ(record->Field(kChatSubBottomField), 1);
}

}  // namespace
