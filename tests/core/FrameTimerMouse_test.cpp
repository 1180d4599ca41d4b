#include <gtest/gtest.h>

#include <vector>

#include "core/ConfigMgr.h"
#include "core/FrameTimer.h"
#include "core/Mouse.h"
#include "platform/api/Clock.h"
#include "platform/api/Window.h"
#include "platform/headless/FakeClock.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlWindowPort.h"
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

// A clock that reads before the base counts no period and moves the base to now, so counting goes on
// from there; a forward jump counts its whole periods. The catch-up bound is a second of periods.
TEST(FrameTimer, ClockBeforeTheBaseCountsNothingAndRestartsFromNow) {
  struct Case {
    std::uint32_t step;  // the clock's move after a reset (wrapping: 0xFFFFFFFB is 5 ms back)
    int ticks;           // the count after that move
    int ticksAfter16;    // the count after a further 16 ms
  };
  const Case cases[] = {{0xFFFFFFFBu, 0, 1},          {0xFFFF0000u, 0, 1}, {0x80000000u, 0, 1},
                        {0x7FFFFFF0u, 0x07FFFFFF, 1}, {5000, 312, 1},      {60000, 3750, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    plat::ScopedFakeClock clock(0x00000100u);
    g_frameTimer = FrameTimerState();
    InitFrameTimer(60);
    clock.Advance(c.step);
    EXPECT_EQ(GetElapsedFrameTicks(), c.ticks);
    clock.Advance(16);
    EXPECT_EQ(GetElapsedFrameTicks(), c.ticksAfter16);
  }
  g_frameTimer = FrameTimerState();
  for (const auto& [rate, bound] : {std::pair{60, 62}, {25, 25}, {1000, 1000}, {2000, 1000}, {1, 1}}) {
    InitFrameTimer(rate);
    EXPECT_EQ(MaxFrameCatchUpTicks(), bound) << rate;
  }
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

void RunSteps(const char* name, const std::vector<MouseStep>& steps, std::uint32_t start = 100000) {
  plat::ScopedHeadlessWindow window;
  plat::ScopedFakeClock clock(start);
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
  // The double-click window ends past the millisecond counter's wrap: a second press before the wrap
  // and one after it are both double-clicks.
  for (std::uint32_t gap : {50u, 100u}) {
    RunSteps("double near the clock wrap",
             {{{kWmLButtonDown}, -1, 0, kMousePressed},
              {{kWmLButtonUp}, -1, gap, kMouseReleased},
              {{}, -1, gap, kMouseUp},
              {{kWmLButtonDown}, -1, gap, kMouseDoubleClick}},
             0xFFFFFF00u);
  }
  RunSteps("too slow", {{{kWmLButtonDown}, -1, 0, kMousePressed},
                        {{kWmLButtonUp}, -1, 200, kMouseReleased},
                        {{kWmLButtonDown}, -1, 300, kMousePressed}});
  RunSteps("moved between", {{{kWmLButtonDown}, -1, 0, kMousePressed},
                             {{kWmLButtonUp}, 40, 100, kMouseReleased},
                             {{kWmLButtonDown}, -1, 100, kMousePressed}});
  // A click whose press and release fall between two updates counts once: pressed, then released.
  RunSteps("press and release between updates", {{{kWmLButtonDown, kWmLButtonUp}, -1, 10, kMousePressed},
                                                 {{}, -1, 10, kMouseReleased},
                                                 {{}, -1, 10, kMouseUp}});
  RunSteps("release and press again between updates",
           {{{kWmLButtonDown}, -1, 0, kMousePressed},
            {{kWmLButtonUp, kWmLButtonDown}, -1, 10, kMouseReleased},
            {{}, -1, 10, kMouseDoubleClick},
            {{kWmLButtonUp}, -1, 10, kMouseReleased}});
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

// The focus lost while a button is held: its release goes to another window, so the mouse releases it
// then, once, with the pointer off the client area (nothing under it is clicked). A press no update saw
// is dropped; a click already complete, or no button held, leaves the pointer where it is. The focus
// back, a pointer put off the client area is read again. A late release of the button changes nothing.
TEST(Mouse, FocusLossReleasesHeldButtonsOnce) {
  using plat::kWmLButtonDown;
  using plat::kWmLButtonUp;
  using plat::kWmRButtonDown;
  using plat::kWmRButtonUp;
  struct Row {
    const char* name;
    std::vector<unsigned> seen;      // before the last update ahead of the focus loss
    std::vector<unsigned> unseen;    // after it
    int left, right, x;              // the update after the focus loss
    int leftNext, rightNext, xNext;  // the focus back (the pointer now at 50), late releases, update
  } rows[] = {
      {"left held", {kWmLButtonDown}, {}, kMouseReleased, kMouseUp, -100, kMouseUp, kMouseUp, 50},
      {"right held", {kWmRButtonDown}, {}, kMouseUp, kMouseReleased, -100, kMouseUp, kMouseUp, 50},
      {"both held",
       {kWmLButtonDown, kWmRButtonDown},
       {},
       kMouseReleased,
       kMouseReleased,
       -100,
       kMouseUp,
       kMouseUp,
       50},
      {"released and pressed again",
       {kWmLButtonDown},
       {kWmLButtonUp, kWmLButtonDown},
       kMouseReleased,
       kMouseUp,
       -100,
       kMouseUp,
       kMouseUp,
       50},
      {"press not seen", {}, {kWmLButtonDown}, kMouseUp, kMouseUp, 30, kMouseUp, kMouseUp, 30},
      {"click inside the frame",
       {},
       {kWmLButtonDown, kWmLButtonUp},
       kMousePressed,
       kMouseUp,
       30,
       kMouseReleased,
       kMouseUp,
       30},
      {"nothing held", {}, {}, kMouseUp, kMouseUp, 30, kMouseUp, kMouseUp, 30},
  };
  for (const Row& r : rows) {
    plat::ScopedHeadlessWindow window;
    plat::ScopedFakeClock clock(100000);
    CMouse mouse;
    window.cursorX = 30;
    window.cursorY = 40;
    mouse.OnMouseMessage(1, plat::kWmMouseMove, 0, 0);
    for (unsigned m : r.seen) mouse.OnMouseMessage(1, m, 0, 0);
    mouse.Update();
    for (unsigned m : r.unseen) mouse.OnMouseMessage(1, m, 0, 0);
    mouse.OnFocusLost();
    clock.Advance(16);
    mouse.Update();
    EXPECT_EQ(mouse.GetLButton(), r.left) << r.name;
    EXPECT_EQ(mouse.GetRButton(), r.right) << r.name;
    EXPECT_EQ(mouse.GetX(), r.x) << r.name;
    EXPECT_EQ(mouse.GetY(), r.x == -100 ? -100 : 40) << r.name;
    EXPECT_EQ(mouse.GetDx(), 0) << r.name;  // no move: a dragged window stays where it is
    window.cursorX = 50;
    mouse.OnFocusRegained(1);
    mouse.OnMouseMessage(1, kWmLButtonUp, 0, 0);
    mouse.OnMouseMessage(1, kWmRButtonUp, 0, 0);
    clock.Advance(16);
    mouse.Update();
    EXPECT_EQ(mouse.GetLButton(), r.leftNext) << r.name;
    EXPECT_EQ(mouse.GetRButton(), r.rightNext) << r.name;
    EXPECT_EQ(mouse.GetX(), r.xNext) << r.name;
    clock.Advance(16);
    mouse.Update();
    EXPECT_EQ(mouse.GetLButton(), kMouseUp) << r.name;
    EXPECT_EQ(mouse.GetRButton(), kMouseUp) << r.name;
  }
}

// A pointer moved, or put off the client area by the window, after the focus loss is not read again
// when the focus comes back.
TEST(Mouse, FocusBackKeepsAPointerMovedOrSetSince) {
  plat::ScopedHeadlessWindow window;
  plat::ScopedFakeClock clock(100000);
  CMouse mouse;
  window.cursorX = 30;
  mouse.OnMouseMessage(1, plat::kWmMouseMove, 0, 0);
  mouse.OnMouseMessage(1, plat::kWmLButtonDown, 0, 0);
  mouse.Update();
  mouse.OnFocusLost();
  mouse.Update();
  window.cursorX = 70;
  mouse.OnMouseMessage(1, plat::kWmMouseMove, 0, 0);
  window.cursorX = 90;
  mouse.OnFocusRegained(1);
  mouse.Update();
  EXPECT_EQ(mouse.GetX(), 70);

  mouse.OnMouseMessage(1, plat::kWmLButtonDown, 0, 0);
  mouse.Update();
  mouse.OnFocusLost();
  mouse.SetX(-100);  // the pointer left the client area
  mouse.OnFocusRegained(1);
  mouse.Update();
  EXPECT_EQ(mouse.GetX(), -100);
}

// The real backend's path from SDL's events to the mouse state: synthetic SDL events translated into
// the window's messages, dispatched through the SDL window port (as its message pump does) and fed to
// the mouse as the window procedure feeds it. The position is the one the events carry, whatever SDL's
// global mouse state says; a click made of a press and a release in one frame counts once.
TEST(Mouse, FollowsSdlEventsAndKeepsAClickInsideOneFrame) {
  plat::ScopedFakeClock clock(100000);
  plat::SdlWindowPort port;
  plat::SetWindowPort(&port);
  CMouse mouse;
  auto feed = [&](const SDL_Event& e) {
    std::vector<plat::Msg> msgs;
    plat::TranslateSdlEvent(e, 1, msgs);
    for (const plat::Msg& m : msgs) {
      port.DispatchMessage(m);
      mouse.OnMouseMessage(m.window, m.message, m.wparam, m.lparam);
    }
  };
  auto motion = [](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  };
  auto button = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  };

  feed(motion(120, 80));
  feed(motion(300, 200));
  clock.Advance(16);
  mouse.Update();
  EXPECT_EQ(mouse.GetX(), 300);
  EXPECT_EQ(mouse.GetY(), 200);
  EXPECT_EQ(mouse.GetDx(), 300);
  int x = 0, y = 0;
  port.GetCursorClientPos(1, x, y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);

  // Moved and clicked within one frame (xdotool's "click"): the press is seen, then the release.
  feed(motion(266, 402));
  feed(button(SDL_MOUSEBUTTONDOWN, 266, 402));
  feed(button(SDL_MOUSEBUTTONUP, 266, 402));
  clock.Advance(16);
  mouse.Update();
  EXPECT_EQ(mouse.GetX(), 266);
  EXPECT_EQ(mouse.GetY(), 402);
  EXPECT_EQ(mouse.GetLButton(), kMousePressed);
  clock.Advance(16);
  mouse.Update();
  EXPECT_EQ(mouse.GetLButton(), kMouseReleased);
  clock.Advance(16);
  mouse.Update();
  EXPECT_EQ(mouse.GetLButton(), kMouseUp);

  // The wheel: a notch each way (a flipped wheel the other way round); a sideways tilt or a touchpad's
  // step below a notch in the same frame keeps the turn.
  auto wheel = [](int x, int y, bool flipped) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
  };
  struct WheelCase {
    std::vector<SDL_Event> events;
    int turn;
  } const wheelCases[] = {
      {{wheel(0, 1, false)}, 120},
      {{wheel(0, -1, false)}, -120},
      {{wheel(0, 1, true)}, -120},
      {{wheel(0, 1, false), wheel(1, 0, false)}, 120},
      {{wheel(0, -1, false), wheel(0, 0, false)}, -120},
      {{wheel(-1, 0, false)}, 0},
  };
  for (const WheelCase& c : wheelCases) {
    for (const SDL_Event& e : c.events) feed(e);
    clock.Advance(16);
    mouse.Update();
    EXPECT_EQ(mouse.GetWheel(), c.turn) << c.events.size() << " " << c.turn;
  }

  // A press without a motion event first still places the pointer.
  feed(button(SDL_MOUSEBUTTONDOWN, 10, 20));
  clock.Advance(600);
  mouse.Update();
  EXPECT_EQ(mouse.GetLButton(), kMousePressed);
  port.GetCursorClientPos(1, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  plat::SetWindowPort(nullptr);
}
