#include <string>
#include <vector>

#include "app/StandIns.h"
#include "core/LoginModeMessages.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/Trace.h"
#include "render/DC.h"
#include "ui/UIFrameWnd.h"
#include "ui/WindowFactory.h"
#include "ui/WindowRules.h"

namespace {

// The stand-in's own buttons.
enum : int { kButtonOk = 1, kButtonCancel = 2 };

std::int64_t ToMode(int message, std::int64_t v1 = 0, std::int64_t v2 = 0) {
  CMode* mode = g_modeController.GetCurrentMode();
  return mode ? mode->SendMsg(message, v1, v2) : 0;
}

const char* TitleOf(int id) {
  switch (id) {
    case kSayDialogWnd:
      return "Agreement";
    default:
      return "Velmoria";
  }
}

const char* TextOf(int id) {
  switch (id) {
    case kSayDialogWnd:
      return "Do you agree to the terms of play?";
    default:
      return "This window is not built yet.";
  }
}

class CStandInLoginWnd : public UIFrameWnd {
 public:
  explicit CStandInLoginWnd(int id) : id_(id), text_(TextOf(id)) {}

  void OnCreate(int width, int height) override {
    UIFrameWnd::OnCreate(width, height);
    const bool two = id_ == kSayDialogWnd;
    buttons_.push_back(
        Button{two ? "Agree" : "OK", kButtonOk, two ? width / 2 - 80 : width / 2 - 35, height - 28});
    if (two) buttons_.push_back(Button{"Disagree", kButtonCancel, width / 2 + 10, height - 28});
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
        Press(kButtonOk);
        return 0;
      case kWndMsgSetAnswer:
        answer_ = static_cast<int>(v1);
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
  // Escape closes the newest window the manager opened: the agreement takes it as its OK, so that the
  // road goes on rather than leaving the login mode with nothing to press.
  void OnClosedByManager() {
    if (id_ == kSayDialogWnd) Press(kButtonOk);
  }

 private:
  void Press(int button) {
    Trace("stand-in window " + std::to_string(id_) + " button " + std::to_string(button));
    switch (id_) {
      case kSayDialogWnd:
        ToMode(answer_ ? answer_ : kLoginMsgNoticeClosed, 0, button == kButtonOk ? kIdNext : kIdClose);
        return;
      default:
        SetShow(false);
        return;
    }
  }

  int id_;
  std::string text_;
  int answer_ = 0;
  std::vector<Button> buttons_;
};

// Sizes for ids the manager has no rule for.
const WindowRule kStandInRules[] = {
    {.id = kSayDialogWnd,
     .width = 400,
     .height = 300,
     .px = PlaceX::kCentreWindow,
     .py = PlaceY::kCentreWindow},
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
