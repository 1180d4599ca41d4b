#include "core/Mouse.h"

#include "platform/api/Clock.h"

CMouse g_mouse;

void CMouse::Update() {
  dx_ = newX_ - x_;
  x_ = newX_;
  dy_ = newY_ - y_;
  y_ = newY_;
  std::uint32_t now = plat::TimeGetTime();
  for (int b = 0; b < 2; ++b) {
    // A moving mouse never double-clicks.
    if (dx_ != 0 || dy_ != 0) pressTime_[b] = now - doubleClickTime_;
    // A click that went down and up since the last update is seen as a press now and its release at
    // the next update; a release and a new press in between is seen as the release now, the press next.
    std::uint8_t down = down_[b];
    if (pressedSince_[b] && !down && !prevDown_[b])
      down = 1;
    else if (releasedSince_[b] && down && prevDown_[b])
      down = 0;
    pressedSince_[b] = releasedSince_[b] = 0;
    if (!down) {
      state_[b] = prevDown_[b] ? kMouseReleased : kMouseUp;
    } else if (prevDown_[b]) {
      state_[b] = kMouseHeld;
    } else if (now - pressTime_[b] < doubleClickTime_) {  // a difference: right across a clock wrap
      state_[b] = kMouseDoubleClick;
      pressTime_[b] = now - doubleClickTime_;
    } else {
      state_[b] = kMousePressed;
      pressTime_[b] = now;
    }
    prevDown_[b] = down;
  }
  wheel_ = pendingWheel_;
  pendingWheel_ = 0;
}

void CMouse::OnMouseMessage(plat::WindowHandle window, unsigned message, std::uintptr_t wparam,
                            std::intptr_t) {
  switch (message) {
    case plat::kWmMouseMove: {
      parked_ = 0;
      int cx = 0, cy = 0;
      plat::WindowPort().GetCursorClientPos(window, cx, cy);
      newX_ = cx;
      newY_ = cy;
      break;
    }
    case plat::kWmLButtonDown:
      down_[0] = pressedSince_[0] = 1;
      break;
    case plat::kWmLButtonUp:
      down_[0] = 0;
      releasedSince_[0] = 1;
      break;
    case plat::kWmRButtonDown:
      down_[1] = pressedSince_[1] = 1;
      break;
    case plat::kWmRButtonUp:
      down_[1] = 0;
      releasedSince_[1] = 1;
      break;
    case plat::kWmMouseWheel:
      pendingWheel_ = static_cast<std::int16_t>(static_cast<std::uint16_t>(wparam >> 16));
      break;
    default:
      break;
  }
}

void CMouse::OnFocusLost() {
  bool released = false;
  for (int b = 0; b < 2; ++b) {
    if (!down_[b]) continue;
    down_[b] = 0;
    pressedSince_[b] = 0;
    // Seen held: released at the next update. Not seen yet: the press is withdrawn.
    if (prevDown_[b]) {
      releasedSince_[b] = 1;
      released = true;
    }
  }
  if (!released) return;
  SetX(kOffClient);
  SetY(kOffClient);
  parked_ = 1;
}

void CMouse::OnFocusRegained(plat::WindowHandle window) {
  if (parked_) OnMouseMessage(window, plat::kWmMouseMove, 0, 0);
}

void CMouse::CenterOnScreen(int screenWidth, int screenHeight) {
  SetX(screenWidth / 2);
  SetY(screenHeight / 2);
}
