// Every window id, and a few past each end, opened twice the way a replay's window events open them
// (record 909 through the game mode's packet loop during a playback) and closed again through the
// window manager's input path: Escape, then the window's close button clicked where it is drawn. A window
// closed so is gone once the next mouse pass has run, what it opened beside itself closes the same way, and
// the second opening finds nothing of the first. A window whose close asks the server waits for the answer.
#include <cstdint>
#include <string>
#include <vector>

#include "GameWindowClasses.h"
#include "core/Mouse.h"
#include "game/packets/GamePacketsTest.h"
#include "platform/api/Window.h"
#include "ui/SnapMgr.h"
#include "ui/UIWindow.h"
#include "ui/WindowRules.h"

namespace {

// The side of a close button's bitmap.
constexpr int kCloseButtonSide = 11;

class OpenCloseSweep : public GamePacketsTest {
 protected:
  ScopedGameWindowClasses windowClasses;

  // The replay's window-open (909) or window-close (914) record of an id, played back in one pass.
  void PlayOpen(int id, int kind = 909) {
    Bytes p(10, 0);
    support::PutU16(p, 0, 0x08AE);
    support::PutU16(p, 2, static_cast<std::uint16_t>(kind));
    support::PutU16(p, 4, 10);
    Put32(p, 6, static_cast<std::uint32_t>(id));
    LoopReplay replay(connection);
    replay.state = ReplayState::kPlaying;
    ReplayPlayback = true;
    replay.due.push_back(p);
    Pass();
    ReplayPlayback = false;
  }
  static void MousePass(int x, int y, unsigned message) {
    g_mouse.SetX(x);
    g_mouse.SetY(y);
    if (message) g_mouse.OnMouseMessage(0, message, 0, 0);
    g_mouse.Update();
    UIWindowMgr::GetInstance()->ProcessMouse();
  }
  // The shown control of the window that closes it, or null.
  static UIWindow* CloseButton(UIWindow* w) {
    std::vector<UIWindow*> controls;
    CollectControls(w, controls);
    for (UIWindow* c : controls)
      if (c->IsShown() && c->Id() == kIdClose) return c;
    return nullptr;
  }
  // Closes the window of the id through the input path; answers how.
  std::string Close(int id) {
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    UIWindow* w = mgr->GetWindow(id);
    if (!w) return "not open";
    connection.sent.clear();
    if (!IsUntrackedWindowId(id)) {
      mgr->OnKeyDown(plat::kVkEscape, 0, true);
      MousePass(0, 0, 0);
      if (mgr->GetWindow(id) != w) return "escape";
      if (!connection.sent.empty()) return "waits for the server";
    }
    if (UIWindow* button = CloseButton(w)) {
      // Without its bitmap the button has no size: it gets the size its bitmap gives it.
      if (button->Width() <= 0 || button->Height() <= 0) button->Resize(kCloseButtonSide, kCloseButtonSide);
      int x = 0, y = 0;
      button->GetAbsolutePos(x, y);
      x += button->Width() / 2;
      y += button->Height() / 2;
      MousePass(x, y, plat::kWmLButtonDown);
      if (mgr->GetWindow(id) == w) MousePass(x, y, plat::kWmLButtonUp);
      MousePass(0, 0, 0);
      if (mgr->GetWindow(id) != w) return "button";
      if (!connection.sent.empty()) return "waits for the server";
      if (!w->IsShown()) return "hidden";
      return "stays open with a close button";
    }
    return IsUntrackedWindowId(id) ? "stays open" : "stays open after escape";
  }
};

TEST_F(OpenCloseSweep, EveryWindowOpensAndClosesTwiceLeavingNothing) {
  StartLoop("prontera.rsw");
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  ASSERT_NE(mgr, nullptr);
  int closed = 0;
  for (int id = -3; id < kWindowFlagIds + 3; ++id) {
    SCOPED_TRACE("window " + std::to_string(id));
    mgr->DestroyWindowsForMapChange();
    MousePass(0, 0, 0);
    const std::vector<int> before = mgr->GetWindowIdList();
    const std::size_t windowsBefore = mgr->Windows().size();
    const std::size_t trackedBefore = mgr->RecentlyOpened().size();
    const std::size_t pointersBefore = mgr->RememberedPointerCount();
    const std::size_t snapsBefore = GetSnapMgr().Count();
    for (int round = 0; round < 2; ++round) {
      PlayOpen(id);
      UIWindow* w = mgr->GetWindow(id);
      if (!FindWindowClass(id)) {
        EXPECT_EQ(w, nullptr);
      }
      if (!w) break;
      const std::string how = Close(id);
      if (how == "waits for the server") {
        // Its request went out (leaving the room, closing the storage): the answer closes it.
        mgr->DeleteWindow(id);
        MousePass(0, 0, 0);
      } else if (how == "hidden") {
        // The shortcut bar keeps its rows: its close button hides it.
        EXPECT_EQ(id, kShortCutWnd);
        break;
      } else if (how != "escape" && how != "button") {
        // Only a window the player does not close (the basic window, the chat, the minimap) has
        // neither Escape nor a close button.
        EXPECT_EQ(how, "stays open");
        break;
      }
      ++closed;
      EXPECT_EQ(mgr->GetWindow(id), nullptr) << how;
      EXPECT_FALSE(mgr->IsQueued(w)) << how << ": outlived the next mouse pass";
      // What the window opened beside itself closes the same way (an Escape pressed with nothing left
      // to close brings up the game's menu, which one more Escape closes).
      for (int i = 0; i < 4 && mgr->GetWindowIdList() != before; ++i) {
        mgr->OnKeyDown(plat::kVkEscape, 0, true);
        MousePass(0, 0, 0);
      }
      EXPECT_EQ(mgr->GetWindowIdList(), before) << how;
      EXPECT_EQ(mgr->Windows().size(), windowsBefore) << how;
      EXPECT_EQ(mgr->RecentlyOpened().size(), trackedBefore) << how;
      EXPECT_EQ(mgr->RememberedPointerCount(), pointersBefore) << how;
      EXPECT_EQ(GetSnapMgr().Count(), snapsBefore) << how;
    }
  }
  EXPECT_GT(closed, 200);
}

TEST_F(OpenCloseSweep, EveryWindowClosedByTheReplayWhetherOpenOrNot) {
  StartLoop("prontera.rsw");
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  ASSERT_NE(mgr, nullptr);
  for (int id = -3; id < kWindowFlagIds + 3; ++id) {
    SCOPED_TRACE("window " + std::to_string(id));
    mgr->DestroyWindowsForMapChange();
    MousePass(0, 0, 0);
    const std::vector<int> before = mgr->GetWindowIdList();
    // Closed while not open: nothing changes.
    PlayOpen(id, 914);
    MousePass(0, 0, 0);
    EXPECT_EQ(mgr->GetWindowIdList(), before);
    // Opened, then closed by the record (window 251 never is).
    PlayOpen(id);
    UIWindow* w = mgr->GetWindow(id);
    if (!w) continue;
    PlayOpen(id, 914);
    MousePass(0, 0, 0);
    if (id == 251) continue;
    EXPECT_EQ(mgr->GetWindow(id), nullptr);
    EXPECT_FALSE(mgr->IsQueued(w));
  }
}

}  // namespace
