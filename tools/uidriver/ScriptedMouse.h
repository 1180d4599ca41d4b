#pragma once
#include <cstdint>

// The mouse of the core (g_mouse) driven through the headless window port in use: each call is one
// frame (the pointer moved, a button pressed or released, the wheel turned) followed by CMouse::Update.
// The mouse starts and ends at rest at (0, 0).
class ScriptedMouse {
 public:
  ScriptedMouse();
  ~ScriptedMouse();
  ScriptedMouse(const ScriptedMouse&) = delete;
  ScriptedMouse& operator=(const ScriptedMouse&) = delete;

  void Move(int x, int y);
  void Press(int x, int y);
  void Release(int x, int y);
  void RightPress(int x, int y);
  void RightRelease(int x, int y);
  void Wheel(int delta);
  // A frame without input.
  void Idle();
  // The window loses the focus (the held buttons are released then), and a frame.
  void LoseFocus();
  // The window has the focus again with the pointer at (x, y), without a move message, and a frame.
  void RegainFocus(int x, int y);

 private:
  void To(int x, int y);
  void Button(unsigned message, std::uintptr_t wparam = 0);
};
