#include "ui/UiState.h"

#include <cstdint>

#include "ui/Language.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"

namespace {

int g_screenWidth = 640;
int g_screenHeight = 480;
UIWindow* g_capture = nullptr;
UIWindow* g_focus = nullptr;

}  // namespace

void SetUiScreenSize(int width, int height) {
  g_screenWidth = width > 0 ? width : 0;
  g_screenHeight = height > 0 ? height : 0;
}
int UiScreenWidth() {
  return g_screenWidth;
}
int UiScreenHeight() {
  return g_screenHeight;
}

UIWindow* GetCaptureWindow() {
  return g_capture;
}
void SetCaptureWindow(UIWindow* window) {
  g_capture = window;
}
void ReleaseCaptureWindow() {
  g_capture = nullptr;
}

UIWindow* GetFocusWindow() {
  return g_focus;
}
void SetFocusWindow(UIWindow* window) {
  if (window == g_focus) return;
  UIWindow* old = g_focus;
  g_focus = window;
  if (old) old->Invalidate();
  if (window) window->Invalidate();
  Language().OnFocusChanged(window);
}

void ForgetUiWindow(UIWindow* window) {
  if (!window) return;
  if (WithinWindow(g_capture, window)) g_capture = nullptr;
  if (WithinWindow(g_focus, window)) {
    g_focus = nullptr;
    Language().OnFocusDropped();
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->OnWindowHidden(window);
}

void UiWindowDestroyed(UIWindow* window) {
  if (!window) return;
  ForgetUiWindow(window);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->OnWindowDestroyed(window);
}

int ScaleToScreenHeight(int y) {
  return static_cast<int>(static_cast<std::int64_t>(y) * g_screenHeight / 480);
}
int ScreenCenteredX(int x) {
  return x + (g_screenWidth - 640) / 2;
}
int ScreenCenteredY(int y) {
  return y + (g_screenHeight - 480) / 2;
}
