#include "app/core/MainWindow.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/FrameTimer.h"
#include "app/core/Mouse.h"
#include "platform/api/Crash.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Shell.h"

MainWindowGlobals g_mainWindow;
const char* const kPublisherExitPage = "https://www.velmoria.example/";

namespace {

constexpr const char* kWindowName = "Velmoria";
int g_frameLimit = 0;
int g_framesPumped = 0;
int g_crashTestFrame = 0;
PumpHook g_pumpHook = nullptr;

std::intptr_t Default(plat::WindowHandle w, unsigned m, std::uintptr_t wp, std::intptr_t lp) {
  return plat::WindowPort().DefWindowProc(w, m, wp, lp);
}

bool FullScreen() { return AppServices().IsFullScreen(); }

// The language object consumed the message: refresh the candidate and keystroke windows.
void RefreshImeWindows() {
  CAppServices& s = AppServices();
  if (s.LanguageHasCandidates()) {
    int selected = s.LanguageSelectedCandidate();
    int total = s.LanguageCandidateCount();
    int pageStart = (selected / 9) * 9;
    int count = std::min(pageStart + 9, total) - pageStart;
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(s.LanguageCandidateText(pageStart + i));
    s.WindowMgrShowCandidates(texts, selected - pageStart, (selected + 8) / 9, (total + 8) / 9, count);
  } else {
    s.WindowMgrCloseWindow(51);
  }
  if (s.LanguageKeyStrokeCount() != 0) {
    s.WindowMgrShowKeyStrokeWindow();
  } else {
    s.WindowMgrCloseWindow(85);
  }
}

void OnKeyDown(std::uintptr_t wparam, std::intptr_t lparam) {
  CAppServices& s = AppServices();
  unsigned key = static_cast<unsigned>(wparam);
  if (s.OnIntroMovieKey(key)) return;
  bool firstPress = (static_cast<std::uint32_t>(lparam) & (1u << 30)) == 0;
  if (s.WindowMgrOnKeyDown(key, lparam, firstPress)) return;
  if (!s.WindowMgrTextInputOn()) {
    s.WindowMgrRefreshChatInput();
    return;
  }
  if (s.WindowMgrChatEditFocused() && s.ServiceType() != 15 && s.WindowMgrOnShortcutKey(wparam, lparam)) return;
  std::int64_t answer = 0;
  if (!s.WindowMgrFocusKeyDown(wparam, lparam, answer) || answer != 3) s.LanguageOnKeyDown(wparam, lparam);
  if (s.ShortcutModeOn() && !s.ShortcutModeLocked()) s.WindowMgrRefreshChatInput();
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

void ComputeWindowPosition(int savedX, int savedY, int screenW, int screenH, int clientW, int clientH,
                           int& x, int& y) {
  int centreX = (screenW - clientW) / 2;
  int centreY = (screenH - clientH) / 2;
  x = savedX;
  y = savedY;
  if (x > screenW - clientW) x = centreX;
  if (y > screenH - clientH) y = centreY;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
}

void StoreWorkingFolder(const char* folder) {
  std::size_t n = folder ? std::strlen(folder) : 0;
  if (n == 0 || n >= sizeof g_mainWindow.workingFolder) {
    std::strcpy(g_mainWindow.workingFolder, ".");
    return;
  }
  std::memcpy(g_mainWindow.workingFolder, folder, n + 1);
}

bool CreateMainWindow(int showFlag) {
  (void)showFlag;
  plat::IWindowPort& port = plat::WindowPort();
  int screenW = 0, screenH = 0;
  port.GetScreenSize(screenW, screenH);
  int cw = g_mainWindow.clientWidth, ch = g_mainWindow.clientHeight;
  int centreX = (screenW - cw) / 2, centreY = (screenH - ch) / 2;
  int savedX = AppServices().GetLuaOptionValue("Window_XPos", centreX);
  int savedY = AppServices().GetLuaOptionValue("Window_YPos", centreY);
  plat::WindowDesc desc;
  desc.title = kWindowName;
  ComputeWindowPosition(savedX, savedY, screenW, screenH, cw, ch, desc.x, desc.y);
  desc.width = cw;
  desc.height = ch;
  desc.proc = &MainWndProc;
  g_mainWindow.window = port.CreateWindow(desc);
  if (g_mainWindow.window == 0) {
    plat::MessageBoxPort().Show("ERROR", "Window Creation Failed", plat::kMbOk, false);
    return false;
  }
  port.ShowWindow(g_mainWindow.window, plat::kSwShow);
  StoreWorkingFolder(AppServices().CurrentFolder().c_str());
  return true;
}

std::intptr_t MainWndProc(plat::WindowHandle w, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  CAppServices& s = AppServices();
  bool consumed = false;
  std::intptr_t languageAnswer = s.LanguageOnWindowMessage(w, message, wparam, lparam, consumed);
  if (consumed) {
    RefreshImeWindows();
    return languageAnswer;
  }
  plat::IWindowPort& port = plat::WindowPort();
  switch (message) {
    case plat::kWmCreate:
      return 0;
    case plat::kWmDestroy: {
      std::string page = s.ExitWebPage();
      if (!page.empty()) plat::ShellPort().OpenUrl(page);
      return 0;
    }
    case plat::kWmMove:
      if (!g_mainWindow.appActive && !FullScreen()) s.PresentAtWindowPlace();
      return 0;
    case plat::kWmActivate:
      if (FullScreen()) {
        if (g_mainWindow.appActive == 1) {
          g_mainWindow.restoreSurfaces = 1;
          port.ShowWindow(w, plat::kSwShowMaximized);
        } else {
          port.ShowWindow(w, plat::kSwMinimize);
        }
      } else if (g_mainWindow.appActive == 1) {
        g_mainWindow.restoreSurfaces = 1;
      }
      return 1;
    case plat::kWmSetFocus:
      if (s.IntroMoviePlaying()) s.PauseIntroMovie(0);
      return Default(w, message, wparam, lparam);
    case plat::kWmKillFocus:
      if (s.IntroMoviePlaying()) s.PauseIntroMovie(1);
      return Default(w, message, wparam, lparam);
    case plat::kWmPaint:
      return 0;
    case plat::kWmClose:
      g_mainWindow.windowClosed = 1;
      if (s.ServiceType() == 11) plat::ShellPort().OpenUrl(kPublisherExitPage);
      return 0;
    case plat::kWmEraseBkgnd:
      return 1;
    case plat::kWmSetCursor:
      if (FullScreen()) return 0;
      if (s.MouseExclusive() || plat::LowWord(static_cast<std::uintptr_t>(lparam)) == plat::kHtClient) {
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
      if (wparam == plat::kVkSnapshot) s.WindowMgrOnKeyDown(plat::kVkSnapshot, lparam, true);
      return 0;
    case plat::kWmChar:
      if (s.WindowMgrTextInputOn()) s.LanguageOnChar(wparam, lparam);
      return 0;
    case plat::kWmSysKeyDown: {
      bool firstPress = (static_cast<std::uint32_t>(lparam) & (1u << 30)) == 0;
      if (s.WindowMgrOnKeyDown(static_cast<unsigned>(wparam), lparam, firstPress)) return 0;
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
      g_mainWindow.appActive = 0;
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

int PumpWindowMessages() {
  plat::IWindowPort& port = plat::WindowPort();
  if (g_frameLimit > 0 && g_framesPumped == g_frameLimit && g_mainWindow.window)
    port.PostMessage(plat::Msg{g_mainWindow.window, plat::kWmClose, 0, 0});
  ++g_framesPumped;
  if (g_crashTestFrame > 0 && g_framesPumped == g_crashTestFrame) plat::RaiseCrashForTest();
  if (g_pumpHook) g_pumpHook(g_framesPumped);
  plat::Msg msg;
  while (port.PeekMessage(msg)) {
    if (msg.message == plat::kWmKeyDown && msg.wparam == plat::kVkProcessKey)
      AppServices().LanguageOnImeVirtualKey(port.ImeVirtualKey(msg.window));
    port.DispatchMessage(msg);
  }
  return 0;
}

void SetAppActive(int active) {
  g_mainWindow.appActive = active;
  plat::IWindowPort& port = plat::WindowPort();
  if (active) {
    port.SetProcessPriority(true);
    if (AppServices().MouseExclusive()) ClipCursorToClient();
  } else {
    port.SetProcessPriority(false);
  }
}

void ClipCursorToClient() { plat::WindowPort().ClipCursorToClient(g_mainWindow.window, true); }
void UnclipCursor() { plat::WindowPort().ClipCursorToClient(g_mainWindow.window, false); }
bool IsAppActive() { return g_mainWindow.appActive != 0; }

void DestroyMainWindow() {
  PumpWindowMessages();
  plat::WindowPort().DestroyWindow(g_mainWindow.window);
  g_mainWindow.window = 0;
}

void SetFrameLimit(int frames) {
  g_frameLimit = frames;
  g_framesPumped = 0;
}

int FramesPumped() { return g_framesPumped; }

void SetCrashTestFrame(int frame) { g_crashTestFrame = frame; }

void SetPumpHook(PumpHook hook) { g_pumpHook = hook; }

void ResetMainWindowGlobals() {
  g_mainWindow = MainWindowGlobals();
  g_frameLimit = 0;
  g_framesPumped = 0;
  g_crashTestFrame = 0;
  g_pumpHook = nullptr;
}
