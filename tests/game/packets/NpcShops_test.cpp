// The NPC shop and point shop packets through the game mode's connection: the offers and prices in the
// client state's shop list, the shop windows made and told their mode, the sale result that always
// closes the shop, the point shop that the cash shop window or a partner-portal login keeps shut, the
// sell list by kind without the equipped arrows, the cash shop tabs bounded by the bytes that came, and
// the cash shop's values.
#include <cstdint>
#include <string>
#include <vector>

#include "core/WindowIds.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

namespace {

// A shop window that logs its mode (36), read-again (23) and value (122) messages.
class ShopRecordingWnd : public UIWindow {
 public:
  ShopRecordingWnd(int id, std::vector<std::string>& log) : id_(id), log_(log) {}
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t,
                       std::int64_t) override {
    if (message == 36 || message == 23 || message == 122)
      log_.push_back(std::to_string(id_) + " " + std::to_string(message) + " " + std::to_string(v1) + " " +
                     std::to_string(v2));
    return 0;
  }

 private:
  int id_;
  std::vector<std::string>& log_;
};

constexpr int kShopWindows[] = {kItemShopWnd,  kItemPurchaseWnd, kItemSellWnd,
                                kItemShopWnd2, kItemSellWnd2,    kZCashWnd};

class NpcShopsTest : public ActorPacketsTest {
 protected:
  NpcShopsTest() {
    for (int id : kShopWindows) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new ShopRecordingWnd(windowId, shown); };
      RegisterWindowClass(id, c);
    }
    WindowClass chat;
    chat.make = [this](int, int) { return new RecordingChatLines(chatLines); };
    RegisterWindowClass(kNewChatWnd, chat);
  }
  ~NpcShopsTest() override {
    Stop();
    for (int id : kShopWindows) UnregisterWindowClass(id);
    UnregisterWindowClass(kNewChatWnd);
  }
  void Begin() {
    StartLoop();
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    // The inventory: a potion (index 2), arrows equipped (index 3, id 995), arrows in the bag (4, 996).
    Hold(2, 501, 0);
    Hold(3, 995, 10);
    Hold(4, 996, 10);
    g_clientState.m_equippedAmmoIndex = 3;
    shown.clear();
  }
  static void Hold(int index, int itemId, int type) {
    InventoryItem item;
    item.index = index;
    item.SetItemId(itemId);
    item.type = type;
    item.identified = 1;
    item.count = 5;
    g_clientState.AddInventoryItem(item, false);
  }
  static bool IsOpen(int id) { return UIWindowMgr::GetInstance()->GetWindow(id) != nullptr; }
  // An offer record of 0x00C6 or 0x0287.
  static void PutOffer(Bytes& p, int at, std::int32_t price, std::int32_t price2, int type, int itemId) {
    Put(p, at, 4, price);
    Put(p, at + 4, 4, price2);
    Put(p, at + 8, 1, type);
    Put(p, at + 9, 2, itemId);
  }
  // The shop list as "<index> <id> <price> <second price>".
  static std::vector<std::string> Offers() {
    std::vector<std::string> offers;
    for (int n = 0; n < g_clientState.GetShopOfferItemCount(); ++n) {
      const InventoryItem item = g_clientState.GetShopOfferItemAt(n);
      offers.push_back(std::to_string(item.index) + " " + item.itemId + " " + std::to_string(item.price) +
                       " " + std::to_string(item.price2));
    }
    return offers;
  }

  std::vector<std::string> shown;
  std::vector<SeenChatLine> chatLines;
};

TEST_F(NpcShopsTest, OffersAndPricesFillTheShopListAndTellTheWindows) {
  Begin();
  // 0x00C6: two whole records and a cut one.
  Bytes items = Make(0x00C6, 4 + 11 * 2 + 5, true);
  PutOffer(items, 4, 50, 45, 0, 501);
  PutOffer(items, 15, 1200, 1100, 4, 1201);
  FeedAndPass(items);
  EXPECT_EQ(Offers(), (std::vector<std::string>{"-1 501 50 45", "-1 1201 1200 1100"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"22 36 0 0", "22 23 0 0", "23 36 0 0", "23 23 0 0"}));
  // 0x00C7: the index the inventory lacks is skipped; the list starts again.
  shown.clear();
  Bytes prices = Make(0x00C7, 4 + 10 * 2, true);
  Put(prices, 4, 2, 9);
  Put(prices, 6, 4, 30);
  Put(prices, 14, 2, 2);
  Put(prices, 16, 4, 25);
  Put(prices, 20, 4, 20);
  FeedAndPass(prices);
  EXPECT_EQ(Offers(), std::vector<std::string>{"2 501 25 20"});
  EXPECT_EQ(shown, (std::vector<std::string>{"22 36 1 0", "22 23 0 0", "24 23 0 0"}));
}

TEST_F(NpcShopsTest, EverySaleResultEmptiesTheListsAndClosesTheShop) {
  Begin();
  struct Case {
    int result;
    std::vector<std::string> texts;
    std::uint32_t colour;
  };
  const Case cases[] = {{0, {"M54"}, 0xFFFF00}, {1, {"M57"}, 0xFF}, {2, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Bytes items = Make(0x00C6, 15, true);
    PutOffer(items, 4, 50, 45, 0, 501);
    FeedAndPass(items);
    UIWindowMgr::GetInstance()->MakeWindow(kItemSellWnd);
    chatLines.clear();
    Bytes result = Make(0x00CB, 3, false);
    Put(result, 2, 1, c.result);
    FeedAndPass(result);
    std::vector<std::string> texts;
    for (const SeenChatLine& l : chatLines) texts.push_back(l.text);
    EXPECT_EQ(texts, c.texts);
    if (!chatLines.empty()) {
      EXPECT_EQ(chatLines.back().colour, c.colour);
    }
    EXPECT_EQ(g_clientState.GetShopOfferItemCount(), 0);
    EXPECT_FALSE(IsOpen(kItemShopWnd));
    EXPECT_FALSE(IsOpen(kItemSellWnd));
  }
}

TEST_F(NpcShopsTest, ThePointShopOpensOnlyWithoutTheCashShopAndForItsOwnAccounts) {
  Begin();
  auto pointShop = [] {
    Bytes p = Make(0x0287, 12 + 11, true);
    Put(p, 4, 4, 700);
    Put(p, 8, 4, 30);
    PutOffer(p, 12, 100, 90, 0, 12001);
    return p;
  };
  // While the cash shop is open nothing changes.
  Bytes items = Make(0x00C6, 15, true);
  PutOffer(items, 4, 50, 45, 0, 501);
  FeedAndPass(items);
  UIWindowMgr::GetInstance()->MakeWindow(kZCashWnd);
  shown.clear();
  FeedAndPass(pointShop());
  EXPECT_EQ(Offers(), std::vector<std::string>{"-1 501 50 45"});
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(mode->m_worldClickLock, 0);
  UIWindowMgr::GetInstance()->DeleteWindow(kZCashWnd);
  // A partner-portal login gets the refusal and an empty list.
  {
    ScopedValue<std::int32_t> partner(g_clientState.m_partnerPortalLogin, 1);
    FeedAndPass(pointShop());
    EXPECT_EQ(g_clientState.GetShopOfferItemCount(), 0);
    ASSERT_EQ(chatLines.size(), 1u);
    EXPECT_EQ(chatLines[0].colour, 0xFFu);
    EXPECT_TRUE(shown.empty());
  }
  // Otherwise: the offers, the balances, the shop flag (the lock on world clicks that every shop
  // window holds) and the two windows.
  FeedAndPass(pointShop());
  EXPECT_EQ(Offers(), std::vector<std::string>{"-1 12001 100 90"});
  EXPECT_EQ(g_clientState.m_cashPoints, 700);
  EXPECT_EQ(g_clientState.m_freeCashPoints, 30);
  EXPECT_EQ(mode->m_worldClickLock, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"22 36 0 1", "22 23 0 0", "23 36 1 0", "23 23 0 0"}));
  // Closing the shops (message 40) clears the flag.
  mode->SendMsg(40);
  EXPECT_EQ(mode->m_worldClickLock, 0);
}

TEST_F(NpcShopsTest, TheSellListByKindNeverOffersTheEquippedArrows) {
  Begin();
  struct Case {
    std::uint32_t kind;
    std::vector<std::string> offers;
  };
  const Case cases[] = {
      {1, {"4 996 1 2"}},
      {2, {}},
      {0, {"2 501 1 2", "4 996 1 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    shown.clear();
    Bytes p = Make(0x07E3, 6, false);
    Put(p, 2, 4, c.kind);
    FeedAndPass(p);
    EXPECT_EQ(Offers(), c.offers);
    EXPECT_EQ(shown, (std::vector<std::string>{"160 36 1 0", "160 23 0 0",
                                               "161 23 " + std::to_string(c.kind) + " 0"}));
  }
}

TEST_F(NpcShopsTest, CashShopTabsReadNoMoreRecordsThanCame) {
  Begin();
  struct Case {
    const char* name;
    int count, tab, length;
    int stored;
  };
  const Case cases[] = {
      {"two of two", 2, 3, 8 + 12, 2},
      {"a count past the bytes", 32767, 4, 20, 2},
      {"a negative count", -1, 5, 20, 0},
      {"tab 9 stores nothing", 2, 9, 20, 0},
      {"a negative tab stores nothing", 2, -1, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_clientState.ClearCashShopTabs();
    Bytes p = Make(0x08CA, c.length, true);
    Put(p, 4, 2, c.count);
    Put(p, 6, 2, c.tab);
    for (int i = 0; 8 + 6 * i + 6 <= c.length; ++i) {
      Put(p, 8 + 6 * i, 2, 501 + i);
      Put(p, 10 + 6 * i, 4, 100 * (i + 1));
    }
    FeedAndPass(p);
    int total = 0;
    for (int tab = 0; tab < kCashShopTabCount; ++tab) total += g_clientState.GetCashShopTabCount(tab);
    EXPECT_EQ(total, c.stored);
    if (c.stored > 0) {
      const InventoryItem second = g_clientState.GetCashShopItemAt(c.tab, 1);
      EXPECT_EQ(second.itemId, "502");
      EXPECT_EQ(second.price, 200);
      EXPECT_EQ(second.price2, 200);
      EXPECT_EQ(second.index, -1);
      EXPECT_EQ(second.type, 4);
      EXPECT_EQ(second.bindType, c.tab);
    }
  }
  EXPECT_TRUE(shown.empty());
}

// Prices and balances come as unsigned 32-bit fields: one beyond the signed range is held at the
// largest, never shown as a price or a balance below zero; the signed range passes unchanged.
TEST_F(NpcShopsTest, UnsignedPricesAndBalancesBeyondTheSignedRangeAreHeldAtTheLargest) {
  Begin();
  const std::string most = std::to_string(INT32_MAX);
  // The NPC's offers (0x00C6) and its prices for the player's items (0x00C7).
  Bytes items = Make(0x00C6, 4 + 11 * 2, true);
  PutOffer(items, 4, INT32_MAX, 45, 0, 501);
  Put(items, 15, 4, 0x80000000u);
  Put(items, 19, 4, 0xFFFFFFFFu);
  Put(items, 23, 1, 4);
  Put(items, 24, 2, 1201);
  FeedAndPass(items);
  EXPECT_EQ(Offers(), (std::vector<std::string>{"-1 501 " + most + " 45", "-1 1201 " + most + " " + most}));
  Bytes prices = Make(0x00C7, 4 + 10, true);
  Put(prices, 4, 2, 2);
  Put(prices, 6, 4, 0x90000000u);
  Put(prices, 10, 4, 100);
  FeedAndPass(prices);
  EXPECT_EQ(Offers(), std::vector<std::string>{"2 501 " + most + " 100"});
  // The point shop's balances and offers (0x0287).
  Bytes points = Make(0x0287, 12 + 11, true);
  Put(points, 4, 4, 0xFFFFFFFFu);
  Put(points, 8, 4, 0x80000001u);
  Put(points, 12, 4, 0xA0000000u);
  Put(points, 16, 4, 90);
  Put(points, 21, 2, 12001);
  FeedAndPass(points);
  EXPECT_EQ(Offers(), std::vector<std::string>{"-1 12001 " + most + " 90"});
  EXPECT_EQ(g_clientState.m_cashPoints, INT32_MAX);
  EXPECT_EQ(g_clientState.m_freeCashPoints, INT32_MAX);
  // A cash shop tab (0x08CA).
  g_clientState.ClearCashShopTabs();
  Bytes tab = Make(0x08CA, 8 + 6, true);
  Put(tab, 4, 2, 1);
  Put(tab, 6, 2, 2);
  Put(tab, 8, 2, 501);
  Put(tab, 10, 4, 0xFFFFFFFFu);
  FeedAndPass(tab);
  ASSERT_EQ(g_clientState.GetCashShopTabCount(2), 1);
  EXPECT_EQ(g_clientState.GetCashShopItemAt(2, 0).price, INT32_MAX);
  // The balances after a purchase (0x0289, result 0).
  Bytes bought = Make(0x0289, 12, false);
  Put(bought, 2, 4, 0xFFFFFFFEu);
  Put(bought, 6, 4, 5);
  FeedAndPass(bought);
  EXPECT_EQ(g_clientState.m_cashPoints, INT32_MAX);
  EXPECT_EQ(g_clientState.m_freeCashPoints, 5);
  // The cash shop's balances after its purchase (0x0849, kind 0) reach it as unsigned values, as its
  // opening and value packets bring them; the window holds them at the largest.
  UIWindowMgr::GetInstance()->MakeWindow(kZCashWnd);
  shown.clear();
  Bytes result = Make(0x0849, 16, false);
  Put(result, 8, 4, 0xFFFFFFFFu);
  Put(result, 12, 4, 7);
  FeedAndPass(result);
  EXPECT_EQ(shown, std::vector<std::string>{"184 122 4294967295 7"});
}

TEST_F(NpcShopsTest, TheCashShopsValuesReachItsOpenWindowOnly) {
  Begin();
  Bytes p = Make(0x08D3, 10, false);
  Put(p, 2, 4, 7);
  Put(p, 6, 4, 9);
  FeedAndPass(p);
  EXPECT_FALSE(IsOpen(kZCashWnd));
  UIWindowMgr::GetInstance()->MakeWindow(kZCashWnd);
  shown.clear();
  FeedAndPass(p);
  EXPECT_EQ(shown, std::vector<std::string>{"184 122 7 9"});
}

}  // namespace
