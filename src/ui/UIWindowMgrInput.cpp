// The window manager's input: the mouse pass, the per-frame process, keys and the keyboard focus.
#include <algorithm>

#include "core/MainWindow.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "platform/api/Window.h"
#include "ui/ReplayLink.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"

namespace {

// The Left and Right keys, sent to the open framed windows (the book turns its pages by them).
constexpr int kKeyLeftMessage = 20;
constexpr int kKeyRightMessage = 21;

// Whether the window and every window it lies in are shown.
bool ShownOnScreen(const UIWindow* w) {
  for (; w; w = w->Parent())
    if (!w->IsShown()) return false;
  return true;
}

// The point in the window's own coordinates.
void ToLocal(const UIWindow* w, int x, int y, int& lx, int& ly) {
  int ax = 0, ay = 0;
  w->GetAbsolutePos(ax, ay);
  lx = x - ax;
  ly = y - ay;
}

}  // namespace

UIWindowMgr::Pass::Pass(UIWindowMgr& m) : mgr(m), windows(m.windows_) {
  ++mgr.passDepth_;
  mgr.passes_.push_back(&windows);
}

UIWindowMgr::Pass::~Pass() {
  mgr.passes_.pop_back();
  --mgr.passDepth_;
}

// ---- Mouse ----

UIWindow* UIWindowMgr::WindowAt(int x, int y, bool& passThrough) const {
  passThrough = false;
  for (std::size_t i = windows_.size(); i-- > 0;) {
    UIWindow* w = windows_[i];
    if (!w->IsShown()) continue;
    const int lx = x - w->X(), ly = y - w->Y();
    if (lx < 0 || ly < 0 || lx >= w->Width() || ly >= w->Height()) continue;
    if (!w->IsHitTestable()) {
      passThrough = true;
      continue;
    }
    if (UIWindow* hit = w->HitTest(lx, ly)) return hit;
  }
  return nullptr;
}

void UIWindowMgr::DropAt(int x, int y) {
  bool pass = false;
  UIWindow* target = WindowAt(x, y, pass);
  const ItemDragObject* dragged = dragObject_;
  dragObject_ = nullptr;
  dropTarget_ = target;
  lastDropTaken_ = target != nullptr;
  if (!target) return;
  // A recording keeps the drop as its playback does it again: on the top window under the point, in
  // that window's coordinates (only windows whose item events are recorded write it).
  if (UIWindow* top = dragged && IsReplayRecording() ? TopLevelOf(target) : nullptr) {
    int tx = 0, ty = 0;
    ToLocal(top, x, y, tx, ty);
    top->RecordReplayItemEvent(dragged, -1, tx, ty);
  }
  int lx = 0, ly = 0;
  ToLocal(target, x, y, lx, ly);
  target->OnDrop(lx, ly, dragged);
}

bool UIWindowMgr::TakeDrop(int x, int y, const ItemDragObject* dragObject) {
  dragObject_ = dragObject;
  DropAt(x, y);
  return lastDropTaken_;
}

int UIWindowMgr::ProcessMouse() {
  // Queued windows go first, unless this pass runs inside another (a modal box started by a handler),
  // or a box is asking its question: the windows of the outer pass, and the window whose handler the box
  // runs in (its key or its message reached the mode, which asked), stay alive until it has returned.
  if (!KeepsWindowsAlive()) FlushDestroyQueue();
  Pass pass(*this);
  const int x = g_mouse.GetX(), y = g_mouse.GetY();
  mouseX_ = x;
  mouseY_ = y;
  const int left = g_mouse.GetLButton(), right = g_mouse.GetRButton(), wheel = g_mouse.GetWheel();
  const bool moved = g_mouse.GetDx() != 0 || g_mouse.GetDy() != 0;

  bool passThrough = false;
  UIWindow* hit = WindowAt(x, y, passThrough);
  hover_ = hit;
  if (dragObject_ && left == kMouseReleased) DropAt(x, y);

  UIWindow* capture = ::GetCaptureWindow();
  const int result = capture || hit ? 1 : (passThrough ? 2 : 0);
  // Each delivery goes to the window that holds the capture now, else to the one under the cursor; a
  // window closed by an earlier delivery of this pass gets nothing more.
  auto target = [&]() -> UIWindow* {
    UIWindow* c = ::GetCaptureWindow();
    routeTarget_ = c ? c : hit;
    return routeTarget_;
  };
  // A window hidden by an earlier delivery (most windows close so) hears nothing more while hidden.
  auto deliver = [&](auto call) {
    if (UIWindow* w = routeTarget_; w && ShownOnScreen(w)) {
      int lx = 0, ly = 0;
      ToLocal(w, x, y, lx, ly);
      call(w, lx, ly);
    }
  };
  // hit may be closed by a handler: it is followed through routeTarget_ only.
  auto refreshHit = [&] {
    if (hit && hover_ != hit) hit = nullptr;
  };

  if (moved && target()) deliver([](UIWindow* w, int lx, int ly) { w->OnMouseMove(lx, ly); });
  refreshHit();
  if (left == kMousePressed || left == kMouseDoubleClick) {
    // The mouse counts a second quick press as a double click wherever it lands; a window hears of one
    // only when the previous press went to it too (not when that press closed the window over it, or
    // went to the world and opened it).
    UIWindow* pressed = target();
    const bool twice = left == kMouseDoubleClick && pressed && pressed == lastPressTarget_;
    lastPressTarget_ = pressed;
    pressTargetClosed_ = false;
    if (pressed) {
      UIWindow* top = TopLevelOf(routeTarget_);
      if (std::find(atBottom_.begin(), atBottom_.end(), top) == atBottom_.end()) BringToTop(top);
      deliver([](UIWindow* w, int lx, int ly) { w->OnLBtnDown(lx, ly); });
      if (twice) deliver([](UIWindow* w, int lx, int ly) { w->OnLBtnDblClk(lx, ly); });
    }
  }
  refreshHit();
  // The release of a click whose window closed meanwhile (destroyed, or hidden, by the press or by the
  // double click it took) belongs to nobody: the window now under the pointer did not get that press.
  const bool pressClosed = pressTargetClosed_ || (lastPressTarget_ && !ShownOnScreen(lastPressTarget_));
  if (left == kMouseReleased && !(pressClosed && !::GetCaptureWindow()) && target())
    deliver([](UIWindow* w, int lx, int ly) { w->OnLBtnUp(lx, ly); });
  refreshHit();
  if (right == kMousePressed || right == kMouseDoubleClick) {
    UIWindow* pressed = target();
    rightPressTop_ = pressed ? TopLevelOf(pressed) : nullptr;
    if (pressed) deliver([](UIWindow* w, int lx, int ly) { w->OnRBtnDown(lx, ly); });
  }
  refreshHit();
  // The right release (a context menu opens on it) is for the window that took the right press: a turn
  // of the camera, pressed on the world, or a press on another window, ends over a window unheard.
  if (right == kMouseReleased && target() &&
      (::GetCaptureWindow() || (rightPressTop_ && TopLevelOf(routeTarget_) == rightPressTop_)))
    deliver([](UIWindow* w, int lx, int ly) { w->OnRBtnUp(lx, ly); });
  refreshHit();
  if (wheel != 0 && target()) {
    if (UIWindow* w = routeTarget_) w->OnWheel(wheel);
  }
  refreshHit();
  // A pointer resting on a window (the tooltips).
  if (!moved && hit && hover_ == hit) {
    routeTarget_ = hit;
    deliver([](UIWindow* w, int lx, int ly) { w->OnMouseHover(lx, ly); });
  }
  routeTarget_ = nullptr;
  return result;
}

void UIWindowMgr::ProcessTree(UIWindow* window) {
  walk_.push_back(window);
  walkAlive_.push_back(true);
  const std::size_t me = walk_.size() - 1;
  window->OnProcess();
  if (walkAlive_[me]) {
    const std::vector<UIWindow*> children = window->Children();
    for (UIWindow* child : children) {
      if (!walkAlive_[me]) break;
      // Children taken out (or queued) meanwhile are skipped.
      const std::vector<UIWindow*>& now = window->Children();
      if (!child || std::find(now.begin(), now.end(), child) == now.end() || IsQueued(child)) continue;
      ProcessTree(child);
    }
  }
  walk_.pop_back();
  walkAlive_.pop_back();
}

void UIWindowMgr::ProcessWindows() {
  Pass pass(*this);
  for (std::size_t i = 0; i < pass.windows.size(); ++i) {
    if (UIWindow* w = pass.windows[i]) ProcessTree(w);
  }
}

// ---- Keys ----

unsigned UIWindowMgr::HeldModifier(unsigned key) {
  for (unsigned m : {plat::kVkMenu, plat::kVkShift, plat::kVkControl, plat::kVkTab}) {
    if (m != key && plat::WindowPort().IsKeyDown(m)) return m;
  }
  return 0;
}

int UIWindowMgr::ClassifyKey(unsigned key, unsigned modifier, bool modalRunning, bool hotKeyWindowOpen) {
  if (key == plat::kVkEscape) return kKeyClassEscape;
  if (modalRunning && hotKeyWindowOpen) return kKeyClassModalHotKey;
  if (key == plat::kVkMenu || key == plat::kVkShift || key == plat::kVkControl) return kKeyClassModifier;
  if ((key == plat::kVkTab && (modifier == plat::kVkMenu || modifier == plat::kVkShift)) ||
      (modifier == plat::kVkTab && (key == plat::kVkMenu || key == plat::kVkShift)))
    return kKeyClassForbidden;
  return kKeyClassUsable;
}

bool UIWindowMgr::OnKeyDown(unsigned key, std::intptr_t lparam, bool firstPress) {
  // Print Screen arrives on its release: the mode writes a screenshot. The press is left alone, so
  // that one press makes one screenshot.
  if (key == plat::kVkSnapshot) {
    const bool release = (static_cast<std::uint32_t>(lparam) >> 31) != 0;
    CMode* mode = g_modeController.GetCurrentMode();
    if (!release || !mode) return false;
    mode->SendMsg(kModeMsgScreenshot);
    return true;
  }
  // The input method's key stands for the letter it processed.
  if (key == plat::kVkProcessKey) {
    if (unsigned real = plat::WindowPort().ImeVirtualKey(g_mainWindow.window)) key = real;
  }
  const unsigned modifier = HeldModifier(key);
  UIWindow* hotKeys = GetWindow(kHotKeyWnd);
  const int keyClass = ClassifyKey(key, modifier, modalRunning_, hotKeys != nullptr);
  if (hotKeys) {
    if (const WindowClass* cls = ClassOf(hotKeys); cls && cls->request)
      cls->request(hotKeys, WindowRequest::kKeyInput, keyClass, key, modifier);
    return true;
  }
  if (!modalRunning_ && keyClass == kKeyClassUsable && OffersHotKey(key, modifier)) {
    const int behavior = GetHotKeyBehavior(key, modifier);
    if (behavior >= 0 && RunHotKeyBehavior(behavior)) return true;
    // Alt+T: the companions follow (the homunculus's command and the mercenary's menu entry; the game
    // mode writes the command record of the one that is in the world).
    if (behavior < 0 && key == 'T' && modifier == plat::kVkMenu && !IsReplayPlayingBack()) {
      if (CMode* mode = g_modeController.GetCurrentMode()) {
        mode->SendMsg(kModeMsgHomunculusFollow);
        mode->SendMsg(kModeMsgMenuEntry, kMercenaryFollowEntry);
        return true;
      }
    }
  }
  return ProcessKey(key, firstPress);
}

bool UIWindowMgr::CloseNewestTracked() {
  while (!recent_.empty()) {
    const int id = recent_.back();
    UIWindow* window = GetWindow(id);
    // A framed window with a default cancel button closes through it, so that whoever waits for its
    // answer (an NPC conversation, a trade) hears of it; the press may destroy the window, so nothing
    // of it is used afterwards.
    if (auto* frame = dynamic_cast<UIFrameWnd*>(window);
        frame && frame->defaultCancelId != kIdNone && frame->defaultCancelId != 0) {
      frame->SendMsg(nullptr, kWndMsgEscape);
      return true;
    }
    if (window && DeleteWindow(id)) return true;
    Untrack(id);  // closed meanwhile
  }
  return false;
}

bool UIWindowMgr::ProcessKey(unsigned key, bool firstPress) {
  switch (key) {
    case plat::kVkEscape:
      if (modalRunning_) {
        modalResult_ = kIdNo;
        return true;
      }
      if (!firstPress) return true;  // a held Escape closes one window
      if (CloseNewestTracked()) return true;
      // The Esc menu is the game's.
      return g_modeController.GetGameMode() && MakeWindow(kEscOptionWnd) != nullptr;
    case plat::kVkReturn:
      if (modalRunning_) {
        if (modalBox_) modalBox_->SendMsg(nullptr, kWndMsgEnter);
        return true;
      }
      // A focused control takes Enter as its key (message 256 from the window procedure); without one,
      // the focus goes to the first edit control; where no window has one, the top framed window gets
      // Enter (message 0: its default OK button).
      if (::GetFocusWindow()) return false;
      if (FocusFirstEditControl()) return true;
      for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        UIWindow* w = *it;
        if (w->IsShown() && dynamic_cast<UIFrameWnd*>(w)) {
          w->SendMsg(nullptr, kWndMsgEnter);
          return true;
        }
      }
      return false;
    case plat::kVkUp:
    case plat::kVkDown:
    case plat::kVkLeft:
    case plat::kVkRight:
    case plat::kVkPrior:
    case plat::kVkNext: {
      const int message = key == plat::kVkUp      ? kWndMsgLineUp
                          : key == plat::kVkDown  ? kWndMsgLineDown
                          : key == plat::kVkLeft  ? kKeyLeftMessage
                          : key == plat::kVkRight ? kKeyRightMessage
                          : key == plat::kVkPrior ? kWndMsgKeyPageUp
                                                  : kWndMsgKeyPageDown;
      Pass pass(*this);
      for (UIWindow* w : pass.windows) {
        if (w && w->IsShown() && dynamic_cast<UIFrameWnd*>(w)) w->SendMsg(nullptr, message);
      }
      return false;  // the focused control sees the key too
    }
    default:
      return false;
  }
}

// ---- Focus and capture ----

void UIWindowMgr::SetFocusWindow(UIWindow* window) {
  ::SetFocusWindow(window);
}
UIWindow* UIWindowMgr::GetFocusWindow() const {
  return ::GetFocusWindow();
}
UIWindow* UIWindowMgr::GetCaptureWindow() const {
  return ::GetCaptureWindow();
}
void UIWindowMgr::ReleaseCaptureWindow() {
  ::ReleaseCaptureWindow();
}

bool UIWindowMgr::TextInputOn() const {
  UIWindow* focus = ::GetFocusWindow();
  return focus && focus->TakesTextInput();
}

namespace {

UIWindow* FirstEditable(UIWindow* w) {
  for (UIWindow* child : w->Children()) {
    if (!child || !child->IsShown()) continue;
    if (child->TakesTextInput() && child->X() > 0 && child->Y() > 0) return child;
    if (UIWindow* inner = FirstEditable(child)) return inner;
  }
  return nullptr;
}

}  // namespace

bool UIWindowMgr::FocusFirstEditControl() {
  for (UIWindow* w : windows_) {
    if (!w->IsShown()) continue;
    if (UIWindow* edit = FirstEditable(w)) {
      ::SetFocusWindow(edit);
      return true;
    }
  }
  return false;
}

bool UIWindowMgr::ChatEditFocused() const {
  UIWindow* focus = ::GetFocusWindow();
  UIWindow* chat = GetWindow(kNewChatWnd);
  return focus && chat && focus->TakesTextInput() && WithinWindow(focus, chat);
}

void UIWindowMgr::RefreshChatInput() {
  UIWindow* chat = GetWindow(kNewChatWnd);
  if (!chat) return;
  if (const WindowClass* cls = ClassOf(chat); cls && cls->request)
    cls->request(chat, WindowRequest::kRefreshChatInput, 0, 0, 0);
}
