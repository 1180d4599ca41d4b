#include "uidriver/ScriptedMouse.h"

#include "core/Mouse.h"
#include "platform/api/Window.h"

namespace {

plat::HeadlessWindowPort* Port() {
  return dynamic_cast<plat::HeadlessWindowPort*>(&plat::WindowPort());
}

}  // namespace

ScriptedMouse::ScriptedMouse() {
  g_mouse = CMouse();
}
ScriptedMouse::~ScriptedMouse() {
  g_mouse = CMouse();
}

void ScriptedMouse::To(int x, int y) {
  if (plat::HeadlessWindowPort* port = Port()) {
    port->cursorX = x;
    port->cursorY = y;
  }
  g_mouse.OnMouseMessage(0, plat::kWmMouseMove, 0, plat::MakePointLparam(x, y));
}

void ScriptedMouse::Button(unsigned message, std::uintptr_t wparam) {
  g_mouse.OnMouseMessage(0, message, wparam, 0);
}

void ScriptedMouse::Move(int x, int y) {
  To(x, y);
  g_mouse.Update();
}
void ScriptedMouse::Press(int x, int y) {
  To(x, y);
  Button(plat::kWmLButtonDown);
  g_mouse.Update();
}
void ScriptedMouse::Release(int x, int y) {
  To(x, y);
  Button(plat::kWmLButtonUp);
  g_mouse.Update();
}
void ScriptedMouse::RightPress(int x, int y) {
  To(x, y);
  Button(plat::kWmRButtonDown);
  g_mouse.Update();
}
void ScriptedMouse::RightRelease(int x, int y) {
  To(x, y);
  Button(plat::kWmRButtonUp);
  g_mouse.Update();
}
void ScriptedMouse::Wheel(int delta) {
  Button(plat::kWmMouseWheel, static_cast<std::uintptr_t>(static_cast<std::uint16_t>(delta)) << 16);
  g_mouse.Update();
}
void ScriptedMouse::Idle() {
  g_mouse.Update();
}
void ScriptedMouse::LoseFocus() {
  g_mouse.OnFocusLost();
  g_mouse.Update();
}
void ScriptedMouse::RegainFocus(int x, int y) {
  if (plat::HeadlessWindowPort* port = Port()) {
    port->cursorX = x;
    port->cursorY = y;
  }
  g_mouse.OnFocusRegained(0);
  g_mouse.Update();
}
