#pragma once
// What the tests of the login road's windows start from: a window manager of their own with the road's
// windows registered, an 800 x 600 screen, the fixed-metric font and the Korean service's text rules,
// the windows' bitmaps in an archive, numbered message texts ("M17"; the templates the windows format
// hold conversions), a fake clock, an in-memory registry, a working folder of their own, a scripted
// replay manager and stream, and a current mode that keeps every message it receives and answers the
// modal boxes that run during its frames. Clicks go through the window manager's mouse pass, keys
// through its key handling and then to the focused control, as the window procedure sends them.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MainWindow.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "platform/api/Window.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ServiceSettings.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/platform/ScopedMemoryRegistry.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/ScriptedReplay.h"
#include "support/ui/UiFixture.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/SnapMgr.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "wnd/LoginRoadWindows.h"
#include "wnd/UIMessageBox.h"
#include "writers/ImageWriters.h"

// Code page 949 syllables: 가 (2 bytes).
#define HANGUL_GA "\xB0\xA1"

// A box that ran while the mode's frames ran: its text, kind of buttons and default ids, and what
// answered it.
struct BoxSeen {
  std::string text;
  std::string title;
  std::vector<int> buttons;  // ids, in the order added
  int defaultOk = 0, defaultCancel = 0;
  int answer = 0;
};

// The current mode (login by default): keeps every message with the texts of 10007 and 10008 as they
// were when sent, and answers each modal box that runs during its frames with the next scripted answer
// (a button id, or kAnswerEnter / kAnswerEscape pressed as keys); without one it presses Enter.
struct LoginRoadMode : CMode {
  static constexpr int kAnswerEnter = -1;
  static constexpr int kAnswerEscape = -2;

  explicit LoginRoadMode(int type = kModeLogin) {
    g_modeController.current = this;
    g_modeController.currentType = type;
  }
  ~LoginRoadMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
  }
  LoginRoadMode(const LoginRoadMode&) = delete;
  LoginRoadMode& operator=(const LoginRoadMode&) = delete;

  struct Message {
    int id;
    std::int64_t v1, v2, v3;
    std::string text;  // 10007, 10008: the text v1 pointed at
  };
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t) override {
    Message m{message, v1, v2, v3, {}};
    if ((message == 10007 || message == 10008) && v1)
      m.text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
    messages.push_back(m);
    if (onMessage) onMessage(message);
    return 0;
  }
  void OnUpdate() override;

  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const Message& m : messages) ids.push_back(m.id);
    return ids;
  }

  std::vector<Message> messages;
  std::deque<int> answers;
  std::vector<BoxSeen> boxes;
  std::function<void(int message)> onMessage;
  // Called in every frame a box runs with the frame's number in that box (from 1), before it is answered
  // (true leaves it unanswered this frame).
  std::function<bool(int frame)> step;
  int frames = 0;
  int boxFrames = 0;
  UIWindow* runningBox = nullptr;
};

class LoginWindowsTest : public ::testing::Test {
 protected:
  LoginWindowsTest();
  ~LoginWindowsTest() override;

  UIWindowMgr& Mgr() { return *mgr_; }
  // Makes the window of an id through the window manager.
  template <class T>
  T* Make(int id) {
    return dynamic_cast<T*>(mgr_->MakeWindow(id));
  }
  // A child of a window by its id (the last added when several share it), or null.
  static UIWindow* ChildById(UIWindow* parent, int id);
  // Screen position of a child's top-left corner.
  static void ScreenPos(const UIWindow* w, int& x, int& y);
  // A click through the window manager: press and release at a screen point, one frame each (a window
  // the click closes is queued for destruction, and goes at the next mouse pass).
  void Click(int x, int y);
  // A click a few pixels into a control.
  void ClickOn(const UIWindow* control);
  // A key as the window procedure passes it on: the window manager first, then the focused control.
  void Key(unsigned vk);
  // Typed text into the focused edit box.
  void Type(const char* text);
  // The texts of the message table the windows use.
  static void LoadTexts();

  void WriteMovieFile();

  plat::ScopedFixedTextPort port_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedMemoryRegistry registry_;
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  TempWorkFolder folder_;
  ScopedValue<int> service_, server_, language_, codePage_, multi_;
  ScopedWindowMgr mgr_;
  UiFixture ui_;
  ScriptedMouse mouse_;
  ScriptedReplay replay_;
  std::unique_ptr<LoginRoadMode> mode_;
};
