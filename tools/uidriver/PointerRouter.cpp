#include "uidriver/PointerRouter.h"

#include <functional>
#include <vector>

#include "core/Mouse.h"
#include "ui/UIWindow.h"
#include "ui/UiState.h"

UIWindow* PointerRouter::Target(int x, int y) const {
  return root_ ? root_->HitTest(x, y) : nullptr;
}

void PointerRouter::Track(int x, int y) {
  lastX_ = x;
  lastY_ = y;
  g_mouse.SetX(root_->X() + x);
  g_mouse.SetY(root_->Y() + y);
}

UIWindow* PointerRouter::Locate(int x, int y, bool captureFirst, int& lx, int& ly) {
  UIWindow* target = captureFirst && GetCaptureWindow() ? GetCaptureWindow() : Target(x, y);
  if (!target) return nullptr;
  int ax = 0, ay = 0, rx = 0, ry = 0;
  target->GetAbsolutePos(ax, ay);
  root_->GetAbsolutePos(rx, ry);
  lx = x + rx - ax;
  ly = y + ry - ay;
  return target;
}

UIWindow* PointerRouter::Press(int x, int y) {
  Track(x, y);
  int lx, ly;
  UIWindow* w = Locate(x, y, false, lx, ly);
  if (w) w->OnLBtnDown(lx, ly);
  return w;
}

UIWindow* PointerRouter::Release(int x, int y) {
  Track(x, y);
  int lx, ly;
  UIWindow* w = Locate(x, y, true, lx, ly);
  if (w) w->OnLBtnUp(lx, ly);
  return w;
}

UIWindow* PointerRouter::DoubleClick(int x, int y) {
  Track(x, y);
  int lx, ly;
  UIWindow* w = Locate(x, y, false, lx, ly);
  if (!w) return nullptr;
  w->OnLBtnDown(lx, ly);
  // The press may have removed the window: the double click goes to what is there now.
  w = Locate(x, y, false, lx, ly);
  if (w) w->OnLBtnDblClk(lx, ly);
  return w;
}

UIWindow* PointerRouter::Move(int x, int y) {
  Track(x, y);
  int lx, ly;
  UIWindow* w = Locate(x, y, true, lx, ly);
  if (!w) return nullptr;
  w->OnMouseMove(lx, ly);
  w = Locate(x, y, false, lx, ly);
  if (w) w->OnMouseHover(lx, ly);
  return w;
}

UIWindow* PointerRouter::RightPress(int x, int y) {
  Track(x, y);
  int lx, ly;
  UIWindow* w = Locate(x, y, false, lx, ly);
  if (w) w->OnRBtnDown(lx, ly);
  return w;
}

UIWindow* PointerRouter::RightRelease(int x, int y) {
  Track(x, y);
  int lx, ly;
  UIWindow* w = Locate(x, y, false, lx, ly);
  if (w) w->OnRBtnUp(lx, ly);
  return w;
}

UIWindow* PointerRouter::Wheel(int delta) {
  UIWindow* w = Target(lastX_, lastY_);
  if (w) w->OnWheel(delta);
  return w;
}

UIWindow* PointerRouter::Key(int key, std::int64_t* answer) {
  UIWindow* w = GetFocusWindow() ? GetFocusWindow() : Target(lastX_, lastY_);
  const std::int64_t a = w ? w->SendMsg(nullptr, kWndMsgKeyDown, key) : 0;
  if (answer) *answer = a;
  return w;
}

UIWindow* PointerRouter::Click(int x, int y) {
  UIWindow* w = Press(x, y);
  Release(x, y);
  return w;
}

void PointerRouter::Process() {
  std::function<void(UIWindow*)> visit = [&](UIWindow* w) {
    w->OnProcess();
    // A copy: a window may add or remove children while it processes.
    const std::vector<UIWindow*> children = w->Children();
    for (UIWindow* child : children) {
      if (child) visit(child);
    }
  };
  if (root_) visit(root_);
}
