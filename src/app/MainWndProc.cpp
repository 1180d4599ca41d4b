#include "app/MainWndProc.h"

#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "core/FrameTimer.h"
#include "core/IntroMovie.h"
#include "core/MainWindow.h"
#include "core/Mouse.h"
#include "game/GameGlobals.h"
#include "platform/api/Device3D.h"
#include "platform/api/Shell.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "res/ServiceSettings.h"
#include "ui/ImeWindows.h"
#include "ui/Language.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

namespace {

std::intptr_t Default(plat::WindowHandle w, unsigned m, std::uintptr_t wp, std::intptr_t lp) {
  return plat::WindowPort().DefWindowProc(w, m, wp, lp);
}

bool FullScreen() {
  return IsFullScreenDisplay();
}

// The focused control keeps the key from the language object with this answer to message 256.
constexpr std::int64_t kKeyTaken = 3;

bool WindowsTakeKey(unsigned key, std::intptr_t lparam, bool firstPress) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  return windows && windows->OnKeyDown(key, lparam, firstPress);
}

bool TextInputOn() {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  return windows && windows->TextInputOn();
}

void RefreshChatInput() {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->RefreshChatInput();
}

void OnKeyDown(std::uintptr_t wparam, std::intptr_t lparam) {
  unsigned key = static_cast<unsigned>(wparam);
  if (OnIntroMovieKey(key) == 0) return;
  bool firstPress = (static_cast<std::uint32_t>(lparam) & (1u << 30)) == 0;
  if (WindowsTakeKey(key, lparam, firstPress)) return;
  if (!TextInputOn()) {
    RefreshChatInput();
    return;
  }
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (windows && windows->ChatEditFocused() && ServiceType != 15 && windows->OnShortcutKey(wparam, lparam))
    return;
  UIWindow* focus = windows ? windows->GetFocusWindow() : nullptr;
  const bool taken = focus && focus->SendMsg(nullptr, kWndMsgKeyDown, static_cast<std::int64_t>(wparam),
                                             lparam) == kKeyTaken;
  if (!taken && !(key == plat::kVkTab && windows && !plat::WindowPort().IsKeyDown(plat::kVkMenu) &&
                  !plat::WindowPort().IsKeyDown(plat::kVkControl) &&
                  windows->TabBetweenEdits(plat::WindowPort().IsKeyDown(plat::kVkShift))))
    Language().OnKeyDown(wparam, lparam);
  const GameGlobals::ShortcutModeFlags& shortcut = g_gameGlobals.ShortcutMode;
  if (shortcut.on && !shortcut.locked) RefreshChatInput();
}

std::intptr_t OnSysCommand(plat::WindowHandle w, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (wparam & 0xFFF0) {
    case plat::kScMove:
    case plat::kScMinimize:
    case plat::kScMouseMenu:
    case plat::kScRestore:
    case plat::kScMonitorPower:
      return FullScreen() ? 0 : Default(w, plat::kWmSysCommand, wparam, lparam);
    case plat::kScClose:
      return Default(w, plat::kWmSysCommand, wparam, lparam);
    case plat::kScKeyMenu:
      return lparam == 0x20 ? Default(w, plat::kWmSysCommand, wparam, lparam) : 0;
    default:
      return 0;  // no resizing, no maximising, no screen saver
  }
}

}  // namespace

std::intptr_t MainWndProc(plat::WindowHandle w, unsigned message, std::uintptr_t wparam,
                          std::intptr_t lparam) {
  bool consumed = false;
  CLanguage& language = Language();
  std::intptr_t languageAnswer = language.OnWindowMessage(w, message, wparam, lparam, consumed);
  if (consumed) {
    if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) RefreshImeWindows(language, *windows);
    return languageAnswer;
  }
  plat::IWindowPort& port = plat::WindowPort();
  switch (message) {
    case plat::kWmCreate:
      return 0;
    case plat::kWmDestroy: {
      const std::string& page = ClientInfo().exitWebPage;
      if (!page.empty()) plat::ShellPort().OpenUrl(page);
      return 0;
    }
    case plat::kWmMove:
      if (!g_mainWindow.appActive && !FullScreen()) plat::Device3DPort().Present();
      return 0;
    case plat::kWmActivate:
      if (FullScreen()) {
        if (g_mainWindow.appActive) {
          g_mainWindow.restoreSurfaces = true;
          port.ShowWindow(w, plat::kSwShowMaximized);
        } else {
          port.ShowWindow(w, plat::kSwMinimize);
        }
      } else if (g_mainWindow.appActive) {
        g_mainWindow.restoreSurfaces = true;
      }
      return 1;
    case plat::kWmSetFocus:
      if (IsIntroMoviePlaying()) PauseIntroMovie(0);
      g_mouse.OnFocusRegained(w);
      return Default(w, message, wparam, lparam);
    case plat::kWmKillFocus:
      if (IsIntroMoviePlaying()) PauseIntroMovie(1);
      // The release of a button held now goes to the window that has the focus: it is released here.
      g_mouse.OnFocusLost();
      return Default(w, message, wparam, lparam);
    case plat::kWmPaint:
      // Uncovered: the next frame is drawn again whatever it holds.
      if (g_renderer) g_renderer->RedrawNextFrame();
      return 0;
    case plat::kWmClose:
      g_mainWindow.windowClosed = true;
      if (ServiceType == 11) plat::ShellPort().OpenUrl(kPublisherExitPage);
      return 0;
    case plat::kWmEraseBkgnd:
      return 1;
    case plat::kWmSetCursor:
      if (FullScreen()) return 0;
      if (g_mainWindow.mouseExclusive ||
          plat::LowWord(static_cast<std::uintptr_t>(lparam)) == plat::kHtClient) {
        port.SetSystemCursor(false);
      } else {
        port.SetSystemCursor(true);
        g_mouse.SetX(-100);
        g_mouse.SetY(-100);
      }
      return 0;
    case plat::kWmNcActivate:
      SetAppActive(plat::LowWord(wparam));
      if (wparam != 0) ResetFrameTimer();
      return Default(w, message, wparam, lparam);
    case plat::kWmKeyDown:
      OnKeyDown(wparam, lparam);
      return 0;
    case plat::kWmKeyUp:
      if (wparam == plat::kVkSnapshot) WindowsTakeKey(plat::kVkSnapshot, lparam, true);
      return 0;
    case plat::kWmChar:
      if (TextInputOn()) language.OnChar(wparam, lparam);
      return 0;
    case plat::kWmSysKeyDown: {
      bool firstPress = (static_cast<std::uint32_t>(lparam) & (1u << 30)) == 0;
      if (WindowsTakeKey(static_cast<unsigned>(wparam), lparam, firstPress)) return 0;
      return Default(w, message, wparam, lparam);
    }
    case plat::kWmSysCommand:
      return OnSysCommand(w, wparam, lparam);
    case plat::kWmMouseMove:
    case plat::kWmLButtonDown:
    case plat::kWmLButtonUp:
    case plat::kWmLButtonDblClk:
    case plat::kWmRButtonDown:
    case plat::kWmRButtonUp:
    case plat::kWmRButtonDblClk:
    case plat::kWmMouseWheel:
      g_mouse.OnMouseMessage(w, message, wparam, lparam);
      return Default(w, message, wparam, lparam);
    case plat::kWmEnterMenuLoop:
    case plat::kWmEnterSizeMove:
      g_mainWindow.appActive = false;
      port.SetProcessPriority(false);
      return Default(w, message, wparam, lparam);
    case plat::kWmExitMenuLoop:
    case plat::kWmExitSizeMove:
      SetAppActive(!port.IsForeground(w) && port.IsMinimized(w) ? 0 : 1);
      return Default(w, message, wparam, lparam);
    case plat::kWmImeSetContext:
      return Default(w, message, 1, 0);
    default:
      return Default(w, message, wparam, lparam);
  }
}
