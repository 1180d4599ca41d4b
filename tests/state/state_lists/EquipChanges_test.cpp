// Putting items on and taking them off: the slots, the inventory, the chat lines and the windows that
// show equipment; the costume twin of the unequip.
#include <gtest/gtest.h>

#include "ListsFixture.h"

using namespace lists;

namespace {

InventoryItem Worn(std::int32_t index, std::uint32_t location, std::int32_t id = kKnife) {
  InventoryItem item = Item(index, 1, id);
  item.location = location;
  item.wearLocation = location;
  return item;
}

}  // namespace

TEST(EquipChanges, EquipPrintsMovesAndRefreshes) {
  ListsFixture f;
  ASSERT_TRUE(f.ok);
  f.S().m_inventory = ListOf({{7, 1}, {8, 1}});
  EXPECT_TRUE(f.S().OnEquipItem(Worn(7, 0x22)));
  // The display name and message 170 (a template: its "%%" is one percent sign), kind 6.
  EXPECT_EQ(f.windows.events, (Events{"chat Knife on 100%", "data", "items", "send 60 to 10"}));
  EXPECT_EQ(f.windows.chatColours, (std::vector<std::uint32_t>{0xC8FF00}));
  EXPECT_EQ(f.windows.chatKinds, (std::vector<int>{6}));
  EXPECT_EQ(f.S().GetEquippedItem(1).index, 7);
  EXPECT_EQ(f.S().GetEquippedItem(5).index, 7);
  EXPECT_EQ(EntriesOf(f.S().m_inventory), (Entries{{8, 1}}));
}

// The bind type 1 (bound once worn) becomes 2; other values stay.
TEST(EquipChanges, EquipBindsOnEquip) {
  const struct { std::int16_t before, after; } rows[] = {{0, 0}, {1, 2}, {2, 2}, {3, 3}};
  for (const auto& row : rows) {
    ListsFixture f;
    InventoryItem item = Worn(7, 0x02);
    item.bindType = row.before;
    f.S().OnEquipItem(item);
    EXPECT_EQ(f.S().GetEquippedItem(1).bindType, row.after) << row.before;
  }
}

// Ammunition stays in the inventory; a costume location goes to the costume slots.
TEST(EquipChanges, EquipAmmunitionAndCostume) {
  ListsFixture f;
  f.S().m_inventory = ListOf({{7, 250}, {8, 1}});
  f.S().OnEquipItem(Worn(7, kAmmoLocation, kPotion));
  EXPECT_EQ(EntriesOf(f.S().m_inventory), (Entries{{7, 250}, {8, 1}}));
  for (int slot = 0; slot < kEquipSlotCount; ++slot) EXPECT_EQ(f.S().GetEquippedItem(slot).index, 0) << slot;

  f.S().OnEquipItem(Worn(8, 0x2000, kShirt));  // costume: slot 2
  EXPECT_EQ(f.S().GetCostumeEquipItem(2).index, 8);
  EXPECT_EQ(f.S().GetEquippedItem(2).index, 0);
  EXPECT_EQ(EntriesOf(f.S().m_inventory), (Entries{{7, 250}}));
}

TEST(EquipChanges, UnequipTwoHandedComesBackOnce) {
  ListsFixture f;
  f.S().m_inventory = ListOf({{9, 1}});
  f.S().EquipItem(Worn(7, 0x22));
  f.windows.events.clear();
  EXPECT_TRUE(f.S().OnUnequipItem(0x22, 7));
  EXPECT_EQ(f.S().GetEquippedItem(1).index, 0);
  EXPECT_EQ(f.S().GetEquippedItem(5).index, 0);
  EXPECT_EQ(EntriesOf(f.S().m_inventory), (Entries{{9, 1}, {7, 1}}));
  EXPECT_EQ(f.S().GetInventoryItemByIndex(7).wearLocation, 0u);
  EXPECT_EQ(f.windows.events, (Events{"chat Knife off", "items", "data", "send 60 to 10"}));
  EXPECT_EQ(f.windows.chatColours, (std::vector<std::uint32_t>{0x0000FF}));
  EXPECT_EQ(f.windows.chatKinds, (std::vector<int>{6}));
}

TEST(EquipChanges, UnequipAmmunition) {
  const struct {
    const char* what;
    bool inInventory;
    Events events;
  } rows[] = {
      {"still in the inventory", true, {"chat Red Potion off", "data", "data", "send 60 to 10"}},
      {"index gone: no line", false, {"data", "data", "send 60 to 10"}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    if (row.inInventory) f.S().m_inventory = {Item(7, 250, kPotion, 10)};
    f.S().m_equippedAmmoIndex = 7;
    EXPECT_TRUE(f.S().OnUnequipItem(kAmmoLocation, 7));
    EXPECT_EQ(f.S().m_equippedAmmoIndex, 0) << row.what;
    EXPECT_EQ(f.windows.events, row.events) << row.what;
    EXPECT_EQ(f.S().GetInventoryCount(), row.inInventory ? 1 : 0) << row.what;
  }
}

// A location that covers none of the ten slots changes nothing (the windows are still refreshed).
TEST(EquipChanges, UnequipOfALocationWithoutSlots) {
  for (std::uint32_t location : {0u, 0x4000u, 0xFC000000u}) {
    ListsFixture f;
    f.S().EquipItem(Worn(7, 0x3FF));
    f.windows.events.clear();
    EXPECT_TRUE(f.S().OnUnequipItem(location, 7));
    EXPECT_TRUE(f.S().OnUnequipCostumeItem(location));
    EXPECT_EQ(f.S().GetInventoryCount(), 0) << location;
    EXPECT_EQ(f.S().GetEquippedItem(0).index, 7) << location;
    EXPECT_EQ(f.windows.events, (Events{"data", "send 60 to 10", "data", "send 60 to 50"})) << location;
  }
}

TEST(EquipChanges, CostumeSlots) {
  ListsFixture f;
  InventoryItem hat = Worn(7, 0x1C00, kShirt);  // costume: slots 0, 8 and 9
  hat.count = 4;
  EXPECT_TRUE(f.S().EquipCostumeItem(hat));
  for (int slot : {0, 8, 9}) EXPECT_EQ(f.S().GetCostumeEquipItem(slot).count, 1) << slot;
  EXPECT_EQ(f.S().GetCostumeEquipItem(1).index, 0);
  EXPECT_EQ(f.windows.events, (Events{"data"}));
  // Slot 15 is no costume slot, even with the item in the inventory.
  f.S().m_inventory = {hat};
  f.S().m_equippedAmmoIndex = 7;
  EXPECT_EQ(f.S().GetCostumeEquipItem(15).index, 0);
  EXPECT_EQ(f.S().GetCostumeEquipItem(10).index, 0);

  f.windows.events.clear();
  EXPECT_TRUE(f.S().SetViewedCostumeItem(Worn(3, 0x0010)));
  EXPECT_EQ(f.S().GetViewedCostumeItem(4).index, 3);
  EXPECT_EQ(f.S().GetViewedCostumeItem(15).index, 0);
  EXPECT_TRUE(f.windows.events.empty());
  f.S().ClearViewedCostumeEquipment();
  EXPECT_EQ(f.S().GetViewedCostumeItem(4).index, 0);
}

TEST(EquipChanges, CostumeUnequip) {
  ListsFixture f;
  f.S().m_inventory = ListOf({{7, 1}});
  f.S().EquipCostumeItem(Worn(7, 0x0C00, kShirt));  // slots 8 and 9
  f.windows.events.clear();
  EXPECT_TRUE(f.S().OnUnequipCostumeItem(0x0C00));
  EXPECT_EQ(f.S().GetCostumeEquipItem(8).index, 0);
  EXPECT_EQ(f.S().GetCostumeEquipItem(9).index, 0);
  EXPECT_EQ(EntriesOf(f.S().m_inventory), (Entries{{7, 2}}));  // merged into the entry of its index
  EXPECT_EQ(f.windows.events, (Events{"chat Cotton Shirt off", "items", "data", "send 60 to 50"}));
  EXPECT_EQ(f.windows.chatColours, (std::vector<std::uint32_t>{255}));
  EXPECT_EQ(f.windows.chatKinds, (std::vector<int>{6}));

  // Ammunition: no costume slot, no line; the ammunition index is cleared and the windows refreshed.
  f.S().EquipCostumeItem(Worn(5, 0x0002));
  f.S().m_equippedAmmoIndex = 3;
  f.windows.events.clear();
  EXPECT_TRUE(f.S().OnUnequipCostumeItem(kAmmoLocation));
  EXPECT_EQ(f.S().m_equippedAmmoIndex, 0);
  EXPECT_EQ(f.S().GetCostumeEquipItem(1).index, 5);
  EXPECT_EQ(f.windows.events, (Events{"data", "data", "send 60 to 50"}));
}

TEST(EquipChanges, IsCostumeLocation) {
  for (std::uint32_t mask : {0x400u, 0x800u, 0xC00u, 0x1000u, 0x1400u, 0x1800u, 0x1C00u, 0x2000u, 0x10000u,
                             0x20000u, 0x40000u, 0x80000u, 0x100000u, 0x200000u})
    EXPECT_TRUE(CClientState::IsCostumeLocation(mask)) << std::hex << mask;
  for (std::uint32_t mask : {0u, 0x1u, 0x100u, 0x300u, 0x8000u, 0x400000u, 0x2400u})
    EXPECT_FALSE(CClientState::IsCostumeLocation(mask)) << std::hex << mask;
}

TEST(EquipChanges, AmmunitionIndexAndTradeOffer) {
  ListsFixture f;
  f.S().SetEquippedAmmoIndex(12);
  EXPECT_EQ(f.S().m_equippedAmmoIndex, 12);
  EXPECT_EQ(f.windows.events, (Events{"data"}));

  // Into the own offer: the count leaves the inventory; a full offer takes nothing.
  f.windows.events.clear();
  f.S().m_inventory = ListOf({{3, 10}});
  EXPECT_TRUE(f.S().AddMyTradeItem(Item(3, 4)));
  EXPECT_EQ(EntriesOf(f.S().m_inventory), (Entries{{3, 6}}));
  EXPECT_EQ(f.S().GetMyTradeItem(0).count, 4);
  EXPECT_EQ(f.windows.events, (Events{"items", "send 23 to 31"}));
  for (int i = 1; i < kTradeSlotCount; ++i) f.S().m_myTradeItems[i] = Item(20 + i, 1);
  f.windows.events.clear();
  EXPECT_FALSE(f.S().AddMyTradeItem(Item(3, 1)));
  EXPECT_EQ(EntriesOf(f.S().m_inventory), (Entries{{3, 6}}));
  EXPECT_TRUE(f.windows.events.empty());
}
