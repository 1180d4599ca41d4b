// The rebirth menu: each button's request through the game mode, and the window closing after any.
#include "SkillWindowTest.h"
#include "wnd/UIRebirthWnd.h"

namespace {

TEST_F(SkillWindowTest, EachRebirthButtonSendsItsRequestAndClosesTheMenu) {
  struct Case {
    int buttonY;
    std::vector<std::uint8_t> packet;  // none for cancel
  } const cases[] = {
      {22, {0x92, 0x02}},              // auto-revive
      {45, {0xB2, 0x00, 0x00}},        // back to the save point
      {68, {0xB2, 0x00, 0x01}},        // back to the character selection
      {91, {0x8A, 0x01, 0x00, 0x00}},  // quit
      {119, {}},                       // cancel
  };
  Open(true);
  UIWindowMgr& mgr = *UIWindowMgr::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttonY);
    UIWindow* w = mgr.MakeWindow(kRebirthWnd);
    ASSERT_NE(dynamic_cast<UIRebirthWnd*>(w), nullptr);
    EXPECT_GT(w->Height(), 119);
    connection.sent.clear();
    ClickAt(w, 29 + 5, c.buttonY + 5);
    if (c.packet.empty())
      EXPECT_TRUE(connection.sent.empty());
    else
      EXPECT_EQ(connection.sent, std::vector<std::vector<std::uint8_t>>{c.packet});
    EXPECT_EQ(mgr.GetWindow(kRebirthWnd), nullptr);
    mouse.Idle();
    Process();
  }
}

}  // namespace
