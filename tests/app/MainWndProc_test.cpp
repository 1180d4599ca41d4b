// The main window's procedure: system commands, keys to the window manager (with recording windows)
// and the language object (a recording stand-in), activation, the cursor, moving, closing and menu
// loops.
#include "app/MainWndProc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StandIns.h"
#include "core/ClientInfo.h"
#include "core/CoreFixture.h"
#include "core/FrameTimer.h"
#include "core/IntroMovie.h"
#include "core/MainWindow.h"
#include "core/Mode.h"
#include "core/Mouse.h"
#include "platform/api/Clock.h"
#include "platform/headless/FakeClock.h"
#include "platform/sdl/SdlEvents.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/Language.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindow.h"
#include "ui/UiState.h"

using plat::kHtCaption;
using plat::kHtClient;
using plat::kScClose;
using plat::kScKeyMenu;
using plat::kScMaximize;
using plat::kScMinimize;
using plat::kScMonitorPower;
using plat::kScMouseMenu;
using plat::kScMove;
using plat::kScRestore;
using plat::kScScreenSave;
using plat::kScSize;
using plat::kSwShow;
using plat::kVkMenu;
using plat::kVkReturn;
using plat::kVkSnapshot;
using plat::kVkSpace;
using plat::kWmActivate;
using plat::kWmChar;
using plat::kWmClose;
using plat::kWmEnterSizeMove;
using plat::kWmEraseBkgnd;
using plat::kWmExitMenuLoop;
using plat::kWmExitSizeMove;
using plat::kWmImeSetContext;
using plat::kWmKeyDown;
using plat::kWmKeyUp;
using plat::kWmMouseMove;
using plat::kWmMove;
using plat::kWmNcActivate;
using plat::kWmSetCursor;
using plat::kWmSysCommand;
using plat::kWmSysKeyDown;
using plat::kWmSysKeyUp;
using plat::MakeKeyLparam;
using plat::MakePointLparam;
using plat::ScopedFakeClock;

namespace {

// The window manager, with a chat window whose input refreshes are recorded and a hotkey window
// (made when keys are to be taken) that records every key it is given.
struct RecordingWindowMgr {
  RecordingWindowMgr() {
    WindowClass chat;
    chat.make = [](int, int) -> UIWindow* { return new UIWindow; };
    chat.request = [this](UIWindow*, WindowRequest r, std::int64_t, std::int64_t,
                          std::int64_t) -> std::int64_t {
      if (r == WindowRequest::kRefreshChatInput) calls.push_back("refresh chat");
      return 0;
    };
    RegisterWindowClass(kNewChatWnd, chat);
    WindowClass hotKeys;
    hotKeys.make = [](int, int) -> UIWindow* { return new UIWindow; };
    hotKeys.request = [this](UIWindow*, WindowRequest r, std::int64_t keyClass, std::int64_t key,
                             std::int64_t) -> std::int64_t {
      if (r == WindowRequest::kKeyInput)
        calls.push_back("wm keydown " + std::to_string(key) + " class " + std::to_string(keyClass));
      return 0;
    };
    RegisterWindowClass(kHotKeyWnd, hotKeys);
    manager->MakeWindow(kNewChatWnd);
  }
  // The manager takes every key while the hotkey window is open.
  void TakeKeys(bool take) {
    if (take)
      manager->MakeWindow(kHotKeyWnd);
    else
      manager->DeleteWindow(kHotKeyWnd);
  }
  // A control that takes typed text holds the focus: typed characters reach the language object.
  void TextInput(bool on) { SetFocusWindow(on ? &edit : nullptr); }

  ScopedWindowMgr manager;
  std::vector<std::string> calls;
  struct Edit : UIWindow {
    bool TakesTextInput() override { return true; }
  } edit;
};

// The language object's keys, recorded into the window manager's journal (one order for both).
struct RecordingUi : CLanguage {
  explicit RecordingUi(std::vector<std::string>& journal) : calls(journal) { SetLanguageOverride(this); }
  ~RecordingUi() override { SetLanguageOverride(nullptr); }
  RecordingUi(const RecordingUi&) = delete;
  RecordingUi& operator=(const RecordingUi&) = delete;

  void OnKeyDown(std::uintptr_t, std::intptr_t) override { calls.push_back("language keydown"); }
  void OnChar(std::uintptr_t w, std::intptr_t) override {
    calls.push_back("language char " + std::to_string(w));
  }
  std::vector<std::string>& calls;
};

struct WindowFixture : CoreFixture {
  WindowFixture() {
    EXPECT_TRUE(CreateMainWindow(kSwShow, &MainWndProc));
    window.calls.clear();
    window.defaulted.clear();
    device.open = true;  // an open display, windowed unless a test says otherwise
    windowMgr.TextInput(true);
  }
  ~WindowFixture() { SetFocusWindow(nullptr); }
  void SetFullScreen(bool on) { device.mode.fullScreen = on; }
  std::intptr_t Send(unsigned m, std::uintptr_t w = 0, std::intptr_t l = 0) {
    return MainWndProc(g_mainWindow.window, m, w, l);
  }
  bool Called(const std::string& what) const {
    for (const std::string& c : windowMgr.calls)
      if (c == what) return true;
    return false;
  }
  RecordingWindowMgr windowMgr;
  RecordingUi language{windowMgr.calls};
};

}  // namespace

TEST(MainWndProc, SystemCommandRouting) {
  struct Row {
    unsigned command;
    std::intptr_t lparam;
    bool fullScreen;
    bool toDefault;
  } rows[] = {
      {kScMove, 0, false, true},         {kScMove, 0, true, false},      {kScMinimize, 0, false, true},
      {kScMinimize, 0, true, false},     {kScMouseMenu, 0, false, true}, {kScRestore, 0, true, false},
      {kScMonitorPower, 0, false, true}, {kScClose, 0, true, true},      {kScKeyMenu, 0x20, false, true},
      {kScKeyMenu, 0x20, true, true},    {kScKeyMenu, 0, false, false},  {kScKeyMenu, 'x', false, false},
      {kScSize, 0, false, false},        {kScMaximize, 0, false, false}, {kScScreenSave, 0, false, false},
      {kScMove | 2, 0, false, true},
  };
  for (const Row& r : rows) {
    WindowFixture f;
    f.SetFullScreen(r.fullScreen);
    EXPECT_EQ(f.Send(kWmSysCommand, r.command, r.lparam), 0);
    EXPECT_EQ(f.window.defaulted.size(), r.toDefault ? 1u : 0u)
        << std::hex << r.command << " " << r.fullScreen;
  }
}

TEST(MainWndProc, AltSpaceOpensTheSystemMenuAndAltAloneDoesNot) {
  WindowFixture f;
  f.window.Push(kWmSysKeyDown, kVkMenu, MakeKeyLparam(0x38, false, true, false, false));
  f.window.Push(kWmSysKeyDown, kVkSpace, MakeKeyLparam(0x39, false, true, false, false));
  PumpWindowMessages();
  // Alt: default, nothing derived; Space: default, which derives SC_KEYMENU with ' ', also defaulted.
  ASSERT_EQ(f.window.defaulted.size(), 3u);
  EXPECT_EQ(f.window.defaulted[2].message, kWmSysCommand);
  EXPECT_EQ(f.window.defaulted[2].wparam, kScKeyMenu);
  EXPECT_EQ(f.window.defaulted[2].lparam, 0x20);
  EXPECT_FALSE(f.Called("wm keydown 18 class 2")) << "no hotkey window: the key was not taken";
  f.window.defaulted.clear();
  f.window.Push(kWmSysKeyUp, kVkMenu, MakeKeyLparam(0x38, false, false, true, true));
  PumpWindowMessages();
  // Alt released alone derives SC_KEYMENU with 0, which the window procedure answers itself.
  ASSERT_EQ(f.window.defaulted.size(), 1u);
  EXPECT_EQ(f.window.defaulted[0].message, kWmSysKeyUp);
  // A system key the window manager takes goes no further.
  f.windowMgr.TakeKeys(true);
  f.window.defaulted.clear();
  f.Send(kWmSysKeyDown, kVkSpace, MakeKeyLparam(0x39, false, true, false, false));
  EXPECT_TRUE(f.window.defaulted.empty());
  EXPECT_TRUE(f.Called("wm keydown 32 class 4")) << "the window manager was asked first";
}

TEST(MainWndProc, KeysReachTheWindowManager) {
  WindowFixture f;
  CMode mode;
  g_modeController.current = &mode;
  // Print Screen reaches the window manager on its release, which asks the mode for a screenshot.
  f.Send(kWmKeyDown, kVkSnapshot, MakeKeyLparam(0x37, true, false, false, false));
  EXPECT_FALSE(mode.screenshotRequest);
  f.Send(kWmKeyUp, kVkSnapshot, MakeKeyLparam(0x37, true, false, true, true));
  EXPECT_TRUE(mode.screenshotRequest);
  g_modeController.current = nullptr;
  f.windowMgr.calls.clear();
  f.windowMgr.TakeKeys(true);
  f.Send(kWmKeyUp, 'A', MakeKeyLparam(0x1E, false, false, true, true));
  EXPECT_FALSE(f.Called("wm keydown 65 class 4")) << "other releases do not reach it";
  f.Send(kWmKeyDown, 'A', MakeKeyLparam(0x1E, false, false, true, false));
  EXPECT_TRUE(f.Called("wm keydown 65 class 4"));
  EXPECT_FALSE(f.Called("language keydown"));
  f.windowMgr.TakeKeys(false);
  f.Send(kWmKeyDown, 'A', MakeKeyLparam(0x1E, false, false, true, false));
  EXPECT_TRUE(f.Called("language keydown"));
  f.windowMgr.calls.clear();
  f.windowMgr.TextInput(false);
  f.Send(kWmKeyDown, 'B', MakeKeyLparam(0x30, false, false, false, false));
  f.Send(kWmChar, 'b', 1);
  EXPECT_TRUE(f.Called("refresh chat"));
  EXPECT_FALSE(f.Called("language keydown"));
  EXPECT_FALSE(f.Called("language char 98"));
  f.windowMgr.TextInput(true);
  f.Send(kWmChar, 'b', 1);
  EXPECT_TRUE(f.Called("language char 98"));
  // A key the window manager takes does not reach the language object.
  f.windowMgr.calls.clear();
  f.windowMgr.TakeKeys(true);
  f.Send(kWmKeyDown, 'C', MakeKeyLparam(0x2E, false, false, false, false));
  EXPECT_EQ(f.windowMgr.calls, std::vector<std::string>{"wm keydown 67 class 4"});
  // While the intro movie plays, a key is the movie's alone.
  f.windowMgr.calls.clear();
  g_introMovie.playing = 1;
  f.Send(kWmKeyDown, 'D', MakeKeyLparam(0x20, false, false, false, false));
  EXPECT_TRUE(f.windowMgr.calls.empty());
  EXPECT_FALSE(IsIntroMoviePlaying()) << "the key ended the movie";
  g_introMovie = IntroMoviePlayer();
}

// The control with the window manager's keyboard focus gets message 256; an answer of 3 keeps the key
// from the language object.
TEST(MainWndProc, TheFocusedControlGetsKeysFirst) {
  struct Control : UIWindow {
    bool TakesTextInput() override { return true; }
    std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t, std::int64_t,
                         std::int64_t) override {
      keys.push_back(message == kWndMsgKeyDown ? v1 : -1);
      return answer;
    }
    std::vector<std::int64_t> keys;
    std::int64_t answer = 3;
  };
  WindowFixture f;
  Control control;
  SetFocusWindow(&control);
  f.Send(kWmKeyDown, 'E', MakeKeyLparam(0x12, false, false, false, false));
  EXPECT_EQ(control.keys, std::vector<std::int64_t>{'E'});
  EXPECT_FALSE(f.Called("language keydown"));
  control.answer = 0;
  f.Send(kWmKeyDown, 'F', MakeKeyLparam(0x21, false, false, false, false));
  EXPECT_EQ(control.keys.size(), 2u);
  EXPECT_TRUE(f.Called("language keydown"));
  SetFocusWindow(nullptr);
}

// Enter reaches the focused edit box as its key (the window manager leaves it to the control), and the
// box hands it to its window as message 0.
TEST(MainWndProc, EnterReachesTheFocusedEditsWindow) {
  WindowFixture f;
  std::vector<std::string> journal;
  auto* w = new JournalWindow(&journal, "W");
  w->Create(200, 100);
  f.windowMgr.manager->AddWindow(w);
  auto* edit = new UIEditCtrl;
  edit->Create(100, 18);
  w->AddChild(edit);
  edit->Move(10, 20);
  edit->SetText("hello");
  SetFocusWindow(edit);
  f.Send(kWmKeyDown, kVkReturn, MakeKeyLparam(0x1C, false, false, false, false));
  EXPECT_EQ(journal, std::vector<std::string>{"W msg 0 from #553 0 0"});
  EXPECT_EQ(edit->GetText(), "") << "the box empties after Enter";
  EXPECT_FALSE(f.Called("language keydown")) << "the box used the key";
  SetFocusWindow(nullptr);
  f.windowMgr.manager->DestroyAllWindows();
}

TEST(MainWndProc, ActivationInFullScreenAndWindowed) {
  struct Row {
    bool fullScreen;
    std::uintptr_t active;
    const char* show;
    bool restore;
  } rows[] = {
      {true, 1, "show 3", true},
      {true, 0, "show 6", false},
      {false, 1, nullptr, true},
      {false, 0, nullptr, false},
  };
  for (const Row& r : rows) {
    WindowFixture f;
    ScopedFakeClock clock(5000);
    f.SetFullScreen(r.fullScreen);
    InitFrameTimer(60);
    clock.Advance(500);
    f.Send(kWmNcActivate, r.active);
    EXPECT_EQ(f.Send(kWmActivate, r.active), 1);
    EXPECT_EQ(g_mainWindow.appActive, r.active != 0);
    EXPECT_EQ(g_mainWindow.restoreSurfaces, r.restore);
    std::vector<std::string> shows;
    for (const std::string& c : f.window.calls)
      if (c.rfind("show", 0) == 0) shows.push_back(c);
    EXPECT_EQ(shows, r.show ? std::vector<std::string>{r.show} : std::vector<std::string>{});
    EXPECT_EQ(f.window.calls[0], r.active ? "priority normal" : "priority idle");
    if (r.active) {
      EXPECT_EQ(f.window.calls[1], "clip on");
      EXPECT_EQ(GetElapsedFrameTicks(), 0);  // time away is not caught up
    }
  }
}

TEST(MainWndProc, CursorCloseMoveAndMenuLoops) {
  WindowFixture f;
  g_mainWindow.mouseExclusive = false;
  g_mouse.SetX(50);
  f.Send(kWmSetCursor, g_mainWindow.window, MakePointLparam(kHtCaption, kWmMouseMove));
  EXPECT_EQ(f.window.calls.back(), "cursor arrow");
  g_mouse.Update();
  EXPECT_EQ(g_mouse.GetX(), -100);
  f.Send(kWmSetCursor, g_mainWindow.window, MakePointLparam(kHtClient, kWmMouseMove));
  EXPECT_EQ(f.window.calls.back(), "cursor none");
  f.window.calls.clear();
  f.SetFullScreen(true);
  f.Send(kWmSetCursor, g_mainWindow.window, MakePointLparam(kHtCaption, kWmMouseMove));
  EXPECT_TRUE(f.window.calls.empty());
  f.SetFullScreen(false);

  // Moved while inactive and windowed: the frame is shown again at the window's new place.
  g_mainWindow.appActive = true;
  f.Send(kWmMove, 0, MakePointLparam(10, 10));
  EXPECT_EQ(f.device.presents, 0);
  g_mainWindow.appActive = false;
  f.Send(kWmMove, 0, MakePointLparam(10, 10));
  EXPECT_EQ(f.device.presents, 1);

  f.Send(kWmEnterSizeMove);
  EXPECT_FALSE(g_mainWindow.appActive);
  f.window.foreground = false;
  f.window.minimized = true;
  f.Send(kWmExitSizeMove);
  EXPECT_FALSE(g_mainWindow.appActive);
  f.window.minimized = false;
  f.Send(kWmExitMenuLoop);
  EXPECT_TRUE(g_mainWindow.appActive);

  EXPECT_EQ(f.Send(kWmEraseBkgnd), 1);
  f.Send(kWmImeSetContext, 0, 0xC000000F);
  EXPECT_EQ(f.window.defaulted.back().wparam, 1u);
  EXPECT_EQ(f.window.defaulted.back().lparam, 0);

  f.service.Set(11);
  EXPECT_EQ(f.Send(kWmClose), 0);
  EXPECT_TRUE(g_mainWindow.windowClosed);
  EXPECT_EQ(f.shell.opened, std::vector<std::string>{kPublisherExitPage});
  // The client information's exit page is opened as the window goes; the shell refuses a local file.
  ClientInfo().exitWebPage = "file:///etc/passwd";
  DestroyMainWindow();
  ClientInfo().exitWebPage.clear();
  EXPECT_EQ(f.shell.refused, std::vector<std::string>{"file:///etc/passwd"});
}

// The window loses the focus (the real backend's events, through the message pump) while a button is
// held: the mouse releases it once, off the client area, so a drag or a turn of the camera ends without
// a click; the focus back, the pointer is where the window says.
TEST(MainWndProc, FocusLossReleasesTheHeldButton) {
  struct Row {
    unsigned down, up;
    bool right;
  } rows[] = {{plat::kWmLButtonDown, plat::kWmLButtonUp, false},
              {plat::kWmRButtonDown, plat::kWmRButtonUp, true}};
  for (const Row& r : rows) {
    WindowFixture f;
    ScopedFakeClock clock(5000);
    g_mouse = CMouse();
    auto button = [&] { return r.right ? g_mouse.GetRButton() : g_mouse.GetLButton(); };
    auto focus = [&](Uint8 event) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = event;
      std::vector<plat::Msg> msgs;
      plat::TranslateSdlEvent(e, g_mainWindow.window, msgs);
      for (const plat::Msg& m : msgs) f.window.Push(m.message, m.wparam, m.lparam);
      PumpWindowMessages();
    };
    f.window.Push(kWmMouseMove, 0, MakePointLparam(200, 150));
    f.window.Push(r.down, 0, MakePointLparam(200, 150));
    PumpWindowMessages();
    g_mouse.Update();
    g_mouse.Update();
    EXPECT_EQ(button(), kMouseHeld);

    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(g_mainWindow.appActive);
    g_mouse.Update();
    EXPECT_EQ(button(), kMouseReleased);
    EXPECT_EQ(g_mouse.GetX(), -100);
    EXPECT_EQ(g_mouse.GetY(), -100);
    g_mouse.Update();
    EXPECT_EQ(button(), kMouseUp);

    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    f.window.Push(r.up, 0, MakePointLparam(200, 150));  // released elsewhere, seen late: nothing more
    PumpWindowMessages();
    g_mouse.Update();
    EXPECT_EQ(button(), kMouseUp);
    EXPECT_EQ(g_mouse.GetX(), 200);
    EXPECT_EQ(g_mouse.GetY(), 150);
    g_mouse = CMouse();
  }
}
