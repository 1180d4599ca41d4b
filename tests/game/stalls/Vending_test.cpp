// The street stall packets through the game mode's connection: the set-ups with their slot counts and
// their refusal while a chat room is open, the own vending shop opened, refused and selling out,
// another player's shop (also a 0x0133 shorter than its header) and the failed purchases from it, the
// buying store refused, opened with and without its buy list, receiving, closing, visited and sold to,
// and a packet that arrives while the refusal's box runs.
#include <string>
#include <vector>

#include "game/stalls/StallsTest.h"

namespace {

class VendingTest : public StallsTest {
 protected:
  // A vending record: the other player's order (count, then index) or the own one (index first).
  static Bytes VendRecord(std::uint32_t price, int count, int index, int itemId, int refine,
                          bool own = false) {
    Bytes r(47, 0);
    Put(r, 0, 4, price);
    Put(r, own ? 6 : 4, 2, count);
    Put(r, own ? 4 : 6, 2, index);
    Put(r, 8, 1, 4);
    Put(r, 9, 2, itemId);
    Put(r, 11, 1, 1);
    Put(r, 13, 1, refine);
    Put(r, 14, 2, 4001);
    Put(r, 27, 2, 7);  // the second option entry (the first is empty)
    return r;
  }
  static Bytes BuyRecord(std::uint32_t price, int count, int itemId) {
    Bytes r(9, 0);
    Put(r, 0, 4, price);
    Put(r, 4, 2, count);
    Put(r, 6, 1, 3);
    Put(r, 7, 2, itemId);
    return r;
  }
  static Bytes List(int id, int header, const std::vector<Bytes>& records) {
    std::size_t length = static_cast<std::size_t>(header);
    for (const Bytes& r : records) length += r.size();
    Bytes p = Make(id, static_cast<int>(length), true);
    std::size_t at = static_cast<std::size_t>(header);
    for (const Bytes& r : records) {
      std::copy(r.begin(), r.end(), p.begin() + static_cast<std::ptrdiff_t>(at));
      at += r.size();
    }
    return p;
  }
  static Bytes Fixed(int id, int length,
                     std::initializer_list<std::pair<int, std::pair<int, std::int64_t>>> fields) {
    Bytes p = Make(id, length, false);
    for (const auto& [at, field] : fields) Put(p, at, field.first, field.second);
    return p;
  }
};

TEST_F(VendingTest, TheSetUpsClampTheirSlotCountsAndOpenTheirWindows) {
  StartOnGrid();
  struct Case {
    int id, value, slots, window;
  };
  const Case cases[] = {
      {0x012D, 1, 3, kMerchantShopMakeWnd}, {0x012D, 20, 13, kMerchantShopMakeWnd},
      {0x012D, 8, 8, kMerchantShopMakeWnd}, {0x012D, -4, 3, kMerchantShopMakeWnd},
      {0x0810, 0, 2, kBuyingStoreMakeWnd},  {0x0810, 9, 5, kBuyingStoreMakeWnd},
      {0x0810, 4, 4, kBuyingStoreMakeWnd},  {0x0810, 255, 5, kBuyingStoreMakeWnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    UIWindowMgr::GetInstance()->DeleteWindow(kMerchantShopMakeWnd);
    UIWindowMgr::GetInstance()->DeleteWindow(kBuyingStoreMakeWnd);
    g_clientState.AddShopMakeItem(Item(5, 501, 1), c.id == 0x0810);
    Clear();
    FeedAndPass(Fixed(c.id, c.id == 0x012D ? 4 : 3, {{2, {c.id == 0x012D ? 2 : 1, c.value}}}));
    EXPECT_EQ(c.id == 0x012D ? g_clientState.m_vendingSlotLimit : g_clientState.m_buyingStoreSlotLimit,
              c.slots);
    EXPECT_EQ(g_clientState.GetShopMakeItemCount(), 0);
    EXPECT_TRUE(IsOpen(c.window));
    EXPECT_TRUE(boxes.empty());
  }
}

TEST_F(VendingTest, ASetUpWhileAChatRoomOrTheOtherSetUpIsOpenShowsTheBoxAndTellsTheMode) {
  StartOnGrid();
  struct Case {
    int id, openWindow;
    std::string modeMessage;
  };
  const Case cases[] = {
      {0x012D, kChatRoomWnd, "81 0"},          {0x012D, kChatRoomMakeWnd, "81 0"},
      {0x0810, kChatRoomWnd, "271 0"},         {0x0810, kChatRoomMakeWnd, "271 0"},
      {0x0810, kMerchantShopMakeWnd, "271 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(c.openWindow));
    Open(c.openWindow);
    Clear();
    FeedAndPass(Fixed(c.id, c.id == 0x012D ? 4 : 3, {{2, {1, 5}}}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "M587");
    EXPECT_EQ(boxes[0].caption, "M3574");
    EXPECT_EQ(HandlerMessages(), std::vector<std::string>{c.modeMessage});
    EXPECT_FALSE(IsOpen(kBuyingStoreMakeWnd));
    if (c.openWindow != kMerchantShopMakeWnd) {
      EXPECT_FALSE(IsOpen(kMerchantShopMakeWnd));
    }
    UIWindowMgr::GetInstance()->DeleteWindow(c.openWindow);
  }
}

TEST_F(VendingTest, TheOwnShopOpensWithItsRecordsOrClosesEveryVendingWindowWithout) {
  StartOnGrid();
  Open(kMerchantShopMakeWnd);
  g_clientState.AddMyVendingItem(Item(9, 999, 1));
  Clear();
  FeedAndPass(
      List(0x0136, 8, {VendRecord(1500, 4, 12, 1201, 7, true), VendRecord(20, 30, 13, 501, 0, true)}));
  ASSERT_EQ(g_clientState.GetMyVendingItemCount(), 2);
  const InventoryItem first = g_clientState.GetMyVendingItemAt(0);
  EXPECT_EQ(first.index, 12);
  EXPECT_EQ(first.count, 4);
  EXPECT_EQ(first.price, 1500);
  EXPECT_EQ(first.price2, 1500);
  EXPECT_EQ(first.refine, 7);
  EXPECT_EQ(first.card[0], 4001u);
  EXPECT_EQ(first.optionCount, 1) << "an empty first option entry still counts the second";
  EXPECT_EQ(g_clientState.GetMyVendingItemAt(1).count, 30);
  EXPECT_FALSE(IsOpen(kMerchantShopMakeWnd));
  EXPECT_TRUE(IsOpen(kMerchantItemMyShopWnd));
  EXPECT_EQ(SentTo(kMerchantItemMyShopWnd), (std::vector<std::string>{"send 45 23 0 0", "send 45 36 0 0"}));
  EXPECT_EQ(mode->m_worldClickLock, 1);
  EXPECT_TRUE(mode->modeMessages.empty()) << "message 82 only during playback";

  // No records (and a tail shorter than one): every vending window closes and the lists empty.
  Open(kMerchantItemShopWnd);
  Open(kMerchantItemPurchaseWnd);
  g_clientState.AddVendingShopItem(Item(3, 501, 1));
  g_clientState.AddVendingPurchaseItem(Item(3, 501, 1));
  Clear();
  // Played back from a recording: the mode hears of the replayed shop first.
  LoopReplay replay(connection);
  replay.state = ReplayState::kPlaying;
  ScopedValue<bool> playing(ReplayPlayback, true);
  replay.due.push_back(List(0x0136, 8, {Bytes(46, 1)}));
  Pass();
  EXPECT_EQ(HandlerMessages(), (std::vector<std::string>{"82 0", "40 0"}));
  EXPECT_EQ(g_clientState.GetMyVendingItemCount(), 0);
  EXPECT_EQ(g_clientState.GetVendingShopItemCount(), 0);
  EXPECT_EQ(g_clientState.GetVendingItemCount(), 0);
  EXPECT_FALSE(IsOpen(kMerchantItemShopWnd));
  EXPECT_FALSE(IsOpen(kMerchantItemPurchaseWnd));
}

TEST_F(VendingTest, ARefusedShopClosesTheShopWindowsByItsResult) {
  StartOnGrid();
  struct Case {
    int result;
    bool closes;
    std::vector<std::string> boxes;
    std::vector<std::string> chat;
  };
  const Case cases[] = {
      {1, true, {"M2639"}, {}},
      {3, true, {}, {"chat M3229 FF"}},
      {2, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    for (int id : {kMerchantShopMakeWnd, kMerchantItemShopWnd, kMerchantItemPurchaseWnd}) Open(id);
    g_clientState.AddMyVendingItem(Item(9, 999, 1));
    g_clientState.AddVendingShopItem(Item(3, 501, 1));
    Clear();
    FeedAndPass(Fixed(0x0A28, 3, {{2, {1, c.result}}}));
    std::vector<std::string> texts;
    for (const BoxAsk& b : boxes) texts.push_back(b.text);
    EXPECT_EQ(texts, c.boxes);
    EXPECT_EQ(ChatEvents(), c.chat);
    for (int id : {kMerchantShopMakeWnd, kMerchantItemShopWnd, kMerchantItemPurchaseWnd})
      EXPECT_EQ(IsOpen(id), !c.closes) << id;
    EXPECT_EQ(g_clientState.GetMyVendingItemCount(), c.closes ? 0 : 1);
    EXPECT_EQ(g_clientState.GetVendingShopItemCount(), c.closes ? 0 : 1);
    EXPECT_EQ(HandlerMessages(), c.closes ? std::vector<std::string>{"40 0"} : std::vector<std::string>{});
  }
}

TEST_F(VendingTest, OwnSalesLowerTheOwnListAndTheLastOneClosesTheShopWindow) {
  StartOnGrid();
  const InventoryItem sword = Item(12, 1201, 4, 7);
  // The sold item takes only the entry's item id: its name shows no refine level.
  const std::string name = NameOf(Item(12, 1201, 1));
  struct Case {
    int index, count;
    std::vector<std::string> chat;
    std::vector<std::string> shopWindow;
    int left;
  };
  const Case cases[] = {
      {12, 1, {"wndmgr 3", "chat sold " + name + " x1 FFFF64"}, {"send 45 23 0 0"}, 3},
      {12,
       3,
       {"wndmgr 3", "chat sold " + name + " x3 FFFF64", "chat M311 FF00"},
       {"send 45 23 0 0", "send 45 6 186 0"},
       0},
  };
  Open(kMerchantItemMyShopWnd);
  Open(kMerchantItemWnd);
  g_clientState.AddMyVendingItem(sword);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Clear();
    FeedAndPass(Fixed(0x0137, 6, {{2, {2, c.index}}, {4, {2, c.count}}}));
    EXPECT_EQ(ChatEvents(), c.chat);
    EXPECT_EQ(SentTo(kMerchantItemWnd), std::vector<std::string>{"send 40 23 0 0"});
    EXPECT_EQ(SentTo(kMerchantItemMyShopWnd), c.shopWindow);
    EXPECT_EQ(g_clientState.GetMyVendingItemCount() ? g_clientState.GetMyVendingItemAt(0).count : 0, c.left);
  }
}

// A sale report that names no entry of the own shop, or no items, sells nothing: no line, no window
// told, the shop as it was (an empty shop is not "sold out").
TEST_F(VendingTest, OwnSalesOfNoEntryOrNoItemsAreIgnored) {
  StartOnGrid();
  struct Case {
    const char* what;
    bool shopOpen;
    int index, count;
  };
  const Case cases[] = {
      {"an index the shop lacks", true, 40, 1}, {"no items", true, 12, 0},
      {"a negative count", true, 12, -3},       {"no shop open", false, 12, 1},
      {"no shop open, index 0", false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.ClearMyVendingList();
    if (c.shopOpen) g_clientState.AddMyVendingItem(Item(12, 1201, 4, 7));
    Open(kMerchantItemMyShopWnd);
    Open(kMerchantItemWnd);
    Clear();
    FeedAndPass(Fixed(0x0137, 6, {{2, {2, c.index}}, {4, {2, c.count}}}));
    EXPECT_TRUE(ChatEvents().empty());
    EXPECT_TRUE(SentTo(kMerchantItemWnd).empty());
    EXPECT_TRUE(SentTo(kMerchantItemMyShopWnd).empty());
    EXPECT_TRUE(IsOpen(kMerchantItemMyShopWnd));
    EXPECT_EQ(g_clientState.GetMyVendingItemCount(), c.shopOpen ? 1 : 0);
    if (c.shopOpen) {
      EXPECT_EQ(g_clientState.GetMyVendingItemAt(0).count, 4);
    }
  }
}

TEST_F(VendingTest, AnotherPlayersShopFillsTheVisitedListAndNamesItsOwner) {
  StartOnGrid();
  g_clientState.AddVendingShopItem(Item(40, 999, 1));
  for (int id : {0x0800, 0x0133}) {
    SCOPED_TRACE(id);
    Clear();
    Bytes p = List(id, 12, {VendRecord(123, 2, 3, 1201, 5), VendRecord(77, 10, 4, 501, 0), Bytes(20, 0xEE)});
    Put(p, 4, 4, 2000111);
    Put(p, 8, 4, 808);
    FeedAndPass(p);
    ASSERT_EQ(g_clientState.GetVendingShopItemCount(), 2);
    const InventoryItem first = g_clientState.GetVendingShopItemAt(0);
    EXPECT_EQ(first.index, 3);
    EXPECT_EQ(first.count, 2);
    EXPECT_EQ(first.price, 123);
    EXPECT_EQ(first.price2, 123);
    EXPECT_EQ(first.refine, 5);
    EXPECT_EQ(g_clientState.GetVendingShopItemAt(1).GetItemIdNumber(), 501);
    EXPECT_EQ(SentTo(kMerchantItemShopWnd),
              (std::vector<std::string>{"send 43 23 0 0", "send 43 28 2000111 0"}));
    EXPECT_EQ(SentTo(kMerchantItemPurchaseWnd),
              (std::vector<std::string>{"send 44 23 0 0", "send 44 28 2000111 808"}));
    EXPECT_TRUE(IsOpen(kMerchantItemShopWnd));
    EXPECT_TRUE(IsOpen(kMerchantItemPurchaseWnd));
    EXPECT_EQ(mode->m_shopWindowOwnerId, 2000111u);
    EXPECT_EQ(mode->m_worldClickLock, 1);
  }
  // 0x0133 of its shortest length: an empty shop whose shop id is not read past the packet.
  Clear();
  Bytes shortest = Make(0x0133, 8, true);
  Put(shortest, 4, 4, 2000222);
  FeedAndPass(shortest);
  EXPECT_EQ(g_clientState.GetVendingShopItemCount(), 0);
  EXPECT_EQ(SentTo(kMerchantItemPurchaseWnd),
            (std::vector<std::string>{"send 44 23 0 0", "send 44 28 2000222 0"}));
}

// A stall's prices are unsigned 32-bit fields: one beyond the signed range is held at the largest, so
// no offer reads as a price below zero; the signed range passes unchanged.
TEST_F(VendingTest, StallPricesBeyondTheSignedRangeAreHeldAtTheLargest) {
  StartOnGrid();
  struct Case {
    std::uint32_t price;
    std::int32_t stored;
  };
  const Case cases[] = {{INT32_MAX, INT32_MAX}, {0x80000000u, INT32_MAX}, {0xFFFFFFFFu, INT32_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    Bytes shop = List(0x0800, 12, {VendRecord(c.price, 2, 3, 1201, 0)});
    Put(shop, 4, 4, 2000111);
    FeedAndPass(shop);
    ASSERT_EQ(g_clientState.GetVendingShopItemCount(), 1);
    EXPECT_EQ(g_clientState.GetVendingShopItemAt(0).price, c.stored);
    EXPECT_EQ(g_clientState.GetVendingShopItemAt(0).price2, c.stored);
    Bytes store = List(0x0818, 16, {BuyRecord(c.price, 5, 909)});
    Put(store, 4, 4, 2000333);
    FeedAndPass(store);
    ASSERT_EQ(g_clientState.GetVendingShopItemCount(), 1);
    EXPECT_EQ(g_clientState.GetVendingShopItemAt(0).price, c.stored);
  }
}

TEST_F(VendingTest, AFailedPurchaseNamesThePurchaseListsEntryByItsResult) {
  StartOnGrid();
  const InventoryItem bought = Item(3, 1201, 2, 6);
  const std::string name = NameOf(bought);
  g_clientState.AddVendingPurchaseItem(bought);
  struct Case {
    int index, count, result;
    std::vector<std::string> chat;
  };
  const Case cases[] = {
      {3, 2, 3, {"wndmgr 3"}},
      {3, 2, 4, {"wndmgr 3", "chat short " + name + " x2 6464FF"}},
      {3, 9, 5, {"wndmgr 3", "chat changed " + name + " x9 6464FF"}},
      {3, 2, 1, {"wndmgr 3", "chat fail " + name + ": M55 6464FF"}},
      {3, 2, 2, {"wndmgr 3", "chat fail " + name + ": M56 6464FF"}},
      {3, 2, 8, {"wndmgr 3", "chat fail " + name + ": M1878 6464FF"}},
      {3, 2, 6, {"wndmgr 3", "chat M1695 6464FF"}},
      {3, 2, 7, {"wndmgr 3", "chat M1797 FF"}},
      {44, 2, 4, {"wndmgr 3"}},  // no purchase entry of the index: nothing written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Clear();
    FeedAndPass(Fixed(0x0135, 7, {{2, {2, c.index}}, {4, {2, c.count}}, {6, {1, c.result}}}));
    EXPECT_EQ(ChatEvents(), c.chat);
  }
}

TEST_F(VendingTest, ARefusedBuyingStoreKeepsOrClosesTheSetUpByItsResult) {
  StartOnGrid();
  g_clientState.m_weight = 1500;
  g_clientState.m_maxWeight = 2000;
  struct Case {
    int result;
    std::int32_t value;
    std::vector<std::string> boxes;
    std::vector<std::string> chat;
    bool keeps;
  };
  const Case cases[] = {
      {2, 20000, {"over by 1700"}, {}, true},
      {2, 25, {"over by -298"}, {}, true},
      {2, 0x7FFFFFFF, {"over by 214748064"}, {}, true},
      {1, 0, {}, {"wndmgr 3", "chat M1741 FF"}, false},
      {9, 0, {}, {"wndmgr 3", "chat M1797 FF"}, true},
      {10, 0, {}, {"wndmgr 3", "chat M3229 FF"}, false},
      {7, 0, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Open(kBuyingStoreMakeWnd);
    Open(kBuyingStoreMirrorItemWnd);
    g_clientState.AddShopMakeItem(Item(5, 501, 1), true);
    Clear();
    FeedAndPass(Fixed(0x0812, 8, {{2, {2, c.result}}, {4, {4, c.value}}}));
    std::vector<std::string> texts;
    for (const BoxAsk& b : boxes) texts.push_back(b.text);
    EXPECT_EQ(texts, c.boxes);
    EXPECT_EQ(ChatEvents(), c.chat);
    EXPECT_EQ(IsOpen(kBuyingStoreMakeWnd), c.keeps);
    EXPECT_EQ(IsOpen(kBuyingStoreMirrorItemWnd), c.keeps);
    EXPECT_EQ(g_clientState.GetShopMakeItemCount(), c.keeps ? 1 : 0);
  }
}

TEST_F(VendingTest, APacketDispatchedInsideTheRefusalsBoxLeavesItsNumberAsRead) {
  StartOnGrid();
  g_clientState.m_weight = 1500;
  g_clientState.m_maxWeight = 2000;
  Open(kBuyingStoreMakeWnd);
  insideBox = [this] {
    Feed(Fixed(0x0812, 8, {{2, {2, 2}}, {4, {4, 90000}}}));
    Feed(Fixed(0x0135, 7, {{2, {2, 77}}, {4, {2, 1}}, {6, {1, 7}}}));
  };
  Clear();
  FeedAndPass(Fixed(0x0812, 8, {{2, {2, 2}}, {4, {4, 20000}}}));
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].text, "over by 1700");
  EXPECT_TRUE(log.Has("chat M1797 FF")) << "the packet behind the box ran inside it";
  EXPECT_TRUE(IsOpen(kBuyingStoreMakeWnd));
}

TEST_F(VendingTest, TheOwnBuyingStoreOpensWithItsBuyListPrintedOnlyFromTheSetUp) {
  StartOnGrid();
  const std::vector<Bytes> records = {BuyRecord(5000, 3, 501), BuyRecord(700, 40, 502), Bytes(5, 0xEE)};
  Bytes p = List(0x0813, 12, records);
  Put(p, 8, 4, 1000000);

  // Without the set-up window: no report.
  Clear();
  FeedAndPass(p);
  EXPECT_TRUE(log.With("chat ").empty());
  ASSERT_EQ(g_clientState.GetMyVendingItemCount(), 2);
  const InventoryItem first = g_clientState.GetMyVendingItemAt(0),
                      second = g_clientState.GetMyVendingItemAt(1);
  EXPECT_EQ(first.index, 1);
  EXPECT_EQ(second.index, 2);
  EXPECT_EQ(first.identified, 1);
  EXPECT_EQ(first.price, 5000);
  EXPECT_EQ(first.price2, 5000);
  EXPECT_EQ(second.count, 40);
  EXPECT_EQ(second.GetItemIdNumber(), 502);
  EXPECT_TRUE(IsOpen(kBuyingStoreItemMyShopWnd));
  EXPECT_EQ(mode->m_worldClickLock, 1);

  // From the set-up window: the banner first, prices and counts capped, then the window closes.
  Open(kBuyingStoreMakeWnd);
  Open(kBuyingStoreMirrorItemWnd);
  InventoryItem wanted = Item(1, 1201, 20000);
  wanted.price = wanted.price2 = 123456789;
  g_clientState.AddShopMakeItem(wanted, true);
  InventoryItem cheap = Item(2, 501, 12);
  cheap.price = cheap.price2 = 1234;
  g_clientState.AddShopMakeItem(cheap, true);
  Clear();
  FeedAndPass(p);
  const std::vector<std::string> chat = log.With("chat ");
  EXPECT_TRUE(log.Has("buy list from 174")) << "written before the set-up window closes";
  ASSERT_EQ(chat.size(), 3u);
  EXPECT_EQ(chat[0], "chat ======================  BUY LIST  ====================== 96FFFF");
  EXPECT_NE(chat[1].find("99,990,000"), std::string::npos) << chat[1];
  EXPECT_NE(chat[1].find("9,999"), std::string::npos) << chat[1];
  EXPECT_EQ(chat[1].find("123,456,789"), std::string::npos) << chat[1];
  EXPECT_NE(chat[2].find("1,234"), std::string::npos) << chat[2];
  EXPECT_NE(chat[2].find(" 12 "), std::string::npos) << chat[2];
  EXPECT_FALSE(IsOpen(kBuyingStoreMakeWnd));
  EXPECT_FALSE(IsOpen(kBuyingStoreMirrorItemWnd));
  EXPECT_EQ(g_clientState.GetShopMakeItemCount(), 0);
  EXPECT_EQ(SentTo(kBuyingStoreItemMyShopWnd),
            (std::vector<std::string>{"send 176 23 0 0", "send 176 119 1000000 0", "send 176 36 0 0"}));

  // During playback the set-up does not report.
  g_clientState.AddShopMakeItem(cheap, true);
  Open(kBuyingStoreMakeWnd);
  Clear();
  LoopReplay replay(connection);
  replay.state = ReplayState::kPlaying;
  ScopedValue<bool> playing(ReplayPlayback, true);
  replay.due.push_back(p);
  Pass();
  EXPECT_TRUE(log.With("chat ").empty());
  EXPECT_FALSE(IsOpen(kBuyingStoreMakeWnd));
}

TEST_F(VendingTest, TheOwnBuyingStoreReceivesAndCloses) {
  StartOnGrid();
  Open(kItemWnd);
  Open(kBuyingStoreItemMyShopWnd);
  InventoryItem wanted = Item(1, 501, 10);
  g_clientState.AddMyVendingItem(wanted);
  g_clientState.AddMyVendingItem(Item(2, 502, 3));
  Clear();
  FeedAndPass(Fixed(0x081B, 10, {{2, {2, 501}}, {4, {2, 4}}, {6, {4, 555}}}));
  EXPECT_EQ(g_clientState.GetMyVendingItemAt(0).count, 6);
  EXPECT_EQ(SentTo(kItemWnd), std::vector<std::string>{"send 8 23 0 0"});
  EXPECT_EQ(SentTo(kBuyingStoreItemMyShopWnd),
            (std::vector<std::string>{"send 176 119 555 0", "send 176 23 0 0"}));
  FeedAndPass(Fixed(0x081B, 10, {{2, {2, 501}}, {4, {2, 6}}, {6, {4, 0}}}));
  ASSERT_EQ(g_clientState.GetMyVendingItemCount(), 1);
  EXPECT_EQ(g_clientState.GetMyVendingItemAt(0).GetItemIdNumber(), 502);

  struct Case {
    int result;
    std::vector<std::string> chat;
  };
  const Case cases[] = {
      {3, {"wndmgr 3", "chat M1743 0"}},
      {4, {"wndmgr 3", "chat M1744 FF"}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Open(kBuyingStoreItemMyShopWnd);
    Clear();
    FeedAndPass(Fixed(0x081A, 4, {{2, {2, c.result}}}));
    EXPECT_EQ(ChatEvents(), c.chat);
    EXPECT_EQ(HandlerMessages(), std::vector<std::string>{"40 0"});
    EXPECT_FALSE(IsOpen(kBuyingStoreItemMyShopWnd));
  }
}

TEST_F(VendingTest, AnotherPlayersBuyingStoreIsVisitedAndSoldTo) {
  StartOnGrid();
  Clear();
  Bytes p = List(0x0818, 16, {BuyRecord(300, 5, 909), BuyRecord(10, 1, 910)});
  Put(p, 4, 4, 2000333);
  Put(p, 8, 4, 77);
  Put(p, 12, 4, 90000);
  FeedAndPass(p);
  ASSERT_EQ(g_clientState.GetVendingShopItemCount(), 2);
  EXPECT_EQ(g_clientState.GetVendingShopItemAt(0).index, 1);
  EXPECT_EQ(g_clientState.GetVendingShopItemAt(1).index, 2);
  EXPECT_EQ(g_clientState.GetVendingShopItemAt(1).GetItemIdNumber(), 910);
  EXPECT_EQ(SentTo(kBuyingStoreItemShopWnd),
            (std::vector<std::string>{"send 177 23 0 0", "send 177 28 2000333 0", "send 177 119 90000 0"}));
  EXPECT_EQ(SentTo(kBuyingStoreItemSellWnd),
            (std::vector<std::string>{"send 178 23 0 0", "send 178 28 2000333 77"}));
  EXPECT_EQ(SentTo(kBuyingStoreMirrorSellListWnd), std::vector<std::string>{"send 179 23 0 0"});
  for (int id : {kBuyingStoreItemShopWnd, kBuyingStoreItemSellWnd, kBuyingStoreMirrorSellListWnd})
    EXPECT_TRUE(IsOpen(id)) << id;
  EXPECT_EQ(mode->m_worldClickLock, 1);

  // A sale: the line names the inventory entry with the total, which is taken wide.
  const InventoryItem jellopy = Item(7, 909, 20, 2);
  Hold(jellopy);
  Clear();
  FeedAndPass(Fixed(0x081C, 10, {{2, {2, 7}}, {4, {2, 5}}, {6, {4, 300}}}));
  EXPECT_EQ(ChatEvents(),
            (std::vector<std::string>{"wndmgr 3", "chat sold " + NameOf(jellopy) + " x5 for 1500 FFFF64"}));
  EXPECT_EQ(Held(7).count, 15);
  Clear();
  FeedAndPass(Fixed(0x081C, 10, {{2, {2, 7}}, {4, {2, 3}}, {6, {4, 4000000000u}}}));
  EXPECT_EQ(ChatEvents().back(), "chat sold " + NameOf(jellopy) + " x3 for 12000000000 FFFF64");
  EXPECT_EQ(Held(7).count, 12);
  // A sale of an index not held, or of no items, sells nothing and writes nothing.
  for (const auto& [index, count] : {std::pair{40, 2}, std::pair{7, 0}, std::pair{7, -6}, std::pair{0, 1}}) {
    SCOPED_TRACE(testing::Message() << index << " x" << count);
    Clear();
    FeedAndPass(Fixed(0x081C, 10, {{2, {2, index}}, {4, {2, count}}, {6, {4, 300}}}));
    EXPECT_TRUE(ChatEvents().empty());
    EXPECT_EQ(Held(7).count, 12);
    EXPECT_EQ(g_clientState.GetInventoryCount(), 1);
  }

  struct Case {
    int result;
    std::vector<std::string> chat;
  };
  const Case cases[] = {
      {5, {"wndmgr 3", "chat M57 0"}},
      {6, {"wndmgr 3", "chat not wanted " + NameOf(jellopy) + " 0"}},
      {7, {"wndmgr 3", "chat M1745 FF"}},
      {2, {"wndmgr 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    for (int id : {kBuyingStoreItemShopWnd, kBuyingStoreItemSellWnd, kBuyingStoreMirrorSellListWnd}) Open(id);
    Clear();
    FeedAndPass(Fixed(0x0824, 6, {{2, {2, c.result}}, {4, {2, 909}}}));
    EXPECT_EQ(ChatEvents(), c.chat);
    for (int id : {kBuyingStoreItemShopWnd, kBuyingStoreItemSellWnd, kBuyingStoreMirrorSellListWnd})
      EXPECT_FALSE(IsOpen(id)) << id;
  }
}

}  // namespace
