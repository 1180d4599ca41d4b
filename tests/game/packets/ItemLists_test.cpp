// The item list packets fed through the game mode's connection: every record version of the normal
// and equipment lists read field by field, the list replacing only its own kind of entries, worn items
// going to the equipment or costume slots, the pet egg mark, the option block, short tails, and the
// viewed equipment with its header and window.
#include <algorithm>
#include <string>
#include <vector>

#include "core/WindowIds.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"

namespace {

// What a record carries; a field the version lacks is not written.
struct RecordValues {
  int index = 0;
  int itemId = 0;
  int type = 0;
  int identified = 0;
  int count = 0;
  std::uint32_t equipLocations = 0;
  std::uint32_t location = 0;
  int markFlag = 0;
  int refine = 0;
  int cards[4] = {};
  std::uint32_t timeValue = 0;
  int bindState = 0;
  int lookId = 0;
  int tabFlag = 0;
};

// Field offsets of a record version (-1: not carried), as a server writes them.
struct RecordLayout {
  const char* name;
  int listId;  // the list packet that carries this version
  int size;
  int type, identified, count, equipLocations, locationWidth, location, markFlag, refine, cards, time, bind,
      look, options, flags;
  bool equipFlags;
};
const RecordLayout kItemRecordLayouts[] = {
    {"normal 1", 0x00A3, 10, 4, 5, 6, -1, 2, 8, -1, -1, -1, -1, -1, -1, -1, -1, false},
    {"normal 2", 0x01EE, 18, 4, 5, 6, -1, 2, 8, -1, -1, 10, -1, -1, -1, -1, -1, false},
    {"normal 3", 0x02E8, 22, 4, 5, 6, -1, 2, 8, -1, -1, 10, 18, -1, -1, -1, -1, false},
    {"normal 4", 0x0900, 22, 4, -1, 5, -1, 2, 7, -1, -1, 9, 17, -1, -1, -1, 21, false},
    {"normal 5", 0x0991, 24, 4, -1, 5, -1, 4, 7, -1, -1, 11, 19, -1, -1, -1, 23, false},
    {"equip 1", 0x00A4, 20, 4, 5, -1, 6, 2, 8, 10, 11, 12, -1, -1, -1, -1, -1, true},
    {"equip 2", 0x0295, 24, 4, 5, -1, 6, 2, 8, 10, 11, 12, 20, -1, -1, -1, -1, true},
    {"equip 3", 0x02D0, 28, 4, 5, -1, 6, 2, 8, 10, 11, 12, 20, 24, 26, -1, -1, true},
    {"equip 4", 0x0901, 27, 4, -1, -1, 5, 2, 7, -1, 9, 10, 18, 22, 24, -1, 26, true},
    {"equip 5", 0x0992, 31, 4, -1, -1, 5, 4, 9, -1, 13, 14, 22, 26, 28, -1, 30, true},
    {"equip 6", 0x0A0D, 57, 4, -1, -1, 5, 4, 9, -1, 13, 14, 22, 26, 28, 31, 56, true},
};

Bytes Record(const RecordLayout& l, const RecordValues& v) {
  Bytes r(static_cast<std::size_t>(l.size), 0);
  ActorPacketsTest::Put(r, 0, 2, v.index);
  ActorPacketsTest::Put(r, 2, 2, v.itemId);
  ActorPacketsTest::Put(r, l.type, 1, v.type);
  ActorPacketsTest::Put(r, l.identified, 1, v.identified);
  ActorPacketsTest::Put(r, l.count, 2, v.count);
  ActorPacketsTest::Put(r, l.equipLocations, l.locationWidth, v.equipLocations);
  ActorPacketsTest::Put(r, l.location, l.locationWidth, v.location);
  ActorPacketsTest::Put(r, l.markFlag, 1, v.markFlag);
  ActorPacketsTest::Put(r, l.refine, 1, v.refine);
  for (int i = 0; i < 4 && l.cards >= 0; ++i) ActorPacketsTest::Put(r, l.cards + 2 * i, 2, v.cards[i]);
  ActorPacketsTest::Put(r, l.time, 4, v.timeValue);
  ActorPacketsTest::Put(r, l.bind, 2, v.bindState);
  ActorPacketsTest::Put(r, l.look, 2, v.lookId);
  if (l.flags >= 0) {
    const int flags =
        l.equipFlags ? (v.identified | v.markFlag << 1 | v.tabFlag << 2) : (v.identified | v.tabFlag << 1);
    ActorPacketsTest::Put(r, l.flags, 1, flags);
  }
  return r;
}

// A list packet: the header, the records, then `tail` stray bytes.
Bytes List(int id, int header, const std::vector<Bytes>& records, int tail = 0) {
  Bytes p(static_cast<std::size_t>(header), 0);
  for (const Bytes& r : records) p.insert(p.end(), r.begin(), r.end());
  p.insert(p.end(), static_cast<std::size_t>(tail), 0x5A);
  support::PutU16(p, 0, static_cast<std::uint16_t>(id));
  support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
  return p;
}

class ItemListsTest : public ActorPacketsTest {
 protected:
  ItemListsTest() {
    WindowClass c;
    c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
    RegisterWindowClass(kOtherEquipWnd, c);
  }
  ~ItemListsTest() override {
    Stop();
    UnregisterWindowClass(kOtherEquipWnd);
  }
  static std::vector<InventoryItem> Inventory() {
    std::vector<InventoryItem> items;
    for (int n = 0; n < g_clientState.GetInventoryCount(); ++n)
      items.push_back(g_clientState.GetInventoryItemAt(n));
    return items;
  }
  static bool Equipped(int index) {
    for (int slot = 0; slot < 10; ++slot)
      if (g_clientState.GetEquippedItem(slot).index == index) return true;
    return false;
  }
  static bool InCostume(int index) {
    for (int slot = 0; slot < 10; ++slot)
      if (g_clientState.GetCostumeEquipItem(slot).index == index) return true;
    return false;
  }
};

TEST_F(ItemListsTest, EveryRecordVersionFillsTheItemFieldByField) {
  StartLoop();
  RecordValues v;
  v.index = 7;
  v.itemId = 0xB1C2;  // above 32767: the id is unsigned
  v.type = 200;
  v.identified = 1;
  v.count = 1234;
  v.equipLocations = 0x00018001;
  v.markFlag = 1;
  v.refine = 250;
  v.cards[0] = 0xFFF1;
  v.cards[1] = 2;
  v.cards[2] = 3;
  v.cards[3] = 4;
  v.timeValue = 0xF0000001u;
  v.bindState = 2;
  v.lookId = 0xFEDC;
  v.tabFlag = 1;
  // The three flags one at a time, so that a flag read from the wrong place shows.
  struct Flags {
    int identified, mark, tab;
  };
  const Flags flagCases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (const Flags& f : flagCases)
    for (const RecordLayout& l : kItemRecordLayouts) {
      SCOPED_TRACE(std::string(l.name) + " flags " + std::to_string(f.identified) + std::to_string(f.mark) +
                   std::to_string(f.tab));
      v.identified = f.identified;
      v.markFlag = f.mark;
      v.tabFlag = f.tab;
      g_clientState.m_inventory.clear();
      FeedAndPass(List(l.listId, 4, {Record(l, v)}));
      const std::vector<InventoryItem> items = Inventory();
      ASSERT_EQ(items.size(), 1u);
      const InventoryItem& it = items[0];
      const std::uint32_t locationMask = l.locationWidth == 4 ? 0xFFFFFFFFu : 0xFFFFu;
      EXPECT_EQ(it.index, 7);
      EXPECT_EQ(it.itemId, std::to_string(0xB1C2));
      EXPECT_EQ(it.type, 200);
      EXPECT_EQ(it.identified, f.identified);
      EXPECT_EQ(it.count, l.count >= 0 ? 1234 : 1);
      EXPECT_EQ(it.location, l.equipLocations >= 0 ? (v.equipLocations & locationMask) : 0u);
      EXPECT_EQ(it.wearLocation, 0u);
      EXPECT_EQ(it.damaged, l.equipFlags ? f.mark : 0);
      EXPECT_EQ(it.refine, l.refine >= 0 ? 250 : 0);
      EXPECT_EQ(it.card[0], l.cards >= 0 ? 0xFFF1u : 0u);
      EXPECT_EQ(it.card[3], l.cards >= 0 ? 4u : 0u);
      EXPECT_EQ(it.expireTime, l.time >= 0 ? 0xF0000001u : 0u);
      EXPECT_EQ(it.bindType, l.bind >= 0 ? 2 : 0);
      EXPECT_EQ(it.viewSprite, l.look >= 0 ? 0xFEDCu : 0u);
      EXPECT_EQ(it.favoriteTab, l.flags >= 0 ? f.tab : 0);
      EXPECT_EQ(it.optionCount, 0);
    }
}

TEST_F(ItemListsTest, NormalListReplacesOnlyNormalEntriesAndKeepsCountZeroRecords) {
  StartLoop();
  const RecordLayout& normal = kItemRecordLayouts[4];
  const RecordLayout& equip = kItemRecordLayouts[9];
  RecordValues sword;
  sword.index = 2;
  sword.itemId = 1101;
  sword.type = 5;
  sword.equipLocations = 2;
  RecordValues potion;
  potion.index = 3;
  potion.itemId = 501;
  potion.type = 0;
  potion.count = 5;
  FeedAndPass(List(equip.listId, 4, {Record(equip, sword)}));
  FeedAndPass(List(normal.listId, 4, {Record(normal, potion)}));
  // A later normal list drops the potion and keeps the sword; a count-0 record of a new index is kept.
  RecordValues herb;
  herb.index = 9;
  herb.itemId = 507;
  herb.type = 0;
  herb.count = 0;
  FeedAndPass(List(normal.listId, 4, {Record(normal, herb)}, 7));
  const std::vector<InventoryItem> items = Inventory();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].index, 2);
  EXPECT_EQ(items[1].index, 9);
  EXPECT_EQ(items[1].count, 0);
  // A record repeated in one list leaves the last values.
  potion.count = 8;
  RecordValues again = potion;
  again.count = 3;
  FeedAndPass(List(normal.listId, 4, {Record(normal, potion), Record(normal, again)}));
  EXPECT_EQ(g_clientState.GetInventoryItemByIndex(3).count, 3);
}

// A list of any length fills the inventory and has the item windows read it twice: once as the old
// entries of its kind go, once after the last record (a read per record would walk the whole
// inventory again for each of thousands of records).
TEST_F(ItemListsTest, AListOfAnyLengthIsReadByTheItemWindowsTwice) {
  WindowClass recording;
  recording.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
  RegisterWindowClass(kItemWnd, recording);
  StartLoop();
  UIWindowMgr::GetInstance()->MakeWindow(kItemWnd);
  const std::string read =
      "send " + std::to_string(kItemWnd) + " " + std::to_string(kWndMsgReadDataAgain) + " 0";
  struct Case {
    const RecordLayout& layout;
    int records;
  };
  for (const Case c : {Case{kItemRecordLayouts[4], 1}, Case{kItemRecordLayouts[4], 2000},
                       Case{kItemRecordLayouts[9], 1}, Case{kItemRecordLayouts[9], 2000}}) {
    SCOPED_TRACE(testing::Message() << c.layout.name << " x" << c.records);
    std::vector<Bytes> records;
    for (int i = 0; i < c.records; ++i) {
      RecordValues v;
      v.index = i + 2;
      v.itemId = 501;
      v.type = c.layout.equipFlags ? 5 : 0;
      v.count = 1;
      records.push_back(Record(c.layout, v));
    }
    g_clientState.m_inventory.clear();
    log.events.clear();
    FeedAndPass(List(c.layout.listId, 4, records));
    EXPECT_EQ(g_clientState.GetInventoryCount(), c.records);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), read), 2);
  }
  Stop();
  UIWindowMgr::GetInstance()->DestroyAllWindows();
  UnregisterWindowClass(kItemWnd);
}

TEST_F(ItemListsTest, WornEquipmentGoesToItsSlotsAndNotIntoTheInventory) {
  StartLoop();
  const std::uint32_t kCostumeHead = 0x400;  // a costume location
  ASSERT_TRUE(CClientState::IsCostumeLocation(kCostumeHead));
  struct Case {
    const char* name;
    int layout;
    bool costumeSlots;
  };
  const Case cases[] = {{"oldest: all through the normal slots", 5, false},
                        {"with costume slots", 7, true},
                        {"wide locations", 9, true},
                        {"with options", 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordLayout& l = kItemRecordLayouts[c.layout];
    RecordValues armour;
    armour.index = 4;
    armour.itemId = 2301;
    armour.type = 4;
    armour.equipLocations = 0x10;
    armour.location = 0x10;
    RecordValues hat = armour;
    hat.index = 5;
    hat.equipLocations = hat.location = kCostumeHead;
    RecordValues carried = armour;
    carried.index = 6;
    carried.location = 0;
    FeedAndPass(List(l.listId, 4, {Record(l, armour), Record(l, hat), Record(l, carried)}, l.size - 1));
    const std::vector<InventoryItem> items = Inventory();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].index, 6);
    EXPECT_EQ(items[0].count, 1);
    EXPECT_TRUE(Equipped(4));
    EXPECT_EQ(InCostume(5), c.costumeSlots);
    EXPECT_EQ(Equipped(5), !c.costumeSlots);
  }
  // A new list empties the slots it covers before it fills them.
  const RecordLayout& l = kItemRecordLayouts[9];
  RecordValues carried;
  carried.index = 8;
  carried.itemId = 2302;
  carried.type = 4;
  FeedAndPass(List(l.listId, 4, {Record(l, carried)}));
  EXPECT_FALSE(Equipped(4));
  EXPECT_FALSE(InCostume(5));
  ASSERT_EQ(Inventory().size(), 1u);
}

TEST_F(ItemListsTest, MarkedPetEggIsTheActiveEggOnlyInTheOwnList) {
  StartLoop();
  g_clientState.m_petEggIndex = -1;
  const RecordLayout& l = kItemRecordLayouts[8];
  struct Case {
    int itemId, mark, expected;
  };
  const Case cases[] = {{9001, 0, -1}, {501, 1, -1}, {9001, 1, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId * 10 + c.mark);
    g_clientState.m_petEggIndex = -1;
    RecordValues egg;
    egg.index = 12;
    egg.itemId = c.itemId;
    egg.type = 7;
    egg.markFlag = c.mark;
    FeedAndPass(List(l.listId, 4, {Record(l, egg)}));
    EXPECT_EQ(g_clientState.m_petEggIndex, c.expected);
  }
  // The same marked egg in another player's equipment leaves the index alone.
  g_clientState.m_petEggIndex = -1;
  RecordValues egg;
  egg.index = 12;
  egg.itemId = 9001;
  egg.type = 7;
  egg.markFlag = 1;
  egg.location = 0x10;
  FeedAndPass(List(0x0906, 45, {Record(l, egg)}));
  EXPECT_EQ(g_clientState.m_petEggIndex, -1);
}

TEST_F(ItemListsTest, OptionBlockCountsEntriesWithAnIdAndCopiesThatMany) {
  StartLoop();
  const RecordLayout& l = kItemRecordLayouts[10];
  struct Option {
    int id, value, param;
  };
  struct Case {
    const char* name;
    Option options[5];
    int count;
  };
  const Case cases[] = {
      {"none", {}, 0},
      {"first two", {{11, -5, 1}, {12, 300, 2}}, 2},
      {"empty first, then one", {{0, 7, 7}, {12, 300, 2}}, 1},
      {"all five", {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordValues v;
    v.index = 3;
    v.itemId = 1201;
    v.type = 5;
    Bytes r = Record(l, v);
    Put(r, 30, 1, 99);  // the record's own count byte is not used
    for (int i = 0; i < 5; ++i) {
      Put(r, 31 + 5 * i, 2, c.options[i].id);
      Put(r, 33 + 5 * i, 2, c.options[i].value);
      Put(r, 35 + 5 * i, 1, c.options[i].param);
    }
    FeedAndPass(List(l.listId, 4, {r}));
    const InventoryItem it = g_clientState.GetInventoryItemByIndex(3);
    ASSERT_EQ(it.optionCount, c.count);
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(it.options[i].id, c.options[i].id);
      EXPECT_EQ(it.options[i].value, c.options[i].value);
      EXPECT_EQ(it.options[i].param, c.options[i].param);
    }
    for (int i = c.count; i < 5; ++i) EXPECT_EQ(it.options[i].id, 0);
  }
}

TEST_F(ItemListsTest, ViewedEquipmentStoresTheViewAndTogglesItsWindow) {
  StartLoop();
  struct Case {
    int id;
    int layout;
    bool tabKept;
  };
  const Case cases[] = {{0x0859, 7, false}, {0x0906, 8, true}, {0x0997, 9, false}, {0x0A2D, 10, true}};
  bool open = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const RecordLayout& l = kItemRecordLayouts[c.layout];
    RecordValues worn;
    worn.index = 1;
    worn.itemId = 2301;
    worn.type = 4;
    worn.equipLocations = worn.location = 0x10;
    worn.tabFlag = 1;
    RecordValues hat = worn;
    hat.index = 2;
    hat.location = 0x400;
    RecordValues carried = worn;
    carried.index = 3;
    carried.location = 0;
    Bytes p = List(c.id, 45, {Record(l, worn), Record(l, hat), Record(l, carried)}, 3);
    PutText(p, 4, "ABCDEFGHIJKLMNOPQRSTUVWX");  // all 24 bytes, no terminator
    Put(p, 28, 2, 4008);
    Put(p, 30, 2, 17);
    Put(p, 40, 2, 5);
    Put(p, 42, 2, 9);
    Put(p, 44, 1, 1);
    FeedAndPass(p);
    const ViewedPlayer& viewed = g_clientState.m_viewedPlayer;
    EXPECT_EQ(viewed.name, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(viewed.job, 4008);
    EXPECT_EQ(viewed.head, 17);
    EXPECT_EQ(viewed.hairColor, 5);
    EXPECT_EQ(viewed.clothColor, 9);
    EXPECT_EQ(viewed.sex, 1);
    bool worn1 = false, costume2 = false, anywhere3 = false;
    for (int slot = 0; slot < 10; ++slot) {
      const InventoryItem e = g_clientState.GetViewedEquipItem(slot);
      const InventoryItem k = g_clientState.GetViewedCostumeItem(slot);
      if (e.index == 1) {
        worn1 = true;
        EXPECT_EQ(e.favoriteTab, c.tabKept ? 1 : 0);
      }
      costume2 |= k.index == 2;
      anywhere3 |= e.index == 3 || k.index == 3;
    }
    EXPECT_TRUE(worn1);
    EXPECT_TRUE(costume2);
    EXPECT_FALSE(anywhere3);
    EXPECT_TRUE(Inventory().empty());  // the viewed items are not the player's
    // Each packet opens the window when it is closed and closes it when it is open.
    open = !open;
    EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kOtherEquipWnd) != nullptr, open);
  }
}

TEST_F(ItemListsTest, ShortOldestViewedEquipmentIsDroppedWhole) {
  StartLoop();
  Bytes p = List(0x02D7, 43, {});
  FeedAndPass(p);
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kOtherEquipWnd), nullptr);
  FeedAndPass(List(0x02D7, 45, {}));
  EXPECT_NE(UIWindowMgr::GetInstance()->GetWindow(kOtherEquipWnd), nullptr);
}

}  // namespace
