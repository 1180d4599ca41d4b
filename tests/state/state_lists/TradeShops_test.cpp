// Trade slots, the NPC shop's lists, the own vending shop and buying store, another player's shop and
// the cash shop's tabs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "ListsFixture.h"

using namespace lists;

namespace {

void FillTradeSlots(InventoryItem (&slots)[kTradeSlotCount]) {
  for (int i = 0; i < kTradeSlotCount; ++i) slots[i] = Item(10 + i, 1);
}

InventoryItem Priced(std::int32_t index, std::int32_t count, std::int32_t price2, std::int32_t id = kPotion) {
  InventoryItem item = Item(index, count, id, 0);
  item.price = item.price2 = price2;
  return item;
}

}  // namespace

TEST(TradeShops, OwnTradeSlots) {
  ListsFixture f;
  f.S().AddToMyTradeSlots(Item(3, 2));
  f.S().AddToMyTradeSlots(Item(3, 5));  // same index: merged
  f.S().AddToMyTradeSlots(Item(4, 1));
  EXPECT_EQ(f.S().GetMyTradeItem(0).count, 7);
  EXPECT_EQ(f.S().GetMyTradeItem(1).index, 4);
  EXPECT_EQ(f.S().CountMyTradeItems(), 2);
  EXPECT_EQ(f.windows.events, (Events(3, "send 23 to 31")));

  // Ten slots in use: a new index is not stored, the trade window still reloads; the same index merges.
  FillTradeSlots(f.S().m_myTradeItems);
  f.windows.events.clear();
  f.S().AddToMyTradeSlots(Item(99, 1));
  f.S().AddToMyTradeSlots(Item(12, 2));
  EXPECT_TRUE(f.S().IsMyTradeFull());
  for (int i = 0; i < kTradeSlotCount; ++i) EXPECT_NE(f.S().GetMyTradeItem(i).index, 99);
  EXPECT_EQ(f.S().GetMyTradeItem(2).count, 3);
  EXPECT_EQ(f.windows.events, (Events(2, "send 23 to 31")));
  EXPECT_EQ(f.S().GetMyTradeItem(10).index, 0);
  EXPECT_EQ(f.S().GetMyTradeItem(-1).index, 0);
}

// Ending an offer sets the counts and the money to 0 and keeps the rest of the slots; an empty slot
// counts for nothing.
TEST(TradeShops, EndingOffersKeepsTheSlots) {
  const std::function<void(CClientState&)> ends[] = {
      [](CClientState& s) { s.ClearMyTradeOffer(); },
      [](CClientState& s) { s.DropMyTradeOffer(); },
      [](CClientState& s) { s.EndMyTradeOffer(); },
  };
  for (const auto& end : ends) {
    ListsFixture f;
    FillTradeSlots(f.S().m_myTradeItems);
    f.S().m_myTradeMoney = 500;
    f.S().m_inventory = ListOf({{3, 1}});
    f.S().m_money = 1000;
    end(f.S());
    EXPECT_EQ(f.S().m_myTradeMoney, 0);
    EXPECT_EQ(f.S().CountMyTradeItems(), 0);
    EXPECT_FALSE(f.S().IsInMyTrade(12));
    EXPECT_EQ(f.S().GetMyTradeItem(2).index, 12);
    EXPECT_EQ(f.S().GetMyTradeItem(2).GetItemIdNumber(), kKnife);
    EXPECT_EQ(f.S().m_money, 1000);
    EXPECT_EQ(f.S().GetInventoryCount(), 1);
  }
}

TEST(TradeShops, PartnerTradeSlotsAndMoney) {
  ListsFixture f;
  f.S().AddPartnerTradeItem(Item(3, 1));
  f.S().AddPartnerTradeItem(Item(3, 1));  // no merge
  EXPECT_EQ(f.S().CountPartnerTradeItems(), 2);
  FillTradeSlots(f.S().m_partnerTradeItems);
  f.S().AddPartnerTradeItem(Item(99, 1));  // dropped
  for (int i = 0; i < kTradeSlotCount; ++i) EXPECT_NE(f.S().GetPartnerTradeItem(i).index, 99);
  f.S().SetMyTradeMoney(10);
  f.S().SetPartnerTradeMoney(20);
  EXPECT_EQ(f.S().m_myTradeMoney, 10);
  EXPECT_EQ(f.S().m_partnerTradeMoney, 20);
  EXPECT_EQ(f.windows.events, (Events(5, "send 23 to 31")));
  f.S().ClearPartnerTradeOffer();
  EXPECT_EQ(f.S().m_partnerTradeMoney, 0);
  EXPECT_EQ(f.S().CountPartnerTradeItems(), 0);
  EXPECT_EQ(f.S().GetPartnerTradeItem(9).index, 19);
}

TEST(TradeShops, ShopOfferList) {
  ListsFixture f;
  f.S().m_inventory = {Item(7, 3, kShirt, 4)};
  ShopOfferEntry buy;
  buy.index = -1;
  buy.price = 50;
  buy.price2 = 40;
  buy.type = 0;
  buy.identified = 1;
  std::strcpy(buy.itemId, "0501");
  f.S().AddShopOfferItem(buy, false);
  const InventoryItem offered = f.S().GetShopOfferItemAt(0);
  EXPECT_EQ(offered.itemId, "501");  // rewritten from its own number
  EXPECT_EQ(offered.price2, 40);
  EXPECT_EQ(offered.index, -1);

  // A sell offer copies the inventory entry of its index; an index not in the inventory adds nothing.
  ShopOfferEntry sell = buy;
  sell.index = 7;
  std::strcpy(sell.itemId, "2301");
  f.S().AddShopOfferItem(sell, true);
  sell.index = 8;
  f.S().AddShopOfferItem(sell, true);
  ASSERT_EQ(f.S().GetShopOfferItemCount(), 2);
  EXPECT_EQ(f.S().GetShopOfferItemAt(1).count, 3);
  EXPECT_EQ(f.S().GetShopOfferItemAt(1).price, 50);
  EXPECT_TRUE(f.S().IsInShopOfferList(7));

  f.S().AddToShopOfferList(Item(7, 2));
  EXPECT_EQ(f.S().GetShopOfferCountByIndex(7), 5);
  f.S().TakeFromShopOfferList(Item(7, 5));
  f.S().TakeFromShopOfferList(Item(9, 5));
  EXPECT_EQ(f.S().GetShopOfferItemCount(), 1);
  EXPECT_EQ(f.S().GetShopOfferCountByIndex(7), 0);
  EXPECT_TRUE(f.windows.events.empty());
}

TEST(TradeShops, PurchaseListByIdText) {
  ListsFixture f;
  InventoryItem a = Priced(-1, 2, 100);
  InventoryItem b = Priced(-1, 1, 100);
  b.itemId = "0501";  // another text, another entry
  f.S().AddToPurchaseList(a);
  f.S().AddToPurchaseList(a);
  f.S().AddToPurchaseList(b);
  EXPECT_EQ(f.S().GetPurchaseItemCount(), 2);
  EXPECT_EQ(f.S().FindPurchaseItemValue("501"), 4);
  EXPECT_EQ(f.S().FindPurchaseItemByIdText("0501").count, 1);
  EXPECT_EQ(f.S().FindPurchaseItemByIdText("502").count, 0);
  EXPECT_EQ(f.S().GetPurchaseItemAt(1).itemId, "0501");
  f.S().TakeFromPurchaseList(b);
  EXPECT_EQ(f.S().GetPurchaseItemCount(), 1);
  f.S().ClearPurchaseList();
  EXPECT_EQ(f.S().GetPurchaseItemCount(), 0);
}

// Both totals are exact above 2^31.
TEST(TradeShops, TotalsIn64Bits) {
  ListsFixture f;
  f.S().m_purchaseList = {Priced(-1, 3, 2000000000), Priced(-1, 2, 1500000000, kKnife)};
  f.S().m_vendingPurchaseList = {Priced(1, 30000, 2000000000), Priced(2, 1, -5)};
  EXPECT_EQ(f.S().GetPurchaseTotal(), 9000000000LL);
  EXPECT_EQ(f.S().GetVendingPurchaseTotal(), 59999999999995LL);
  f.S().m_purchaseList.clear();
  EXPECT_EQ(f.S().GetPurchaseTotal(), 0);
}

// The sell list never offers more than the inventory holds of an index.
TEST(TradeShops, SellListFollowsTheInventory) {
  ListsFixture f;
  f.S().m_inventory = ListOf({{3, 5}});
  f.S().AddToSellList(Item(3, 3));
  f.S().AddToSellList(Item(3, 3));  // 6 > 5: unchanged
  EXPECT_EQ(f.S().GetSellCountByIndex(3), 3);
  f.S().AddToSellList(Item(3, 2));
  EXPECT_EQ(f.S().GetSellCountByIndex(3), 5);
  f.S().AddToSellList(Item(4, 1));  // not in the inventory
  EXPECT_EQ(f.S().GetShopSellItemCount(), 1);
  f.S().m_shopSellList.clear();
  f.S().AddToSellList(Item(3, 6));  // more than the inventory holds
  EXPECT_EQ(f.S().GetShopSellItemCount(), 0);
  f.S().AddToSellList(Item(3, 5));
  EXPECT_EQ(f.S().FindSellItemByIndex(3).count, 5);
  EXPECT_EQ(f.S().GetShopSellItemAt(0).index, 3);
  f.S().TakeFromSellList(Item(3, 5));
  EXPECT_EQ(f.S().GetShopSellItemCount(), 0);
  f.S().m_shopSellList = ListOf({{3, 1}});
  f.S().m_shopOfferList = ListOf({{3, 1}});
  f.S().ClearShopLists();
  EXPECT_TRUE(f.S().m_shopSellList.empty() && f.S().m_shopOfferList.empty());
}

// The set-up list of the own shop: the vending set-up (window 41) merges and takes off, the buying
// store's (174) keeps the first entry of an index and erases it whole.
TEST(TradeShops, ShopMakeList) {
  const struct {
    const char* what;
    std::function<bool(CClientState&)> op;
    bool result;
    Entries after;
    Events events;
  } rows[] = {
      {"vending: merge",
       [](CClientState& s) { return s.AddShopMakeItem(Item(3, 2), false); },
       false,
       {{3, 6}},
       {"send 23 to 41"}},
      {"vending: append",
       [](CClientState& s) { return s.AddShopMakeItem(Item(5, 2), false); },
       true,
       {{3, 4}, {5, 2}},
       {"send 23 to 41"}},
      {"buying store: listed index",
       [](CClientState& s) { return s.AddShopMakeItem(Item(3, 2), true); },
       false,
       {{3, 4}},
       {}},
      {"buying store: append",
       [](CClientState& s) { return s.AddShopMakeItem(Item(5, 2), true); },
       true,
       {{3, 4}, {5, 2}},
       {"send 23 to 174"}},
      {"vending: take part",
       [](CClientState& s) { return s.RemoveShopMakeItem(Item(3, 1), false); },
       true,
       {{3, 3}},
       {"send 23 to 41"}},
      {"vending: take all",
       [](CClientState& s) { return s.RemoveShopMakeItem(Item(3, 4), false); },
       true,
       {},
       {"send 23 to 41"}},
      {"buying store: erase whole",
       [](CClientState& s) { return s.RemoveShopMakeItem(Item(3, 1), true); },
       true,
       {},
       {"send 23 to 174"}},
      {"unknown index",
       [](CClientState& s) { return s.RemoveShopMakeItem(Item(9, 1), true); },
       false,
       {{3, 4}},
       {"send 23 to 174"}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    f.S().m_shopMakeList = ListOf({{3, 4}});
    EXPECT_EQ(row.op(f.S()), row.result) << row.what;
    EXPECT_EQ(EntriesOf(f.S().m_shopMakeList), row.after) << row.what;
    EXPECT_EQ(f.windows.events, row.events) << row.what;
  }
}

TEST(TradeShops, ShopMakeCountsAndPrices) {
  ListsFixture f;
  f.S().m_shopMakeList = ListOf({{3, 4}, {5, 1}});
  f.S().SetShopMakeCount(1, 9);
  f.S().SetShopMakePrice(0, 700);
  f.S().SetShopMakeCount(2, 9);  // past the end: nothing
  f.S().SetShopMakePrice(-1, 9);
  EXPECT_EQ(EntriesOf(f.S().m_shopMakeList), (Entries{{3, 4}, {5, 9}}));
  EXPECT_EQ(f.S().GetShopMakeItemAt(0).price, 700);
  EXPECT_EQ(f.S().GetShopMakeItemAt(0).price2, 700);
  EXPECT_EQ(f.S().FindShopMakeItemByIndex(5).count, 9);
  EXPECT_EQ(f.S().GetShopMakeItemCountByIndex(3), 4);
  EXPECT_EQ(f.S().GetShopMakeItemCount(), 2);
}

// The mirror list's three kinds: 0 vending (window 42), 1 buying-store set-up (175), 2 buying-store sell
// list (179). Kind 1 never changes a listed entry.
TEST(TradeShops, MirrorList) {
  const struct {
    const char* what;
    std::function<bool(CClientState&)> op;
    bool result;
    Entries after;
    Events events;
  } rows[] = {
      {"kind 0 merge",
       [](CClientState& s) { return s.AddMirrorItem(Item(3, 1), 0); },
       false,
       {{3, 5}},
       {"send 23 to 42"}},
      {"kind 1 listed", [](CClientState& s) { return s.AddMirrorItem(Item(3, 1), 1); }, false, {{3, 4}}, {}},
      {"kind 2 merge",
       [](CClientState& s) { return s.AddMirrorItem(Item(3, 1), 2); },
       false,
       {{3, 5}},
       {"send 23 to 179"}},
      {"kind 1 append",
       [](CClientState& s) { return s.AddMirrorItem(Item(6, 1), 1); },
       true,
       {{3, 4}, {6, 1}},
       {"send 23 to 175"}},
      {"kind 1 erase",
       [](CClientState& s) { return s.RemoveMirrorItem(Item(3, 1), 1); },
       true,
       {},
       {"send 23 to 175"}},
      {"kind 0 take part",
       [](CClientState& s) { return s.RemoveMirrorItem(Item(3, 1), 0); },
       true,
       {{3, 3}},
       {"send 23 to 42"}},
      {"kind 2 unknown",
       [](CClientState& s) { return s.RemoveMirrorItem(Item(9, 1), 2); },
       false,
       {{3, 4}},
       {"send 23 to 179"}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    f.S().m_vendingMirrorList = ListOf({{3, 4}});
    EXPECT_EQ(row.op(f.S()), row.result) << row.what;
    EXPECT_EQ(EntriesOf(f.S().m_vendingMirrorList), row.after) << row.what;
    EXPECT_EQ(f.windows.events, row.events) << row.what;
  }
}

// A sale in the own shop gives the sold item the entry's id text and takes the count off.
TEST(TradeShops, OwnVendingSales) {
  ListsFixture f;
  f.S().AddMyVendingItem(Item(3, 4, kKnife));
  f.S().AddMyVendingItem(Item(3, 1, kKnife));
  f.S().AddMyVendingItem(Item(5, 2, kPotion));
  InventoryItem sold;
  sold.index = 3;
  sold.count = 2;
  EXPECT_TRUE(f.S().TakeFromMyVendingList(sold));
  EXPECT_EQ(sold.GetItemIdNumber(), kKnife);
  EXPECT_EQ(f.S().GetMyVendingItemAt(0).count, 3);
  InventoryItem byId;
  byId.SetItemId(kPotion);
  byId.count = 2;
  EXPECT_TRUE(f.S().TakeFromMyVendingListById(byId));
  EXPECT_EQ(f.S().GetMyVendingItemCount(), 1);
  InventoryItem unknown;
  unknown.index = 9;
  unknown.count = 1;
  EXPECT_FALSE(f.S().TakeFromMyVendingList(unknown));
  EXPECT_TRUE(unknown.itemId.empty());
  EXPECT_EQ(f.S().GetMyVendingItemCount(), 1);
  // A count of no items, or below, takes nothing (a negative one would add to the entry).
  for (const int count : {0, -2}) {
    InventoryItem none;
    none.index = 3;
    none.count = count;
    EXPECT_FALSE(f.S().TakeFromMyVendingList(none)) << count;
    InventoryItem noneById;
    noneById.SetItemId(kKnife);
    noneById.count = count;
    EXPECT_FALSE(f.S().TakeFromMyVendingListById(noneById)) << count;
    EXPECT_EQ(f.S().GetMyVendingItemAt(0).count, 3) << count;
  }
  EXPECT_TRUE(f.windows.events.empty());
}

TEST(TradeShops, AnotherPlayersShop) {
  ListsFixture f;
  f.S().AddVendingShopItem(Item(3, 4));
  f.S().AddVendingShopItem(Item(3, 1));
  EXPECT_EQ(f.S().GetVendingShopItemCount(), 1);
  EXPECT_EQ(f.S().GetVendingShopItemAt(0).count, 5);
  f.S().AddVendingPurchaseItem(Item(3, 2));
  f.S().AddVendingPurchaseItem(Item(4, 1, kShirt));
  EXPECT_EQ(f.S().GetVendingItemCount(), 2);
  EXPECT_EQ(f.S().GetVendingItemAt(1).index, 4);
  EXPECT_EQ(f.S().FindVendingPurchaseItemByIdText("2301").index, 4);
  EXPECT_EQ(f.S().GetVendingPurchaseCountByIdText("1201"), 2);
  EXPECT_EQ(f.S().GetVendingPurchaseCountByIndex(4), 1);
  f.S().CopyVendingPurchaseList();
  f.S().TakeFromVendingPurchaseList(Item(3, 2));
  EXPECT_EQ(f.S().FindVendingPurchaseItemByIndex(3).index, 0);
  EXPECT_EQ(f.S().FindVendingPurchaseCopyByIndex(3).count, 2);
  f.S().ClearVendingLists();
  EXPECT_EQ(f.S().GetVendingItemCount(), 0);
  EXPECT_EQ(f.S().GetVendingShopItemCount(), 0);
  EXPECT_EQ(f.S().FindVendingPurchaseCopyByIndex(3).count, 2);
}

// Tabs outside 0 to 8 read as empty and change nothing.
TEST(TradeShops, CashShopTabs) {
  ListsFixture f;
  for (int tab : {-1, 0, 8, 9}) f.S().AddCashShopItem(tab, Item(-1, 1));
  EXPECT_EQ(f.S().GetCashShopTabCount(0), 1);
  EXPECT_EQ(f.S().GetCashShopTabCount(8), 1);
  EXPECT_EQ(f.S().GetCashShopTabCount(9), 0);
  EXPECT_EQ(f.S().GetCashShopTabCount(-1), 0);
  EXPECT_EQ(f.S().GetCashShopItemAt(0, 0).index, -1);
  EXPECT_EQ(f.S().GetCashShopItemAt(9, 0).index, 0);
  EXPECT_TRUE(f.S().GetCashShopItemAt(9, 0).itemId.empty());
  EXPECT_EQ(f.S().GetCashShopItemAt(0, 1).index, 0);
  f.S().ClearCashShopTab(9);
  f.S().ClearCashShopTab(0);
  EXPECT_EQ(f.S().GetCashShopTabCount(0), 0);
  EXPECT_EQ(f.S().GetCashShopTabCount(8), 1);
  f.S().ClearCashShopTabs();
  EXPECT_EQ(f.S().GetCashShopTabCount(8), 0);
}
