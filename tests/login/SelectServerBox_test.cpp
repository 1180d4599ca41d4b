// The server selection window with the login mode behind it: a question the mode asks about the
// window's own choice runs while the window's handler is still below it on the stack.
#include "core/SetupRegistry.h"
#include "login/LoginMode.h"
#include "platform/api/Registry.h"
#include "support/login/LoginDoubles.h"
#include "support/wnd/LoginWindowsTest.h"
#include "test-server/LoginPackets.h"
#include "ui/UIServerListBox.h"
#include "ui/WindowMgrCoreLink.h"
#include "wnd/UISelectServerWnd.h"

namespace {

constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;

class SelectServerBox : public LoginWindowsTest {
 protected:
  // Opens and fills the window as the login mode does.
  UISelectServerWnd* Open(int lines) {
    auto* w = Make<UISelectServerWnd>(kSelectServerWnd);
    if (!w) return nullptr;
    w->SendMsg(nullptr, kWndMsgSetAnswer, 10003, reinterpret_cast<std::intptr_t>("NUMSERVER"));
    for (int i = 0; i < lines; ++i) w->List()->AddItem(("Server " + std::to_string(i)).c_str());
    w->SendMsg(nullptr, kWndMsgListFilled);
    return w;
  }
};

// Enter on a server that cannot be chosen (state 3): the login mode, reached from inside the window's
// own Enter, shows box 764 over the window manager while the window's handler still runs below it. The
// window lives through the box's frames (which run the manager's passes), remembers the line when the
// box is answered, and goes at the next pass; the mode goes back to its server list.
TEST_F(SelectServerBox, EnterOnAServerThatCannotBeChosenShowsItsBoxAndGoesBackToTheList) {
  CWindowMgrCoreLink link;
  SetWindowMgrLink(&link);
  RecordingConnection connection;
  CLoginMode login(&connection);
  login.serverCount = 2;
  login.servers[0].Assign(login_packets::ServerRecordBytes(1, 2, 3, 4, 6121, "Alpha").data());
  login.servers[1].Assign(login_packets::ServerRecordBytes(5, 6, 7, 8, 6122, "Closed", 5, 3).data());
  login.nextSubState = -1;
  UISelectServerWnd* w = Open(2);
  mode_->onMessage = [&](int message) {
    if (message == 10003) login.SendMsg(message, mode_->messages.back().v1);
  };
  int passes = 0;
  mode_->step = [&](int) {
    Mgr().ProcessMouse();  // the login mode's frame runs the manager's passes
    ++passes;
    return false;
  };
  Key(plat::kVkDown);
  ASSERT_EQ(w->List()->GetSelected(), 1);
  Key(plat::kVkReturn);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M764");
  EXPECT_GT(passes, 0);
  EXPECT_EQ(login.nextSubState, kLoginStateServerChoice);
  std::uint32_t saved = 99;
  EXPECT_TRUE(plat::RegGetDword(kLm, kProgramRegistryKey, "NUMSERVER", saved));
  EXPECT_EQ(saved, 1u);
  EXPECT_TRUE(connection.sent.empty());
  Mgr().ProcessMouse();
  EXPECT_EQ(Mgr().GetWindow(kSelectServerWnd), nullptr);
  SetWindowMgrLink(nullptr);
}

}  // namespace
