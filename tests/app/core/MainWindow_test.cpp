#include <gtest/gtest.h>

#include <string>

#include "app/TestServices.h"
#include "app/core/ErrorBox.h"
#include "app/core/FrameTimer.h"
#include "app/core/MainWindow.h"
#include "app/core/Mouse.h"
#include "platform/api/Clock.h"
#include "support/platform/FakeClock.h"

using namespace plat;

namespace {

struct WindowFixture : AppFixture {
  WindowFixture() {
    EXPECT_TRUE(CreateMainWindow(kSwShow));
    window.calls.clear();
    window.defaulted.clear();
  }
  std::intptr_t Send(unsigned m, std::uintptr_t w = 0, std::intptr_t l = 0) {
    return MainWndProc(g_mainWindow.window, m, w, l);
  }
};

}  // namespace

TEST(MainWindow, SystemCommandRouting) {
  struct Row {
    unsigned command;
    std::intptr_t lparam;
    bool fullScreen;
    bool toDefault;
  } rows[] = {
      {kScMove, 0, false, true},        {kScMove, 0, true, false},         {kScMinimize, 0, false, true},
      {kScMinimize, 0, true, false},    {kScMouseMenu, 0, false, true},    {kScRestore, 0, true, false},
      {kScMonitorPower, 0, false, true}, {kScClose, 0, true, true},        {kScKeyMenu, 0x20, false, true},
      {kScKeyMenu, 0x20, true, true},   {kScKeyMenu, 0, false, false},     {kScKeyMenu, 'x', false, false},
      {kScSize, 0, false, false},       {kScMaximize, 0, false, false},    {kScScreenSave, 0, false, false},
      {kScMove | 2, 0, false, true},
  };
  for (const Row& r : rows) {
    WindowFixture f;
    f.services.fullScreen = r.fullScreen;
    EXPECT_EQ(f.Send(kWmSysCommand, r.command, r.lparam), 0);
    EXPECT_EQ(f.window.defaulted.size(), r.toDefault ? 1u : 0u) << std::hex << r.command << " " << r.fullScreen;
  }
}

TEST(MainWindow, AltSpaceOpensTheSystemMenuAndAltAloneDoesNot) {
  WindowFixture f;
  f.window.Push(kWmSysKeyDown, kVkMenu, MakeKeyLparam(0x38, false, true, false, false));
  f.window.Push(kWmSysKeyDown, kVkSpace, MakeKeyLparam(0x39, false, true, false, false));
  PumpWindowMessages();
  // Alt: default, nothing derived; Space: default, which derives SC_KEYMENU with ' ', also defaulted.
  ASSERT_EQ(f.window.defaulted.size(), 3u);
  EXPECT_EQ(f.window.defaulted[2].message, kWmSysCommand);
  EXPECT_EQ(f.window.defaulted[2].wparam, kScKeyMenu);
  EXPECT_EQ(f.window.defaulted[2].lparam, 0x20);
  f.window.defaulted.clear();
  f.window.Push(kWmSysKeyUp, kVkMenu, MakeKeyLparam(0x38, false, false, true, true));
  PumpWindowMessages();
  // Alt released alone derives SC_KEYMENU with 0, which the window procedure answers itself.
  ASSERT_EQ(f.window.defaulted.size(), 1u);
  EXPECT_EQ(f.window.defaulted[0].message, kWmSysKeyUp);
}

TEST(MainWindow, KeysReachTheWindowManager) {
  WindowFixture f;
  f.Send(kWmKeyDown, kVkSnapshot, MakeKeyLparam(0x37, true, false, false, false));
  EXPECT_FALSE(f.services.Called("wm keydown 44 repeat up"));
  f.Send(kWmKeyUp, kVkSnapshot, MakeKeyLparam(0x37, true, false, true, true));
  EXPECT_TRUE(f.services.Called("wm keydown 44 first up"));  // on release, with the repeat flag 1
  f.Send(kWmKeyUp, 'A', MakeKeyLparam(0x1E, false, false, true, true));
  EXPECT_FALSE(f.services.Called("wm keydown 65 first up"));
  f.Send(kWmKeyDown, 'A', MakeKeyLparam(0x1E, false, false, true, false));
  EXPECT_TRUE(f.services.Called("wm keydown 65 repeat"));
  EXPECT_TRUE(f.services.Called("language keydown"));
  f.services.calls.clear();
  f.services.textInput = false;
  f.Send(kWmKeyDown, 'B', MakeKeyLparam(0x30, false, false, false, false));
  f.Send(kWmChar, 'b', 1);
  EXPECT_TRUE(f.services.Called("refresh chat"));
  EXPECT_FALSE(f.services.Called("language keydown"));
  EXPECT_FALSE(f.services.Called("language char 98"));
  f.services.textInput = true;
  f.Send(kWmChar, 'b', 1);
  EXPECT_TRUE(f.services.Called("language char 98"));
}

TEST(MainWindow, ActivationInFullScreenAndWindowed) {
  struct Row {
    bool fullScreen;
    std::uintptr_t active;
    const char* show;
    int restore;
  } rows[] = {
      {true, 1, "show 3", 1},
      {true, 0, "show 6", 0},
      {false, 1, nullptr, 1},
      {false, 0, nullptr, 0},
  };
  for (const Row& r : rows) {
    WindowFixture f;
    ScopedFakeClock clock(5000);
    f.services.fullScreen = r.fullScreen;
    InitFrameTimer(60);
    clock.Advance(500);
    f.Send(kWmNcActivate, r.active);
    EXPECT_EQ(f.Send(kWmActivate, r.active), 1);
    EXPECT_EQ(g_mainWindow.appActive, static_cast<int>(r.active));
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

TEST(MainWindow, CursorCloseMoveAndMenuLoops) {
  WindowFixture f;
  f.services.mouseExclusive = false;
  g_mouse.SetX(50);
  f.Send(kWmSetCursor, g_mainWindow.window, MakePointLparam(kHtCaption, kWmMouseMove));
  EXPECT_EQ(f.window.calls.back(), "cursor arrow");
  g_mouse.Update();
  EXPECT_EQ(g_mouse.GetX(), -100);
  f.Send(kWmSetCursor, g_mainWindow.window, MakePointLparam(kHtClient, kWmMouseMove));
  EXPECT_EQ(f.window.calls.back(), "cursor none");
  f.window.calls.clear();
  f.services.fullScreen = true;
  f.Send(kWmSetCursor, g_mainWindow.window, MakePointLparam(kHtCaption, kWmMouseMove));
  EXPECT_TRUE(f.window.calls.empty());
  f.services.fullScreen = false;

  g_mainWindow.appActive = 0;
  f.Send(kWmMove, 0, MakePointLparam(10, 10));
  EXPECT_TRUE(f.services.Called("present at window place"));

  f.Send(kWmEnterSizeMove);
  EXPECT_EQ(g_mainWindow.appActive, 0);
  f.window.foreground = false;
  f.window.minimized = true;
  f.Send(kWmExitSizeMove);
  EXPECT_EQ(g_mainWindow.appActive, 0);
  f.window.minimized = false;
  f.Send(kWmExitMenuLoop);
  EXPECT_EQ(g_mainWindow.appActive, 1);

  EXPECT_EQ(f.Send(kWmEraseBkgnd), 1);
  f.Send(kWmImeSetContext, 0, 0xC000000F);
  EXPECT_EQ(f.window.defaulted.back().wparam, 1u);
  EXPECT_EQ(f.window.defaulted.back().lparam, 0);

  f.services.serviceType = 11;
  EXPECT_EQ(f.Send(kWmClose), 0);
  EXPECT_EQ(g_mainWindow.windowClosed, 1);
  EXPECT_EQ(f.shell.opened, std::vector<std::string>{kPublisherExitPage});
  f.services.exitPage = "file:///etc/passwd";
  DestroyMainWindow();
  EXPECT_EQ(f.shell.refused, std::vector<std::string>{"file:///etc/passwd"});
}

TEST(MainWindow, PlacementWorkingFolderAndCreationFailure) {
  struct Row {
    int savedX, savedY, x, y;
  } rows[] = {{100, 50, 100, 50}, {1000, 50, 192, 50}, {-20, 700, 0, 144}, {384, 288, 384, 288}};
  for (const Row& r : rows) {
    int x = 0, y = 0;
    ComputeWindowPosition(r.savedX, r.savedY, 1024, 768, 640, 480, x, y);
    EXPECT_EQ(x, r.x);
    EXPECT_EQ(y, r.y);
  }
  {
    AppFixture f;
    struct Folder {
      std::string in, out;
    } folders[] = {{std::string(127, 'f'), std::string(127, 'f')}, {std::string(128, 'f'), "."},
                   {std::string(300, 'f'), "."}, {"/srv/game", "/srv/game"}};
    for (const Folder& fo : folders) {
      StoreWorkingFolder(fo.in.c_str());
      EXPECT_EQ(std::string(g_mainWindow.workingFolder), fo.out);
    }
  }
  AppFixture f;
  struct ErrorBoxInstalled {
    ErrorBoxInstalled() { InstallErrorBox(); }
    ~ErrorBoxInstalled() { RemoveErrorBox(); }
  } errorBox;
  f.window.failCreate = true;
  EXPECT_FALSE(CreateMainWindow(kSwShow));
  ASSERT_EQ(f.boxes.shown.size(), 1u);
  EXPECT_EQ(f.boxes.shown[0].title, "ERROR");
  EXPECT_EQ(f.boxes.shown[0].text, "Window Creation Failed");
  EXPECT_FALSE(f.boxes.shown[0].owned);
  EXPECT_EQ(ShowErrorBox("x"), kIdOk);
  EXPECT_FALSE(f.boxes.shown[1].owned);  // no window: no owner
  ResetMainWindowGlobals();
  f.window.failCreate = false;
  ASSERT_TRUE(CreateMainWindow(kSwShow));
  ShowErrorNumber(42);
  EXPECT_EQ(f.boxes.shown.back().title, "Error");
  EXPECT_EQ(f.boxes.shown.back().text, "42\n");
  EXPECT_TRUE(f.boxes.shown.back().owned);
}
