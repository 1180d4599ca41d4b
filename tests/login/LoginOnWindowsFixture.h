#pragma once
// The login mode over the real window manager on the headless ports: the login road's windows
// registered (support/wnd/LoginWindowsTest.h), a current mode that answers and keeps every box that
// runs (yes to a yes-or-no box, unless the test scripts another answer), and the login mode under test beside
// it with a connection that records its requests. The login values are those of LoginTest (LoginFixture.h).
#include <algorithm>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "support/wnd/LoginWindowsTest.h"
#include "ui/WindowMgrCoreLink.h"

namespace login_test {

class LoginOnWindowsTest : public LoginWindowsTest {
 protected:
  LoginOnWindowsTest() {
    SetWindowMgrLink(&link);
    ResetClientInfo();
    service.Set(1);
    server.Set(0);
    StartLoginValues();
    // A yes-or-no box with no scripted answer is answered yes; any other box Enter (its OK).
    mode_->step = [this](int) {
      auto* box = dynamic_cast<UIMessageBox*>(Mgr().GetModalBox());
      if (mode_->answers.empty() && box && ChildById(box, kIdYes)) mode_->answers.push_back(kIdYes);
      return false;
    };
  }
  ~LoginOnWindowsTest() override {
    EndLoginValues();
    SetWindowMgrLink(nullptr);
  }

  // Queues the bytes as received and runs one pass of the packet loop.
  void Feed(const Bytes& bytes) {
    connection.InjectReceived(bytes.data(), static_cast<int>(bytes.size()));
    mode.ProcessPackets();
  }
  // The texts of the boxes that ran, in order.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const BoxSeen& box : mode_->boxes) texts.push_back(box.text);
    return texts;
  }
  // The boxes that ran, in order: "box <text>" for one with an OK button, "yesno <text>" for one with
  // yes and no.
  std::vector<std::string> BoxEvents() const {
    std::vector<std::string> events;
    for (const BoxSeen& box : mode_->boxes) {
      const bool yesNo = std::find(box.buttons.begin(), box.buttons.end(), kIdYes) != box.buttons.end();
      events.push_back((yesNo ? "yesno " : "box ") + box.text);
    }
    return events;
  }
  // The ids of the windows open now.
  std::vector<int> OpenWindows() const { return mgr_->GetWindowIdList(); }
  // No box ran and no window is open.
  bool NothingShown() const { return mode_->boxes.empty() && OpenWindows().empty(); }

  CWindowMgrCoreLink link;
  ScopedValue<int> service{ServiceType};
  ScopedValue<int> server{ServerType};
  ScopedValue<std::int32_t> running{g_modeController.running, 1};
  RecordingConnection connection;
  CLoginMode mode{&connection};
};

}  // namespace login_test
