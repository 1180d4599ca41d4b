// Stand-ins of the player's own windows until their classes are built: the menu-button strip (182)
// under the basic information window with the buttons Equip, Items, Menu and Rec (the replay recording
// bar), and the Esc menu (155) with "Character selection" and "Exit".
#include <cstdint>
#include <string>
#include <vector>

#include "app/StandIns.h"
#include "core/Mode.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayLink.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

namespace {

// The game mode's messages these windows send: go back to the character selection (1) and quit.
constexpr int kPlayerStandInRestart = 25;
constexpr int kPlayerStandInLineHeight = 14;
constexpr int kPlayerStandInFirstLine = 22;  // below the title bar
constexpr int kPlayerStandInButtonWidth = 90;
constexpr int kPlayerStandInButtonHeight = 18;
constexpr int kPlayerStandInStripButtonWidth = 52;
// The strip's size while no script places it, and the buttons the basic information window takes.
constexpr int kPlayerStandInStripWidth = 220;
constexpr int kPlayerStandInStripHeight = 22;
constexpr int kPlayerStandInStripIds[] = {180, 179, 178};  // Equip, Items, Menu

struct PlayerStandInButton {
  const char* caption;
  int x, y;
  int width = kPlayerStandInButtonWidth;
};

bool PlayerStandInHit(const PlayerStandInButton& b, int x, int y) {
  return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + kPlayerStandInButtonHeight;
}

class CStandInPlayerWnd : public UIFrameWnd {
 public:
  explicit CStandInPlayerWnd(int id) : id_(id) {}

  void OnCreate(int width, int height) override {
    UIFrameWnd::OnCreate(width, height);
    buttons_.clear();
    if (id_ == kButtonsOfBasicWnd) {
      int x = 2;
      for (const char* caption : {"Equip", "Items", "Menu", "Rec"}) {
        buttons_.push_back({caption, x, 2, kPlayerStandInStripButtonWidth});
        x += kPlayerStandInStripButtonWidth + 2;
      }
    } else if (id_ == kEscOptionWnd) {
      buttons_.push_back({"Character selection", 20, 40});
      buttons_.push_back({"Exit", 20, 40 + kPlayerStandInButtonHeight + 8});
    }
  }

  void OnProcess() override {
    // The values change under the window: it draws again when what it shows changes.
    const std::string shown = Summary();
    if (shown != summary_) {
      summary_ = shown;
      Invalidate();
    }
    UIFrameWnd::OnProcess();
  }

  void OnDraw() override {
    ClearSurface(0xFFF0F0F0u);
    if (id_ != kButtonsOfBasicWnd) DrawTitleBar(true, "Menu", 0);
    int y = kPlayerStandInFirstLine;
    for (const std::string& line : Lines()) {
      PrintText(6, y, line.c_str());
      y += kPlayerStandInLineHeight;
    }
    for (const PlayerStandInButton& b : buttons_)
      PrintText(b.x + 4, b.y + 2, (std::string("[ ") + b.caption + " ]").c_str());
  }

  void OnLBtnDown(int x, int y) override {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      if (PlayerStandInHit(buttons_[i], x, y)) {
        Press(static_cast<int>(i));  // may destroy this window: nothing of it is used after
        return;
      }
    // The strip follows the basic information window; it is not moved on its own.
    if (id_ != kButtonsOfBasicWnd) UIFrameWnd::OnLBtnDown(x, y);
  }

 private:
  std::vector<std::string> Lines() const {
    return {};
  }

  std::string Summary() const {
    std::string all;
    for (const std::string& line : Lines()) all += line + "\n";
    return all;
  }

  void Press(int button) {
    Trace("stand-in window " + std::to_string(id_) + " button " +
          buttons_[static_cast<std::size_t>(button)].caption);
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    if (id_ == kButtonsOfBasicWnd) {
      if (!mgr) return;
      if (button == 3) {
        // The recording bar opens only while nothing is recorded or played.
        if (ReplayLink().GetState() == ReplayState::kIdle) mgr->MakeWindow(kReplayRECControlWnd);
        return;
      }
      // The basic information window opens or closes the button's window by id.
      if (UIWindow* basic = mgr->GetWindow(kBasicInfoWnd))
        basic->SendMsg(this, kWndMsgNotice, kPlayerStandInStripIds[button]);
      return;
    }
    if (id_ == kEscOptionWnd) {
      if (button == 0)
        GameModeLink().SendMsg(kPlayerStandInRestart, 1, 0, 0, 0);
      else
        GameModeLink().SendMsg(kModeMsgQuit, 0, 0, 0, 0);
    }
  }

  int id_;
  std::vector<PlayerStandInButton> buttons_;
  std::string summary_;
};

constexpr int kPlayerStandInIds[] = {kButtonsOfBasicWnd, kEscOptionWnd};

std::vector<int>& PlayerStandInRegistered() {
  static std::vector<int> ids;
  return ids;
}

}  // namespace

void RegisterStandInPlayerWindows() {
  for (int id : kPlayerStandInIds) {
    if (FindWindowClass(id)) continue;
    PlayerStandInRegistered().push_back(id);
    WindowClass cls;
    cls.make = [](int windowId, int) -> UIWindow* {
      const char* group = windowId == kButtonsOfBasicWnd ? "windows of group B (" : "windows of group A (";
      TraceStandIn((group + std::to_string(windowId) + ")").c_str());
      auto* window = new CStandInPlayerWnd(windowId);
      // Without the script's size the strip is made at its own.
      if (windowId == kButtonsOfBasicWnd) window->Create(kPlayerStandInStripWidth, kPlayerStandInStripHeight);
      return window;
    };
    RegisterWindowClass(id, std::move(cls));
  }
}

void UnregisterStandInPlayerWindows() {
  for (int id : PlayerStandInRegistered()) UnregisterWindowClass(id);
  PlayerStandInRegistered().clear();
}
