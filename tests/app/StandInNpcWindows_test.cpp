// The stand-in of the NPC shop's choice window, driven with the mouse through the window manager: the
// shop's choice sends buy or sell with the NPC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandInWindowsTest.h"
#include "app/StandIns.h"
#include "core/ModeController.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "support/core/CoreLinkDoubles.h"
#include "ui/GameModeLink.h"

namespace {

// A game mode that keeps the messages the windows send it ("99 700 42"; a text input with its text).
class NpcWindowsGame : public IGameModeLink {
 public:
  NpcWindowsGame() { SetGameModeLink(this); }
  ~NpcWindowsGame() override { SetGameModeLink(nullptr); }
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t, std::int64_t) override {
    const std::string second =
        message == 165 ? std::string(reinterpret_cast<const char*>(static_cast<std::intptr_t>(v2)))
                       : std::to_string(v2);
    got.push_back(std::to_string(message) + " " + std::to_string(v1) + " " + second);
    return 0;
  }
  std::vector<std::string> got;
};

class StandInNpcWindows : public StandInWindowsTest {
 protected:
  StandInNpcWindows() {
    RegisterStandInGameWindows();
    g_clientState.ClearShopLists();
    g_clientState.m_inventory.clear();
  }
  ~StandInNpcWindows() override {
    mgr_->DestroyAllWindows();
    mgr_->ProcessMouse();
    UnregisterStandInGameWindows();
    g_clientState.ClearShopLists();
    g_clientState.m_inventory.clear();
  }
  void ClickLeftButton(const UIWindow* w, int index) {
    ClickAt(w, 10 + index * 80 + 10, w->Height() - 18);
    clock_.Advance(1000);
  }

  NpcWindowsGame game_;
};

TEST_F(StandInNpcWindows, TheShopChoiceSendsBuyOrSellWithTheNpc) {
  struct Case {
    int button;
    const char* sent;
  };
  for (const Case c : {Case{0, "38 700 0"}, Case{1, "37 700 0"}}) {
    UIWindow* choice = mgr_->MakeWindow(kChooseSellBuyWnd);
    ASSERT_NE(choice, nullptr);
    choice->SendMsg(nullptr, 28, 700, 0, 0, 0);
    EXPECT_TRUE(Holds(Drawn(kChooseSellBuyWnd), "[ Sell ]"));
    game_.got.clear();
    ClickLeftButton(choice, c.button);
    EXPECT_EQ(game_.got, std::vector<std::string>{c.sent});
    EXPECT_EQ(mgr_->GetWindow(kChooseSellBuyWnd), nullptr);
    mgr_->ProcessMouse();
  }
}

}  // namespace
