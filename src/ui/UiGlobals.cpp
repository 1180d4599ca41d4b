#include "ui/UiGlobals.h"

#include "ui/SnapMgr.h"
#include "ui/UiState.h"

void ResetUiGlobals() {
  ReleaseCaptureWindow();
  SetFocusWindow(nullptr);
  GetSnapMgr().Clear();
  SetUiScreenSize(640, 480);
}
