// The menu strip's "rec" button, pressed with the mouse through the window manager: it opens the
// recording bar (window 198) while the stream is idle, and nothing while it records or plays back.
#include <gtest/gtest.h>

#include "core/WindowIds.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "state/ClientState.h"
#include "state/ClientStateCoreLink.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UIBitmapButton.h"
#include "ui/UiState.h"
#include "wnd/UIButtonsOfBasicWnd.h"

namespace {

// The interface script's size of the strip, as "GetWindowInfo" gives it: its buttons in rows this wide.
class StripSizeLink : public CClientStateCoreLink {
 public:
  StripSizeLink() : CClientStateCoreLink(g_clientState) { SetClientStateLink(this); }
  ~StripSizeLink() override { SetClientStateLink(nullptr); }
  bool GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y) override {
    if (windowId != kButtonsOfBasicWnd) return false;
    width = 500, height = 40, x = 0, y = 0;
    return true;
  }
};

class RecButtonTest : public ::testing::Test {
 protected:
  RecButtonTest() {
    mgr_->SetScreenSize(1024, 768);
    SetUiScreenSize(1024, 768);
    UIButtonsOfBasicWnd::Register();
    WindowClass bar;
    bar.make = [](int, int) -> UIWindow* { return new UIFrameWnd(); };
    RegisterWindowClass(kReplayRECControlWnd, bar);
  }
  ~RecButtonTest() override {
    mgr_->DestroyAllWindows();
    UnregisterWindowClass(kReplayRECControlWnd);
    UnregisterWindowClass(kButtonsOfBasicWnd);
    ReleaseFontCache();
  }
  // A press and release in the middle of the strip's rec button.
  void PressRec(const UIWindow* strip) {
    UIBitmapButton* rec = static_cast<const UIButtonsOfBasicWnd*>(strip)->Button(UIButtonsOfBasicWnd::kIdRec);
    ASSERT_NE(rec, nullptr);
    // The test has no icon bitmaps: the button is given the size its icon would give it.
    if (rec->Width() == 0) rec->Resize(36, 20);
    int ax = 0, ay = 0;
    rec->GetAbsolutePos(ax, ay);
    const int x = ax + rec->Width() / 2, y = ay + rec->Height() / 2;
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
  StripSizeLink strip_;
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
