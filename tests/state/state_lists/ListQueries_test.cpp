// Queries over the client state's lists and the buying-store sell list.
#include <gtest/gtest.h>

#include "ListsFixture.h"

using namespace lists;

TEST(ListQueries, TradeAndEquipment) {
  ListsFixture f;
  EXPECT_FALSE(f.S().IsEquippedIndex(0));  // no ammunition, empty slots
  f.S().m_equippedAmmoIndex = 7;
  EXPECT_TRUE(f.S().IsEquippedIndex(7));
  f.S().m_equipSlots[3] = Item(9, 1);
  f.S().m_equipSlots[4] = Item(8, 2);
  EXPECT_TRUE(f.S().IsEquippedIndex(9));
  EXPECT_FALSE(f.S().IsEquippedIndex(8));  // a count of exactly 1 only
  EXPECT_FALSE(f.S().IsEquippedIndex(0));

  f.S().m_myTradeItems[0] = Item(3, 0);  // kept index, count 0
  f.S().m_myTradeItems[1] = Item(4, 2);
  EXPECT_FALSE(f.S().IsInMyTrade(3));
  EXPECT_TRUE(f.S().IsInMyTrade(4));
  EXPECT_FALSE(f.S().IsMyTradeFull());
  for (InventoryItem& slot : f.S().m_myTradeItems) slot.count = 1;
  EXPECT_TRUE(f.S().IsMyTradeFull());

  f.S().m_inventory = ListOf({{3, 1}});
  EXPECT_TRUE(f.S().HasInventoryIndex(3));
  EXPECT_FALSE(f.S().HasInventoryIndex(4));
}

TEST(ListQueries, SellListAndCashShop) {
  ListsFixture f;
  EXPECT_TRUE(f.S().IsSellListValid());  // empty
  f.S().m_inventory = ListOf({{3, 5}, {4, 1}});
  f.S().m_shopSellList = ListOf({{3, 5}, {4, 1}});
  EXPECT_TRUE(f.S().IsSellListValid());
  f.S().RemoveInventoryItem(3, 1);
  EXPECT_FALSE(f.S().IsSellListValid());
  f.S().m_shopSellList = ListOf({{9, 1}});
  EXPECT_FALSE(f.S().IsSellListValid());

  EXPECT_TRUE(f.S().AreMiscListsEmpty());
  EXPECT_FALSE(f.S().HasCashListItem(kPotion));
  f.S().AddCashShopItem(2, Item(-1, 1, kPotion));
  EXPECT_FALSE(f.S().AreMiscListsEmpty());
  EXPECT_FALSE(f.S().HasCashListItem(kPotion));  // the search results only
  f.S().AddCashShopItem(8, Item(-1, 1, kPotion));
  EXPECT_TRUE(f.S().HasCashListItem(kPotion));
  EXPECT_FALSE(f.S().HasCashListItem(kKnife));
}

// The marker (the damaged flag) of the first entry of an index, with the item windows refreshed;
// nothing at all for an index not listed.
TEST(ListQueries, Markers) {
  ListsFixture f;
  f.S().m_inventory = ListOf({{3, 1}});
  f.S().m_cart = ListOf({{3, 1}, {3, 2}});
  f.S().m_storage = ListOf({{5, 1}});
  f.S().MarkInventoryItem(3);
  f.S().MarkCartItem(3);
  f.S().MarkStorageItem(5);
  f.S().MarkStorageItem(9);
  EXPECT_EQ(f.S().GetInventoryItemByIndex(3).damaged, 1);
  EXPECT_EQ(f.S().GetCartItemAt(0).damaged, 1);
  EXPECT_EQ(f.S().GetCartItemAt(1).damaged, 0);
  EXPECT_EQ(f.S().FindStorageItemByIndex(5).damaged, 1);
  EXPECT_EQ(f.windows.events, (Events(3, "items")));
}

// What may be sold to another player's buying store: inventory entries the buying-store item list
// names, priced by what the store wants; not wanted or wanted at price -1 leaves the list.
TEST(ListQueries, BuyingStoreSellList) {
  ListsFixture f;
  f.S().m_buyingStoreItemIds = {kPotion, kKnife, kShirt};
  f.S().m_inventory = {Item(1, 5, kPotion), Item(2, 1, kKnife), Item(3, 1, 4001), Item(4, 2, kShirt)};
  f.S().m_vendingMirrorList = ListOf({{9, 9}});
  f.S().BuildBuyingStoreSellList();
  EXPECT_EQ(EntriesOf(f.S().m_vendingMirrorList), (Entries{{1, 5}, {2, 1}, {4, 2}}));

  InventoryItem potion = Item(-1, 10, kPotion, 0);
  potion.price = 300;
  InventoryItem knife = Item(-1, 1, kKnife, 0);
  knife.price = -1;
  f.S().m_vendingList = {potion, knife};
  f.S().ApplyBuyingStorePrices();
  ASSERT_EQ(EntriesOf(f.S().m_vendingMirrorList), (Entries{{1, 5}}));
  EXPECT_EQ(f.S().GetMirrorItemAt(0).price, 300);
  EXPECT_EQ(f.S().GetMirrorItemAt(0).price2, 300);
}
