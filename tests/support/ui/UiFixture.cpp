#include "support/ui/UiFixture.h"

#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "render/TextDC.h"
#include "ui/SnapMgr.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"

namespace {

// The part of the state that is the same before and after a test.
void ResetUiState() {
  ResetMainWindowGlobals();
  g_modeController = CModeController();
  SetFrameLimit(0);
  ReleaseCaptureWindow();
  SetFocusWindow(nullptr);
  GetSnapMgr().Clear();
}

void SetScreen(int width, int height) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    mgr->SetScreenSize(width, height);
  } else {
    SetUiScreenSize(width, height);
  }
}

}  // namespace

UiFixture::UiFixture(int width, int height) : oldWidth_(UiScreenWidth()), oldHeight_(UiScreenHeight()) {
  ResetUiState();
  SetScreen(width, height);
}

UiFixture::~UiFixture() {
  ReleaseFontCache();
  ResetUiState();
  SetScreen(oldWidth_, oldHeight_);
}
