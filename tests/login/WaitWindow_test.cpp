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
