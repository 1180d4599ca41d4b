// The mail-arrived icon that the server shows and hides, and the translucent menu: its size from its
// rows, the row under the mouse, and clicks on enabled and disabled rows.
#include <string>

#include "MailWindowsTest.h"
#include "wnd/UITransMenuWnd.h"

namespace {

using IconTest = MailWindowsTest;

TEST_F(IconTest, TheServerShowsAndHidesTheIconAndItTogglesTheList) {
  FeedIcon(1);
  FeedIcon(1);
  UIWindow* icon = Window(kOpenMailBoxWnd);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 43);
  FeedIcon(0);
  EXPECT_EQ(Window(kOpenMailBoxWnd), nullptr);

  FeedIcon(1);
  ClickOn(Window(kOpenMailBoxWnd));
  EXPECT_NE(Inbox(), nullptr);
  EXPECT_NE(Window(kOpenMailBoxWnd), nullptr);
  EXPECT_EQ(Sent(0x0AC0).size(), 1u);
  FeedIcon(1);
  EXPECT_NE(Window(kOpenMailBoxWnd), nullptr) << "the list is open: the icon stays as it is";
  ClickOn(Window(kOpenMailBoxWnd));
  EXPECT_EQ(Inbox(), nullptr);
  EXPECT_EQ(Window(kOpenMailBoxWnd), nullptr);
}

class TransMenuTest : public MailWindowsTest {
 protected:
  UITransMenuWnd* Menu() {
    auto* menu = dynamic_cast<UITransMenuWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kTransMenuWnd));
    if (menu) menu->Move(100, 100);
    return menu;
  }
  // A window message 48 the menu took: recorded by a menu that logs them.
};

TEST_F(TransMenuTest, TheMenuIsSizedToItsRowsAndRefusesLongNames) {
  UITransMenuWnd* menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->ItemIndexAtY(5), -1) << "an empty menu";
  EXPECT_TRUE(menu->AddItem(std::string(23, 'a').c_str(), 1, true));
  EXPECT_FALSE(menu->AddItem(std::string(24, 'b').c_str(), 2, true));
  EXPECT_TRUE(menu->AddItem("two", 2, false));
  EXPECT_TRUE(menu->AddItem("three", 3, true));
  EXPECT_EQ(menu->Items().size(), 3u);
  EXPECT_EQ(menu->Height(), 3 * 14 + 10);
  EXPECT_EQ(menu->Width(),
            UITransMenuWnd::kMargin + UIWindow::GetTextWidth(std::string(23, 'a').c_str(), 0, 0, 12));
  for (const auto& [y, row] : std::vector<std::pair<int, int>>{{4, -1}, {5, 0}, {19, 1}, {46, 2}, {47, -1}})
    EXPECT_EQ(menu->ItemIndexAtY(y), row) << y;
  TransBoxInfo box;
  ASSERT_TRUE(menu->GetTransBoxInfo(box));
  EXPECT_EQ(box.x, 100);
  EXPECT_EQ(box.height, 52);
  EXPECT_EQ(box.colour, 0x66000000u);
}

TEST_F(TransMenuTest, TheRowUnderTheMouseIsLitAndOnlyEnabledRowsAreClicked) {
  UITransMenuWnd* menu = Menu();
  ASSERT_NE(menu, nullptr);
  menu->AddItem("one", 11, true);
  menu->AddItem("two", 22, false);
  mouse.Move(110, 100 + 5 + 14 + 3);
  UIWindowMgr::GetInstance()->ProcessMouse();
  EXPECT_EQ(menu->HoveredRow(), 1);
  menu->SetItemEnabled(22, true);
  EXPECT_EQ(menu->Items()[1].enabled, 1);
  menu->SetItemEnabled(22, false);
  // A click on the disabled row and on the enabled one: the menu takes its own message 48 and nothing
  // else happens.
  Click(110, 100 + 5 + 14 + 3);
  Click(110, 100 + 5 + 3);
  EXPECT_EQ(menu->HoveredRow(), 0);
  EXPECT_EQ(Window(kTransMenuWnd), menu);
  EXPECT_TRUE(connection.sent.empty());
}

}  // namespace
