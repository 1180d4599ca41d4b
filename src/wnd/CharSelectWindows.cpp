#include "wnd/CharSelectWindows.h"

#include "ui/WindowFactory.h"
#include "wnd/UIMakeCharWnd.h"
#include "wnd/UISelectCharWnd.h"

void RegisterCharSelectWindows() {
  UISelectCharWnd::Register();
  UIMakeCharWnd::Register();
}

void UnregisterCharSelectWindows() {
  UnregisterWindowClass(UISelectCharWnd::kWindowId);
  UnregisterWindowClass(UIMakeCharWnd::kWindowId);
}
