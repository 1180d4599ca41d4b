#pragma once
// The per-frame mouse state: the window procedure feeds the button and wheel messages, and the modes
// call Update once a frame before they handle input. A button that goes down and up between two updates
// still counts: it is pressed at the first update and released at the next. A button held when the
// window loses the focus is released then: its own release goes to whichever window has the focus.
#include <cstdint>

#include "platform/api/Window.h"

enum MouseButtonState : std::int32_t {
  kMouseUp = 0,
  kMousePressed = 1,
  kMouseHeld = 2,
  kMouseReleased = 3,
  kMouseDoubleClick = 4,
};

class CMouse {
 public:
  virtual ~CMouse() = default;

  void Update();
  void OnMouseMessage(plat::WindowHandle window, unsigned message, std::uintptr_t wparam,
                      std::intptr_t lparam);
  // The window lost the focus: every button held is released once, as its release message would, with
  // the pointer put off the client area (-100, -100) for it, so that the release ends what the press
  // began (a drag, a turn of the camera, an attack) without clicking or dropping on what lies under the
  // pointer. A press no update has seen yet is dropped. A later release of the button changes nothing.
  void OnFocusLost();
  // The window has the focus again: a pointer put off the client area at the focus loss, neither moved
  // nor set since, is read back from the window (as a move message would).
  void OnFocusRegained(plat::WindowHandle window);
  void SetX(int value) {
    x_ = newX_ = value;
    parked_ = 0;
  }
  void SetY(int value) {
    y_ = newY_ = value;
    parked_ = 0;
  }
  void ClearButtons() { state_[0] = state_[1] = kMouseUp; }
  void CenterOnScreen(int screenWidth, int screenHeight);

  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetDx() const { return dx_; }
  int GetDy() const { return dy_; }
  int GetLButton() const { return state_[0]; }
  int GetRButton() const { return state_[1]; }
  int GetWheel() const { return wheel_; }

  static constexpr std::uint32_t kDoubleClickMs = 500;
  // Where the pointer is put while it is off the client area.
  static constexpr int kOffClient = -100;

 private:
  std::int32_t x_ = 0, y_ = 0;
  std::int32_t dx_ = 0, dy_ = 0;
  std::int32_t state_[2] = {kMouseUp, kMouseUp};  // left, right
  std::int32_t wheel_ = 0;
  std::int32_t newX_ = 0, newY_ = 0;
  std::int32_t pendingWheel_ = 0;
  std::uint8_t prevDown_[2] = {0, 0};
  std::uint8_t down_[2] = {0, 0};
  std::uint8_t pressedSince_[2] = {0, 0};   // a down message since the last update
  std::uint8_t releasedSince_[2] = {0, 0};  // an up message since the last update
  std::uint8_t parked_ = 0;                 // the pointer was put off the client area at a focus loss
  std::uint32_t pressTime_[2] = {0, 0};
  std::uint32_t doubleClickTime_ = kDoubleClickMs;
};

extern CMouse g_mouse;
