// Error boxes where the system can show none: the text is printed (by the port), the caller gets the
// careful answer at once, and the mode's next frame shows the text in the interface's own message box
// over the client's windows, one box after the other, each until it is answered. Boxes raised before
// a mode runs (start-up) wait for its first frame.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/ErrorBox.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/WindowMgrLink.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "res/ErrorSink.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UiState.h"
#include "ui/WindowMgrCoreLink.h"
#include "wnd/UIMessageBox.h"

namespace {

// A mode whose frame runs the per-frame hook, as both modes do, and answers a running box with OK after
// noting its title, text and size.
struct FrameMode : CMode {
  FrameMode() {
    g_modeController.current = this;
    g_modeController.currentType = kModeLogin;
    g_modeController.running = 1;
  }
  ~FrameMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
  }
  FrameMode(const FrameMode&) = delete;
  FrameMode& operator=(const FrameMode&) = delete;
  void OnUpdate() override {
    ++frames;
    UpdateHook();
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    if (!mgr || !mgr->IsModalRunning()) return;
    if (auto* box = dynamic_cast<UIMessageBox*>(mgr->GetModalBox())) {
      seen.push_back(box->Title() + ": " + box->ShownText() + " (" + std::to_string(box->Width()) + " x " +
                     std::to_string(box->Height()) + ")");
      // Meanwhile another error: it waits for this box to be answered.
      if (raiseDuring) {
        raiseDuring = false;
        ShowErrorBox("Spr :: Cannot find File : sprite\\cursors.spr");
      }
    }
    mgr->SetModalResult(kIdOk);
  }
  int frames = 0;
  bool raiseDuring = false;
  std::vector<std::string> seen;
};

class DrawnErrorBox : public ::testing::Test {
 protected:
  DrawnErrorBox() {
    g_modeController = CModeController();
    mgr_->SetScreenSize(800, 600);
    SetUiScreenSize(800, 600);
    UIMessageBox::Register();
    SetWindowMgrLink(&link_);
    InstallErrorBox();
    ClearPendingErrorBoxes();
    boxes_.notShown = true;
  }
  ~DrawnErrorBox() override {
    ClearPendingErrorBoxes();
    RemoveErrorBox();
    SetWindowMgrLink(nullptr);
    mgr_->DestroyAllWindows();
    UIMessageBox::Unregister();
    ReleaseFontCache();
    g_modeController = CModeController();
  }

  plat::ScopedMessageBoxRecorder boxes_;
  plat::ScopedFixedTextPort text_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  ScopedWindowMgr mgr_;
  CWindowMgrCoreLink link_;
};

TEST_F(DrawnErrorBox, WaitsForAFrameAndIsDrawnByTheInterface) {
  // Before any mode runs (start-up): the careful answers at once, nothing drawn yet.
  EXPECT_EQ(ShowErrorBox("No ClientInfo File !! (clientinfo.xml: no such file)"), plat::kIdOk);
  EXPECT_EQ(ShowErrorBox("Replace it?", plat::kMbYesNo), plat::kIdNo);
  EXPECT_EQ(ShowErrorBox("Go on?", plat::kMbOkCancel), plat::kIdCancel);
  EXPECT_EQ(ShowErrorBox("No ClientInfo File !! (clientinfo.xml: no such file)"), plat::kIdOk);
  EXPECT_EQ(boxes_.shown.size(), 4u) << "every box went to the port (which prints it)";
  ShowPendingErrorBoxes();
  EXPECT_EQ(PendingErrorBoxes().size(), 3u) << "no mode runs: the texts wait, each once";

  FrameMode mode;
  mode.raiseDuring = true;
  mode.OnUpdate();
  const std::vector<std::string> expected = {
      "Error: No ClientInfo File !! (clientinfo.xml: no such file) (400 x 150)",
      "Error: Replace it? (400 x 150)",
      "Error: Go on? (400 x 150)",
      "Error: Spr :: Cannot find File : sprite\\cursors.spr (400 x 150)",
  };
  EXPECT_EQ(mode.seen, expected);
  EXPECT_TRUE(PendingErrorBoxes().empty());
  EXPECT_GT(mode.frames, 4) << "each box ran the mode's frames until it was answered";
}

TEST_F(DrawnErrorBox, ShownBoxesAndAQuittingProgramDrawNothing) {
  FrameMode mode;
  boxes_.notShown = false;
  EXPECT_EQ(ShowErrorBox("Shown by the system"), plat::kIdOk);
  mode.OnUpdate();
  EXPECT_TRUE(mode.seen.empty()) << "a box the system showed is not drawn again";

  boxes_.notShown = true;
  ShowErrorBox("Late");
  g_modeController.running = 0;
  mode.OnUpdate();
  EXPECT_TRUE(mode.seen.empty());
  EXPECT_EQ(PendingErrorBoxes(), std::vector<std::string>{"Error: Late"});
  for (int i = 0; i < 40; ++i) ShowErrorBox(("Box " + std::to_string(i)).c_str());
  EXPECT_EQ(PendingErrorBoxes().size(), kMaxPendingErrorBoxes) << "what waits is bounded";
}

TEST_F(DrawnErrorBox, TheSystemBoxGetsTheCodePageTextAsUtf8AndTheDrawnBoxKeepsIt) {
  ScopedValue<int> codePage(ServiceCodePage, 949);
  FrameMode mode;
  struct Case {
    std::string text, system;
  } const cases[] = {
      // "맵이 옛 버젼입니다", a map loader's box: code page 949 bytes in, UTF-8 to the system
      {"\xB8\xCA\xC0\xCC \xBF\xBE \xB9\xF6\xC1\xAF\xC0\xD4\xB4\xCF\xB4\xD9",
       "\xEB\xA7\xB5\xEC\x9D\xB4 \xEC\x98\x9B \xEB\xB2\x84\xEC\xA0\xBC\xEC\x9E\x85\xEB\x8B\x88\xEB\x8B\xA4"},
      {"Spr :: Cannot find File : sprite\\cursors.spr", "Spr :: Cannot find File : sprite\\cursors.spr"},
  };
  for (const Case& c : cases) {
    mode.seen.clear();
    ShowErrorBox(c.text.c_str());
    ASSERT_FALSE(boxes_.shown.empty());
    EXPECT_EQ(boxes_.shown.back().text, c.system);
    mode.OnUpdate();
    EXPECT_EQ(mode.seen, std::vector<std::string>{"Error: " + c.text + " (400 x 150)"});
  }
}

}  // namespace
