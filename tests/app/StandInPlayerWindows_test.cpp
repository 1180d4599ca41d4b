// The stand-ins of the player's own windows, driven with the mouse through the window manager: the
// basic information shows the client state's values and opens the inventory (the item window) and the
// menu, the menu's lines go back to the character selection or quit.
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
#include "wnd/ItemWindows.h"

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

TEST_F(StandInPlayerWindows, BasicInfoShowsTheValuesAndOpensTheInventoryAndTheMenu) {
  UIWindow* info = mgr_->MakeWindow(kBasicInfoWnd);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(Holds(Drawn(kBasicInfoWnd), "Lv 12  HP 180/200  SP 40/50"));
  EXPECT_TRUE(Holds(Drawn(kBasicInfoWnd), "Weight 5/2400  Zeny 500"));
  g_clientState.m_money = 400;
  EXPECT_TRUE(Holds(Drawn(kBasicInfoWnd), "Zeny 400")) << "follows the client state";
  // Items and Menu stand at the bottom right.
  const int buttonY = info->Height() - 20;
  ClickButton(info, info->Width() - 188, buttonY);
  EXPECT_NE(mgr_->GetWindow(kItemWnd), nullptr);
  ClickButton(info, info->Width() - 94, buttonY);
  EXPECT_NE(mgr_->GetWindow(kEscOptionWnd), nullptr);
  clock_.Advance(1000);
  ClickButton(info, info->Width() - 188, buttonY);
  EXPECT_EQ(mgr_->GetWindow(kItemWnd), nullptr) << "a second press closes it";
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
