#include "platform/api/Window.h"

#include <algorithm>

namespace plat {
namespace {
IWindowPort* g_windowPort = nullptr;
}

IWindowPort& WindowPort() {
  return g_windowPort ? *g_windowPort : DefaultHeadlessWindow();
}
void SetWindowPort(IWindowPort* port) {
  g_windowPort = port;
}

HeadlessWindowPort& DefaultHeadlessWindow() {
  static HeadlessWindowPort port;
  return port;
}

WindowHandle HeadlessWindowPort::CreateWindow(const WindowDesc& d) {
  desc = d;
  window = 1;
  if (desc.proc) desc.proc(window, kWmCreate, 0, 0);
  return window;
}

void HeadlessWindowPort::DestroyWindow(WindowHandle w) {
  if (w == 0 || w != window) return;
  if (desc.proc) desc.proc(window, kWmDestroy, 0, 0);
  window = 0;
  queue.clear();
  ime.Clear();
  textInput = false;
}

void HeadlessWindowPort::ShowWindow(WindowHandle, int showCmd) {
  if (showCmd == kSwMinimize) minimized = true;
  if (showCmd == kSwShowMaximized || showCmd == kSwShowNormal) minimized = false;
}

bool HeadlessWindowPort::PeekMessage(Msg& out) {
  if (queue.empty()) return false;
  out = queue.front();
  queue.pop_front();
  ime.Taken(out);
  return true;
}

void HeadlessWindowPort::PostMessage(const Msg& msg) {
  queue.push_back(msg);
}

void HeadlessWindowPort::Push(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  queue.push_back(Msg{window, message, wparam, lparam});
}

void HeadlessWindowPort::PushIme(unsigned message, std::uintptr_t wparam, std::intptr_t lparam,
                                 const ImeState& state) {
  ime.Post(queue, Msg{window, message, wparam, lparam}, state);
}

std::intptr_t HeadlessWindowPort::DispatchMessage(const Msg& msg) {
  if (msg.message == kWmMouseMove) {
    cursorX = static_cast<std::int16_t>(LowWord(static_cast<std::uintptr_t>(msg.lparam)));
    cursorY = static_cast<std::int16_t>(HighWord(static_cast<std::uintptr_t>(msg.lparam)));
  }
  if (msg.window == 0 || msg.window != window || !desc.proc) return 0;
  return desc.proc(msg.window, msg.message, msg.wparam, msg.lparam);
}

std::intptr_t HeadlessWindowPort::DefWindowProc(WindowHandle w, unsigned message, std::uintptr_t wparam,
                                                std::intptr_t lparam) {
  Msg in{w, message, wparam, lparam};
  Msg derived;
  if (DeriveSystemCommand(in, derived)) queue.push_back(derived);
  if (message == kWmSysCommand) {
    switch (wparam & 0xFFF0) {
      case kScClose:
        queue.push_back(Msg{w, kWmClose, 0, 0});
        break;
      case kScMinimize:
        minimized = true;
        break;
      case kScRestore:
        minimized = false;
        break;
      default:
        break;
    }
  }
  return 0;
}

void HeadlessWindowPort::GetScreenSize(int& width, int& height) {
  width = screenWidth;
  height = screenHeight;
}

void HeadlessWindowPort::GetCursorClientPos(WindowHandle, int& x, int& y) {
  x = cursorX;
  y = cursorY;
}

void HeadlessWindowPort::SetSystemCursor(bool) {}
void HeadlessWindowPort::ClipCursorToClient(WindowHandle, bool) {}
void HeadlessWindowPort::SetProcessPriority(bool) {}
bool HeadlessWindowPort::IsMinimized(WindowHandle) {
  return minimized;
}
bool HeadlessWindowPort::IsForeground(WindowHandle) {
  return foreground;
}
void HeadlessWindowPort::SetFocus(WindowHandle) {}
bool HeadlessWindowPort::IsKeyDown(unsigned vk) {
  return std::find(keysDown.begin(), keysDown.end(), vk) != keysDown.end();
}
unsigned HeadlessWindowPort::ImeVirtualKey(WindowHandle) {
  return imeKey;
}

// The headless window stays where it was made.
bool HeadlessWindowPort::GetWindowPosition(WindowHandle w, int& x, int& y) {
  if (w == 0 || w != window) return false;
  x = desc.x;
  y = desc.y;
  return true;
}

void HeadlessWindowPort::SetTextInput(WindowHandle, bool on) {
  textInput = on;
  if (!on) ime.Cancel();
}
bool HeadlessWindowPort::IsTextInputOn(WindowHandle) {
  return textInput;
}
void HeadlessWindowPort::SetTextInputRect(WindowHandle, int x, int y, int width, int height) {
  textInputRect[0] = x;
  textInputRect[1] = y;
  textInputRect[2] = width;
  textInputRect[3] = height;
}
ImeState HeadlessWindowPort::GetImeState(WindowHandle) {
  return ime.Current();
}
void HeadlessWindowPort::CancelComposition(WindowHandle) {
  ime.Cancel();
}

}  // namespace plat
