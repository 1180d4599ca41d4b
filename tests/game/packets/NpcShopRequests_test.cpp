// The NPC shop messages as the shop windows send them, checked by the bytes the connection sent: the
// buy-or-sell choice, buying the purchase list and selling the sell list, with the 2048-byte limit, the
// lists cleared and the shop windows closed.
#include "game/packets/TradeTest.h"

namespace {

class NpcShopRequestsTest : public TradeTest {
 protected:
  static void SellEntries(int count) {
    for (int i = 0; i < count; ++i) {
      Hold(2 + i, 1201, 5);
      g_clientState.AddToSellList(Item(2 + i, 1201, 1));
    }
  }
  static void OpenShop() {
    for (int id : {kChooseSellBuyWnd, kItemShopWnd, kItemPurchaseWnd, kItemSellWnd})
      UIWindowMgr::GetInstance()->MakeWindow(id);
  }
};

TEST_F(NpcShopRequestsTest, TheChoiceSaysBuyOrSellExceptForTheDead) {
  StartOnGrid();
  struct Case {
    const char* what;
    int message;
    int dead;
    Bytes sent;  // empty: nothing goes out
  };
  const Case cases[] = {
      {"sell", 37, 0, {0xC5, 0x00, 0xBC, 0x02, 0, 0, 1}},
      {"buy", 38, 0, {0xC5, 0x00, 0xBC, 0x02, 0, 0, 0}},
      {"sell while dead", 37, 1, {}},
      {"buy while dead", 38, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    connection.sent.clear();
    mode->m_playerDead = c.dead;
    Msg(c.message, 700);
    if (c.sent.empty()) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      ASSERT_EQ(connection.sent.size(), 1u);
      EXPECT_EQ(connection.sent[0], c.sent);
    }
  }
}

TEST_F(NpcShopRequestsTest, BuyingSendsCountAndItemIdThenClearsAndClosesTheBuyWindows) {
  StartOnGrid();
  OpenShop();
  g_clientState.AddToPurchaseList(Item(-1, 501, 3));
  g_clientState.AddToPurchaseList(Item(-1, 1201, 1));
  Msg(34);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], (Bytes{0xC8, 0x00, 12, 0, 3, 0, 0xF5, 0x01, 1, 0, 0xB1, 0x04}));
  EXPECT_EQ(g_clientState.GetPurchaseItemCount(), 0);
  for (int id : {kChooseSellBuyWnd, kItemShopWnd, kItemPurchaseWnd}) EXPECT_FALSE(IsOpen(id)) << id;
  EXPECT_TRUE(IsOpen(kItemSellWnd)) << "buying leaves the sell window";
}

TEST_F(NpcShopRequestsTest, BuyingNothingOrWhileDeadSendsNothingButStillClears) {
  StartOnGrid();
  for (int dead : {0, 1}) {
    SCOPED_TRACE(dead);
    OpenShop();
    mode->m_playerDead = dead;
    if (dead) g_clientState.AddToPurchaseList(Item(-1, 501, 3));
    Msg(34);
    EXPECT_TRUE(connection.sent.empty());
    EXPECT_EQ(g_clientState.GetPurchaseItemCount(), 0);
    for (int id : {kChooseSellBuyWnd, kItemShopWnd, kItemPurchaseWnd}) EXPECT_FALSE(IsOpen(id)) << id;
  }
}

TEST_F(NpcShopRequestsTest, SellingStopsAtTwoThousandAndFortyEightBytes) {
  struct Case {
    int entries;
    bool sent;  // 4 + 4n bytes: 511 entries make 2048, 512 make 2052
  };
  StartOnGrid();
  for (const Case c : {Case{511, true}, Case{512, false}}) {
    SCOPED_TRACE(c.entries);
    g_clientState.m_inventory.clear();
    g_clientState.ClearShopLists();
    SellEntries(c.entries);
    ASSERT_EQ(g_clientState.GetShopSellItemCount(), c.entries);
    OpenShop();
    connection.sent.clear();
    Msg(35);
    if (c.sent) {
      ASSERT_EQ(connection.sent.size(), 1u);
      const Bytes& sent = connection.sent[0];
      ASSERT_EQ(sent.size(), 2048u);
      EXPECT_EQ((Bytes{sent[0], sent[1], sent[2], sent[3], sent[4], sent[5], sent[6], sent[7]}),
                (Bytes{0xC9, 0x00, 0x00, 0x08, 2, 0, 1, 0}));
      EXPECT_EQ(g_clientState.GetShopSellItemCount(), 0);
      for (int id : {kChooseSellBuyWnd, kItemShopWnd, kItemSellWnd}) EXPECT_FALSE(IsOpen(id)) << id;
      EXPECT_TRUE(IsOpen(kItemPurchaseWnd)) << "selling leaves the purchase window";
    } else {
      EXPECT_TRUE(connection.sent.empty());
      EXPECT_EQ(g_clientState.GetShopSellItemCount(), c.entries) << "the list is kept";
      for (int id : {kChooseSellBuyWnd, kItemShopWnd, kItemSellWnd}) EXPECT_TRUE(IsOpen(id)) << id;
    }
  }
}

}  // namespace
