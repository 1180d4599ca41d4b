// The stand-ins of the player's own windows, driven with the mouse through the window manager: the
// menu strip's buttons reach the basic information window by id, the menu's lines go back to the
// character selection or quit.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "StandInWindowsTest.h"
#include "app/StandIns.h"
#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/UIFrameWnd.h"
#include "ui/WindowFactory.h"

namespace {

// A game mode that keeps the messages the windows send it.
class PlayerWindowsGame : public IGameModeLink {
 public:
  PlayerWindowsGame() { SetGameModeLink(this); }
  ~PlayerWindowsGame() override { SetGameModeLink(nullptr); }
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t, std::int64_t, std::int64_t) override {
    got.push_back(std::to_string(message) + " " + std::to_string(v1));
    return 0;
  }
  std::vector<std::string> got;
};

// The basic information window as the strip sees it: it keeps the buttons it is sent.
class StripOwnerWnd : public UIFrameWnd {
 public:
  explicit StripOwnerWnd(std::vector<std::int64_t>& got) : got_(got) {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kWndMsgNotice) got_.push_back(v1);
    return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }

 private:
  std::vector<std::int64_t>& got_;
};

class StandInPlayerWindows : public StandInWindowsTest {
 protected:
  StandInPlayerWindows() {
    RegisterStandInPlayerWindows();
    RegisterItemWindows();
    CClientState& s = g_clientState;
    saved_ = {s.m_baseLevel, s.m_hp, s.m_maxHp, s.m_sp, s.m_maxSp, s.m_weight, s.m_maxWeight, s.m_money};
    s.m_baseLevel = 12, s.m_hp = 180, s.m_maxHp = 200, s.m_sp = 40, s.m_maxSp = 50;
    s.m_weight = 5, s.m_maxWeight = 2400, s.m_money = 500;
  }
  ~StandInPlayerWindows() override {
    mgr_->DestroyAllWindows();
    UnregisterStandInPlayerWindows();
    UnregisterItemWindows();
    CClientState& s = g_clientState;
    std::tie(s.m_baseLevel, s.m_hp, s.m_maxHp, s.m_sp, s.m_maxSp, s.m_weight, s.m_maxWeight, s.m_money) =
        std::tuple_cat(saved_);
  }
  // Where the buttons stand: 90 x 18.
  void ClickButton(UIWindow* w, int x, int y) { ClickAt(w, x + 10, y + 5); }

  std::array<std::int32_t, 8> saved_{};
};

TEST_F(StandInPlayerWindows, TheStripsButtonsReachTheBasicWindowById) {
  UIWindow* strip = mgr_->MakeWindow(kButtonsOfBasicWnd);
  ASSERT_NE(strip, nullptr);
  EXPECT_GT(strip->Width(), 0) << "sized without the script";
  EXPECT_GT(strip->Height(), 0);
  // Without the basic information window the buttons do nothing.
  ClickButton(strip, 2, 2);
  EXPECT_EQ(mgr_->GetWindow(kEquipWnd), nullptr);

  std::vector<std::int64_t> got;
  WindowClass basic;
  basic.make = [&got](int, int) -> UIWindow* { return new StripOwnerWnd(got); };
  RegisterWindowClass(kBasicInfoWnd, basic);
  ASSERT_NE(mgr_->MakeWindow(kBasicInfoWnd), nullptr);
  strip->Move(0, 300);  // under the basic window, as it places the strip
  for (int n = 0; n < 3; ++n) {
    clock_.Advance(1000);
    ClickButton(strip, 2 + 54 * n, 2);
  }
  EXPECT_EQ(got, (std::vector<std::int64_t>{180, 179, 178})) << "Equip, Items, Menu";
  mgr_->DestroyAllWindows();
  UnregisterWindowClass(kBasicInfoWnd);
}

TEST_F(StandInPlayerWindows, TheMenuGoesBackToTheSelectionOrQuits) {
  PlayerWindowsGame game;
  UIWindow* menu = mgr_->MakeWindow(kEscOptionWnd);
  ASSERT_NE(menu, nullptr);
  ClickButton(menu, 20, 40);
  clock_.Advance(1000);
  ClickButton(menu, 20, 66);
  EXPECT_EQ(game.got, (std::vector<std::string>{"25 1", "2 0"}));
}

}  // namespace
