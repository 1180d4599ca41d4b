#pragma once
// The login mode over the real window manager on the headless ports: the login road's windows
// registered (support/wnd/LoginWindowsTest.h) with recording windows for the ids the login mode opens
// that the road does not make (support/login/LoginRecordingWindows.h), a current mode that answers and
// keeps every box that runs (yes to a yes-or-no box, unless the test scripts another answer), and the
// login mode under test beside it with a connection that records its requests. The login values are
// those of LoginTest (LoginFixture.h).
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "support/login/LoginRecordingWindows.h"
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
    // A yes-or-no box with no scripted answer is answered yes; any other box Enter (its OK). Each box
    // goes into the window events when it first runs; kBoxClosed as the scripted answer ends the box
    // without a button.
    mode_->step = [this](int frame) {
      auto* box = dynamic_cast<UIMessageBox*>(Mgr().GetModalBox());
      const bool yesNo = box && ChildById(box, kIdYes);
      if (frame == 1) windows.events.push_back((yesNo ? "yesno " : "box ") + (box ? box->ShownText() : ""));
      if (onBox && frame == 1) onBox();
      if (!mode_->answers.empty() && mode_->answers.front() == kBoxClosed) {
        mode_->answers.pop_front();
        mode_->boxes.push_back(BoxSeen{box ? box->ShownText() : "", "", {}, 0, 0, kBoxClosed});
        Mgr().SetModalResult(kBoxClosed);
        return true;
      }
      if (mode_->answers.empty() && yesNo) mode_->answers.push_back(kIdYes);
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
  bool IsOpen(int id) const { return mgr_->GetWindow(id) != nullptr; }
  // Opens the windows of the ids (those not open yet) and forgets the events so far.
  void OpenOnly(std::initializer_list<int> ids) {
    for (int id : ids)
      if (!IsOpen(id)) mgr_->MakeWindow(id);
    windows.events.clear();
  }
  // Closes the windows of the ids and forgets the events so far.
  void CloseAll(std::initializer_list<int> ids) {
    for (int id : ids) mgr_->DeleteWindow(id);
    windows.events.clear();
  }
  // No box ran and no window is open.
  bool NothingShown() const { return mode_->boxes.empty() && OpenWindows().empty(); }

  CWindowMgrCoreLink link;  // for the mode base, as the program installs it
  LoginWindowEvents windows;
  ScopedLoginRecordingWindows recording{windows};
  std::function<void()> onBox;  // called when a box first runs, before it is answered
  ScopedValue<int> service{ServiceType};
  ScopedValue<int> server{ServerType};
  ScopedValue<std::int32_t> running{g_modeController.running, 1};
  RecordingConnection connection;
  CLoginMode mode{&connection};
};

}  // namespace login_test
