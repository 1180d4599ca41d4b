// Print Screen asks the current mode for a screenshot: through the window manager, and from the
// program's scripted input.
#include <gtest/gtest.h>

#include "app/MainWndProc.h"
#include "app/ScriptedInput.h"
#include "core/CoreFixture.h"
#include "core/Mode.h"
#include "platform/headless/FakeClock.h"
#include "support/ui/WindowMgrDoubles.h"

namespace {

// The window manager turns the release of Print Screen into a screenshot request of the mode.
TEST(ScreenshotKey, PrintScreenReleaseAsksTheModeForAScreenshot) {
  CoreFixture f;
  ScopedWindowMgr manager;
  UIWindowMgr& standIn = *manager;
  CMode mode;
  g_modeController.current = &mode;
  EXPECT_FALSE(
      standIn.OnKeyDown(plat::kVkSnapshot, plat::MakeKeyLparam(0x37, true, false, false, false), true));
  EXPECT_FALSE(mode.screenshotRequest) << "the press alone asks nothing";
  EXPECT_FALSE(standIn.OnKeyDown('A', plat::MakeKeyLparam(0x1E, false, false, true, true), true));
  EXPECT_TRUE(standIn.OnKeyDown(plat::kVkSnapshot, plat::MakeKeyLparam(0x37, true, false, true, true), true));
  EXPECT_TRUE(mode.screenshotRequest);

  // The same through the window procedure: the release reaches the window manager.
  mode.screenshotRequest = false;
  ASSERT_TRUE(CreateMainWindow(plat::kSwShow, &MainWndProc));
  MainWndProc(g_mainWindow.window, plat::kWmKeyDown, plat::kVkSnapshot,
              plat::MakeKeyLparam(0x37, true, false, false, false));
  EXPECT_FALSE(mode.screenshotRequest);
  MainWndProc(g_mainWindow.window, plat::kWmKeyUp, plat::kVkSnapshot,
              plat::MakeKeyLparam(0x37, true, false, true, true));
  EXPECT_TRUE(mode.screenshotRequest);

  g_modeController.current = nullptr;
  EXPECT_FALSE(
      standIn.OnKeyDown(plat::kVkSnapshot, plat::MakeKeyLparam(0x37, true, false, true, true), true));
}

TEST(ScreenshotKey, ScriptedPrintScreenWithCtrlHeldAtItsFrame) {
  CoreFixture f;
  g_mainWindow.window = 7;
  CScriptedInput input;
  input.Install();
  EXPECT_EQ(&plat::WindowPort(), &input);
  input.ScreenshotAt(3, true);
  input.OnPump(2);
  EXPECT_TRUE(f.window.queue.empty());
  EXPECT_FALSE(plat::WindowPort().IsKeyDown(plat::kVkControl));
  input.OnPump(3);
  ASSERT_EQ(f.window.queue.size(), 1u);
  const plat::Msg m = f.window.queue.front();
  EXPECT_EQ(m.window, 7u);
  EXPECT_EQ(m.message, plat::kWmKeyUp);
  EXPECT_EQ(m.wparam, plat::kVkSnapshot);
  EXPECT_NE(static_cast<std::uint32_t>(m.lparam) >> 31, 0u) << "a release";
  EXPECT_TRUE(plat::WindowPort().IsKeyDown(plat::kVkControl));
  EXPECT_FALSE(plat::WindowPort().IsKeyDown(plat::kVkShift));
  f.window.keysDown.push_back(plat::kVkShift);
  EXPECT_TRUE(plat::WindowPort().IsKeyDown(plat::kVkShift)) << "the window's own keys still count";
  input.Remove();
  EXPECT_EQ(&plat::WindowPort(), &f.window);
  EXPECT_FALSE(plat::WindowPort().IsKeyDown(plat::kVkControl));
}

// A scripted wait holds the later frames' events back until the clock has moved that long, while
// the frames go on; the events of the wait's own frame still go out; a bad wait is refused.
TEST(ScreenshotKey, ScriptedWaitHoldsTheLaterEventsByTheClock) {
  CoreFixture f;
  plat::ScopedFakeClock clock(5000);
  g_mainWindow.window = 7;
  CScriptedInput input;
  std::string error;
  for (const char* bad : {"2 wait 0\n", "2 wait\n", "2 wait 700000\n"}) {
    EXPECT_FALSE(input.LoadScript(bad, error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos);
  }
  ASSERT_TRUE(input.LoadScript("2 wait 100\n2 key 65\n3 key 66\n", error)) << error;
  input.Install();
  const auto keys = [&] {
    std::vector<std::uintptr_t> down;
    for (const plat::Msg& m : f.window.queue)
      if (m.message == plat::kWmKeyDown) down.push_back(m.wparam);
    return down;
  };
  input.OnPump(1);
  input.OnPump(2);
  EXPECT_EQ(keys(), (std::vector<std::uintptr_t>{65})) << "the wait's own frame";
  for (int frame = 3; frame < 40; ++frame) {
    clock.Advance(2);
    input.OnPump(frame);
  }
  EXPECT_EQ(keys().size(), 1u) << "74 ms of 100: still held";
  clock.Advance(26);
  input.OnPump(40);
  input.OnPump(41);
  EXPECT_EQ(keys(), (std::vector<std::uintptr_t>{65, 66})) << "once the wait ended";
  input.Remove();
}

}  // namespace
