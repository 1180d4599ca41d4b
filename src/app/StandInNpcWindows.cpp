// The stand-in of the NPC shop's choice window until its class is built: it answers the player's clicks
// with the game-mode messages the game mode expects, Buy (38) and Sell (37).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/StandIns.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/GameModeLink.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowRules.h"

namespace {

// The game mode's messages these windows send.
constexpr int kNpcStandInChooseSell = 37;
constexpr int kNpcStandInChooseBuy = 38;
// The messages the windows are sent.
constexpr int kNpcStandInGotNpcId = 28;

constexpr int kNpcStandInLineHeight = 14;
constexpr int kNpcStandInButtonWidth = 70;
constexpr int kNpcStandInButtonHeight = 18;

struct NpcStandInButton {
  const char* caption;
  int message;  // what the press does (see Press)
  int x, y;
  bool shown;
};

// A window's saved size where the manager has none for its id.
void NpcStandInSize(UIWindow* window, int id) {
  const WindowRule* rule = FindWindowRule(id);
  if (rule && rule->width > 0 && rule->height > 0) return;
  switch (id) {
    case kChooseSellBuyWnd:
      window->Create(200, 70);
      break;
    default:
      window->Create(280, 120);
      break;
  }
}

class CStandInNpcWnd : public UIFrameWnd {
 public:
  explicit CStandInNpcWnd(int id) : id_(id) {}

  void OnCreate(int width, int height) override {
    UIFrameWnd::OnCreate(width, height);
    buttons_.clear();
    const int y = height - kNpcStandInButtonHeight - 4;
    switch (id_) {
      case kChooseSellBuyWnd:
        buttons_.push_back({"Buy", kNpcStandInChooseBuy, 10, y, true});
        buttons_.push_back({"Sell", kNpcStandInChooseSell, 10 + kNpcStandInButtonWidth + 10, y, true});
        break;
      default:
        break;
    }
  }

  void OnDraw() override {
    // Opaque all over: the manager takes colour-key pixels as holes that clicks go through.
    ClearSurface(0xFFF0F0F0u);
    top_ = DrawTitleBar(false, Title(), 0);
    int y = FirstLineY();
    for (const std::string& line : Lines()) {
      if (y + kNpcStandInLineHeight > Height()) break;
      PrintText(6, y, line.c_str());
      y += kNpcStandInLineHeight;
    }
    for (const NpcStandInButton& b : buttons_)
      if (b.shown) PrintText(b.x + 4, b.y + 2, (std::string("[ ") + b.caption + " ]").c_str());
  }

  void OnLBtnDown(int x, int y) override {
    for (const NpcStandInButton& b : buttons_)
      if (b.shown && x >= b.x && x < b.x + kNpcStandInButtonWidth && y >= b.y &&
          y < b.y + kNpcStandInButtonHeight) {
        Press(b.message);  // may close this window: nothing of it is used after
        return;
      }
    UIFrameWnd::OnLBtnDown(x, y);
  }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kWndMsgInfoRecord) return 0;  // no saved rectangle to read
    if (Take(message, v1, v2)) {
      Invalidate();
      return 0;
    }
    return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }

 private:
  const char* Title() const {
    switch (id_) {
      case kChooseSellBuyWnd:
        return "Shop";
      default:
        return "Velmoria";
    }
  }

  int FirstLineY() const { return top_ + 4; }

  // What a message carries, kept for the drawing; false for a message the window does not take.
  bool Take(int message, std::int64_t v1, std::int64_t v2) {
    switch (id_) {
      case kChooseSellBuyWnd:
        if (message == kNpcStandInGotNpcId) npcId_ = v1;
        return message == kNpcStandInGotNpcId;
      default:
        return TakePromptLine(message, v1, v2);
    }
  }

  // The prompts: a line for each message they are sent.
  bool TakePromptLine(int message, std::int64_t v1, std::int64_t v2) {
    std::string line;
    switch (id_) {
      break;
      default:
        break;
    }
    if (line.empty()) return false;
    lines_.push_back(line);
    return true;
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    switch (id_) {
      case kChooseSellBuyWnd:
        return {"Buy or sell?"};
      default:
        return lines_;
    }
  }

  void Press(int message) {
    const int id = id_;
    const std::int64_t npc = npcId_;
    Trace("stand-in window " + std::to_string(id) + " sends " + std::to_string(message));
    // The choice is made: the buy-or-sell window goes.
    if (id == kChooseSellBuyWnd)
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(id);
    const bool carriesNpc = id == kChooseSellBuyWnd;
    GameModeLink().SendMsg(message, carriesNpc ? npc : 0, 0, 0, 0);
  }

  int id_;
  int top_ = 0;
  std::int64_t npcId_ = 0;
  std::vector<NpcStandInButton> buttons_;
  std::vector<std::string> lines_;
};

constexpr int kNpcStandInIds[] = {kChooseSellBuyWnd};

// Where the manager does not place them: the choice at the top left, the others centred.
void NpcStandInPlace(UIWindow* window, int id) {
  if (window->X() != 0 || window->Y() != 0) return;
  switch (id) {
    case kChooseSellBuyWnd:
      window->Move(20, 20);
      break;
    default:
      window->Move((UiScreenWidth() - window->Width()) / 2, (UiScreenHeight() - window->Height()) / 3);
      break;
  }
}

std::vector<int>& NpcStandInRegistered() {
  static std::vector<int> ids;
  return ids;
}

}  // namespace

UIWindow* MakeStandInNpcWindow(int id) {
  TraceStandIn(("windows of group A (" + std::to_string(id) + ")").c_str());
  auto* window = new CStandInNpcWnd(id);
  NpcStandInSize(window, id);
  return window;
}

void RegisterStandInNpcWindows() {
  for (int id : kNpcStandInIds) {
    if (FindWindowClass(id)) continue;
    NpcStandInRegistered().push_back(id);
    WindowClass cls;
    cls.make = [](int windowId, int) -> UIWindow* { return MakeStandInNpcWindow(windowId); };
    cls.afterMake = [](UIWindow* window, int windowId) { NpcStandInPlace(window, windowId); };
    RegisterWindowClass(id, std::move(cls));
  }
}

void UnregisterStandInNpcWindows() {
  for (int id : NpcStandInRegistered()) UnregisterWindowClass(id);
  NpcStandInRegistered().clear();
}
