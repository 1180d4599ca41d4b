#include "LoginFixture.h"
#include "LoginOnWindowsFixture.h"
#include "login/LoginSlotMenu.h"

namespace login_test {

// The selection window's slot menu reaches the current login mode's menu; the first item of a click
// opens a fresh menu.
TEST_F(LoginOnWindowsTest, SlotMenuItemsGoToTheCurrentLoginMode) {
  CLoginSlotMenu menu;
  menu.AddItem(45, true);
  EXPECT_TRUE(mode.menuKeys.empty()) << "no current login mode";
  ScopedValue<CMode*> current(g_modeController.current, &mode);
  ScopedValue<int> type(g_modeController.currentType, kModeLogin);
  menu.AddItem(46, true);
  menu.AddItem(45, false);
  menu.AddItem(47, false);
  EXPECT_EQ(mode.menuKeys, (std::vector<std::int32_t>{46, 45, 47}));
  menu.AddItem(47, true);
  EXPECT_EQ(mode.menuKeys, (std::vector<std::int32_t>{47}));
}

}  // namespace login_test
