#include <string>
#include <vector>

#include "app/StandIns.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "render/DC.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "ui/WindowRules.h"

namespace {

constexpr int kWaitId = 6;
constexpr int kAgreementId = 16;
constexpr int kNoticeId = 20;
constexpr int kModeMsgLoginTimeOut = 10021;
constexpr int kModeMsgNoticeClosed = 10018;
constexpr int kAgreeButton = 203;
constexpr int kDisagreeButton = 186;

enum : int { kMsgSetAnswer = 80, kMsgSetButton = 85, kMsgShowExtra = 88 };
enum : int { kButtonOk = 1, kButtonCancel = 2 };
// The road's quit question (yes or no, yes on Enter) and the caption of its boxes.
constexpr int kTextQuitQuestion = 17;
constexpr int kTextBoxCaption = 3574;

std::int64_t ToMode(int message, std::int64_t v1 = 0, std::int64_t v2 = 0) {
  CMode* mode = g_modeController.GetCurrentMode();
  return mode ? mode->SendMsg(message, v1, v2) : 0;
}

const char* TitleOf(int id) {
  switch (id) {
    case kWaitId:
      return "Please wait";
    case kAgreementId:
      return "Agreement";
    case kNoticeId:
      return "Notice";
    default:
      return "Velmoria";
  }
}

const char* TextOf(int id) {
  switch (id) {
    case kNoticeId:
      return "Welcome to Velmoria. Press OK to go on.";
    case kAgreementId:
      return "Do you agree to the terms of play?";
    case kWaitId:
      return "";
    default:
      return "This window is not built yet.";
  }
}

class CStandInLoginWnd : public UIFrameWnd {
 public:
  explicit CStandInLoginWnd(int id) : id_(id), text_(TextOf(id)) {}

  void OnCreate(int width, int height) override {
    UIFrameWnd::OnCreate(width, height);
    const bool two = id_ == kNoticeId || id_ == kAgreementId;
    buttons_.push_back(Button{id_ == kWaitId        ? "Cancel"
                              : id_ == kAgreementId ? "Agree"
                                                    : "OK",
                              kButtonOk, two ? width / 2 - 80 : width / 2 - 35, height - 28});
    if (two)
      buttons_.push_back(
          Button{id_ == kAgreementId ? "Disagree" : "Cancel", kButtonCancel, width / 2 + 10, height - 28});
    // The wait window's cancel shows only when the login mode asks for it.
    if (id_ == kWaitId) buttons_.front().shown = false;
  }

  void OnDraw() override {
    // Opaque all over: the manager takes colour-key pixels as holes that clicks go through.
    ClearSurface(0xFFF0F0F0u);
    const int top = DrawTitleBar(true, TitleOf(id_), 0);
    PrintText(12, top + 14, text_.c_str());
    for (const Button& b : buttons_) {
      if (!b.shown) continue;
      PrintText(b.x + 8, b.y + 4, (std::string("[ ") + b.caption + " ]").c_str());
    }
  }

  // A button is pressed where the left button goes down on it.
  void OnLBtnDown(int x, int y) override {
    for (const Button& b : buttons_) {
      if (b.shown && x >= b.x && x < b.x + kButtonWidth && y >= b.y && y < b.y + kButtonHeight) {
        Press(b.id);
        return;
      }
    }
    UIFrameWnd::OnLBtnDown(x, y);
  }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    switch (message) {
      case kWndMsgEnter:
        // Enter is OK where there is one (the wait window offers only its cancel).
        if (id_ != kWaitId) Press(kButtonOk);
        return 0;
      case kStandInMsgSetText:
        text_ = v1 ? reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1)) : "";
        Invalidate();
        return 0;
      case kMsgSetAnswer:
        answer_ = static_cast<int>(v1);
        return 0;
      case kMsgShowExtra:
        if (!buttons_.empty()) buttons_.front().shown = true;
        Invalidate();
        return 0;
      default:
        return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
    }
  }

 private:
  static constexpr int kButtonWidth = 70;
  static constexpr int kButtonHeight = 20;
  struct Button {
    const char* caption;
    int id;
    int x, y;
    bool shown = true;
  };

 public:
  // Escape closes the newest window the manager opened: the notice and the agreement take it as their
  // OK, so that the road goes on rather than leaving the login mode with nothing to press.
  void OnClosedByManager() {
    if (id_ == kNoticeId || id_ == kAgreementId) Press(kButtonOk);
  }

 private:
  void Press(int button) {
    Trace("stand-in window " + std::to_string(id_) + " button " + std::to_string(button));
    switch (id_) {
      case kNoticeId:
        if (button == kButtonOk) {
          ToMode(answer_ ? answer_ : kModeMsgNoticeClosed, 0, 0);
        } else if (AskToQuit()) {
          ToMode(kModeMsgQuit);
        }
        return;
      case kAgreementId:
        ToMode(answer_ ? answer_ : kModeMsgNoticeClosed, 0,
               button == kButtonOk ? kAgreeButton : kDisagreeButton);
        return;
      case kWaitId:
        ToMode(kModeMsgLoginTimeOut);
        return;
      default:
        SetShow(false);
        return;
    }
  }

  // The quit question of the road's windows; true for yes. Nothing of the window is used after the box,
  // which runs the mode's frames (and may see the window go).
  static bool AskToQuit() {
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    if (!mgr) return true;
    return mgr->RunModalMessageBox(GetMessageText(kTextQuitQuestion), kBoxKindYesNo, true, false, 0,
                                   GetMessageText(kTextBoxCaption), kBoxWidth, kBoxHeight, 0) == kIdYes;
  }

  static constexpr int kBoxKindYesNo = 2;
  static constexpr int kBoxWidth = 280;
  static constexpr int kBoxHeight = 120;

  int id_;
  std::string text_;
  int answer_ = 0;
  std::vector<Button> buttons_;
};

// Sizes for ids the manager has no rule for.
const WindowRule kStandInRules[] = {
    {.id = kWaitId, .width = 280, .height = 90, .px = PlaceX::kCentreWindow, .py = PlaceY::kCentreWindow},
    {.id = kAgreementId,
     .width = 400,
     .height = 300,
     .px = PlaceX::kCentreWindow,
     .py = PlaceY::kCentreWindow},
    {.id = 18, .width = 200, .height = 90, .px = PlaceX::kCentreWindow, .py = PlaceY::kCentreWindow},
    {.id = kNoticeId, .width = 340, .height = 120, .px = PlaceX::kCentreWindow, .py = PlaceY::kCentreWindow},
    {.id = 115, .width = 280, .height = 90, .px = PlaceX::kCentreWindow, .py = PlaceY::kCentreWindow},
    {.id = 128, .width = 280, .height = 90, .px = PlaceX::kCentreWindow, .py = PlaceY::kCentreWindow},
    {.id = 199, .width = 280, .height = 90, .px = PlaceX::kCentreWindow, .py = PlaceY::kCentreWindow},
    {.id = 200, .width = 280, .height = 90, .px = PlaceX::kCentreWindow, .py = PlaceY::kCentreWindow},
};

}  // namespace

void RegisterStandInLoginWindows() {
  for (const WindowRule& rule : kStandInRules) {
    const int id = rule.id;
    if (FindWindowClass(id)) continue;
    WindowClass cls;
    cls.make = [](int windowId, int) -> UIWindow* {
      TraceStandIn(("windows of group A (" + std::to_string(windowId) + ")").c_str());
      return new CStandInLoginWnd(windowId);
    };
    cls.beforeClose = [](UIWindow* window, int) {
      if (auto* w = dynamic_cast<CStandInLoginWnd*>(window)) w->OnClosedByManager();
    };
    cls.rule = &rule;
    RegisterWindowClass(id, std::move(cls));
  }
}
