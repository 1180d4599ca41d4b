#pragma once
// What the tests of the stand-in windows share: the window manager on a 1024 x 768 screen with a fake
// clock, the texts a window drew in its last drawing, and clicks through the manager's mouse pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UiState.h"

class StandInWindowsTest : public ::testing::Test {
 protected:
  StandInWindowsTest() {
    mgr_->SetScreenSize(1024, 768);
    SetUiScreenSize(1024, 768);
  }
  ~StandInWindowsTest() override {
    mgr_->DestroyAllWindows();
    ReleaseFontCache();
  }
  // The texts the window of an id drew, after a process pass, in a fresh drawing.
  std::vector<std::string> Drawn(int id) {
    UIWindow* w = mgr_->GetWindow(id);
    if (!w) return {};
    mgr_->ProcessWindows();
    w->Invalidate();
    mgr_->RenderWindows();
    return w->DrawnTexts();
  }
  static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
  }
  // A press and a release of the left button at a point of a window.
  void ClickAt(const UIWindow* w, int x, int y) {
    int ax = 0, ay = 0;
    w->GetAbsolutePos(ax, ay);
    mouse_.Press(ax + x, ay + y);
    mgr_->ProcessMouse();
    mouse_.Release(ax + x, ay + y);
    mgr_->ProcessMouse();
  }

  plat::ScopedFixedTextPort text_;
  plat::ScopedFakeClock clock_{1000};
  ScopedEmptyResources resources_;
  ScopedWindowMgr mgr_;
  ScriptedMouse mouse_;
};
