#include "ui/wnd/CharSelectWindows.h"

#include "ui/WindowFactory.h"
#include "ui/wnd/UIMakeCharWnd.h"
#include "ui/wnd/UISelectCharWnd.h"

void RegisterCharSelectWindows() {
  UISelectCharWnd::Register();
  UIMakeCharWnd::Register();
}

void UnregisterCharSelectWindows() {
  UnregisterWindowClass(UISelectCharWnd::kWindowId);
  UnregisterWindowClass(UIMakeCharWnd::kWindowId);
}
