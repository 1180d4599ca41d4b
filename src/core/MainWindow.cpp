#include "core/MainWindow.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/ClientStateLink.h"
#include "platform/api/Crash.h"
#include "platform/api/FileSystem.h"
#include "platform/api/MessageBox.h"

MainWindowGlobals g_mainWindow;
const char* const kPublisherExitPage = "https://www.velmoria.example/";

namespace {

constexpr const char* kWindowName = "Velmoria";
int g_frameLimit = 0;
int g_framesPumped = 0;
int g_crashTestFrame = 0;
PumpHook g_pumpHook = nullptr;
ImeKeyHook g_imeKeyHook = nullptr;

}  // namespace

void ComputeWindowPosition(int savedX, int savedY, int screenW, int screenH, int clientW, int clientH, int& x,
                           int& y) {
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

bool CreateMainWindow(int showFlag, plat::WndProc proc) {
  (void)showFlag;
  plat::IWindowPort& port = plat::WindowPort();
  int screenW = 0, screenH = 0;
  port.GetScreenSize(screenW, screenH);
  int cw = g_mainWindow.clientWidth, ch = g_mainWindow.clientHeight;
  int centreX = (screenW - cw) / 2, centreY = (screenH - ch) / 2;
  int savedX = ClientStateLink().GetOptionValue("Window_XPos", centreX);
  int savedY = ClientStateLink().GetOptionValue("Window_YPos", centreY);
  plat::WindowDesc desc;
  desc.title = kWindowName;
  ComputeWindowPosition(savedX, savedY, screenW, screenH, cw, ch, desc.x, desc.y);
  desc.width = cw;
  desc.height = ch;
  desc.proc = proc;
  g_mainWindow.window = port.CreateWindow(desc);
  if (g_mainWindow.window == 0) {
    plat::MessageBoxPort().Show("ERROR", "Window Creation Failed", plat::kMbOk, false);
    return false;
  }
  port.ShowWindow(g_mainWindow.window, plat::kSwShow);
  StoreWorkingFolder(plat::WorkingFolder().c_str());
  return true;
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
    if (msg.message == plat::kWmKeyDown && msg.wparam == plat::kVkProcessKey && g_imeKeyHook)
      g_imeKeyHook(port.ImeVirtualKey(msg.window));
    port.DispatchMessage(msg);
  }
  return 0;
}

void SetAppActive(int active) {
  g_mainWindow.appActive = active != 0;
  plat::IWindowPort& port = plat::WindowPort();
  if (active) {
    port.SetProcessPriority(true);
    if (g_mainWindow.mouseExclusive) ClipCursorToClient();
  } else {
    port.SetProcessPriority(false);
  }
}

void ClipCursorToClient() {
  plat::WindowPort().ClipCursorToClient(g_mainWindow.window, true);
}
void UnclipCursor() {
  plat::WindowPort().ClipCursorToClient(g_mainWindow.window, false);
}
bool IsAppActive() {
  return g_mainWindow.appActive;
}

void DestroyMainWindow() {
  PumpWindowMessages();
  plat::WindowPort().DestroyWindow(g_mainWindow.window);
  g_mainWindow.window = 0;
}

void SetFrameLimit(int frames) {
  g_frameLimit = frames;
  g_framesPumped = 0;
}

int FrameLimit() {
  return g_frameLimit;
}
void ExtendFrameLimit(int frames) {
  if (g_frameLimit > 0 && frames > 0)
    g_frameLimit = frames > INT_MAX - g_frameLimit ? INT_MAX : g_frameLimit + frames;
}
int FramesPumped() {
  return g_framesPumped;
}

void SetCrashTestFrame(int frame) {
  g_crashTestFrame = frame;
}

void SetPumpHook(PumpHook hook) {
  g_pumpHook = hook;
}
void SetImeKeyHook(ImeKeyHook hook) {
  g_imeKeyHook = hook;
}

void ResetMainWindowGlobals() {
  g_mainWindow = MainWindowGlobals();
  g_frameLimit = 0;
  g_framesPumped = 0;
  g_crashTestFrame = 0;
  g_pumpHook = nullptr;
  g_imeKeyHook = nullptr;
}
