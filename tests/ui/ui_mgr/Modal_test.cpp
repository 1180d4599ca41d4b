// Modal boxes: the mode's frame step runs until a button sets the result; a request while a box runs
// answers 170 (replacing the running box's text when asked); the box closing, the program quitting or
// the frame limit end the loop with 169; without a box class the request answers 170 through its
// stand-in.
#include "UiMgrTest.h"
#include "core/MainWindow.h"
#include "support/ScopedValue.h"
#include "support/core/CoreLinkDoubles.h"
#include "ui/UIButton.h"
#include "ui/UIWindow.h"

namespace {

using Lines = std::vector<std::string>;

// A box with a yes and a no button: a click stores the button's id as the manager's modal result.
class TestBox : public JournalWindow {
 public:
  TestBox(std::vector<std::string>* journal, const MessageBoxRequest& request)
      : JournalWindow(journal, "box") {
    text = request.text;
    kind = request.kind;
    Create(request.width, request.height);
    Move(ScreenCenteredX(185), ScreenCenteredY(180));
  }
  void OnCreate(int w, int h) override {
    for (int id : {kIdYes, kIdNo}) {
      auto* b = new UIButton;
      b->Create(40, 20);
      b->SetId(id);
      b->Move(id == kIdYes ? w - 91 : w - 46, h - 24);
      AddChild(b);
    }
  }
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kWndMsgNotice) UIWindowMgr::GetInstance()->SetModalResult(static_cast<int>(v1));
    return JournalWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
  std::string text;
  int kind = 0;
};

class Modal : public UiMgrTest {
 protected:
  Modal() {
    SetMessageBoxMaker([this](const MessageBoxRequest& r) -> UIWindow* {
      made.push_back(r.text);
      return new TestBox(&journal, r);
    });
  }
  int Box(const char* text, bool replace = false) {
    return mgr->RunModalMessageBox(text, 2, true, replace, 0, "title", 280, 120, 0);
  }
  std::vector<std::string> made;
};

TEST_F(Modal, AScriptedClickOnFrameThreeAnswersYes) {
  FrameStepMode mode;
  UIWindow* seen = nullptr;
  bool running = false;
  mode.step = [&](int frame) {
    seen = mgr->GetModalBox();
    running = mgr->IsModalRunning();
    // The yes button of a 280 x 120 box at (265, 240): (454, 336).
    if (frame == 2) mouse.Press(460, 340);
    if (frame == 3) mouse.Release(460, 340);
    if (frame == 2 || frame == 3) mgr->ProcessMouse();
  };
  Make(kStatusWnd);
  SetFocusWindow(mgr->GetWindow(kStatusWnd));
  Take();
  EXPECT_EQ(Box("Really?"), kIdYes);
  EXPECT_EQ(mode.frames, 3);
  EXPECT_TRUE(running);
  EXPECT_EQ(made, Lines{"Really?"});
  EXPECT_FALSE(mgr->IsModalRunning());
  EXPECT_EQ(mgr->GetModalBox(), nullptr);
  EXPECT_EQ(mgr->GetFocusWindow(), nullptr) << "the box dropped the focus";
  EXPECT_TRUE(mgr->IsQueued(seen)) << "the box goes at the next mouse pass";
  mgr->ProcessMouse();
  EXPECT_FALSE(mgr->IsQueued(seen));
}

TEST_F(Modal, ARequestWhileABoxRunsAnswersCancelAndMayReplaceTheText) {
  FrameStepMode mode;
  int nested = 0, nestedReplace = 0, nestedLoop = 0, nestedEmail = 0;
  mode.step = [&](int frame) {
    if (frame == 1) nested = Box("second");
    if (frame == 2) nestedReplace = Box("third", true);
    if (frame == 3) {
      auto* w = new JournalWindow(&journal, "loop");
      w->Create(10, 10);
      nestedLoop = mgr->RunModalLoop(w);  // refused, and the window goes
      nestedEmail = mgr->MakeEmailAddressWnd();
      mgr->SetModalResult(kIdNo);
    }
  };
  EXPECT_EQ(Box("first"), kIdNo);
  EXPECT_EQ(nested, kIdCancel);
  EXPECT_EQ(nestedReplace, kIdCancel);
  EXPECT_EQ(nestedLoop, kIdCancel);
  EXPECT_EQ(nestedEmail, kIdCancel);
  EXPECT_EQ(made, Lines{"first"}) << "no second box";
  Lines lines = Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "box msg 57 third"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "box msg 57 second"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "loop destroyed"), lines.end());
}

TEST_F(Modal, TheLoopEndsWithOkWhenTheWindowOrTheProgramGoes) {
  FrameStepMode mode;
  ScopedValue<bool> closed(g_mainWindow.windowClosed);
  ScopedValue<std::int32_t> running(g_modeController.running);
  // The box window closed by someone: 169.
  UIWindow* box = nullptr;
  mode.step = [&](int frame) {
    box = mgr->GetModalBox();
    if (frame == 2) mgr->PostDestroyWindow(box);
  };
  EXPECT_EQ(Box("closed"), kIdOk);
  EXPECT_EQ(mode.frames, 2);
  // The main window closed: 169.
  mode.frames = 0;
  mode.step = [&](int frame) {
    if (frame == 4) g_mainWindow.windowClosed = true;
  };
  EXPECT_EQ(Box("quit"), kIdOk);
  EXPECT_EQ(mode.frames, 4);
  closed.Set(false);
  // The program quits through the mode controller: 169.
  mode.frames = 0;
  mode.step = [&](int frame) {
    if (frame == 1) g_modeController.running = 0;
  };
  EXPECT_EQ(Box("controller"), kIdOk);
  running.Set(1);
  // The run's frame limit reached: 169 (the frame step pumps the messages).
  SetFrameLimit(5);
  mode.frames = 0;
  mode.step = [&](int) { PumpWindowMessages(); };
  EXPECT_EQ(Box("limit"), kIdOk);
  EXPECT_EQ(mode.frames, 5);
  SetFrameLimit(0);
  // No mode to run: at once.
  g_modeController.current = nullptr;
  mode.frames = 0;
  EXPECT_EQ(Box("no mode"), kIdOk);
  EXPECT_EQ(mode.frames, 0);
}

TEST_F(Modal, RunModalLoopRunsACallersWindow) {
  FrameStepMode mode;
  auto* w = new JournalWindow(&journal, "mine");
  w->Create(100, 60);
  mode.step = [&](int frame) {
    EXPECT_EQ(mgr->Windows().back(), w) << "listed on top";
    if (frame == 2) mgr->SetModalResult(kIdOk);
  };
  EXPECT_EQ(mgr->RunModalLoop(w), kIdOk);
  EXPECT_TRUE(mgr->IsQueued(w));
  // A box that does not block.
  UIWindow* pushed = mgr->PushMessageBox("note", 0, "title", 280, 120);
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(mgr->Windows().back(), pushed);
  EXPECT_FALSE(mgr->IsModalRunning());
  // The e-mail address window: 280 x 48 at the box's place, 169 when confirmed.
  SetEmailAddressWndMaker([this]() -> UIWindow* { return new JournalWindow(&journal, "email"); });
  mode.frames = 0;
  UIWindow* email = nullptr;
  mode.step = [&](int) {
    email = mgr->GetModalBox();
    mgr->SetModalResult(kIdOk);
  };
  EXPECT_EQ(mgr->MakeEmailAddressWnd(), kIdOk);
  ASSERT_NE(email, nullptr);
  EXPECT_EQ(email->Width(), 280);
  EXPECT_EQ(email->Height(), 48);
  EXPECT_EQ(email->X(), 265);
  EXPECT_EQ(email->Y(), 240);
}

TEST_F(Modal, WithoutABoxClassARequestAnswersCancelThroughItsStandIn) {
  SetMessageBoxMaker(nullptr);
  TraceCatcher trace;
  FrameStepMode mode;
  EXPECT_EQ(Box("nothing"), kIdCancel);
  EXPECT_EQ(mode.frames, 0);
  EXPECT_EQ(mgr->PushMessageBox("nothing", 0, "", 280, 120), nullptr);
  EXPECT_EQ(mgr->MakeEmailAddressWnd(), kIdCancel);
  EXPECT_NE(std::find(trace.lines.begin(), trace.lines.end(), "stand-in: message box"), trace.lines.end());
  EXPECT_NE(std::find(trace.lines.begin(), trace.lines.end(), "stand-in: e-mail address window"),
            trace.lines.end());
  EXPECT_TRUE(mgr->Windows().empty());
}

}  // namespace
