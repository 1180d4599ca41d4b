// The popup menu (its size, the item under a click, the choice delivered to its owner as message 48
// or to the mode as its message 24, the flip at the screen's edges) and the quit and restart windows'
// choices as mode messages.
#include "SystemWindowsTest.h"
#include "res/ResGlobals.h"
#include "ui/UiState.h"
#include "wnd/UIMenuWnd.h"
#include "wnd/UIQuitWnd.h"
#include "wnd/UIRestartWnd.h"

namespace {

class MenusTest : public SystemWindowsTest {
 protected:
  // A menu of item "Alpha", a separator and item "Beta", fitted.
  UIMenuWnd* OpenMenu(int owner) {
    auto* menu = Make<UIMenuWnd>(kMenuWnd);
    if (!menu) return nullptr;
    menu->SendMsg(nullptr, kWndMsgAddLine, SysV("Alpha"));
    menu->SendMsg(nullptr, UIMenuWnd::kMsgSeparator);
    menu->SendMsg(nullptr, kWndMsgAddLine, SysV("Beta"));
    if (owner >= 0) menu->SendMsg(nullptr, kWndMsgOwner, owner);
    menu->SendMsg(nullptr, kWndMsgMenuFit);
    menu->Move(100, 100);
    return menu;
  }
};

TEST_F(MenusTest, MenuOfTwoItemsAndASeparatorChoosesByItems) {
  RegisterJournalClass(kChatRoomWnd, &journal_);
  ASSERT_NE(Mgr().MakeWindow(kChatRoomWnd), nullptr);
  // Where the release falls (y in the menu) and what its owner gets.
  const struct {
    int y;
    const char* got;  // "" for nothing, the menu staying open
  } cases[] = {{3, "msg 48 0"}, {13, "msg 48 0"}, {14, ""}, {20, ""}, {21, "msg 48 1"}, {34, "msg 48 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    UIMenuWnd* menu = OpenMenu(kChatRoomWnd);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Height(), 35);
    EXPECT_EQ(menu->Width(), 6 + std::max(20, UIWindow::GetTextWidth("Alpha", 0, 0, 12)));
    journal_.clear();
    ClickAt(menu, 10, c.y);
    const bool chosen = *c.got != '\0';
    EXPECT_EQ(Holds(journal_, c.got) && chosen, chosen);
    EXPECT_EQ(Mgr().GetWindow(kMenuWnd) == nullptr, chosen);
    if (!chosen) Mgr().DeleteWindow(kMenuWnd);
    Flush();
  }
  Mgr().DeleteWindow(kChatRoomWnd);
  UnregisterWindowClass(kChatRoomWnd);
  EXPECT_TRUE(Mode().messages.empty());
}

TEST_F(MenusTest, MenuOfTheWorldAnswersTheModeAndAClosedOwnerNothing) {
  UIMenuWnd* menu = OpenMenu(-1);
  EXPECT_EQ(menu->OwnerWindowId(), UIMenuWnd::kOwnerGameWorld);
  // The mode that takes the choice may open its next menu at once: that one stays.
  UIWindow* next = nullptr;
  Mode().onMessage = [&](int message) {
    if (message == UIMenuWnd::kModeMenuEntry) next = Mgr().MakeWindow(kMenuWnd);
  };
  ClickAt(menu, 10, 30);
  ASSERT_EQ(Mode().Ids(), std::vector<int>({UIMenuWnd::kModeMenuEntry}));
  EXPECT_EQ(Mode().messages[0].v1, 1);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, menu);
  EXPECT_EQ(Mgr().GetWindow(kMenuWnd), next);
  Mode().onMessage = nullptr;
  Mgr().DeleteWindow(kMenuWnd);
  Flush();

  // The character selection's menu answers the login mode the same way.
  UseMode(kModeLogin);
  ClickAt(OpenMenu(-1), 10, 3);
  EXPECT_EQ(Mode().Ids(), std::vector<int>({UIMenuWnd::kModeMenuEntry}));
  Flush();

  // An owner that is not open: the menu only closes.
  ClickAt(OpenMenu(kChatRoomWnd), 10, 3);
  EXPECT_EQ(Mgr().GetWindow(kMenuWnd), nullptr);
  EXPECT_EQ(Mode().messages.size(), 1u);
}

TEST_F(MenusTest, MenuFlipsAtTheScreensEdgesAndHighlightsTheItemUnderThePointer) {
  UIMenuWnd* menu = OpenMenu(-1);
  const int w = menu->Width(), h = menu->Height();
  menu->Move(kScreenW - 5, kScreenH - 5);
  EXPECT_EQ(menu->X(), kScreenW - 5 - w - 2);
  EXPECT_EQ(menu->Y(), kScreenH - 5 - h - 2);
  menu->Move(kScreenW - w, kScreenH - h);
  EXPECT_EQ(menu->X(), kScreenW - w) << "a menu that fits stays";
  int x = 0, y = 0;
  menu->GetAbsolutePos(x, y);
  Hover(x + 5, y + 30);
  EXPECT_EQ(menu->ItemOfEntry(menu->HoverEntry()), 1);
  Hover(x + 5, y + 16);
  EXPECT_EQ(menu->ItemOfEntry(menu->HoverEntry()), -1) << "the separator";
  // A press on its top entries moves nothing.
  mouse_.Press(x + 5, y + 3);
  Mgr().ProcessMouse();
  EXPECT_EQ(GetCaptureWindow(), nullptr);
  mouse_.Release(x + 5, y + 3);
  Mgr().ProcessMouse();
}

// A font taller than an item (the English services draw the menu's 12-pixel font 3 pixels taller) still
// shows the last item's text whole: the menu reaches below it (its bottom was cut off).
TEST_F(MenusTest, MenuOfATallerFontShowsItsLastItemWhole) {
  ScopedValue<int> language(LanguageKind, 1);
  const int cell = UIWindow::GetTextHeight("[C-Code] : 1333-331", 0, 0, 12);
  ASSERT_GT(cell, UIMenuWnd::kItemHeight) << "the taller font";
  UIMenuWnd* menu = OpenMenu(-1);
  ASSERT_NE(menu, nullptr);
  // "Beta" is drawn from 1 under the top of its first entry (entry 3, 7 pixels an entry).
  EXPECT_GE(menu->Height(), 3 * UIMenuWnd::kItemHeight / 2 + 1 + cell);
  // The items are still chosen by the same rows.
  int x = 0, y = 0;
  menu->GetAbsolutePos(x, y);
  Hover(x + 5, y + 30);
  EXPECT_EQ(menu->ItemOfEntry(menu->HoverEntry()), 1);
  Hover(x + 5, y + menu->Height() - 1);
  EXPECT_EQ(menu->ItemOfEntry(menu->HoverEntry()), 1) << "below the last row: still the last item";
  Mgr().DeleteWindow(kMenuWnd);
  Flush();
}

// Each button of the quit and restart windows: the mode messages it sends, and whether the window was
// already closed when the mode got the last of them.
TEST_F(MenusTest, QuitAndRestartChoicesSendTheirModeMessages) {
  struct Case {
    int window;
    int button;  // -1: Enter
    std::vector<int> ids;
    std::int64_t value;
    bool closedFirst;
  };
  const Case cases[] = {
      {kQuitWnd, UIQuitWnd::kIdCharSelect, {25}, 1, false},
      {kQuitWnd, -1, {88}, 0, false},
      {kQuitWnd, kIdCancel, {}, 0, false},
      {kRestartWnd, UIRestartWnd::kIdRevive, {25}, 0, false},
      {kRestartWnd, -1, {25}, 1, false},
      {kRestartWnd, UIRestartWnd::kIdLeave, {88}, 0, true},
      {kRestartWnd, kIdCancel, {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window) + " " + std::to_string(c.button));
    Mode().messages.clear();
    UIWindow* w = Mgr().MakeWindow(c.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->X(), ScreenCenteredX(185));
    EXPECT_EQ(w->Y(), ScaleToScreenHeight(300));
    bool openAtMessage = false;
    Mode().onMessage = [&](int) { openAtMessage = Mgr().GetWindow(c.window) != nullptr; };
    if (c.button < 0) {
      Key(plat::kVkReturn);
    } else {
      ClickOn(ChildById(w, c.button));
    }
    EXPECT_EQ(Mode().Ids(), c.ids);
    if (!c.ids.empty()) {
      EXPECT_EQ(Mode().messages[0].v1, c.value);
      EXPECT_EQ(openAtMessage, !c.closedFirst);
    }
    EXPECT_EQ(Mgr().GetWindow(c.window), nullptr);
    Mode().onMessage = nullptr;
    Flush();
  }
}

}  // namespace
