// The program's wait window in the account server's long wait (service types 5 and 7): the login mode
// shows the window's cancel after 15 s, and a click on it asks the current mode to give the wait up
// (message 10021) before the mode's own time-out would.
#include "LoginOnWindowsFixture.h"
#include "ui/UIBitmapButton.h"
#include "wnd/UIWaitWnd.h"

namespace login_test {
namespace {

TEST_F(LoginOnWindowsTest, TheLongWaitOffersTheWaitWindowsCancel) {
  UnregisterWindowClass(kWaitWnd);  // the window itself rather than its recording
  UIWaitWnd::Register();
  service.Set(5);
  mode.subState = kLoginStateAccountServer;
  mode.stateEnteredAt = 1000;
  mode.nextSubState = -1;
  ASSERT_NE(mgr_->MakeWindow(kWaitWnd), nullptr);  // as the login request made it
  auto* wait = dynamic_cast<UIWaitWnd*>(mgr_->GetWindow(kWaitWnd));
  ASSERT_NE(wait, nullptr);
  const int hiddenY = wait->CancelButton()->Y();
  clock_.Set(1000 + kAccountTimeOut);
  mode.CheckTimeOuts();
  EXPECT_EQ(wait->CancelButton()->Y(), hiddenY) << "not before 15 s";
  clock_.Set(1000 + kAccountTimeOut + 1);
  mode.CheckTimeOuts();
  EXPECT_EQ(mgr_->GetWindow(kWaitWnd), wait) << "the open window is used";
  EXPECT_EQ(wait->CancelButton()->Y(),
            wait->Height() - wait->CancelButton()->Height() - UIWaitWnd::kButtonBottomGap);
  EXPECT_TRUE(Boxes().empty());
  ClickOn(wait->CancelButton());
  EXPECT_EQ(mode_->Ids(), std::vector<int>({kLoginMsgLoginTimeOut}));
}

}  // namespace
}  // namespace login_test

namespace login_test {
namespace {

// A character or map server that took the connection but never answers: after its wait the login mode
// drops the connection, says so with message 1 and goes back to the login window, once.
TEST_F(LoginOnWindowsTest, ASilentCharacterOrMapServerEndsInABoxAndTheLoginWindow) {
  const struct {
    int subState;
    std::uint32_t wait;
  } cases[] = {{kLoginStateCharServer, kCharServerTimeOut}, {kLoginStateMapServer, kMapServerTimeOut}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subState);
    mode_->boxes.clear();
    mode.subState = c.subState;
    mode.stateEnteredAt = 1000;
    mode.nextSubState = -1;
    RawAccountIdWait = true;
    const int disconnects = connection.disconnects;
    clock_.Set(1000 + c.wait);
    mode.CheckTimeOuts();
    EXPECT_TRUE(Boxes().empty()) << "not before the wait is over";
    EXPECT_EQ(connection.disconnects, disconnects);
    clock_.Set(1000 + c.wait + 1);
    mode.CheckTimeOuts();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"M1"});
    EXPECT_EQ(connection.disconnects, disconnects + 1);
    EXPECT_FALSE(RawAccountIdWait);
    EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
    // The next frames, still in the sub-state until the login window comes, show no second box.
    clock_.Set(1000 + 2 * c.wait);
    mode.CheckTimeOuts();
    EXPECT_EQ(Boxes().size(), 1u);
  }
}

}  // namespace
}  // namespace login_test

namespace login_test {
namespace {

// Escape while the login waits for a server: closing the wait window would cancel nothing and leave an
// empty screen until the answer or the time-out, so the window stays.
TEST_F(LoginOnWindowsTest, EscapeLeavesTheWaitWindowOpen) {
  UnregisterWindowClass(kWaitWnd);
  UIWaitWnd::Register();
  mode.subState = kLoginStateAccountServer;
  mode.stateEnteredAt = 1000;
  mode.nextSubState = -1;
  UIWindow* wait = mgr_->MakeWindow(kWaitWnd);  // as the login request made it
  ASSERT_NE(wait, nullptr);
  Key(plat::kVkEscape);
  EXPECT_EQ(mgr_->GetWindow(kWaitWnd), wait);
  EXPECT_TRUE(mode_->Ids().empty());
}

}  // namespace
}  // namespace login_test
