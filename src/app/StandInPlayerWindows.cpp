// Stand-ins of the player's own windows until their classes are built: the basic information (0) with
// the character's values and the buttons Items, Menu (the Esc menu, 155) and Rec (the replay recording
// bar), and the inventory (8) as a list of names and counts whose double-click uses an item.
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

// The game mode's message the inventory sends: use an item (the inventory index).
constexpr int kPlayerStandInUseItem = 27;
constexpr int kPlayerStandInLineHeight = 14;
constexpr int kPlayerStandInFirstLine = 22;  // below the title bar
constexpr int kPlayerStandInButtonWidth = 90;
constexpr int kPlayerStandInButtonHeight = 18;
constexpr int kPlayerStandInRecWidth = 44;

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
    if (id_ == kBasicInfoWnd) {
      buttons_.push_back(
          {"Items", width - 2 * kPlayerStandInButtonWidth - 8, height - kPlayerStandInButtonHeight - 2});
      buttons_.push_back(
          {"Menu", width - kPlayerStandInButtonWidth - 4, height - kPlayerStandInButtonHeight - 2});
      // The replay recording bar (window 198), on the title bar's right end.
      buttons_.push_back({"Rec", width - kPlayerStandInRecWidth - 2, 2, kPlayerStandInRecWidth});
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
    const char* title = id_ == kBasicInfoWnd ? "Character" : "Items";
    DrawTitleBar(true, title, 0);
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
    UIFrameWnd::OnLBtnDown(x, y);
  }

  // A double-click on an inventory line uses that item.
  void OnLBtnDblClk(int x, int y) override {
    if (id_ != kItemWnd) return UIFrameWnd::OnLBtnDblClk(x, y);
    const int row = (y - FirstLineY()) / kPlayerStandInLineHeight;
    const std::vector<int> indexes = InventoryIndexes();
    if (y < FirstLineY() || row < 0 || row >= static_cast<int>(indexes.size())) return;
    Trace("stand-in window 8 uses index " + std::to_string(indexes[static_cast<std::size_t>(row)]));
    GameModeLink().SendMsg(kPlayerStandInUseItem, indexes[static_cast<std::size_t>(row)], 0, 0, 0);
  }

 private:
  static int FirstLineY() { return kPlayerStandInFirstLine; }

  static std::vector<int> InventoryIndexes() {
    std::vector<int> out;
    for (const InventoryItem& item : g_clientState.m_inventory)
      if (item.wearLocation == 0) out.push_back(item.index);
    return out;
  }

  std::vector<std::string> Lines() const {
    const CClientState& s = g_clientState;
    std::vector<std::string> lines;
    if (id_ == kBasicInfoWnd) {
      const char* name = s.GetCharName();
      // Two lines fit above the buttons of the window's 66 pixels.
      lines.push_back(std::string(name ? name : "") + " Lv " + std::to_string(s.m_baseLevel) + "  HP " +
                      std::to_string(s.m_hp) + "/" + std::to_string(s.m_maxHp) + "  SP " +
                      std::to_string(s.m_sp) + "/" + std::to_string(s.m_maxSp));
      lines.push_back("Weight " + std::to_string(s.m_weight) + "/" + std::to_string(s.m_maxWeight) +
                      "  Zeny " + std::to_string(s.m_money));
    } else if (id_ == kItemWnd) {
      for (const InventoryItem& item : s.m_inventory)
        if (item.wearLocation == 0)
          lines.push_back(item.GetDisplayName() + " x " + std::to_string(item.count));
      if (lines.empty()) lines.push_back("(nothing)");
    }
    return lines;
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
    if (id_ == kBasicInfoWnd) {
      if (!mgr) return;
      if (button == 2) {
        // The recording bar opens only while nothing is recorded or played.
        if (ReplayLink().GetState() == ReplayState::kIdle) mgr->MakeWindow(kReplayRECControlWnd);
        return;
      }
      const int window = button == 0 ? kItemWnd : kEscOptionWnd;
      if (mgr->GetWindow(window))
        mgr->DeleteWindow(window);
      else
        mgr->MakeWindow(window);
    }
  }

  int id_;
  std::vector<PlayerStandInButton> buttons_;
  std::string summary_;
};

constexpr int kPlayerStandInIds[] = {kBasicInfoWnd, kItemWnd};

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
      TraceStandIn(("windows of group A (" + std::to_string(windowId) + ")").c_str());
      return new CStandInPlayerWnd(windowId);
    };
    RegisterWindowClass(id, std::move(cls));
  }
}

void UnregisterStandInPlayerWindows() {
  for (int id : PlayerStandInRegistered()) UnregisterWindowClass(id);
  PlayerStandInRegistered().clear();
}
