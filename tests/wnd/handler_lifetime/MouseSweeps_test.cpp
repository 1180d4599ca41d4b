// Every game window driven with the mouse through the window manager's input path beyond the plain
// clicks: dragged far past the edges of the client area (the system hands a window that took a press
// every move and the release wherever the pointer goes: a window the drag moved stays on the screen),
// the wheel turned over every control (every scroll bar stays in its range), and a double click on
// every control (the release ends every capture), and the focus lost while a press on every control is
// held.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GameWindowClasses.h"
#include "core/Mouse.h"
#include "game/packets/GamePacketsTest.h"
#include "platform/api/Window.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindow.h"
#include "ui/UiState.h"

namespace {

class MouseSweeps : public GamePacketsTest {
 protected:
  ScopedGameWindowClasses windowClasses;

  // One frame of the mouse through the window manager: the pointer at (x, y), then the message.
  static void Frame(int x, int y, unsigned message = 0, std::uintptr_t wparam = 0) {
    g_mouse.SetX(x);
    g_mouse.SetY(y);
    if (message) g_mouse.OnMouseMessage(0, message, wparam, 0);
    g_mouse.Update();
    UIWindowMgr::GetInstance()->ProcessMouse();
  }
  // A press at (x, y), the pointer taken far past every edge, the wheel turned both ways, the release
  // far outside.
  static void PressAndDragAway(int x, int y) {
    Frame(x, y, plat::kWmLButtonDown);
    const int far[][2] = {{x + 3, y + 3}, {-4000, -3000}, {9000, 7000}, {-4000, 7000}, {9000, -3000}};
    for (const auto& p : far) MoveTo(p[0], p[1]);
    Frame(9000, -3000, plat::kWmMouseWheel, static_cast<std::uintptr_t>(0x0078u) << 16);
    Frame(9000, -3000, plat::kWmMouseWheel, static_cast<std::uintptr_t>(0xFF88u) << 16);
    Frame(-4000, -3000, plat::kWmLButtonUp);
    Frame(-4000, -3000);
  }
  static void MoveTo(int x, int y);

  // Where sweep step i presses window w: step 0 its title strip, step i its (i - 1)th control's
  // middle. kDone past the last control, kSkip for a hidden control.
  enum class Step { kPress, kSkip, kDone };
  static Step PressPoint(UIWindow* w, std::size_t i, int& x, int& y, std::string& what) {
    x = w->X() + std::min(20, w->Width() / 2);
    y = w->Y() + std::min(5, w->Height() / 2);
    what = "the title strip";
    if (i == 0) return Step::kPress;
    std::vector<UIWindow*> controls;
    CollectControls(w, controls);
    if (i > controls.size()) return Step::kDone;
    const UIWindow* control = controls[i - 1];
    if (!control->IsShown()) return Step::kSkip;
    control->GetAbsolutePos(x, y);
    x += control->Width() / 2;
    y += control->Height() / 2;
    what = "control " + std::to_string(i - 1);
    return Step::kPress;
  }

  // A window the drag moved must lie on the screen.
  static void ExpectOnScreen(const UIWindow* w, int beforeX, int beforeY, const std::string& what) {
    if (w->X() == beforeX && w->Y() == beforeY) return;
    const int sw = UiScreenWidth(), sh = UiScreenHeight();
    EXPECT_GE(w->X(), 0) << what;
    EXPECT_GE(w->Y(), 0) << what;
    if (w->Width() <= sw) {
      EXPECT_LE(w->X() + w->Width(), sw) << what;
    }
    if (w->Height() <= sh) {
      EXPECT_LE(w->Y() + w->Height(), sh) << what;
    }
  }
};

// The headless port answers the cursor's place; the move message reads it there.
void MouseSweeps::MoveTo(int x, int y) {
  if (auto* port = dynamic_cast<plat::HeadlessWindowPort*>(&plat::WindowPort())) {
    port->cursorX = x;
    port->cursorY = y;
  }
  g_mouse.OnMouseMessage(0, plat::kWmMouseMove, 0, 0);
  g_mouse.Update();
  UIWindowMgr::GetInstance()->ProcessMouse();
}

TEST_F(MouseSweeps, AWindowDraggedPastTheEdgesStaysOnTheScreen) {
  StartLoop("prontera.rsw");
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  ASSERT_NE(mgr, nullptr);
  int dragged = 0;
  for (int id = 0; id < kWindowFlagIds; ++id) {
    if (!FindWindowClass(id) || !mgr->MakeWindow(id)) continue;
    SCOPED_TRACE("window " + std::to_string(id));
    // The title strip, then every shown control.
    for (std::size_t i = 0;; ++i) {
      UIWindow* w = mgr->GetWindow(id);
      if (!w || w->Parent() || !w->IsShown()) break;
      // Away from the edges, so that a drag has room both ways.
      w->Move(200, 150);
      const int beforeX = w->X(), beforeY = w->Y();
      int x = 0, y = 0;
      std::string what;
      const Step step = PressPoint(w, i, x, y, what);
      if (step == Step::kDone) break;
      if (step == Step::kSkip) continue;
      PressAndDragAway(x, y);
      if (mgr->GetWindow(id) != w) continue;  // closed by the press
      if (w->X() != beforeX || w->Y() != beforeY) ++dragged;
      ExpectOnScreen(w, beforeX, beforeY, what);
      EXPECT_EQ(mgr->GetCaptureWindow(), nullptr) << what << ": the release ended the capture";
      Pass();
    }
    mgr->DestroyWindowsForMapChange();
    mgr->ProcessMouse();
  }
  EXPECT_GT(dragged, 10) << "the drags moved windows";
}

// The window loses the focus while a press on the title strip or a control is held and slid a little:
// the held button is released then, off the client area, so the capture ends, the window stays where
// the slide left it and open (no button under the pointer is clicked), and moves after the focus came
// back drag nothing.
TEST_F(MouseSweeps, TheFocusLostDuringAPressEndsItWithoutAClick) {
  StartLoop("prontera.rsw");
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  ASSERT_NE(mgr, nullptr);
  int presses = 0;
  for (int id = 0; id < kWindowFlagIds; ++id) {
    if (!FindWindowClass(id) || !mgr->MakeWindow(id)) continue;
    SCOPED_TRACE("window " + std::to_string(id));
    for (std::size_t i = 0;; ++i) {
      UIWindow* w = mgr->GetWindow(id);
      if (!w || w->Parent() || !w->IsShown()) break;
      w->Move(200, 150);
      int x = 0, y = 0;
      std::string what;
      const Step step = PressPoint(w, i, x, y, what);
      if (step == Step::kDone) break;
      if (step == Step::kSkip) continue;
      MoveTo(x, y);
      Frame(x, y, plat::kWmLButtonDown);
      MoveTo(x + 1, y + 1);
      if (mgr->GetWindow(id) != w || !w->IsShown()) continue;  // closed by the press
      ++presses;
      const int atX = w->X(), atY = w->Y();
      g_mouse.OnFocusLost();
      g_mouse.Update();
      mgr->ProcessMouse();
      EXPECT_EQ(mgr->GetCaptureWindow(), nullptr) << what;
      ASSERT_EQ(mgr->GetWindow(id), w) << what << ": closed by the focus loss";
      EXPECT_TRUE(w->IsShown()) << what;
      EXPECT_EQ(w->X(), atX) << what;
      EXPECT_EQ(w->Y(), atY) << what;
      g_mouse.OnFocusRegained(0);
      MoveTo(x + 60, y + 40);
      EXPECT_EQ(w->X(), atX) << what;
      EXPECT_EQ(w->Y(), atY) << what;
      Pass();
      clock.Advance(1000);
    }
    mgr->DestroyWindowsForMapChange();
    mgr->ProcessMouse();
  }
  EXPECT_GT(presses, 100);
}

// The wheel turned both ways over every control of every window, past the ends of whatever scrolls:
// every scroll bar keeps its position within its range.
TEST_F(MouseSweeps, TheWheelOverEveryControlKeepsEveryScrollBarInRange) {
  StartLoop("prontera.rsw");
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  ASSERT_NE(mgr, nullptr);
  int bars = 0;
  for (int id = 0; id < kWindowFlagIds; ++id) {
    if (!FindWindowClass(id) || !mgr->MakeWindow(id)) continue;
    SCOPED_TRACE("window " + std::to_string(id));
    for (std::size_t i = 0;; ++i) {
      UIWindow* w = mgr->GetWindow(id);
      if (!w || w->Parent() || !w->IsShown()) break;
      std::vector<UIWindow*> controls;
      CollectControls(w, controls);
      if (i > controls.size()) break;
      int x = w->X() + w->Width() / 2, y = w->Y() + w->Height() / 2;
      if (i > 0) {
        const UIWindow* control = controls[i - 1];
        if (!control->IsShown()) continue;
        control->GetAbsolutePos(x, y);
        x += control->Width() / 2;
        y += control->Height() / 2;
      }
      MoveTo(x, y);
      for (const int turns : {5, -10, 5}) {
        const std::uint16_t delta = static_cast<std::uint16_t>(turns > 0 ? 120 : -120);
        for (int n = 0; n < (turns > 0 ? turns : -turns); ++n)
          Frame(x, y, plat::kWmMouseWheel, static_cast<std::uintptr_t>(delta) << 16);
      }
      if (mgr->GetWindow(id) != w) continue;
      controls.clear();
      CollectControls(w, controls);
      for (const UIWindow* c : controls) {
        if (const auto* bar = dynamic_cast<const UIScrollBar*>(c)) {
          ++bars;
          EXPECT_GE(bar->GetPos(), 0);
          EXPECT_LE(bar->GetPos(), std::max(bar->GetMax(), 0));
        }
      }
    }
    mgr->DestroyWindowsForMapChange();
    mgr->ProcessMouse();
  }
  EXPECT_GT(bars, 0);
}

TEST_F(MouseSweeps, ADoubleClickOnEveryControlLeavesNoCapture) {
  StartLoop("prontera.rsw");
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  ASSERT_NE(mgr, nullptr);
  // A box a double click asks is answered in its first frame.
  mode->beforeUpdate = [mgr] {
    if (mgr->IsModalRunning()) mgr->SetModalResult(kIdOk);
  };
  int clicks = 0;
  for (int id = 0; id < kWindowFlagIds; ++id) {
    if (!FindWindowClass(id) || !mgr->MakeWindow(id)) continue;
    SCOPED_TRACE("window " + std::to_string(id));
    for (std::size_t i = 0;; ++i) {
      UIWindow* w = mgr->GetWindow(id);
      if (!w || w->Parent() || !w->IsShown()) break;
      int x = 0, y = 0;
      std::string what;
      const Step step = PressPoint(w, i, x, y, what);
      if (step == Step::kDone) break;
      if (step == Step::kSkip) continue;
      MoveTo(x, y);
      Frame(x, y, plat::kWmLButtonDown);
      Frame(x, y, plat::kWmLButtonUp);
      Frame(x, y, plat::kWmLButtonDown);
      Frame(x, y, plat::kWmLButtonUp);
      ++clicks;
      EXPECT_EQ(mgr->GetCaptureWindow(), nullptr) << what;
      Pass();
      clock.Advance(1000);
      Frame(x, y);
    }
    mgr->DestroyWindowsForMapChange();
    mgr->ProcessMouse();
  }
  EXPECT_GT(clicks, 100);
}

}  // namespace
