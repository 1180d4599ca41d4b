// The menu strip stand-in's "Rec" button, pressed with the mouse through the window manager:
// it opens the recording bar (window 198) while the stream is idle, and nothing while it records or
// plays back.
#include <gtest/gtest.h>

#include "app/StandIns.h"
#include "core/WindowIds.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UiState.h"

namespace {

class RecButtonTest : public ::testing::Test {
 protected:
  RecButtonTest() {
    mgr_->SetScreenSize(1024, 768);
    SetUiScreenSize(1024, 768);
    RegisterStandInPlayerWindows();
    WindowClass bar;
    bar.make = [](int, int) -> UIWindow* { return new UIFrameWnd(); };
    RegisterWindowClass(kReplayRECControlWnd, bar);
  }
  ~RecButtonTest() override {
    mgr_->DestroyAllWindows();
    UnregisterWindowClass(kReplayRECControlWnd);
    UnregisterStandInPlayerWindows();
    ReleaseFontCache();
  }
  // A press and release on the Rec button (the strip's fourth).
  void PressRec(const UIWindow* strip) {
    int ax = 0, ay = 0;
    strip->GetAbsolutePos(ax, ay);
    const int x = ax + 2 + 3 * 54 + 10, y = ay + 8;
    mouse_.Press(x, y);
    mgr_->ProcessMouse();
    mouse_.Release(x, y);
    mgr_->ProcessMouse();
    clock_.Advance(1000);
  }

  plat::ScopedFixedTextPort text_;
  plat::ScopedFakeClock clock_{1000};
  ScopedEmptyResources resources_;
  ScopedWindowMgr mgr_;
  ScriptedMouse mouse_;
  RecordingReplayRecorder replay_;
};

TEST_F(RecButtonTest, OpensTheRecordingBarOnlyWhileTheStreamIsIdle) {
  UIWindow* info = mgr_->MakeWindow(kButtonsOfBasicWnd);
  ASSERT_NE(info, nullptr);
  for (ReplayState busy : {ReplayState::kRecording, ReplayState::kRecordingHeld, ReplayState::kPlaying,
                           ReplayState::kPlayStopped}) {
    SCOPED_TRACE(static_cast<int>(busy));
    replay_.state = busy;
    PressRec(info);
    EXPECT_EQ(mgr_->GetWindow(kReplayRECControlWnd), nullptr);
  }
  replay_.state = ReplayState::kIdle;
  PressRec(info);
  EXPECT_NE(mgr_->GetWindow(kReplayRECControlWnd), nullptr);
  EXPECT_EQ(mgr_->GetWindow(kItemWnd), nullptr);
  EXPECT_EQ(mgr_->GetWindow(kEscOptionWnd), nullptr);
}

}  // namespace
