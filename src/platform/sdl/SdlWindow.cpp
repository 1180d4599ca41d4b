#include "platform/sdl/SdlWindow.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <vector>

#include "platform/api/Device3D.h"
#include "platform/api/Window.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlWindowPort.h"

namespace plat {
namespace {
SDL_Window* g_window = nullptr;
}

SDL_Window* SdlMainWindow() {
  return g_window;
}

bool SdlStartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // Compositions arrive whole however long they are (SDL_TEXTEDITING_EXT), and the input method draws
  // its own candidate panel.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "[window] cannot start SDL video: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

SdlWindowPort::~SdlWindowPort() {
  if (g_window) SDL_DestroyWindow(g_window);
  g_window = nullptr;
}

WindowHandle SdlWindowPort::CreateWindow(const WindowDesc& d) {
  if (g_window || !SdlStartVideo()) return 0;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL;
  g_window = SDL_CreateWindow(d.title.c_str(), d.x, d.y, d.width, d.height, flags);
  if (!g_window) {
    std::fprintf(stderr, "[window] cannot create the window: %s\n", SDL_GetError());
    return 0;
  }
  desc_ = d;
  handle_ = 1;
  // Text input stays off until an edit control takes the keyboard focus (SDL turns it on with video).
  SDL_StopTextInput();
  if (desc_.proc) desc_.proc(handle_, kWmCreate, 0, 0);
  return handle_;
}

void SdlWindowPort::DestroyWindow(WindowHandle window) {
  if (window == 0 || window != handle_ || !g_window) return;
  if (desc_.proc) desc_.proc(handle_, kWmDestroy, 0, 0);
  SDL_StopTextInput();
  SDL_DestroyWindow(g_window);
  g_window = nullptr;
  handle_ = 0;
  queue_.clear();
  ime_.Clear();
}

void SdlWindowPort::ShowWindow(WindowHandle, int showCmd) {
  if (!g_window) return;
  switch (showCmd) {
    case kSwHide:
      SDL_HideWindow(g_window);
      break;
    case kSwMinimize:
      SDL_MinimizeWindow(g_window);
      break;
    case kSwShowMaximized:
      SDL_ShowWindow(g_window);
      SDL_RestoreWindow(g_window);
      break;
    default:
      SDL_ShowWindow(g_window);
      break;
  }
}

bool SdlWindowPort::PeekMessage(Msg& out) {
  if (queue_.empty() && g_window) {
    SDL_Event e;
    std::vector<Msg> msgs;
    while (SDL_PollEvent(&e)) {
      if (TranslateSdlImeEvent(e, handle_, ime_, queue_)) {
        if (e.type == SDL_TEXTEDITING_EXT) SDL_free(e.editExt.text);
        continue;
      }
      msgs.clear();
      TranslateSdlEvent(e, handle_, msgs);
      int windowW = 0, windowH = 0, clientW = 0, clientH = 0;
      SDL_GetWindowSize(g_window, &windowW, &windowH);
      ClientSize(clientW, clientH);
      ScaleMousePoints(msgs, windowW, windowH, clientW, clientH);
      queue_.insert(queue_.end(), msgs.begin(), msgs.end());
    }
  }
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  ime_.Taken(out);
  return true;
}

void SdlWindowPort::PostMessage(const Msg& msg) {
  queue_.push_back(msg);
}

std::intptr_t SdlWindowPort::DispatchMessage(const Msg& msg) {
  // The pointer is where the mouse message being handled says: SDL's global mouse state stays behind
  // when the pointer is moved by XTEST (remote desktops, VNC, xdotool), the window's events do not.
  switch (msg.message) {
    case kWmMouseMove:
    case kWmLButtonDown:
    case kWmLButtonUp:
    case kWmRButtonDown:
    case kWmRButtonUp:
      pointerX_ = static_cast<std::int16_t>(LowWord(static_cast<std::uintptr_t>(msg.lparam)));
      pointerY_ = static_cast<std::int16_t>(HighWord(static_cast<std::uintptr_t>(msg.lparam)));
      pointerKnown_ = true;
      break;
    default:
      break;
  }
  if (msg.window == 0 || msg.window != handle_ || !desc_.proc) return 0;
  return desc_.proc(msg.window, msg.message, msg.wparam, msg.lparam);
}

std::intptr_t SdlWindowPort::DefWindowProc(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                           std::intptr_t lparam) {
  Msg derived;
  if (DeriveSystemCommand(Msg{window, message, wparam, lparam}, derived)) queue_.push_back(derived);
  if (message == kWmSysCommand && g_window) {
    switch (wparam & 0xFFF0) {
      case kScClose:
        queue_.push_back(Msg{window, kWmClose, 0, 0});
        break;
      case kScMinimize:
        SDL_MinimizeWindow(g_window);
        break;
      case kScRestore:
        SDL_RestoreWindow(g_window);
        break;
      default:
        break;  // no system menu, no monitor power control
    }
  }
  return 0;
}

void SdlWindowPort::GetScreenSize(int& width, int& height) {
  SDL_DisplayMode mode;
  if (SdlStartVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
    return;
  }
  width = 1024;
  height = 768;
}

void SdlWindowPort::GetCursorClientPos(WindowHandle, int& x, int& y) {
  if (pointerKnown_) {
    x = pointerX_;
    y = pointerY_;
    return;
  }
  // No mouse message yet: the window's own mouse state (kept from its events).
  x = y = 0;
  if (!g_window) return;
  SDL_GetMouseState(&x, &y);
  int windowW = 0, windowH = 0, clientW = 0, clientH = 0;
  SDL_GetWindowSize(g_window, &windowW, &windowH);
  ClientSize(clientW, clientH);
  WindowPointToClient(x, y, windowW, windowH, clientW, clientH);
}

void SdlWindowPort::ClientSize(int& width, int& height) const {
  // The game's screen is the display device's picture once it is open (a full-screen run keeps the
  // window's first size, which is not the picture's), the window's first size before.
  const IDevice3DPort& device = Device3DPort();
  if (device.IsOpen() && device.Mode().width > 0 && device.Mode().height > 0) {
    width = device.Mode().width;
    height = device.Mode().height;
    return;
  }
  width = desc_.width;
  height = desc_.height;
}

void SdlWindowPort::SetSystemCursor(bool arrow) {
  SDL_ShowCursor(arrow ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindowPort::ClipCursorToClient(WindowHandle, bool confine) {
  if (g_window) SDL_SetWindowMouseGrab(g_window, confine ? SDL_TRUE : SDL_FALSE);
}

// An unprivileged process cannot lower its niceness again once raised, so the priority stays as it is.
void SdlWindowPort::SetProcessPriority(bool) {}

bool SdlWindowPort::IsMinimized(WindowHandle) {
  return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool SdlWindowPort::IsForeground(WindowHandle) {
  return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlWindowPort::SetFocus(WindowHandle) {
  if (g_window) SDL_RaiseWindow(g_window);
}

bool SdlWindowPort::IsKeyDown(unsigned vk) {
  SDL_Keymod mod = SDL_GetModState();
  if (vk == kVkControl) return (mod & KMOD_CTRL) != 0;
  if (vk == kVkShift) return (mod & KMOD_SHIFT) != 0;
  if (vk == kVkMenu) return (mod & KMOD_ALT) != 0;
  // Every other key by its code (Tab is asked as a held modifier too).
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  return IsVkDownInState(vk, state, count);
}

unsigned SdlWindowPort::ImeVirtualKey(WindowHandle) {
  return 0;
}

bool SdlWindowPort::GetWindowPosition(WindowHandle window, int& x, int& y) {
  if (!g_window || window == 0 || window != handle_) return false;
  SDL_GetWindowPosition(g_window, &x, &y);
  return true;
}

void SdlWindowPort::SetTextInput(WindowHandle, bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
    ime_.Cancel();
  }
}

bool SdlWindowPort::IsTextInputOn(WindowHandle) {
  return SDL_IsTextInputActive() == SDL_TRUE;
}

void SdlWindowPort::SetTextInputRect(WindowHandle, int x, int y, int width, int height) {
  // The input method's panel goes by window coordinates.
  int windowW = 0, windowH = 0, clientW = 0, clientH = 0;
  if (g_window) SDL_GetWindowSize(g_window, &windowW, &windowH);
  ClientSize(clientW, clientH);
  int left = x, top = y, right = x + width, bottom = y + height;
  ClientPointToWindow(left, top, clientW, clientH, windowW, windowH);
  ClientPointToWindow(right, bottom, clientW, clientH, windowW, windowH);
  SDL_Rect r{left, top, right - left, bottom - top};
  SDL_SetTextInputRect(&r);
}

ImeState SdlWindowPort::GetImeState(WindowHandle) {
  return ime_.Current();
}

void SdlWindowPort::CancelComposition(WindowHandle) {
  SDL_ClearComposition();
  ime_.Cancel();
}

}  // namespace plat
