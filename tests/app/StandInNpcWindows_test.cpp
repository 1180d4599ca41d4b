// The stand-ins of the NPC shop windows and of the small companion window, driven with the
// mouse through the window manager: the shop's choice, the offers moved into the purchase and sell
// lists by a double-click and sent with Buy and Sell, the party settings' OK, and the lines the others
// were sent.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "StandInWindowsTest.h"
#include "app/StandIns.h"
#include "core/ModeController.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/ui/RecordingReplayRecorder.h"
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
  void DoubleClickAt(const UIWindow* w, int x, int y) {
    ClickAt(w, x, y);
    ClickAt(w, x, y);
    clock_.Advance(1000);  // the next click starts anew
  }
  // The buttons stand on the bottom edge, 70 wide: the last one at the right, the one before it left of it.
  void ClickButton(const UIWindow* w, int fromRight) {
    ClickAt(w, w->Width() - fromRight * 74 + 10, w->Height() - 18);
    clock_.Advance(1000);
  }
  void ClickLeftButton(const UIWindow* w, int index) {
    ClickAt(w, 10 + index * 80 + 10, w->Height() - 18);
    clock_.Advance(1000);
  }
  // The y of a line of a list: lines of 14 from under the title bar.
  static int LineY(int row) { return kFirstLine + 14 * row + 5; }
  static constexpr int kFirstLine = 22;
  static void Offer(int itemId, int price, int index, bool sell) {
    ShopOfferEntry entry;
    entry.index = index;
    entry.price = entry.price2 = price;
    entry.identified = 1;
    std::snprintf(entry.itemId, sizeof entry.itemId, "%d", itemId);
    g_clientState.AddShopOfferItem(entry, sell);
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

TEST_F(StandInNpcWindows, ADoubleClickedOfferGoesIntoThePurchaseListAndBuySendsIt) {
  Offer(501, 50, -1, false);
  Offer(1201, 1200, -1, false);
  UIWindow* shop = mgr_->MakeWindow(kItemShopWnd);
  UIWindow* purchase = mgr_->MakeWindow(kItemPurchaseWnd);
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(purchase, nullptr);
  shop->SendMsg(nullptr, 36, 0, 0, 0, 0);
  shop->SendMsg(nullptr, kWndMsgReadDataAgain, 0, 0, 0, 0);
  const std::vector<std::string> offers = Drawn(kItemShopWnd);
  EXPECT_TRUE(Holds(offers, "  50 z"));
  EXPECT_TRUE(Holds(offers, "  1,200 z"));
  DoubleClickAt(shop, 20, LineY(1));
  DoubleClickAt(shop, 20, LineY(1));
  DoubleClickAt(shop, 20, LineY(0));
  DoubleClickAt(shop, 20, LineY(5));  // below the offers: nothing
  ASSERT_EQ(g_clientState.GetPurchaseItemCount(), 2);
  const std::vector<std::string> list = Drawn(kItemPurchaseWnd);
  EXPECT_TRUE(Holds(list, "x2  2,400 z"));
  EXPECT_TRUE(Holds(list, "x1  50 z"));
  EXPECT_TRUE(Holds(list, "Total 2,450 z"));
  ClickButton(purchase, 1);
  EXPECT_EQ(game_.got, std::vector<std::string>{"34 0 0"});
}

TEST_F(StandInNpcWindows, WhenSellingADoubleClickedItemGoesIntoTheSellListAndSellSendsIt) {
  InventoryItem held;
  held.index = 7;
  held.count = 3;
  held.identified = 1;
  held.SetItemId(909);
  g_clientState.AddInventoryItem(held, true);
  Offer(909, 4, 7, true);
  UIWindow* shop = mgr_->MakeWindow(kItemShopWnd);
  UIWindow* sell = mgr_->MakeWindow(kItemSellWnd);
  ASSERT_NE(sell, nullptr);
  shop->SendMsg(nullptr, 36, 1, 0, 0, 0);
  EXPECT_TRUE(Holds(Drawn(kItemShopWnd), "x3  4 z"));
  for (int i = 0; i < 4; ++i) DoubleClickAt(shop, 20, LineY(0));
  EXPECT_EQ(g_clientState.GetSellCountByIndex(7), 3) << "never more than held";
  EXPECT_TRUE(Holds(Drawn(kItemSellWnd), "x3  12 z"));
  ClickButton(sell, 1);
  EXPECT_EQ(game_.got, std::vector<std::string>{"35 0 0"});
}

TEST_F(StandInNpcWindows, ThePromptsShowTheLinesTheyAreSent) {
  struct Case {
    int id;
    int message;
    std::int64_t v1, v2, v3;
    const char* line;
  };
  const Case cases[] = {
  };
  TraceCatcher trace;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    UIWindow* w = mgr_->MakeWindow(c.id);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, c.message, c.v1, c.v2, c.v3, 0);
    EXPECT_TRUE(Holds(Drawn(c.id), c.line));
    EXPECT_TRUE(trace.Logged("stand-in: windows of group A (" + std::to_string(c.id) + ")"));
  }
}

// (replay family) The shop's move-all box, as its check box tells the window (message 6 from control
// 198 with its state): the window manager keeps the state, and a recording keeps the click.
TEST_F(StandInNpcWindows, TheShopsMoveAllBoxSetsTheWindowManagersValueAndIsRecorded) {
  RecordingReplayRecorder replay;
  replay.state = ReplayState::kRecording;
  UIWindow* shop = mgr_->MakeWindow(kItemShopWnd);
  ASSERT_NE(shop, nullptr);
  mgr_->moveAllFlag = 0;
  for (const int state : {1, 0}) {
    replay.records.clear();
    shop->SendMsg(nullptr, kWndMsgNotice, 198, state, 0, 0);
    EXPECT_EQ(mgr_->moveAllFlag, state);
    ASSERT_EQ(replay.records.size(), 1u);
    EXPECT_EQ(replay.records[0].bytes, UIWindow::MakeReplayWindowEvent(kItemShopWnd, 198, state, 0, 0));
  }
  // Another button leaves it.
  shop->SendMsg(nullptr, kWndMsgNotice, 197, 1, 0, 0);
  EXPECT_EQ(mgr_->moveAllFlag, 0);
}

}  // namespace
