#pragma once
// Routes pointer and key events to the windows under one top-level window the way the window manager
// does: a press, double click, move or right press goes to the deepest shown, hit-testable window under
// the point (children tried from the last added), a release or move to the window holding the capture
// when one does; every receiver gets the point in its own coordinates. A double click is a press and
// then the double click. Keys go to the window with the keyboard focus as message 256, else to the
// window under the last point. The mouse port's position follows the events. Points are given in the
// top-level window's coordinates.
#include <cstdint>

class UIWindow;

class PointerRouter {
 public:
  explicit PointerRouter(UIWindow* root) : root_(root) {}

  UIWindow* Press(int x, int y);
  UIWindow* Release(int x, int y);
  UIWindow* DoubleClick(int x, int y);
  // A move, then the hover of the window under the point.
  UIWindow* Move(int x, int y);
  UIWindow* RightPress(int x, int y);
  UIWindow* RightRelease(int x, int y);
  // The wheel over the window under the last point.
  UIWindow* Wheel(int delta);
  // Message 256 with the key; answer holds the receiver's answer.
  UIWindow* Key(int key, std::int64_t* answer = nullptr);
  // A whole click: press and release at one point.
  UIWindow* Click(int x, int y);
  // Every window's OnProcess, parents first.
  void Process();

  // The window that would get a press at a point (null outside the top-level window).
  UIWindow* Target(int x, int y) const;

 private:
  // The receiver of an event at a point (the capture first when asked) and the point in its coordinates.
  UIWindow* Locate(int x, int y, bool captureFirst, int& lx, int& ly);
  void Track(int x, int y);

  UIWindow* root_;
  int lastX_ = 0, lastY_ = 0;
};
