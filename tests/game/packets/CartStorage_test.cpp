// The cart and storage packets through the game mode's connection: every list packet into its list
// (the cart's normal and equipment lists adding up, a list sent twice doubling the stackable counts),
// the storage's name as the storage window's title, the single items, the cart's removal, the
// storage's closing, the cart's refusals and the state values of the player and of other actors.
#include <algorithm>
#include <string>

#include "actor/ActorMsg.h"
#include "game/packets/TradeTest.h"
#include "support/ScopedValue.h"

namespace {

constexpr std::int32_t kCartOwnId = 2000001;
constexpr std::uint32_t kCartOtherId = 3000;

class CartStorageTest : public TradeTest {
 protected:
  // A list packet of the id whose records (of `size` bytes from `header`) each hold an index and an
  // item id; a normal record of the oldest version also its count.
  static Bytes List(int id, int header, int size, const std::vector<std::pair<int, int>>& items,
                    int countAt = -1, int count = 0) {
    Bytes p = Make(id, header + size * static_cast<int>(items.size()), true);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const int at = header + size * static_cast<int>(i);
      Put(p, at, 2, items[i].first);
      Put(p, at + 2, 2, items[i].second);
      if (countAt >= 0) Put(p, at + countAt, 2, count);
    }
    return p;
  }
  static Bytes Named(int id, const std::string& name, int size, int index) {
    Bytes p = List(id, 28, size, {{index, 1201}});
    PutText(p, 4, name);
    return p;
  }
  static Bytes StateValues(int id, std::uint32_t account, int first, int second, int option, int flag) {
    const bool wide = id == 0x0229;
    Bytes p = Make(id, wide ? 15 : 13, false);
    Put(p, 2, 4, account);
    Put(p, 6, 2, first);
    Put(p, 8, 2, second);
    Put(p, 10, wide ? 4 : 2, option);
    Put(p, wide ? 14 : 12, 1, flag);
    return p;
  }
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kCartOwnId};
};

TEST_F(CartStorageTest, EveryListPacketFillsItsListFromItsHeader) {
  StartOnGrid();
  struct Case {
    int id, header, size;
    bool cart;
  };
  const Case cases[] = {
      {0x0123, 4, 10, true},   {0x01EF, 4, 18, true},   {0x02E9, 4, 22, true},   {0x0902, 4, 22, true},
      {0x0993, 4, 24, true},   {0x0122, 4, 20, true},   {0x0297, 4, 24, true},   {0x02D2, 4, 28, true},
      {0x0903, 4, 27, true},   {0x0994, 4, 31, true},   {0x0A0F, 4, 57, true},   {0x00A5, 4, 10, false},
      {0x01F0, 4, 18, false},  {0x02EA, 4, 22, false},  {0x0904, 4, 22, false},  {0x0975, 28, 22, false},
      {0x0995, 28, 24, false}, {0x00A6, 4, 20, false},  {0x0296, 4, 24, false},  {0x02D1, 4, 28, false},
      {0x0905, 4, 27, false},  {0x0976, 28, 27, false}, {0x0996, 28, 31, false}, {0x0A10, 28, 57, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.id);
    g_clientState.m_cart.clear();
    g_clientState.m_storage.clear();
    // Two whole records and a tail shorter than one.
    Bytes p = List(c.id, c.header, c.size, {{7, 1201}, {8, 1202}});
    p.resize(p.size() + static_cast<std::size_t>(c.size - 1), 0);
    Put(p, 2, 2, static_cast<std::int64_t>(p.size()));
    FeedAndPass(p);
    const int cart = g_clientState.GetCartCount(), storage = g_clientState.GetStorageCount();
    EXPECT_EQ(c.cart ? cart : storage, 2);
    EXPECT_EQ(c.cart ? storage : cart, 0);
    const InventoryItem first =
        c.cart ? g_clientState.FindCartItemByIndex(7) : g_clientState.FindStorageItemByIndex(7);
    EXPECT_EQ(first.GetItemIdNumber(), 1201);
    if (!c.cart) {
      EXPECT_TRUE(IsOpen(kItemStoreWnd));
    }
  }
}

TEST_F(CartStorageTest, CartListsAddUpAndAListSentTwiceDoublesItsCounts) {
  StartOnGrid();
  FeedAndPass(List(0x0122, 4, 20, {{2, 1201}}));
  const Bytes normal = List(0x0123, 4, 10, {{3, 501}}, 6, 5);
  FeedAndPass(normal);
  EXPECT_EQ(g_clientState.FindCartItemByIndex(2).count, 1) << "equipment counts 1";
  EXPECT_EQ(g_clientState.FindCartItemByIndex(3).count, 5);
  FeedAndPass(normal);
  EXPECT_EQ(g_clientState.GetCartCount(), 2);
  EXPECT_EQ(g_clientState.FindCartItemByIndex(3).count, 10);
  // The storage adds up the same way.
  const Bytes stored = List(0x00A5, 4, 10, {{3, 501}}, 6, 5);
  FeedAndPass(stored);
  FeedAndPass(stored);
  EXPECT_EQ(g_clientState.FindStorageItemByIndex(3).count, 10);
}

// A list packet of any length fills its list and has its window read the list once, after the last
// record: a read per record would walk the whole list again for each of thousands of records.
TEST_F(CartStorageTest, AListOfAnyLengthIsReadByItsWindowOnce) {
  StartOnGrid();
  Open(kMerchantItemWnd);
  struct Case {
    int id;
    bool cart;
    int records;
  };
  for (const Case c :
       {Case{0x0993, true, 1}, Case{0x0993, true, 2700}, Case{0x0995, false, 1}, Case{0x0995, false, 2700}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " x" << c.records);
    g_clientState.m_cart.clear();
    g_clientState.m_storage.clear();
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < c.records; ++i) items.push_back({i + 2, 501});
    log.events.clear();
    FeedAndPass(List(c.id, c.cart ? 4 : 28, 24, items));
    EXPECT_EQ(c.cart ? g_clientState.GetCartCount() : g_clientState.GetStorageCount(), c.records);
    const int window = c.cart ? kMerchantItemWnd : kItemStoreWnd;
    const std::string read =
        "send " + std::to_string(window) + " " + std::to_string(kWndMsgReadDataAgain) + " 0";
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), read), 1);
  }
}

TEST_F(CartStorageTest, TheStoragesNameBecomesTheTitleReadUpToTwentyFourBytes) {
  StartOnGrid();
  FeedAndPass(Named(0x0975, "Kafra", 22, 1));
  FeedAndPass(Named(0x0995, "", 24, 2));
  FeedAndPass(Named(0x0A10, std::string(24, 'x'), 57, 3));  // the record's index follows at once
  FeedAndPass(Named(0x0904, "", 22, 4));
  EXPECT_EQ(titles.titles, (std::vector<std::string>{"Kafra", std::string(24, 'x')}))
      << "an empty name keeps the previous title; the name stops after 24 bytes without a zero";
  EXPECT_EQ(g_clientState.GetStorageCount(), 4) << "the records start after the name";
  EXPECT_EQ(g_clientState.FindStorageItemByIndex(3).GetItemIdNumber(), 1201);
  // The window opens before the title is set.
  g_clientState.m_storage.clear();
  UIWindowMgr::GetInstance()->DeleteWindow(kItemStoreWnd);
  log.events.clear();
  FeedAndPass(Named(0x0976, "Guild", 27, 1));
  EXPECT_LT(log.IndexOf("make 33"), log.IndexOf("title Guild"));
}

TEST_F(CartStorageTest, SingleItemsCarryTheirFieldsAndOptions) {
  StartOnGrid();
  struct Case {
    int id, length;
    bool cart;
    int type, options;
  };
  const Case cases[] = {{0x0124, 21, true, 0, 0},
                        {0x01C5, 22, true, 4, 0},
                        {0x0A0B, 47, true, 4, 2},
                        {0x01C4, 22, false, 4, 0},
                        {0x0A0A, 47, false, 4, 2}};
  Open(kItemStoreWnd);  // a storage item is taken while the storage is open
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.id);
    g_clientState.m_cart.clear();
    g_clientState.m_storage.clear();
    Bytes p = Make(c.id, c.length, false);
    const int shift = c.id == 0x0124 ? 0 : 1;
    Put(p, 2, 2, 9);
    Put(p, 4, 4, 70000);
    Put(p, 8, 2, 1201);
    if (shift) Put(p, 10, 1, 4);
    Put(p, 10 + shift, 1, 1);
    Put(p, 11 + shift, 1, 1);
    Put(p, 12 + shift, 1, 7);
    Put(p, 13 + shift, 2, 4001);
    if (c.length == 47) {
      Put(p, 22, 2, 11);
      Put(p, 27, 2, 12);
    }
    FeedAndPass(p);
    const InventoryItem item =
        c.cart ? g_clientState.FindCartItemByIndex(9) : g_clientState.FindStorageItemByIndex(9);
    EXPECT_EQ(item.count, 70000);
    EXPECT_EQ(item.GetItemIdNumber(), 1201);
    EXPECT_EQ(item.type, c.type);
    EXPECT_EQ(item.identified, 1);
    EXPECT_EQ(item.damaged, 1);
    EXPECT_EQ(item.refine, 7);
    EXPECT_EQ(item.card[0], 4001u);
    EXPECT_EQ(item.optionCount, c.options);
  }
}

// A storage item reported while the storage is closed is not kept: it would otherwise show up, or add
// to an entry, when the storage opens next.
TEST_F(CartStorageTest, StorageItemsWhileTheStorageIsClosedAreNotKept) {
  StartOnGrid();
  for (const int id : {0x01C4, 0x0A0A}) {
    SCOPED_TRACE(testing::Message() << std::hex << id);
    g_clientState.m_storage.clear();
    UIWindowMgr::GetInstance()->DeleteWindow(kItemStoreWnd);
    Bytes stray = Make(id, id == 0x01C4 ? 22 : 47, false);
    Put(stray, 2, 2, 3);
    Put(stray, 4, 4, 5);
    Put(stray, 8, 2, 501);
    FeedAndPass(stray);
    EXPECT_EQ(g_clientState.GetStorageCount(), 0);
    EXPECT_FALSE(IsOpen(kItemStoreWnd));
    // The storage opens with index 3 holding 2: its count is the list's.
    FeedAndPass(List(0x00A5, 4, 10, {{3, 501}}, 6, 2));
    ASSERT_EQ(g_clientState.GetStorageCount(), 1);
    EXPECT_EQ(g_clientState.FindStorageItemByIndex(3).count, 2);
  }
}

// A single item of no items (a count of 0 or below) adds nothing to the cart or the storage: it
// neither lowers the entry of its index nor appends an entry of nothing.
TEST_F(CartStorageTest, SingleItemsOfNoItemsAddNothing) {
  StartOnGrid();
  Open(kItemStoreWnd);
  for (const int id : {0x0124, 0x01C5, 0x0A0B, 0x01C4, 0x0A0A}) {
    const bool cart = id == 0x0124 || id == 0x01C5 || id == 0x0A0B;
    for (const std::int64_t count : {0LL, -3LL, -2147483647LL - 1}) {
      SCOPED_TRACE(testing::Message() << std::hex << id << std::dec << " x" << count);
      g_clientState.m_cart.clear();
      g_clientState.m_storage.clear();
      g_clientState.AddCartItem(Item(9, 1201, 5));
      g_clientState.AddStorageItem(Item(9, 1201, 5), true);
      for (const int index : {9, 10}) {
        Bytes p = Make(id, id == 0x0124 ? 21 : id == 0x01C5 || id == 0x01C4 ? 22 : 47, false);
        Put(p, 2, 2, index);
        Put(p, 4, 4, count);
        Put(p, 8, 2, 1201);
        FeedAndPass(p);
      }
      const std::list<InventoryItem>& list = cart ? g_clientState.m_cart : g_clientState.m_storage;
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list.front().count, 5);
    }
  }
}

TEST_F(CartStorageTest, TheCartGoesAndTheStorageClosesWithTheirWindows) {
  StartOnGrid();
  g_clientState.AddCartItem(Item(1, 501, 2));
  g_clientState.AddStorageItem(Item(2, 502, 2), true);
  Open(kMerchantItemWnd);
  Open(kItemStoreWnd);
  FeedAndPass(Make(0x012B, 2, false));
  EXPECT_EQ(g_clientState.GetCartCount(), 0);
  EXPECT_FALSE(IsOpen(kMerchantItemWnd));
  EXPECT_EQ(g_clientState.GetStorageCount(), 1);
  FeedAndPass(Make(0x00F8, 2, false));
  EXPECT_EQ(g_clientState.GetStorageCount(), 0);
  EXPECT_FALSE(IsOpen(kItemStoreWnd));
}

TEST_F(CartStorageTest, TheCartsRefusalNamesWeightForReasonZeroOnly) {
  StartOnGrid();
  const std::pair<int, const char*> cases[] = {{0, "chat M56 FF"}, {1, "chat M221 FF"}, {3, "chat M221 FF"}};
  for (const auto& [reason, line] : cases) {
    SCOPED_TRACE(reason);
    log.events.clear();
    Bytes p = Make(0x012C, 3, false);
    Put(p, 2, 1, reason);
    FeedAndPass(p);
    EXPECT_EQ(log.events, (std::vector<std::string>{"wndmgr 3", line}));
  }
}

TEST_F(CartStorageTest, StateValuesOfThePlayerKeepOrTakeTheCartAndReachTheActor) {
  StartOnGrid();
  Player().serverId = kCartOwnId;
  Open(kEquipWnd);
  struct Case {
    int id;
    int cartState;
    int option;
    bool cartKept;
  };
  const Case cases[] = {
      {0x0119, 1, -2, true}, {0x0119, 0, 0x20, false}, {0x0229, 2, 0x12345, true}, {0x0229, -1, 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.id << " cart state " << c.cartState);
    g_clientState.m_cartState = c.cartState;
    g_clientState.AddCartItem(Item(1, 501, 2));
    Open(kMerchantItemWnd);
    mode->actorMessages.clear();
    FeedAndPass(StateValues(c.id, kCartOwnId, 3, 4, c.option, 1));
    EXPECT_EQ(g_clientState.m_bodyState, 3);
    EXPECT_EQ(g_clientState.m_healthState, 4);
    EXPECT_EQ(g_clientState.m_effectState, static_cast<std::uint32_t>(c.option));
    EXPECT_TRUE(log.Has("send 10 60 0"));
    EXPECT_EQ(g_clientState.GetCartCount() != 0, c.cartKept);
    EXPECT_EQ(IsOpen(kMerchantItemWnd), c.cartKept);
    const auto sent = mode->ActorMessages(kActorMsgStatusWords);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].actor, mode->m_world->player);
    EXPECT_EQ(sent[0].words.bodyState, 3);
    EXPECT_EQ(sent[0].words.option, c.option);
  }
}

TEST_F(CartStorageTest, StateValuesOfAnotherActorGoToItAsMessage43) {
  StartOnGrid();
  Bytes stand = Make(0x0078, 55, false);
  Put(stand, 3, 4, kCartOtherId);
  Put(stand, 15, 2, 7);
  PutPosition(stand, 47, 22, 22, 0);
  FeedAndPass(stand);
  ASSERT_NE(Actor(kCartOtherId), nullptr);
  g_clientState.m_cartState = 0;
  g_clientState.AddCartItem(Item(1, 501, 2));
  mode->actorMessages.clear();
  FeedAndPass(StateValues(0x0119, kCartOtherId, 5, 6, 7, 1));
  const auto sent = mode->ActorMessages(kActorMsgStatusWords);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actor, Actor(kCartOtherId));
  EXPECT_EQ(sent[0].words.bodyState, 5);
  EXPECT_EQ(sent[0].words.option, 7);
  EXPECT_EQ(sent[0].words.healthState, 6);
  EXPECT_EQ(sent[0].words.pickTag, 1);
  EXPECT_EQ(g_clientState.GetCartCount(), 1) << "another actor's values leave the player's cart";
  EXPECT_EQ(g_clientState.m_bodyState, 0);
  // An unknown id reaches nobody.
  mode->actorMessages.clear();
  FeedAndPass(StateValues(0x0229, 9999, 5, 6, 7, 1));
  EXPECT_TRUE(mode->ActorMessages(kActorMsgStatusWords).empty());
}

}  // namespace
