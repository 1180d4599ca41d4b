#include "wnd/CharSelectWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIMakeCharWnd.h"
#include "wnd/UISelectCharWnd.h"

void RegisterCharSelectWindows() {
  UISelectCharWnd::Register();
  UIMakeCharWnd::Register();
}

void UnregisterCharSelectWindows() {
  UnregisterWindowClass(kSelectCharWnd);
  UnregisterWindowClass(kMakeCharWnd);
}
