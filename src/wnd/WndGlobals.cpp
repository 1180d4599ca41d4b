#include "wnd/WndGlobals.h"

WndGlobals g_wndGlobals;

void ResetWndGlobals() {
  g_wndGlobals = WndGlobals();
}
