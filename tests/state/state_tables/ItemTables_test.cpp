#include "state/ItemTables.h"

#include <gtest/gtest.h>

#include <cstring>

#include "TablesFixture.h"

namespace {

using Ids = std::vector<std::int32_t>;

const char kItemScriptError[] =
    "item.txt \xBD\xBA\xC5\xA9\xB8\xB3\xC6\xAE\xB8\xA6 \xC8\xAE\xC0\xCE\xC7\xD8\xC1\xD6\xBC\xBC\xBF\xE4.";

std::vector<std::string> Lines(const std::vector<const char*>& lines) {
  return std::vector<std::string>(lines.begin(), lines.end());
}

std::string Text(const char* text) {
  return text ? text : "<null>";
}

// The split tables of a data set without "item.txt".
fixtures::GameDataBuilder SplitTables() {
  fixtures::GameDataBuilder data;
  data.DataFile("Num2ItemDisplayNameTable.txt", "1201#Dagger#\r\n")
      .DataFile("IdNum2ItemDisplayNameTable.txt", "1201#Main_Gauche#\r\n")
      .DataFile("IdNum2itemDescTable.txt", "before any id\r\n1201#\r\nParry.\r\n\r\nAttack 43#\r\n")
      .DataFile("Num2itemDescTable.txt", "1201#\r\nAn unknown dagger.#\r\n")
      .DataFile("EventIdNum2ItemDisplayNameTable.txt", "9900#Event_Box#\r\n");
  return data;
}

}  // namespace

TEST(ItemTables, ItemScriptSkipsTheSplitNameTablesButNotTheOthers) {
  TablesFixture f;
  fixtures::GameDataBuilder data = SplitTables();
  data.Item(1201, "Knife", {"A short blade.", "Attack 17"}, "Dagger", {"Unknown."})
      .ItemSameUnidentified(4001, "Poring_Card", {"LUK + 2"})
      .ItemResNames(1201, "knife", "dagger")
      .ItemSlotCount(1201, 3)
      .ItemLocation(1201, 2)
      .DataFile("itemParamTable.txt", "1201#7#9#\r\n1201#1#2#\r\n");
  ASSERT_TRUE(f.Write(data));
  LoadItemTables();

  const ItemTableEntry& knife = FindItemTableEntry(1201);
  EXPECT_STREQ(knife.name, "Knife") << "not the split table's Main Gauche";
  EXPECT_EQ(Lines(knife.descLines), (std::vector<std::string>{"A short blade.", "Attack 17"}));
  EXPECT_STREQ(knife.unidName, "Dagger");
  EXPECT_EQ(Lines(knife.unidDescLines), std::vector<std::string>{"Unknown."});
  EXPECT_STREQ(knife.resName, "knife");
  EXPECT_STREQ(knife.unidResName, "dagger");
  EXPECT_EQ(knife.slotCount, 3);
  EXPECT_EQ(knife.locationMask, 2);
  EXPECT_EQ(knife.params, (std::vector<std::int32_t>{7, 9, 1, 2}));
  EXPECT_EQ(FindItemTableEntry(9900).name, nullptr) << "the event name table is a split table too";

  // The marker record: the unidentified texts are the identified ones; "_" became a blank.
  const ItemTableEntry& card = FindItemTableEntry(4001);
  EXPECT_STREQ(card.name, "Poring Card");
  EXPECT_EQ(card.unidName, card.name);
  EXPECT_EQ(Lines(card.unidDescLines), std::vector<std::string>{"LUK + 2"});
  EXPECT_TRUE(f.errors.texts.empty());
}

TEST(ItemTables, SplitTablesWithoutTheItemScript) {
  TablesFixture f;
  ASSERT_TRUE(f.Write(SplitTables()));
  LoadItemTables();
  const ItemTableEntry& e = FindItemTableEntry(1201);
  EXPECT_STREQ(e.name, "Main Gauche");
  EXPECT_STREQ(e.unidName, "Dagger");
  EXPECT_EQ(Lines(e.descLines), (std::vector<std::string>{"Parry.", "Attack 43"}));
  EXPECT_EQ(Lines(e.unidDescLines), std::vector<std::string>{"An unknown dagger."});
  EXPECT_STREQ(FindItemTableEntry(9900).name, "Event Box");
  // The line before the first id line went to item 0, whose lines the defaults then replace.
  EXPECT_EQ(Lines(FindItemTableEntry(0).descLines), std::vector<std::string>{"Unknown Item"});
}

TEST(ItemTables, DescriptionsBeforeAnyIdGoToItemZeroUntilTheDefaultsReplaceThem) {
  TablesFixture f;
  // The unidentified description table alone: its early lines go to item 0's unidentified lines,
  // which the defaults then set to "Unknown Item"; an item made only by a description table exists.
  fixtures::GameDataBuilder data;
  data.DataFile("Num2itemDescTable.txt", "early line\r\n77\r\nlate line\r\n");
  ASSERT_TRUE(f.Write(data));
  CItemTables tables;
  tables.Load();
  EXPECT_EQ(Lines(tables.FindItem(77).unidDescLines), std::vector<std::string>{"late line"});
  EXPECT_EQ(tables.ItemCount(), 3u) << "items -1, 0 and 77";
}

TEST(ItemTables, CutShortRecordShowsOneBoxAndLoadingGoesOn) {
  TablesFixture f;
  fixtures::GameDataBuilder data;
  data.Item(501, "Red_Potion", {"Heals."}, "Red_Potion", {"Heals."})
      .AppendData("item.txt", "502#\r\nOrange_Potion#\r\nHeals more.#\r\n")  // ends after field 3
      .DataFile("eventItem.txt", "900#\r\nBox#\r\n")                         // ends after field 2
      .ItemSlotCount(501, 2);
  ASSERT_TRUE(f.Write(data));
  LoadItemTables();
  EXPECT_EQ(f.errors.texts, (std::vector<std::string>{kItemScriptError, kItemScriptError}))
      << "one box per file";
  EXPECT_STREQ(FindItemTableEntry(501).name, "Red Potion");
  EXPECT_EQ(FindItemTableEntry(502).name, nullptr) << "the cut-short record is not taken";
  EXPECT_EQ(FindItemTableEntry(501).slotCount, 2) << "the later tables are read";
}

TEST(ItemTables, CardsBooksQuestsAndMetalProcessGroups) {
  TablesFixture f;
  fixtures::GameDataBuilder data;
  data.Card(4001, "Lucky", false, "poring")
      .Card(4002, "of Vitality", true)
      .AppendData("CardPostfixNameTable.txt", "4002#\r\n")  // listed twice: keeps its name
      .BookItem(7015)
      .DataFile("questID2display.txt", "7100#a#b#c#d#e#\r\n7101#short#\r\n")
      .DataFile("MetalProcessItemList.txt", "loose\r\n3\r\nore\r\nsteel#\r\n");
  ASSERT_TRUE(f.Write(data));
  LoadItemTables();
  EXPECT_TRUE(IsCardItem(4001));
  EXPECT_STREQ(FindCardEntry(4001).prefixName, "Lucky");
  EXPECT_STREQ(FindCardEntry(4001).illustName, "poring");
  EXPECT_EQ(FindCardEntry(4001).suffixName, nullptr);
  EXPECT_STREQ(FindCardEntry(4002).prefixName, "") << "a card in both tables ends as a suffix";
  EXPECT_STREQ(FindCardEntry(4002).suffixName, "of Vitality");
  EXPECT_FALSE(IsCardItem(4003));
  EXPECT_EQ(FindCardEntry(4003).prefixName, nullptr);
  EXPECT_TRUE(IsBookItem(7015));
  EXPECT_FALSE(IsBookItem(7016));
  EXPECT_STREQ(FindItemQuestEntry(7100).fields[4], "e");
  EXPECT_EQ(FindItemQuestEntry(7101).fields[0], nullptr) << "a short last row is not taken";
  std::vector<std::string> group3(FindMetalProcessGroup(3).begin(), FindMetalProcessGroup(3).end());
  EXPECT_EQ(group3, (std::vector<std::string>{"ore", "steel"}));
  EXPECT_EQ(Text(FindMetalProcessGroup(0).front()), "loose");
  EXPECT_TRUE(FindMetalProcessGroup(4).empty());
}

// Ids 0 and -1 read the "Unknown Item" entry and the "sorry" card illustration; other unknown ids
// read the empty entry. The placeholders are not cards.
TEST(ItemTables, UnknownIdsAndThePlaceholders) {
  TablesFixture f;
  LoadItemTables();  // no files at all
  for (std::int32_t id : {0, -1}) {
    SCOPED_TRACE(id);
    const ItemTableEntry& e = FindItemTableEntry(id);
    EXPECT_STREQ(e.name, "Unknown Item");
    EXPECT_STREQ(e.unidName, "Unknown Item");
    EXPECT_STREQ(e.resName, "\xBB\xE7\xB0\xFA");
    EXPECT_STREQ(e.unidResName, "\xBB\xE7\xB0\xFA");
    EXPECT_EQ(Lines(e.descLines), std::vector<std::string>{"Unknown Item"});
    EXPECT_STREQ(FindCardEntry(id).illustName, "sorry");
    EXPECT_FALSE(IsCardItem(id));
  }
  const ItemTableEntry& none = FindItemTableEntry(12345);
  EXPECT_EQ(none.name, nullptr);
  EXPECT_EQ(none.slotCount, 0);
  EXPECT_TRUE(none.descLines.empty());
  EXPECT_EQ(&none, &FindItemTableEntry(54321)) << "one shared empty entry";
  EXPECT_TRUE(f.errors.texts.empty());
}

TEST(ItemTables, FindItemIdsByName) {
  TablesFixture f;
  fixtures::GameDataBuilder data;
  data.ItemSameUnidentified(501, "Red_Potion", {})
      .ItemSameUnidentified(502, "Orange_Potion", {})
      .ItemSameUnidentified(4001, "Poring_Card", {})
      .ItemSameUnidentified(4002, "Fabre_Card", {})
      .ItemSameUnidentified(4003, "", {})  // no name: never found, not even by its card name
      .Card(4001, "Lucky")
      .Card(4002, "of Vitality", true)
      .Card(4003, "Potion");
  ASSERT_TRUE(f.Write(data));
  LoadItemTables();
  const struct {
    const char* text;
    bool cardsOnly, partial;
    Ids expected;
  } rows[] = {
      {"Red Potion", false, false, {501}}, {"Potion", false, false, {}},
      {"Potion", false, true, {501, 502}}, {"Vital", false, true, {4002}},  // the suffix name, once
      {"Vital", true, true, {4002}},       {"Potion", true, true, {}},
      {"Lucky", true, false, {4001}},      {"Unknown Item", false, false, {-1, 0}},
      {"Unknown Item", true, false, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.text) + (row.cardsOnly ? " cards" : "") + (row.partial ? " partial" : ""));
    EXPECT_EQ(FindItemIdsByName(row.text, row.cardsOnly, row.partial), row.expected);
  }
}

// Item names step by character: a "_" that is the second byte of a double-byte character stays.
TEST(ItemTables, UnderscoresBecomeBlanksOnlyAsWholeCharacters) {
  TablesFixture f;
  fixtures::GameDataBuilder data;
  data.DataFile("IdNum2ItemDisplayNameTable.txt", "10#\x81_A_B#\r\n");
  ASSERT_TRUE(f.Write(data));
  LoadItemTables();
  EXPECT_STREQ(FindItemTableEntry(10).name, "\x81_A B");
  {
    ScopedValue<int> singleByte(ServiceCodePage, 1252);
    LoadItemTables();
    EXPECT_STREQ(FindItemTableEntry(10).name, "\x81 A B");
  }
}
