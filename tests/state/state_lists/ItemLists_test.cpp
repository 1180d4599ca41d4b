// The player's item lists: inventory, equipment slots, the other player's equipment view, cart and
// storage, and the windows told to reload after each change.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "ListsFixture.h"

using namespace lists;

// Merging by index, removing by count, and the item windows refreshed in every case.
TEST(ItemLists, InventoryMergesAndRemoves) {
  const struct {
    const char* what;
    Entries before;
    std::function<bool(CClientState&)> op;  // answers the operation's result (true when it has none)
    bool result;
    Entries after;
    Events events;
  } rows[] = {
      {"append",
       {{2, 1}},
       [](CClientState& s) { return s.AddInventoryItem(Item(3, 2), true); },
       true,
       {{2, 1}, {3, 2}},
       {"items"}},
      {"merge: summed count",
       {{3, 2}},
       [](CClientState& s) { return s.AddInventoryItem(Item(3, 5), true); },
       false,
       {{3, 7}},
       {"items"}},
      {"no refresh asked",
       {},
       [](CClientState& s) { return s.AddInventoryItem(Item(3, 5), false); },
       true,
       {{3, 5}},
       {}},
      {"remove part",
       {{3, 7}},
       [](CClientState& s) {
         s.RemoveInventoryItem(3, 1);
         return true;
       },
       true,
       {{3, 6}},
       {"items"}},
      {"remove the whole count",
       {{3, 7}},
       [](CClientState& s) {
         s.RemoveInventoryItem(3, 7);
         return true;
       },
       true,
       {},
       {"items"}},
      {"remove more",
       {{3, 7}, {4, 1}},
       [](CClientState& s) {
         s.RemoveInventoryItem(3, 9);
         return true;
       },
       true,
       {{4, 1}},
       {"items"}},
      {"remove an unknown index",
       {{3, 7}},
       [](CClientState& s) {
         s.RemoveInventoryItem(9, 1);
         return true;
       },
       true,
       {{3, 7}},
       {"items"}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    f.S().m_inventory = ListOf(row.before);
    EXPECT_EQ(row.op(f.S()), row.result) << row.what;
    EXPECT_EQ(EntriesOf(f.S().m_inventory), row.after) << row.what;
    EXPECT_EQ(f.windows.events, row.events) << row.what;
  }
}

TEST(ItemLists, MergeTakesTheFavouriteTabAndNothingElse) {
  ListsFixture f;
  InventoryItem first = Item(3, 2);
  first.refine = 4;
  f.S().AddInventoryItem(first, false);
  InventoryItem second = Item(3, 1, kShirt);
  second.favoriteTab = 1;
  second.refine = 9;
  f.S().AddInventoryItem(second, false);
  const InventoryItem merged = f.S().GetInventoryItemByIndex(3);
  EXPECT_EQ(merged.count, 3);
  EXPECT_EQ(merged.favoriteTab, 1);
  EXPECT_EQ(merged.refine, 4);
  EXPECT_EQ(merged.GetItemIdNumber(), kKnife);
}

// Before a normal-item list every non-equipment entry goes; before an equipment list the entries of
// types 4, 5, 8, 9 and 11 to 15. Type 21 counts as equipment elsewhere but only the normal list
// removes it.
TEST(ItemLists, TypeFiltersOfTheListPackets) {
  const std::vector<int> types = {2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21};
  const auto fill = [&](CClientState& s) {
    s.m_inventory.clear();
    for (std::size_t i = 0; i < types.size(); ++i)
      s.m_inventory.push_back(Item(static_cast<int>(i) + 1, 1, kKnife, types[i]));
  };
  const auto typesOf = [](const CClientState& s) {
    std::vector<int> out;
    for (const InventoryItem& e : s.m_inventory) out.push_back(e.type);
    return out;
  };
  ListsFixture f;
  fill(f.S());
  f.S().RemoveNormalItems();
  EXPECT_EQ(typesOf(f.S()), (std::vector<int>{4, 5, 8, 9, 11, 12, 13, 14, 15}));
  fill(f.S());
  f.S().RemoveEquipItems();
  EXPECT_EQ(typesOf(f.S()), (std::vector<int>{2, 6, 10, 16, 21}));
  EXPECT_EQ(f.windows.events, (Events{"items", "items"}));
}

TEST(ItemLists, InventoryLookUps) {
  ListsFixture f;
  InventoryItem unidentified = Item(4, 1, kPotion);
  unidentified.identified = 0;
  f.S().m_inventory = {unidentified, Item(5, 2, kPotion), Item(6, 1, kKnife)};
  EXPECT_EQ(f.S().FindInventoryItemById(kPotion, false).index, 4);
  EXPECT_EQ(f.S().FindInventoryItemById(kPotion, true).index, 5);
  EXPECT_EQ(f.S().FindInventoryItemById(999, false).index, 0);
  EXPECT_EQ(f.S().GetInventoryItemAt(2).index, 6);
  EXPECT_EQ(f.S().GetInventoryItemAt(3).index, 0);
  EXPECT_EQ(f.S().GetInventoryItemAt(-1).index, 0);
  EXPECT_EQ(f.S().GetInventoryItemByIndex(7).count, 0);
  EXPECT_TRUE(f.S().GetInventoryItemByIndex(7).itemId.empty());
  EXPECT_EQ(f.S().GetInventoryCount(), 3);
}

// The update of one entry: replaced while its count is above 0, erased at 0, appended (whatever its
// count) when the index is not listed.
TEST(ItemLists, UpdateInventoryItem) {
  const struct {
    const char* what;
    InventoryItem item;
    bool refresh;
    Entries after;
    Events events;
  } rows[] = {
      {"replace", Item(3, 9), true, {{3, 9}, {4, 1}}, {"items"}},
      {"erase at count 0", Item(3, 0), true, {{4, 1}}, {"items"}},
      {"append an unknown index with count 0", Item(8, 0), true, {{3, 2}, {4, 1}, {8, 0}}, {"items"}},
      {"no refresh asked", Item(4, 5), false, {{3, 2}, {4, 5}}, {}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    f.S().m_inventory = ListOf({{3, 2}, {4, 1}});
    f.S().UpdateInventoryItem(row.item, row.refresh);
    EXPECT_EQ(EntriesOf(f.S().m_inventory), row.after) << row.what;
    EXPECT_EQ(f.windows.events, row.events) << row.what;
  }
}

TEST(ItemLists, EquipSlotsForLocation) {
  const struct {
    std::uint32_t mask;
    EquipSlots slots;
  } rows[] = {
      {0x0301, {0, 8, 9}},    {0x8000, {15, -1, -1}}, {0, {-1, -1, -1}},     {0x0400, {8, -1, -1}},
      {0x0800, {9, -1, -1}},  {0x1C00, {0, 8, 9}},    {0x2000, {2, -1, -1}}, {0x200000, {7, -1, -1}},
      {0x0022, {1, 5, -1}},   {0x03FF, {0, 1, 2}},    {0x8001, {0, -1, -1}}, {0xFC00'0000, {-1, -1, -1}},
      {0x4000, {-1, -1, -1}}, {0x0200, {9, -1, -1}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(CClientState::GetEquipSlotsForLocation(row.mask), row.slots) << std::hex << row.mask;
}

TEST(ItemLists, EquipAndViewedEquipSlots) {
  ListsFixture f;
  InventoryItem sword = Item(7, 1);
  sword.wearLocation = 0x22;  // two-handed: slots 1 and 5
  sword.count = 3;
  sword.expireTime = 1234;
  EXPECT_TRUE(f.S().EquipItem(sword));
  for (int slot = 0; slot < kEquipSlotCount; ++slot) {
    const InventoryItem worn = f.S().GetEquippedItem(slot);
    const bool covered = slot == 1 || slot == 5;
    EXPECT_EQ(worn.index, covered ? 7 : 0) << slot;
    EXPECT_EQ(worn.count, covered ? 1 : 0) << slot;
  }
  EXPECT_EQ(f.windows.events, (Events{"data"}));

  // Slot 15 is the equipped ammunition, read from the inventory.
  f.S().m_equippedAmmoIndex = 9;
  EXPECT_EQ(f.S().GetEquippedItem(15).index, 0);
  f.S().m_inventory = {Item(9, 250, kPotion, 10)};
  EXPECT_EQ(f.S().GetEquippedItem(15).count, 250);
  EXPECT_EQ(f.S().GetEquippedItem(10).index, 0);
  EXPECT_EQ(f.S().GetEquippedItem(-1).index, 0);
  f.S().ClearEquipment();
  EXPECT_EQ(f.S().GetEquippedItem(1).index, 0);

  // The view of another player's equipment keeps the item's own values and refreshes nothing.
  f.windows.events.clear();
  EXPECT_TRUE(f.S().SetViewedEquipItem(sword));
  EXPECT_EQ(f.S().GetViewedEquipItem(5).count, 1);
  EXPECT_EQ(f.S().GetViewedEquipItem(5).expireTime, 1234u);
  EXPECT_EQ(f.S().GetViewedEquipItem(15).index, 0);
  EXPECT_EQ(f.S().GetViewedEquipItem(10).index, 0);
  EXPECT_TRUE(f.windows.events.empty());
  f.S().ClearViewedEquipment();
  EXPECT_EQ(f.S().GetViewedEquipItem(1).index, 0);
}

// The cart and the storage merge and take off by count and tell their window (40, 33) to reload,
// also when nothing matched.
TEST(ItemLists, CartAndStorage) {
  const struct {
    const char* what;
    std::function<bool(CClientState&)> op;
    bool result;
    Entries cart, storage;
    Events events;
  } rows[] = {
      {"cart append",
       [](CClientState& s) { return s.AddCartItem(Item(5, 2)); },
       true,
       {{3, 4}, {5, 2}},
       {{3, 4}},
       {"send 23 to 40"}},
      {"cart merge",
       [](CClientState& s) { return s.AddCartItem(Item(3, 2)); },
       false,
       {{3, 6}},
       {{3, 4}},
       {"send 23 to 40"}},
      {"cart take part",
       [](CClientState& s) { return s.RemoveCartItem(Item(3, 1)); },
       true,
       {{3, 3}},
       {{3, 4}},
       {"send 23 to 40"}},
      {"cart take all",
       [](CClientState& s) { return s.RemoveCartItem(Item(3, 4)); },
       true,
       {},
       {{3, 4}},
       {"send 23 to 40"}},
      {"cart take more",
       [](CClientState& s) { return s.RemoveCartItem(Item(3, 8)); },
       true,
       {},
       {{3, 4}},
       {"send 23 to 40"}},
      {"cart take an unknown index",
       [](CClientState& s) { return s.RemoveCartItem(Item(9, 1)); },
       false,
       {{3, 4}},
       {{3, 4}},
       {"send 23 to 40"}},
      {"storage append",
       [](CClientState& s) { return s.AddStorageItem(Item(5, 2), true); },
       true,
       {{3, 4}},
       {{3, 4}, {5, 2}},
       {"send 23 to 33"}},
      {"storage merge without refresh",
       [](CClientState& s) { return s.AddStorageItem(Item(3, 1), false); },
       false,
       {{3, 4}},
       {{3, 5}},
       {}},
      {"storage take an unknown index",
       [](CClientState& s) { return s.RemoveStorageItem(Item(9, 1)); },
       false,
       {{3, 4}},
       {{3, 4}},
       {"send 23 to 33"}},
      {"storage take all",
       [](CClientState& s) { return s.RemoveStorageItem(Item(3, 4)); },
       true,
       {{3, 4}},
       {},
       {"send 23 to 33"}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    f.S().m_cart = ListOf({{3, 4}});
    f.S().m_storage = ListOf({{3, 4}});
    EXPECT_EQ(row.op(f.S()), row.result) << row.what;
    EXPECT_EQ(EntriesOf(f.S().m_cart), row.cart) << row.what;
    EXPECT_EQ(EntriesOf(f.S().m_storage), row.storage) << row.what;
    EXPECT_EQ(f.windows.events, row.events) << row.what;
  }
}

// During replay playback the storage list is kept only while the stream's storage option is on.
TEST(ItemLists, StorageDuringReplayPlayback) {
  const struct {
    bool playingBack;
    std::uint8_t option;
    Entries storage;
    Events events;
  } rows[] = {
      {false, 0, {{3, 4}, {5, 2}}, {"send 23 to 33"}},
      {true, 0, {{3, 4}}, {}},
      {true, 1, {{3, 4}, {5, 2}}, {"send 23 to 33"}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    f.replay.playingBack = row.playingBack;
    f.replay.storageOption = row.option;
    f.S().m_storage = ListOf({{3, 4}});
    EXPECT_TRUE(f.S().AddStorageItem(Item(5, 2), true));
    EXPECT_EQ(EntriesOf(f.S().m_storage), row.storage) << row.playingBack << " " << int{row.option};
    EXPECT_EQ(f.windows.events, row.events);
  }
}

TEST(ItemLists, CartAndStorageLookUps) {
  ListsFixture f;
  f.S().m_cart = ListOf({{3, 4}, {6, 1}});
  f.S().m_storage = ListOf({{8, 9}});
  EXPECT_EQ(f.S().FindCartItemByIndex(6).count, 1);
  EXPECT_EQ(f.S().FindCartItemByIndex(7).index, 0);
  EXPECT_EQ(f.S().GetCartItemAt(1).index, 6);
  EXPECT_EQ(f.S().GetCartItemAt(2).index, 0);
  EXPECT_EQ(f.S().GetCartItemCountByIndex(3), 4);
  EXPECT_EQ(f.S().GetCartItemCountByIndex(7), 0);
  EXPECT_EQ(f.S().GetCartCount(), 2);
  EXPECT_EQ(f.S().FindStorageItemByIndex(8).count, 9);
  EXPECT_EQ(f.S().GetStorageItemAt(0).index, 8);
  EXPECT_EQ(f.S().GetStorageItemCountByIndex(8), 9);
  EXPECT_EQ(f.S().GetStorageCount(), 1);

  // The mirror list becomes a copy of the cart.
  f.S().m_vendingMirrorList = ListOf({{1, 1}});
  f.S().CopyCartToMirrorList();
  EXPECT_EQ(EntriesOf(f.S().m_vendingMirrorList), (Entries{{3, 4}, {6, 1}}));

  f.S().RefreshMerchantItemWnd();
  f.S().RefreshStorageWnd();
  EXPECT_EQ(f.windows.events, (Events{"send 23 to 40", "send 23 to 33"}));
}

// Counts of the server's packets summed by every list that merges them: 2^31 - 1 and 2^31 - 1 stay at
// the count's maximum, 2^31 - 1 and a negative count are summed as they are, and taking a count that
// would wrap below the minimum keeps the entry's count at the minimum. Totals of count x price hold at
// the ends of 64 bits.
TEST(ItemLists, SumsOfCountsSaturate) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    const char* what;
    std::function<std::int32_t(CClientState&, std::int32_t, std::int32_t)> merge;
  } lists[] = {
      {"inventory",
       [](CClientState& s, std::int32_t a, std::int32_t b) {
         s.AddInventoryItem(Item(3, a), false);
         s.AddInventoryItem(Item(3, b), false);
         return s.GetInventoryItemByIndex(3).count;
       }},
      {"cart",
       [](CClientState& s, std::int32_t a, std::int32_t b) {
         s.AddCartItem(Item(3, a));
         s.AddCartItem(Item(3, b));
         return s.GetCartItemCountByIndex(3);
       }},
      {"storage",
       [](CClientState& s, std::int32_t a, std::int32_t b) {
         s.AddStorageItem(Item(3, a), false);
         s.AddStorageItem(Item(3, b), false);
         return s.GetStorageItemCountByIndex(3);
       }},
      {"trade",
       [](CClientState& s, std::int32_t a, std::int32_t b) {
         s.AddToMyTradeSlots(Item(3, a));
         s.AddToMyTradeSlots(Item(3, b));
         return s.GetMyTradeItem(0).count;
       }},
      {"shop offer",
       [](CClientState& s, std::int32_t a, std::int32_t b) {
         s.AddToShopOfferList(Item(3, a));
         s.AddToShopOfferList(Item(3, b));
         return s.GetShopOfferCountByIndex(3);
       }},
      {"purchase",
       [](CClientState& s, std::int32_t a, std::int32_t b) {
         s.AddToPurchaseList(Item(3, a));
         s.AddToPurchaseList(Item(3, b));
         return s.FindPurchaseItemValue(Item(3, 1).itemId);
       }},
      {"shop make",
       [](CClientState& s, std::int32_t a, std::int32_t b) {
         s.AddShopMakeItem(Item(3, a), false);
         s.AddShopMakeItem(Item(3, b), false);
         return s.GetShopMakeItemCountByIndex(3);
       }},
      {"mirror",
       [](CClientState& s, std::int32_t a, std::int32_t b) {
         s.AddMirrorItem(Item(3, a), 0);
         s.AddMirrorItem(Item(3, b), 0);
         return s.FindMirrorItemByIndex(3).count;
       }},
      {"mail",
       [](CClientState& s, std::int32_t a, std::int32_t b) {
         s.AddMailAttachment(Item(3, a));
         s.AddMailAttachment(Item(3, b));
         return s.GetMailAttachment(0).count;
       }},
  };
  const struct {
    std::int32_t a, b, sum;
  } sums[] = {{kMax, kMax, kMax}, {kMax, 1, kMax}, {kMax, -5, kMax - 5}, {kMin, -1, kMin}, {2, 3, 5}};
  for (const auto& list : lists) {
    for (const auto& sum : sums) {
      SCOPED_TRACE(std::string(list.what) + " " + std::to_string(sum.a) + " + " + std::to_string(sum.b));
      ListsFixture f;
      EXPECT_EQ(list.merge(f.S(), sum.a, sum.b), sum.sum);
    }
  }

  // Taking a count: below the minimum the entry is erased (its count would not be above 0), and the
  // inventory's remaining count never wraps.
  ListsFixture f;
  f.S().AddCartItem(Item(3, -10));
  EXPECT_TRUE(f.S().RemoveCartItem(Item(3, kMax)));
  EXPECT_EQ(f.S().GetCartItemCountByIndex(3), 0);
  f.S().AddInventoryItem(Item(4, 5), false);
  f.S().RemoveInventoryItem(4, kMin);
  EXPECT_EQ(f.S().GetInventoryItemByIndex(4).count, kMax);

  // A purchase total of many items at the highest price holds at the end of 64 bits.
  for (int i = 0; i < 4; ++i) {
    InventoryItem item = Item(10 + i, kMax);
    item.itemId = std::to_string(700 + i);
    item.price2 = kMax;
    f.S().AddToPurchaseList(item);
  }
  EXPECT_EQ(f.S().GetPurchaseTotal(), std::numeric_limits<std::int64_t>::max());
}
