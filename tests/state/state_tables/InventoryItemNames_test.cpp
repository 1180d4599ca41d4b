// The shown names of items, built from the item tables and the message table.
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "core/MsgStringTable.h"
#include "state/InventoryItem.h"
#include "state/ItemTables.h"
#include "support/state/StateLinkDoubles.h"

namespace {

// The message table with "m<n>" as the text of message n (the file table of a non-Korean service).
struct ItemNamesFixture : TablesFixture {
  ItemNamesFixture() {
    std::string messages;
    for (int i = 0; i < kMessageCount; ++i) messages += "m" + std::to_string(i) + "#\r\n";
    fixtures::GameDataBuilder data;
    data.DataFile("msgStringTable.txt", messages)
        .ItemSameUnidentified(1201, "Knife", {"Attack 17"})
        .Item(2301, "Cotton_Shirt", {"Defence 1"}, "Shirt", {"Unknown shirt."})
        .ItemSameUnidentified(501, "Red_Potion", {})
        .ItemSameUnidentified(9001, "Egg", {})
        .ItemResNames(2301, "cotton_shirt", "shirt")
        .ItemSlotCount(1201, 4)
        .ItemSlotCount(2301, 2)
        .Card(4001, "Lucky")
        .Card(4002, "of Vitality", true)
        .Card(4003, "Sharp");
    EXPECT_TRUE(Write(data));
    LoadMessageTable();
    LoadItemTables();
    game.characterNames[0x00020001] = "Smith";
  }
  ~ItemNamesFixture() { ResetMessageTable(); }
  RecordingStateGameLink game;
};

InventoryItem Item(std::int32_t id, std::int32_t type, std::int32_t refine, std::uint32_t c0 = 0,
                   std::uint32_t c1 = 0, std::uint32_t c2 = 0, std::uint32_t c3 = 0) {
  InventoryItem item;
  item.SetItemId(id);
  item.type = type;
  item.refine = refine;
  item.identified = 1;
  item.card[0] = c0;
  item.card[1] = c1;
  item.card[2] = c2;
  item.card[3] = c3;
  return item;
}

}  // namespace

TEST(InventoryItemNames, DisplayNames) {
  ItemNamesFixture f;
  InventoryItem unidentified = Item(2301, 5, 4, 4001);
  unidentified.identified = 0;
  const struct {
    const char* what;
    InventoryItem item;
    std::string expected;
  } rows[] = {
      {"unknown equipment, refine 7", Item(99999, 4, 7), "+7  "},
      {"four equal prefix cards", Item(1201, 4, 0, 4001, 4001, 4001, 4001), "m448 Lucky Knife [4]"},
      {"two prefixes and a suffix pair", Item(1201, 4, 3, 4003, 4002, 4001, 4002),
       "+3 Sharp Lucky Knife of Vitality m446 [4]"},
      {"no cards", Item(2301, 5, 0), "Cotton Shirt [2]"},
      {"not equipment: no refine", Item(501, 3, 9), "Red Potion"},
      {"unidentified: the unidentified name only", unidentified, "Shirt"},
      {"tagged: message 756 first, no refine", Item(1201, 4, 5, 0, 0, 0, 1), "m756Knife"},
      {"named item with maker", Item(1201, 4, 2, 254, 0, 1, 2), "+2 Smithm450Knife"},
      {"named item of an unknown maker", Item(1201, 4, 0, 254, 0, 9, 9), "m581m450Knife"},
      {"special id range: card in slot 0", Item(9001, 3, 0, 4001), "Egg"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.item.GetDisplayName(), row.expected);
  }
}

// A forged weapon (element 3, strength 10) orders its parts by service type.
TEST(InventoryItemNames, ForgedWeaponPartsByServiceType) {
  ItemNamesFixture f;
  const InventoryItem forged = Item(1201, 4, 0, kCardForgedWeapon, 3 | 10 << 8, 1, 2);
  const struct {
    int service;
    std::string expected;
  } rows[] = {{0, "m460Smithm451Knife"}, {12, "Knifem451m460Smith"}, {14, "m460Knifem451Smith"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.service);
    f.service.Set(row.service);
    EXPECT_EQ(forged.GetDisplayName(), row.expected);
  }
}

TEST(InventoryItemNames, HasCardsAndGradeColours) {
  ItemNamesFixture f;
  const struct {
    const char* what;
    InventoryItem item;
    bool hasCards;
    std::uint32_t colour;
  } rows[] = {
      {"four equal cards, four slots", Item(1201, 4, 0, 4001, 4001, 4001, 4001), true, 0},
      {"two slots, cards in slots 2 and 3", Item(2301, 5, 0, 0, 0, 4001, 4002), true, 0x00BFFF},
      {"two slots, one card beyond", Item(2301, 5, 0, 4001, 0, 0, 4003), true, 0xADFF2F},
      {"unknown item, four cards", Item(99999, 4, 0, 4001, 4002, 4003, 4001), true, 0x9400D3},
      {"empty slots are no cards", Item(99999, 4, 0), false, 0},
      {"forged weapon", Item(1201, 4, 0, 255, 4001, 4001, 4001), false, 0},
      {"not equipment, card in slot 1 only", Item(501, 3, 0, 0, 4001), false, 0},
      {"not equipment, card in slot 0", Item(501, 3, 0, 4001), true, 0xADFF2F},
      {"special id range, no card in slot 0", Item(9001, 4, 0, 0, 4001), false, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.item.HasCards(), row.hasCards);
    EXPECT_EQ(row.item.GetGradeColor(), row.colour);
  }
}

TEST(InventoryItemNames, TableTextsOfTheRecord) {
  ItemNamesFixture f;
  InventoryItem shirt = Item(2301, 5, 0);
  EXPECT_STREQ(shirt.GetResName(), "cotton_shirt");
  EXPECT_EQ(shirt.GetDescriptionLines().size(), 1u);
  EXPECT_STREQ(shirt.GetDescriptionLines()[0], "Defence 1");
  EXPECT_EQ(shirt.GetSlotCount(), 2);
  shirt.identified = 0;
  EXPECT_STREQ(shirt.GetResName(), "shirt");
  EXPECT_STREQ(shirt.GetDescriptionLines()[0], "Unknown shirt.");
  std::string out;
  EXPECT_EQ(shirt.GetUnidentifiedName(out), 5);
  EXPECT_EQ(out, "Shirt");

  const InventoryItem unknown = Item(99999, 4, 0);
  EXPECT_STREQ(unknown.GetResName(), "");
  EXPECT_TRUE(unknown.GetDescriptionLines().empty());
  out.clear();
  EXPECT_EQ(unknown.GetBaseName(out), 1);
  EXPECT_EQ(out, " ");
  std::string prefixes, suffixes;
  const InventoryItem carded = Item(1201, 4, 0, 4002, 4001, 4002, 4002);
  EXPECT_EQ(carded.GetCardPrefixes(prefixes), 6);
  EXPECT_EQ(prefixes, "Lucky ");
  const int written = carded.GetCardSuffixes(suffixes);
  EXPECT_EQ(written, static_cast<int>(suffixes.size()));
  EXPECT_EQ(suffixes, " of Vitality m447");
}
