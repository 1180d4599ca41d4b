#include <gtest/gtest.h>

#include <vector>

#include "core/ConfigMgr.h"
#include "core/FrameTimer.h"
#include "core/Mouse.h"
#include "platform/api/Clock.h"
#include "platform/api/Window.h"
#include "platform/headless/FakeClock.h"
#include "support/platform/ScopedHeadlessWindow.h"

TEST(FrameTimer, WholePeriodsWithCarryPacingAndReset) {
  plat::ScopedFakeClock clock(0xFFFFFF00u);  // wraps during the test
  g_frameTimer = FrameTimerState();
  InitFrameTimer(60);
  EXPECT_EQ(g_frameTimer.period, 16u);
  clock.Advance(100);
  EXPECT_EQ(GetElapsedFrameTicks(), 6);
  clock.Advance(12);  // 4 ms carried + 12 = one period
  EXPECT_EQ(GetElapsedFrameTicks(), 1);
  g_frameTimer.pacing = 0;
  clock.Advance(50);
  EXPECT_EQ(GetElapsedFrameTicks(), 1);
  g_frameTimer.pacing = 1;
  clock.Advance(14);  // 2 carried from the paced frame + 14
  EXPECT_EQ(GetElapsedFrameTicks(), 1);
  clock.Advance(40);
  ResetFrameTimer();
  EXPECT_EQ(GetElapsedFrameTicks(), 0);
}

TEST(ConfigMgr, SingletonAndFrequencies) {
  CConfigMgr::DestroyInstance();
  CConfigMgr::simulateNoCounter = true;
  ASSERT_TRUE(CConfigMgr::CreateInstance());
  CConfigMgr* first = GetConfigMgr();
  EXPECT_EQ(first->frequency, 1000000);
  EXPECT_EQ(first->countsPerTick, 16666);
  EXPECT_FALSE(CConfigMgr::CreateInstance());
  EXPECT_EQ(GetConfigMgr(), first);
  CConfigMgr::DestroyInstance();
  CConfigMgr::simulateNoCounter = false;
  ASSERT_TRUE(CConfigMgr::CreateInstance());
  EXPECT_EQ(GetConfigMgr()->countsPerTick, GetConfigMgr()->frequency / 60);
  CConfigMgr::DestroyInstance();
  EXPECT_EQ(GetConfigMgr(), nullptr);
}

namespace {

// One frame of mouse input: messages, then the clock step, then Update.
struct MouseStep {
  std::vector<unsigned> messages;
  int moveTo;  // -1: no move
  std::uint32_t advance;
  int left;
};

void RunSteps(const char* name, const std::vector<MouseStep>& steps) {
  plat::ScopedHeadlessWindow window;
  plat::ScopedFakeClock clock(100000);
  CMouse mouse;
  int i = 0;
  for (const MouseStep& s : steps) {
    if (s.moveTo >= 0) {
      window.cursorX = s.moveTo;
      mouse.OnMouseMessage(1, plat::kWmMouseMove, 0, 0);
    }
    for (unsigned m : s.messages) mouse.OnMouseMessage(1, m, 0, 0);
    clock.Advance(s.advance);
    mouse.Update();
    EXPECT_EQ(mouse.GetLButton(), s.left) << name << " step " << i;
    ++i;
  }
}

}  // namespace

TEST(Mouse, ButtonStatesAndDoubleClick) {
  using plat::kWmLButtonDown;
  using plat::kWmLButtonUp;
  RunSteps("held", {{{kWmLButtonDown}, -1, 10, kMousePressed},
                    {{}, -1, 10, kMouseHeld},
                    {{}, -1, 10, kMouseHeld},
                    {{kWmLButtonUp}, -1, 10, kMouseReleased},
                    {{}, -1, 10, kMouseUp}});
  RunSteps("double within 500 ms",
           {{{kWmLButtonDown}, -1, 0, kMousePressed},
            {{kWmLButtonUp}, -1, 100, kMouseReleased},
            {{}, -1, 100, kMouseUp},
            {{kWmLButtonDown}, -1, 100, kMouseDoubleClick},
            {{kWmLButtonUp}, -1, 10, kMouseReleased},
            {{kWmLButtonDown}, -1, 10, kMousePressed}});  // a third press is a first one
  RunSteps("too slow", {{{kWmLButtonDown}, -1, 0, kMousePressed},
                        {{kWmLButtonUp}, -1, 200, kMouseReleased},
                        {{kWmLButtonDown}, -1, 300, kMousePressed}});
  RunSteps("moved between", {{{kWmLButtonDown}, -1, 0, kMousePressed},
                             {{kWmLButtonUp}, 40, 100, kMouseReleased},
                             {{kWmLButtonDown}, -1, 100, kMousePressed}});
  RunSteps("press and release between updates is not seen",
           {{{kWmLButtonDown, kWmLButtonUp}, -1, 10, kMouseUp}});
}

TEST(Mouse, MovementWheelAndForcedPosition) {
  plat::ScopedHeadlessWindow window;
  plat::ScopedFakeClock clock(100000);
  CMouse mouse;
  window.cursorX = 30;
  window.cursorY = 40;
  mouse.OnMouseMessage(1, plat::kWmMouseMove, 0, 0);
  mouse.OnMouseMessage(1, plat::kWmMouseWheel, static_cast<std::uintptr_t>(0xFF88u) << 16, 0);  // -120
  mouse.Update();
  EXPECT_EQ(mouse.GetX(), 30);
  EXPECT_EQ(mouse.GetDy(), 40);
  EXPECT_EQ(mouse.GetWheel(), -120);
  mouse.Update();
  EXPECT_EQ(mouse.GetWheel(), 0);
  EXPECT_EQ(mouse.GetDx(), 0);
  mouse.SetX(-100);
  mouse.SetY(-100);
  mouse.Update();
  EXPECT_EQ(mouse.GetX(), -100);
  EXPECT_EQ(mouse.GetDx(), 0);
}
