// The street stall requests as the merchant windows send their game messages, checked by the bytes the
// connection sent: the own vending shop and buying store opened (titles, open byte, skipped entries, the
// title kept but not during a playback) and closed; another player's shop or store asked for once a
// second on a clock that may wrap, never the own and never while its window is open; buying from a shop
// and selling to a store within 2048 bytes; the second-currency sale, its end and the purchase; the
// merchant windows closed; the warp choice. One run goes from a shop list through the connection to
// the purchase and the vendor leaving.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/stalls/StallsTest.h"
#include "platform/api/Clock.h"
#include "ui/ReplayLink.h"

namespace {

// A replay being played back.
struct StallPlayingReplay : IReplayLink {
  StallPlayingReplay() { SetReplayLink(this); }
  ~StallPlayingReplay() override { SetReplayLink(nullptr); }
  StallPlayingReplay(const StallPlayingReplay&) = delete;
  StallPlayingReplay& operator=(const StallPlayingReplay&) = delete;
  bool IsPlayingBack() override { return true; }
};

class StallRequestsTest : public StallsTest {
 protected:
  static constexpr std::int32_t kOwnAccount = 2000001;

  StallRequestsTest() {
    WindowClass c;
    c.make = [this](int windowId, int) { return new StallsRecordingWnd(windowId, log); };
    RegisterWindowClass(kItemCollectionWnd, c);
  }
  ~StallRequestsTest() override {
    Stop();
    UnregisterWindowClass(kItemCollectionWnd);
  }
  void Begin() {
    StartOnGrid();
    g_clientState.m_accountId = kOwnAccount;
    Clear();
  }
  // A game message as a window sends it (texts by their address).
  std::int64_t Msg(int id, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0) {
    return mode->SendMsg(id, v1, v2, v3);
  }
  static std::int64_t TextValue(const std::string& text) {
    return reinterpret_cast<std::int64_t>(text.c_str());
  }
  static InventoryItem Priced(int index, int itemId, int count, int price) {
    InventoryItem item = Item(index, itemId, count);
    item.price = item.price2 = price;
    return item;
  }
  // The one request sent since the last Clear (an empty packet when none or more were sent).
  Bytes Sent() const { return connection.sent.size() == 1 ? connection.sent[0] : Bytes{}; }
  static std::uint32_t At(const Bytes& p, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = v << 8 | p[at + static_cast<std::size_t>(i)];
    return v;
  }
  static std::string TextAt(const Bytes& p, std::size_t at, std::size_t width) {
    std::string s(p.begin() + static_cast<std::ptrdiff_t>(at),
                  p.begin() + static_cast<std::ptrdiff_t>(at + width));
    return s.substr(0, s.find('\0'));
  }
};

TEST_F(StallRequestsTest, TheOwnStallOpensWithTheEntriesItHoldsAndTheTitleItKeeps) {
  Begin();
  const std::string longTitle(100, 'T');
  struct Case {
    const char* what;
    int message;
    const std::string* title;
    std::int64_t open;
    bool entries;
    std::size_t length;  // 85 or 89 + 8 per written entry
    int openByte;
    std::uint32_t limit;
    std::size_t titleLength;
    bool listKept;
  };
  const std::string title = "Cheap knives";
  const Case cases[] = {
      {"vending shop", 82, &title, 1, true, 85 + 16, 1, 0, 12, false},
      {"vending shop closed", 82, &title, 0, true, 85 + 16, 0, 0, 0, false},
      {"vending shop without entries", 82, &title, 1, false, 85, 0, 0, 12, false},
      {"vending shop's long title", 82, &longTitle, 1, true, 85 + 16, 1, 0, 79, false},
      {"buying store", 272, &title, 1, true, 89 + 16, 1, 50000, 12, true},
      {"buying store closed", 272, &title, 2, true, 89 + 16, 0, 0, 0, true},
      {"buying store without entries", 272, &title, 1, false, 89, 0, 50000, 12, true},
      {"buying store's long title", 272, &longTitle, 1, true, 89 + 16, 1, 50000, 79, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.ClearShopMakeList();
    const bool store = c.message == 272;
    if (c.entries) {
      g_clientState.AddShopMakeItem(Priced(5, 1201, 3, 700), store);
      g_clientState.AddShopMakeItem(Priced(0, 1202, 1, 9), store);  // no inventory index: not written
      g_clientState.AddShopMakeItem(Priced(9, 501, 20, 4000000), store);
    }
    Clear();
    Msg(c.message, TextValue(*c.title), c.open, 50000);
    const Bytes p = Sent();
    ASSERT_EQ(p.size(), c.length);
    EXPECT_EQ(At(p, 0, 2), store ? 0x0811u : 0x01B2u);
    EXPECT_EQ(At(p, 2, 2), c.length);
    const std::size_t titleAt = store ? 9 : 4;
    EXPECT_EQ(TextAt(p, titleAt, 80), c.title->substr(0, c.titleLength));
    EXPECT_EQ(p[titleAt + 79], 0) << "the title's field always ends in a zero";
    EXPECT_EQ(p[store ? 8 : 84], c.openByte);
    if (store) {
      EXPECT_EQ(At(p, 4, 4), c.limit);
    }
    if (c.entries) {
      const std::size_t at = store ? 89 : 85;
      // Vending: index, count, price; buying store: item id, count, price.
      EXPECT_EQ(At(p, at, 2), store ? 1201u : 5u);
      EXPECT_EQ(At(p, at + 2, 2), 3u);
      EXPECT_EQ(At(p, at + 4, 4), 700u);
      EXPECT_EQ(At(p, at + 8, 2), store ? 501u : 9u);
      EXPECT_EQ(At(p, at + 10, 2), 20u);
      EXPECT_EQ(At(p, at + 12, 4), 4000000u);
    }
    EXPECT_EQ(g_clientState.m_shopTitle, c.title->substr(0, c.titleLength));
    EXPECT_EQ(g_clientState.GetShopMakeItemCount(), c.listKept && c.entries ? 3 : 0);
  }
  // A played-back replay sends the same request but leaves the title as the recording set it.
  StallPlayingReplay playing;
  g_clientState.ClearShopMakeList();
  g_clientState.m_shopTitle = "recorded";
  Clear();
  Msg(82, TextValue(title), 1);
  EXPECT_EQ(Sent().size(), 85u);
  EXPECT_EQ(g_clientState.m_shopTitle, "recorded");
}

TEST_F(StallRequestsTest, ClosingTheOwnStallSendsItsTwoByteRequest) {
  Begin();
  for (const auto& [message, id] : {std::pair{81, 0x012Eu}, std::pair{271, 0x0815u}}) {
    SCOPED_TRACE(message);
    Clear();
    Msg(message);
    EXPECT_EQ(Sent(), (Bytes{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8)}));
  }
}

TEST_F(StallRequestsTest, AnotherPlayersStallIsAskedForOnceASecondNeverTheOwnNorWhileItsWindowIsOpen) {
  Begin();
  struct Step {
    const char* what;
    std::uint32_t advance;  // ms the clock moves before the message
    int message;
    std::int64_t owner;
    int openWindow;      // 0: none
    std::uint16_t sent;  // 0: nothing goes out
  };
  const Step steps[] = {
      {"the first", 0, 84, 2000111, 0, 0x0130},
      {"0.9 s later", 900, 84, 2000111, 0, 0},
      {"1.0 s after the first", 100, 273, 2000222, 0, 0},
      {"just past the second", 1, 273, 2000222, 0, 0x0817},
      {"the own shop", 5000, 84, kOwnAccount, 0, 0},
      {"the own store", 0, 273, kOwnAccount, 0, 0},
      {"the shop's window open", 0, 84, 2000111, kMerchantItemShopWnd, 0},
      {"the store's window open", 0, 273, 2000222, kBuyingStoreItemShopWnd, 0},
      {"the other window open", 0, 84, 2000111, kBuyingStoreItemShopWnd, 0x0130},
      {"and the spacing shared", 500, 273, 2000222, kMerchantItemShopWnd, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    clock.Advance(s.advance);
    for (int id : {kMerchantItemShopWnd, kBuyingStoreItemShopWnd})
      UIWindowMgr::GetInstance()->DeleteWindow(id);
    if (s.openWindow) Open(s.openWindow);
    Clear();
    Msg(s.message, s.owner);
    if (!s.sent) {
      EXPECT_TRUE(connection.sent.empty());
      continue;
    }
    const Bytes p = Sent();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(At(p, 0, 2), s.sent);
    EXPECT_EQ(At(p, 2, 4), static_cast<std::uint32_t>(s.owner));
  }
}

TEST_F(StallRequestsTest, TheStallSpacingHoldsLateInTheClocksRangeAndAcrossItsWrap) {
  Begin();
  struct Step {
    const char* what;
    std::uint32_t now;  // the clock at the request
    bool sent;
  };
  const Step steps[] = {
      {"the first, past half the clock's range", 0x90000000u, true},
      {"long after", 0xFFFFFE00u, true},
      {"0.8 s later, across the wrap", 0x00000120u, false},
      {"1.001 s later", 0x000001E9u, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    clock.Advance(s.now - plat::TimeGetTime());
    Clear();
    Msg(84, 2000111);
    EXPECT_EQ(connection.sent.size(), s.sent ? 1u : 0u);
  }
}

TEST_F(StallRequestsTest, BuyingFromAShopAndSellingToAStoreWriteTheHeldEntriesWithin2048Bytes) {
  Begin();
  // Buying: count, then the vendor's index; selling: index, item id, count.
  g_clientState.AddVendingPurchaseItem(Item(3, 1201, 2));
  g_clientState.AddVendingPurchaseItem(Item(0, 1202, 1));  // no index: not written
  g_clientState.AddVendingPurchaseItem(Item(7, 909, 15));
  Msg(83, 2000111, 808);
  EXPECT_EQ(Sent(), (Bytes{0x01, 0x08, 20, 0, 0xEF, 0x84, 0x1E, 0, 0x28, 0x03, 0, 0,  //
                           2,    0,    3,  0, 15,   0,    7,    0}));
  EXPECT_EQ(g_clientState.FindVendingPurchaseCopyByIndex(7).count, 15) << "the kept copy";
  EXPECT_EQ(g_clientState.GetVendingItemCount(), 3) << "the list stays";
  Clear();
  Msg(274, 2000333, 77);
  EXPECT_EQ(Sent(), (Bytes{0x19, 0x08, 24,   0,    0xCD, 0x85, 0x1E, 0, 77,   0,    0,  0,  //
                           3,    0,    0xB1, 0x04, 2,    0,    7,    0, 0x8D, 0x03, 15, 0}));

  struct Case {
    int message;
    int entries;
    std::size_t length;  // 12 + 4n or 12 + 6n; 0: nothing sent
  };
  const Case cases[] = {
      {83, 509, 2048}, {83, 510, 0}, {274, 339, 2046}, {274, 340, 0}, {83, 0, 0}, {274, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.message) + " with " + std::to_string(c.entries));
    g_clientState.ClearVendingPurchaseList();
    g_clientState.AddVendingPurchaseItem(Item(0, 1202, 1));
    for (int i = 0; i < c.entries; ++i) g_clientState.AddVendingPurchaseItem(Item(10 + i, 501, 1));
    Clear();
    Msg(c.message, 2000111, 808);
    if (c.length == 0) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      ASSERT_EQ(Sent().size(), c.length);
      EXPECT_EQ(At(Sent(), 2, 2), c.length);
    }
  }
}

TEST_F(StallRequestsTest, TheSecondCurrencySaleAndPurchaseClearTheShopListsWhetherSentOrNot) {
  Begin();
  const auto sell = [](int entries) {
    g_clientState.ClearShopLists();
    for (int i = 0; i < entries; ++i) {
      Hold(Item(2 + i, 1201, 5));
      g_clientState.AddToSellList(Item(2 + i, 1201, 1 + i % 3));
    }
  };
  struct Case {
    const char* what;
    int message;
    int entries;
    int dead;
    std::size_t length;  // 0: nothing goes out
    bool cleared;
  };
  const Case cases[] = {
      {"sale", 267, 2, 0, 12 + 8, true},
      {"sale while dead", 267, 2, 1, 12 + 8, true},
      {"sale of nothing", 267, 0, 0, 0, true},
      {"sale of 2048 bytes", 267, 509, 0, 2048, true},
      {"sale of 2052 bytes", 267, 510, 0, 0, false},
      {"end", 268, 2, 0, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.m_inventory.clear();
    sell(c.entries);
    mode->m_playerDead = c.dead;
    for (int id : {kItemCollectionWnd, kMerchantItemShopWnd}) Open(id);
    Clear();
    Msg(c.message, 700);
    if (c.length == 0) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      const Bytes p = Sent();
      ASSERT_EQ(p.size(), c.length);
      EXPECT_EQ(At(p, 0, 2), 0x07E4u);
      EXPECT_EQ(At(p, 2, 2), c.length);
      EXPECT_EQ(At(p, 4, 4), 700u);
      EXPECT_EQ(At(p, 8, 4), c.message == 267 ? 1u : 0u);
      if (c.length > 12) {
        EXPECT_EQ(At(p, 12, 2), 2u);
        EXPECT_EQ(At(p, 14, 2), 1u);
        EXPECT_EQ(At(p, 16, 2), 3u);
        EXPECT_EQ(At(p, 18, 2), 2u);
      }
    }
    EXPECT_EQ(g_clientState.GetShopSellItemCount(), c.cleared ? 0 : c.entries);
    for (int id : {kItemCollectionWnd, kMerchantItemShopWnd}) EXPECT_TRUE(IsOpen(id)) << "no window closes";
  }
  mode->m_playerDead = 0;

  // The purchase: the first entry only, never when dead or with nothing listed; the lists go anyway.
  struct Buy {
    const char* what;
    int entries;
    int dead;
    bool sent;
  };
  for (const Buy& b :
       {Buy{"two listed", 2, 0, true}, Buy{"while dead", 2, 1, false}, Buy{"none", 0, 0, false}}) {
    SCOPED_TRACE(b.what);
    g_clientState.ClearShopLists();
    if (b.entries) {
      g_clientState.AddToPurchaseList(Item(-1, 12345, 4));
      g_clientState.AddToPurchaseList(Item(-1, 501, 9));
    }
    mode->m_playerDead = b.dead;
    Clear();
    Msg(250, 0x11223344);
    if (b.sent) {
      EXPECT_EQ(Sent(), (Bytes{0x88, 0x02, 0x39, 0x30, 4, 0, 0x44, 0x33, 0x22, 0x11}));
    } else {
      EXPECT_TRUE(connection.sent.empty());
    }
    EXPECT_EQ(g_clientState.GetPurchaseItemCount(), 0);
  }
}

TEST_F(StallRequestsTest, ClosingTheMerchantWindowsLeavesTheOthersAndReleasesTheWorld) {
  Begin();
  const int closed[] = {kMerchantItemShopWnd,    kMerchantItemPurchaseWnd, kItemCollectionWnd,
                        kBuyingStoreItemShopWnd, kBuyingStoreItemSellWnd,  kBuyingStoreMirrorSellListWnd};
  const int kept[] = {kMerchantShopMakeWnd, kMerchantItemMyShopWnd, kBuyingStoreMakeWnd};
  for (int id : closed) Open(id);
  for (int id : kept) Open(id);
  mode->m_worldClickLock = 1;
  Msg(246);
  for (int id : closed) EXPECT_FALSE(IsOpen(id)) << id;
  for (int id : kept) EXPECT_TRUE(IsOpen(id)) << id;
  EXPECT_EQ(mode->m_worldClickLock, 0);
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(StallRequestsTest, TheWarpChoiceSendsTheSkillAndAtMostSixteenBytesOfTheMap) {
  Begin();
  struct Case {
    const char* map;  // null: no text
    std::string field;
  };
  const Case cases[] = {
      {"prontera.gat", std::string("prontera.gat") + std::string(4, '\0')},
      {"a_sixteen_byte_m", "a_sixteen_byte_m"},
      {"a_map_name_longer_than_its_field.gat", "a_map_name_longe"},
      {nullptr, std::string(16, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map ? c.map : "none");
    Clear();
    Msg(74, reinterpret_cast<std::int64_t>(c.map), 27);
    const Bytes p = Sent();
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(At(p, 0, 2), 0x011Bu);
    EXPECT_EQ(At(p, 2, 2), 27u);
    EXPECT_EQ(std::string(p.begin() + 4, p.end()), c.field);
  }
}

TEST_F(StallRequestsTest, AShopListFromTheServerIsBoughtFromWithItsOwnerAndShopId) {
  Begin();
  // Another player's shop arrives: its windows open and learn the owner and the shop id.
  Bytes list = Make(0x0800, 12 + 47, true);
  Put(list, 4, 4, 2000111);
  Put(list, 8, 4, 808);
  Put(list, 12, 4, 1500);  // price
  Put(list, 16, 2, 4);     // count
  Put(list, 18, 2, 3);     // the vendor's index
  Put(list, 21, 2, 1201);  // item id
  FeedAndPass(list);
  ASSERT_TRUE(IsOpen(kMerchantItemPurchaseWnd));
  ASSERT_EQ(g_clientState.GetVendingShopItemCount(), 1);
  // While the shop's window is open, asking for it again sends nothing.
  Clear();
  Msg(84, 2000111);
  EXPECT_TRUE(connection.sent.empty());
  // The player moves two of the offer into the purchase list and buys.
  InventoryItem pick = g_clientState.GetVendingShopItemAt(0);
  pick.count = 2;
  g_clientState.AddVendingPurchaseItem(pick);
  Msg(83, mode->m_shopWindowOwnerId, 808);
  EXPECT_EQ(Sent(), (Bytes{0x01, 0x08, 16, 0, 0xEF, 0x84, 0x1E, 0, 0x28, 0x03, 0, 0, 2, 0, 3, 0}));
  // The vendor packs up and leaves (0x0080, type 2): the shop's windows close and the world takes
  // clicks again.
  ASSERT_TRUE(IsOpen(kMerchantItemShopWnd));
  ASSERT_EQ(mode->m_worldClickLock, 1);
  Bytes gone = Make(0x0080, 7, false);
  Put(gone, 2, 4, 2000111);
  Put(gone, 6, 1, 2);
  FeedAndPass(gone);
  EXPECT_FALSE(IsOpen(kMerchantItemShopWnd));
  EXPECT_FALSE(IsOpen(kMerchantItemPurchaseWnd));
  EXPECT_EQ(mode->m_worldClickLock, 0);
  EXPECT_EQ(g_clientState.GetVendingShopItemCount(), 0);
  // Now the vendor's shop may be asked for again.
  clock.Advance(1001);
  Clear();
  Msg(84, 2000111);
  ASSERT_EQ(Sent().size(), 6u);
  EXPECT_EQ(At(Sent(), 0, 2), 0x0130u);
}

}  // namespace
