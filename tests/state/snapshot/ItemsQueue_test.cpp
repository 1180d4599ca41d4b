// The item, companion, dungeon, entry-queue and shortcut snapshots: round trips from a filled state and
// the readers' handling of lists, arrays, windows and short records.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "SnapshotFixture.h"
#include "support/state/SnapshotWindowDouble.h"

namespace {

using snapshot_test::Bytes;
using snapshot_test::Join;
using snapshot_test::Record;
using snapshot_test::SnapshotFixture;
using snapshot_test::Text;
using snapshot_test::U32;

InventoryItem Item(int n) {
  InventoryItem item;
  item.type = 4 + n % 3;
  item.index = 2 + n;
  item.location = 0x10u << (n % 4);
  item.count = n + 1;
  item.itemId = std::to_string(1200 + n);
  item.refine = n % 11;
  item.identified = 1;
  item.card[0] = 4001u + static_cast<std::uint32_t>(n);
  item.card[3] = static_cast<std::uint32_t>(n);
  item.bindType = static_cast<std::int16_t>(n % 3);
  item.expireTime = 1700000000u + static_cast<std::uint32_t>(n);
  if (n % 5 == 0) item.name = "named " + std::to_string(n);
  return item;
}

// Every value of chunks 8 to 13 set: 40 items in lists and arrays, every companion, a dungeon, a
// queue with its open windows, and 36 shortcut slots.
void FillLater(CClientState& s, RecordingSnapshotWindowLink& windows) {
  for (const SnapshotTable* t : {&ItemSnapshotTable(), &CompanionSnapshotTable(), &DungeonSnapshotTable()})
    snapshot_test::FillFields(*t, &s);
  std::snprintf(s.m_homunName, sizeof s.m_homunName, "Lif");
  std::snprintf(s.m_mercName, sizeof s.m_mercName, "Archer");
  std::snprintf(s.m_petName, sizeof s.m_petName, "Poring");
  s.m_memorialWndOpen = 0;
  int n = 0;
  for (std::list<InventoryItem>* list : {&s.m_inventory, &s.m_storage, &s.m_cart, &s.m_vendingList})
    for (int i = 0; i < 6; ++i) list->push_back(Item(n++));
  for (InventoryItem* slots : {s.m_equipSlots, s.m_myTradeItems})
    for (int i = 0; i < 8; ++i) slots[i] = Item(n++);
  for (int i = 0; i < kShortcutSlotCount; ++i)
    s.m_shortcutSlots[i] =
        ShortcutSlot{static_cast<std::uint8_t>(1 + i % 2), 500 + i, static_cast<std::int16_t>(i)};
  windows.entryIds = {3, 7};
  windows.hasEntry = true;
  windows.entryId = 7;
  windows.queued = 1;
  windows.queueName = "Tierra";
  windows.readyName = "Flavius";
  windows.entryWindowOpen = true;
  windows.line = 2;
  windows.standByOpen = true;
  windows.persons = 4;
  windows.waiting = 9;
  windows.standByName = "Tierra Canyon";
}

struct LaterChunkRow {
  const char* name;
  std::function<Bytes(const CClientState&)> make;
  std::function<int(CClientState&, const Bytes&)> restore;
};

const LaterChunkRow kLaterChunks[] = {
    {"item", [](const CClientState& s) { return s.MakeItemSnapshot(); },
     [](CClientState& s, const Bytes& b) { return s.RestoreItemSnapshot(b); }},
    {"companion", [](const CClientState& s) { return s.MakeCompanionSnapshot(); },
     [](CClientState& s, const Bytes& b) { return s.RestoreCompanionSnapshot(b); }},
    {"dungeon", [](const CClientState& s) { return s.MakeDungeonSnapshot(); },
     [](CClientState& s, const Bytes& b) { return s.RestoreDungeonSnapshot(b); }},
    {"entry queue", [](const CClientState& s) { return s.MakeEntryQueueSnapshot(); },
     [](CClientState& s, const Bytes& b) { return s.RestoreEntryQueueSnapshot(b); }},
    {"shortcut", [](const CClientState& s) { return s.MakeShortcutSnapshot(); },
     [](CClientState& s, const Bytes& b) { return s.RestoreShortcutSnapshot(b); }},
};

}  // namespace

// Make on a filled state, Restore into a fresh one (and fresh windows), Make there: the same bytes.
TEST(SnapshotRoundTrip, ChunksEightToThirteen) {
  for (const LaterChunkRow& row : kLaterChunks) {
    SCOPED_TRACE(row.name);
    SnapshotFixture f;
    Bytes written;
    {
      RecordingSnapshotWindowLink recorded;
      FillLater(f.a, recorded);
      written = row.make(f.a);
    }
    RecordingSnapshotWindowLink restored;
    restored.entryIds = {3, 7};
    restored.entryWindowOpen = restored.standByOpen = true;
    EXPECT_EQ(row.restore(f.b, written), static_cast<int>(written.size()));
    EXPECT_EQ(row.make(f.b), written);
  }
  SnapshotFixture f;
  RecordingSnapshotWindowLink windows;
  FillLater(f.a, windows);
  f.b.RestoreItemSnapshot(f.a.MakeItemSnapshot());
  ASSERT_EQ(f.b.m_inventory.size(), 6u);
  EXPECT_EQ(f.b.m_inventory.back().itemId, "1205");
  EXPECT_EQ(f.b.m_cart.front().refine, 12 % 11);
  EXPECT_EQ(f.b.m_equipSlots[7].card[0], 4001u + 31u);
  EXPECT_EQ(f.b.m_equipSlots[8].itemId, "0");  // an empty slot comes back cleared, its id text "0"
  f.b.RestoreShortcutSnapshot(f.a.MakeShortcutSnapshot());
  EXPECT_EQ(static_cast<int>(f.b.m_shortcutSlots[35].id), 535);
  EXPECT_EQ(static_cast<int>(f.b.m_shortcutSlots[37].count), 37);
}

TEST(SnapshotEdges, ItemListsAndArrays) {
  InventoryItem optioned = Item(1);
  optioned.optionCount = 2;
  optioned.options[0].id = 9;
  InventoryItem unnamed = Item(2);
  unnamed.itemId = "";
  Bytes one, twelve;
  optioned.MakeRecords(one);
  unnamed.MakeRecords(one);
  for (int i = 0; i < 12; ++i) Item(10 + i).MakeRecords(twelve);
  Bytes partial;  // a group that lacks its refine: the array's work item keeps the previous one's
  Item(30).MakeRecords(partial);
  Bytes noRefine = Join({Record(281), Record(283, U32(7)), Record(282)});
  partial.insert(partial.end(), noRefine.begin(), noRefine.end());

  SnapshotFixture f;
  f.b.m_inventory = {Item(99)};
  for (InventoryItem& slot : f.b.m_costumeSlots) slot = Item(50);
  const Bytes chunk = Join({Record(4500), Record(4510, one), Record(4515, Join({one, Record(999), one})),
                            Record(4516), Record(4601, twelve), Record(4603, partial), Record(4501)});
  EXPECT_EQ(f.b.RestoreItemSnapshot(chunk), static_cast<int>(chunk.size()));
  // Restored items follow the ones held; no options come back; an empty id text comes back as "0".
  ASSERT_EQ(f.b.m_inventory.size(), 3u);
  EXPECT_EQ(f.b.m_inventory.front().itemId, "1299");
  EXPECT_EQ(std::next(f.b.m_inventory.begin())->optionCount, 0);
  EXPECT_EQ(f.b.m_inventory.back().itemId, "0");
  // A foreign group ends the list.
  EXPECT_EQ(f.b.m_storage.size(), 2u);
  EXPECT_TRUE(f.b.m_cart.empty());
  // Twelve groups fill ten slots, no more.
  for (int i = 0; i < kEquipSlotCount; ++i)
    EXPECT_EQ(f.b.m_equipSlots[i].itemId, std::to_string(1210 + i)) << i;
  // Slots after the last group keep what they held; the work item carries over.
  EXPECT_EQ(f.b.m_costumeSlots[0].itemId, "1230");
  EXPECT_EQ(f.b.m_costumeSlots[1].type, 7);
  EXPECT_EQ(f.b.m_costumeSlots[1].refine, Item(30).refine);
  EXPECT_EQ(f.b.m_costumeSlots[2].itemId, "1250");
}

// Item records as a damaged file may hold them: every reader stays within the chunk, adds what the
// whole groups give and leaves the rest as it was.
TEST(SnapshotEdges, DamagedItemRecords) {
  const auto header = [](std::uint16_t id, std::uint32_t length) {
    return Bytes{static_cast<std::uint8_t>(id),           static_cast<std::uint8_t>(id >> 8),
                 static_cast<std::uint8_t>(length),       static_cast<std::uint8_t>(length >> 8),
                 static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
  };
  const Bytes typeSeven = Join({Record(281), Record(283, U32(7))});
  const struct {
    const char* name;
    Bytes chunk;
    std::size_t inventory;  // entries afterwards (one held before)
    std::int32_t firstSlotType;
    std::int32_t tradeMoney;
  } rows[] = {
      {"a list record running past the chunk ends it",
       Join({Record(4500), Record(4701, U32(5)), header(4510, 0xFFFFFFFFu), Bytes{1, 2, 3}}), 1, 9, 5},
      {"a list record of bytes that are no group adds nothing",
       Join({Record(4500), Record(4510, Bytes(40, 0xAB)), Record(4701, U32(6)), Record(4501)}), 1, 9, 6},
      {"half a group header adds nothing",
       Join({Record(4500), Record(4510, Bytes{0x19, 0x01}), Record(4501)}), 1, 9, 0},
      {"a field claiming more than its group ends the list",
       Join({Record(4500), Record(4510, Join({Record(281), header(283, 0xFFFFFFF0u), Bytes{7, 0}})),
             Record(4501)}),
       2, 9, 0},
      {"an array group cut in a header fills its slot and stops",
       Join({Record(4500), Record(4601, Join({typeSeven, Bytes{0x1A, 0x01, 0x04}})), Record(4501)}), 1, 7, 0},
      {"an array group whose begin claims the whole data",
       Join({Record(4500), Record(4601, Join({header(281, 0xFFFFFFFFu), Record(283, U32(7)), Record(282)})),
             Record(4501)}),
       1, 7, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SnapshotFixture f;
    f.b.m_inventory = {Item(1)};
    for (InventoryItem& slot : f.b.m_equipSlots) slot.type = 9;
    EXPECT_EQ(f.b.RestoreItemSnapshot(r.chunk), static_cast<int>(r.chunk.size()));
    EXPECT_EQ(f.b.m_inventory.size(), r.inventory);
    EXPECT_EQ(f.b.m_inventory.front().itemId, "1201");
    EXPECT_EQ(f.b.m_equipSlots[0].type, r.firstSlotType);
    for (int i = 1; i < kEquipSlotCount; ++i) EXPECT_EQ(f.b.m_equipSlots[i].type, 9) << i;
    EXPECT_EQ(f.b.m_myTradeMoney, r.tradeMoney);
  }
}

// A field record shorter than its field replaces only the field's leading bytes; the rest keep what
// the array's work item held from the slot before. A longer one gives the field's width.
TEST(SnapshotEdges, ShortItemFieldRecords) {
  InventoryItem first = Item(30);
  first.refine = 0x11223344;
  first.count = 0x01020304;
  first.card[0] = 5, first.card[1] = 6, first.card[2] = 7, first.card[3] = 8;
  first.bindType = 0x0102;
  first.expireTime = 0xAABBCCDDu;
  const struct {
    const char* name;
    Bytes record;
    std::function<bool(const InventoryItem&)> check;
  } rows[] = {
      {"two bytes of refine", Record(295, Bytes{5, 0}),
       [](const InventoryItem& i) { return i.refine == 0x11220005; }},
      {"one byte of count", Record(287, Bytes{9}),
       [](const InventoryItem& i) { return i.count == 0x01020309; }},
      {"two of the four cards", Record(290, Join({U32(0x10), U32(0x20)})),
       [](const InventoryItem& i) {
         return i.card[0] == 0x10u && i.card[1] == 0x20u && i.card[2] == 7u && i.card[3] == 8u;
       }},
      {"half a card", Record(290, Bytes{0x44, 0x33}),
       [](const InventoryItem& i) { return i.card[0] == 0x3344u && i.card[1] == 6u; }},
      {"one byte of the 16-bit value", Record(296, Bytes{7}),
       [](const InventoryItem& i) { return i.bindType == 0x0107; }},
      {"three bytes of the expiry", Record(297, Bytes{1, 2, 3}),
       [](const InventoryItem& i) { return i.expireTime == 0xAA030201u; }},
      {"an empty refine record", Record(295), [](const InventoryItem& i) { return i.refine == 0x11223344; }},
      {"a refine record longer than its field", Record(295, Bytes{1, 0, 0, 0, 9, 9}),
       [](const InventoryItem& i) { return i.refine == 1; }},
      {"two bytes of the item id read as a number", Record(291, Bytes{0x39, 0x30}),
       [](const InventoryItem& i) { return i.itemId == "12345"; }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Bytes groups;
    first.MakeRecords(groups);
    const Bytes second = Join({Record(281), r.record, Record(282)});
    groups.insert(groups.end(), second.begin(), second.end());
    SnapshotFixture f;
    const Bytes chunk = Join({Record(4500), Record(4602, groups), Record(4501)});
    EXPECT_EQ(f.b.RestoreItemSnapshot(chunk), static_cast<int>(chunk.size()));
    EXPECT_EQ(f.b.m_viewedEquipSlots[0].refine, 0x11223344);
    EXPECT_TRUE(r.check(f.b.m_viewedEquipSlots[1]));
  }
}

TEST(SnapshotEdges, Companions) {
  SnapshotFixture f;
  f.a.m_petJob = -1;
  f.a.m_homunValues.present = 0;
  f.a.m_mercValues.present = 0;
  f.b.m_petJob = 1002;
  f.b.m_homunValues.present = 1;
  f.b.m_mercValues.present = 1;
  f.b.RestoreCompanionSnapshot(f.a.MakeCompanionSnapshot());
  EXPECT_EQ(f.b.m_petJob, -1);
  EXPECT_EQ(f.b.m_homunValues.present, 0);
  EXPECT_EQ(f.b.m_mercValues.present, 0);
  // A name filling its field whole still reads back as a terminated text.
  const Bytes chunk = Join({Record(5000), Record(5303, Bytes(40, 'p')), Record(5001)});
  f.b.RestoreCompanionSnapshot(chunk);
  EXPECT_EQ(std::string(f.b.m_petName), std::string(31, 'p'));
  EXPECT_EQ(f.Redraws(), 0);
}

TEST(SnapshotEdges, DungeonWindow) {
  const struct {
    const char* name;
    Bytes chunk;
    std::vector<std::string> events;
  } rows[] = {
      {"open",
       Join({Record(5500), Record(5510, U32(1)), Record(5515, Text("Sealed Shrine")), Record(5501)}),
       {"open 137"}},
      {"open, no end record", Join({Record(5500), Record(5510, U32(1))}), {"open 137"}},
      {"closed",
       Join({Record(5500), Record(5510, U32(0)), Record(5515, Text("Sealed Shrine")), Record(5501)}),
       {}},
      {"a foreign chunk", Join({Record(5501), Record(5510, U32(1))}), {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SnapshotFixture f;
    RecordingSnapshotWindowLink windows;
    f.b.RestoreDungeonSnapshot(r.chunk);
    EXPECT_EQ(windows.events, r.events);
  }
  SnapshotFixture f;
  RecordingSnapshotWindowLink windows;
  f.b.RestoreDungeonSnapshot(Join({Record(5500), Record(5515, Text(std::string(300, 'd')))}));
  EXPECT_EQ(f.b.m_memorialName, std::string(259, 'd'));
}

TEST(SnapshotEdges, EntryQueue) {
  // Nothing current and the windows closed: only the queued flag is written.
  {
    SnapshotFixture f;
    RecordingSnapshotWindowLink windows;
    windows.queued = 0;
    EXPECT_EQ(f.a.MakeEntryQueueSnapshot(), Join({Record(6500), Record(6512, Bytes{0}), Record(6501)}));
  }
  const struct {
    const char* name;
    Bytes chunk;
    bool windowsOpen;
    std::vector<std::string> events;
    std::int32_t entryAfter;
  } rows[] = {
      {"no current entry keeps the manager's",
       Join({Record(6500), Record(6512, Bytes{1}), Record(6501)}),
       true,
       {"queued 1"},
       3},
      {"an unknown id keeps the manager's",
       Join({Record(6500), Record(6511, U32(42)), Record(6501)}),
       true,
       {"select 42"},
       3},
      {"a known id", Join({Record(6500), Record(6511, U32(7)), Record(6501)}), true, {"select 7"}, 7},
      {"an empty queued record sets the flag",
       Join({Record(6500), Record(6512), Record(6501)}),
       true,
       {"queued 1"},
       3},
      {"names take at most 24 bytes",
       Join({Record(6500), Record(6513, Text(std::string(60, 'q'))), Record(6514, Text("ready")),
             Record(6501)}),
       true,
       {"queue name " + std::string(24, 'q'), "ready name ready"},
       3},
      {"closed windows take nothing",
       Join({Record(6500), Record(6515, U32(2)), Record(6517, U32(4)), Record(6518, U32(9)),
             Record(6516, Text("Tierra")), Record(6501)}),
       false,
       {},
       3},
      {"open windows take the line and the stand-by values",
       Join({Record(6500), Record(6515, U32(2)), Record(6517, U32(4)), Record(6518, U32(9)),
             Record(6516, Text(std::string(120, 's'))), Record(6501)}),
       true,
       {"line 2", "stand-by " + std::string(99, 's') + " 4 9"},
       3},
      {"stand-by numbers missing count as 0",
       Join({Record(6500), Record(6516), Record(6501)}),
       true,
       {"stand-by  0 0"},
       3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SnapshotFixture f;
    RecordingSnapshotWindowLink windows;
    windows.entryIds = {3, 7};
    windows.hasEntry = true;
    windows.entryId = 3;
    windows.entryWindowOpen = windows.standByOpen = r.windowsOpen;
    EXPECT_EQ(f.b.RestoreEntryQueueSnapshot(r.chunk), static_cast<int>(r.chunk.size()));
    EXPECT_EQ(windows.events, r.events);
    EXPECT_EQ(windows.entryId, r.entryAfter);
  }
}

TEST(SnapshotEdges, ShortcutSlots) {
  SnapshotFixture f;
  for (int i = 0; i < kShortcutSlotCount; ++i) f.b.m_shortcutSlots[i] = ShortcutSlot{1, 100 + i, 1};
  Bytes seventy(70);
  for (std::size_t i = 0; i < seventy.size(); ++i) seventy[i] = static_cast<std::uint8_t>(i % 7 == 0 ? 2 : 1);
  const Bytes chunk = Join({Record(7000), Record(7100, seventy), Record(7101, Bytes(20, 3)), Record(7001)});
  EXPECT_EQ(f.b.RestoreShortcutSnapshot(chunk), static_cast<int>(chunk.size()));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(f.b.m_shortcutSlots[i].kind, 2) << i;
  for (int i = 10; i < kShortcutBarSlots; ++i) {
    EXPECT_EQ(f.b.m_shortcutSlots[i].kind, 0) << i;
    EXPECT_EQ(static_cast<int>(f.b.m_shortcutSlots[i].id), 0) << i;
  }
  // The tail takes at most its 14 bytes.
  EXPECT_EQ(f.b.m_shortcutSlots[36].kind, 3);
  EXPECT_EQ(static_cast<int>(f.b.m_shortcutSlots[37].count), 0x0303);
  EXPECT_EQ(f.Redraws(), 0);
}

TEST(SnapshotEdges, EmptyChunk) {
  SnapshotFixture f;
  EXPECT_TRUE(f.a.MakeEmptySnapshot().empty());
  EXPECT_EQ(f.b.RestoreEmptySnapshot({}), 0);
  EXPECT_EQ(f.b.RestoreEmptySnapshot(Record(1)), 0);
}
