// The character, status, quest and party snapshots: what one state writes another reads back byte for
// byte, and how the readers take short, long, missing and foreign records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "SnapshotFixture.h"

namespace {

using snapshot_test::Bytes;
using snapshot_test::Join;
using snapshot_test::Record;
using snapshot_test::SnapshotFixture;
using snapshot_test::Text;
using snapshot_test::U32;

QuestRecord Quest(std::int32_t id, std::uint8_t hunts) {
  QuestRecord q;
  q.questId = id;
  q.active = 1;
  q.endYear = 2026;
  q.endMonth = 12;
  q.endDay = 14;
  q.endHour = 21;
  q.endMinute = 5;
  q.huntCount = hunts;
  for (int i = 0; i < hunts; ++i) {
    q.huntMonsterIds[i] = 1000 + i;
    q.huntCounts[i] = static_cast<std::int16_t>(10 * (i + 1));
    std::snprintf(q.hunts[i].monsterName, sizeof q.hunts[i].monsterName, "monster %d", i);
    q.hunts[i].value = static_cast<std::uint16_t>(i + 7);
    q.hunts[i].flag = static_cast<std::uint8_t>(i);
  }
  return q;
}

PartyMemberInfo Member(std::int32_t account, const std::string& name, const std::string& map) {
  PartyMemberInfo m;
  m.valid = 1;
  m.accountId = account;
  m.charId = account + 100;
  m.name = name;
  m.mapName = map;
  m.role = account == 1 ? 0 : 1;
  m.state = account % 2;
  m.color = 0xFF00FF00u + static_cast<std::uint32_t>(account);
  return m;
}

// A state with every field of chunks 3, 4, 6 and 7 set: the table's fields by pattern, then the
// values the tests read by name.
void Fill(CClientState& s) {
  for (const SnapshotTable* t :
       {&CharacterSnapshotTable(), &StatusSnapshotTable(), &QuestSnapshotTable(), &PartySnapshotTable()})
    snapshot_test::FillFields(*t, &s);
  s.m_baseLevel = 12;
  s.m_shopTitle = "Cheap potions";
  s.m_viewedPlayer.name = "Viewed";
  s.m_questList = {Quest(7001, 3), Quest(7002, 0), Quest(7003, 1)};
  s.m_partyMembers = {Member(1, "Leader", "prontera.rsw"), Member(2, "Second", ""),
                      Member(3, "Third", "izlude.rsw")};
  s.m_friends = {Member(8, "Friend one", "payon.rsw"), Member(9, "Friend two", "")};
}

struct ChunkRow {
  const char* name;
  std::function<Bytes(const CClientState&)> make;
  std::function<int(CClientState&, const Bytes&)> restore;
};

const ChunkRow kChunks[] = {
    {"character", [](const CClientState& s) { return s.MakeCharacterSnapshot(); },
     [](CClientState& s, const Bytes& b) { return s.RestoreCharacterSnapshot(b); }},
    {"status", [](const CClientState& s) { return s.MakeStatusSnapshot(); },
     [](CClientState& s, const Bytes& b) { return s.RestoreStatusSnapshot(b); }},
    {"quest", [](const CClientState& s) { return s.MakeQuestSnapshot(); },
     [](CClientState& s, const Bytes& b) { return s.RestoreQuestSnapshot(b); }},
    {"party", [](const CClientState& s) { return s.MakePartySnapshot(); },
     [](CClientState& s, const Bytes& b) { return s.RestorePartySnapshot(b); }},
};

}  // namespace

// Make on a filled state, Restore into a fresh one, Make there: the same bytes, read to the end.
TEST(SnapshotRoundTrip, ChunksThreeFourSixSeven) {
  for (const ChunkRow& row : kChunks) {
    SCOPED_TRACE(row.name);
    SnapshotFixture f;
    Fill(f.a);
    const Bytes written = row.make(f.a);
    EXPECT_EQ(row.restore(f.b, written), static_cast<int>(written.size()));
    EXPECT_EQ(row.make(f.b), written);
  }
  SnapshotFixture f;
  Fill(f.a);
  f.a.SetCharName("Recorder");
  f.b.SetCharName("Kept");
  std::memcpy(f.b.m_currentMapName, "kept", 5);
  f.b.RestoreCharacterSnapshot(f.a.MakeCharacterSnapshot());
  f.b.RestoreQuestSnapshot(f.a.MakeQuestSnapshot());
  f.b.RestorePartySnapshot(f.a.MakePartySnapshot());
  EXPECT_EQ(f.b.m_baseLevel, 12);
  EXPECT_EQ(f.b.m_shopTitle, "Cheap potions");
  EXPECT_EQ(f.b.m_viewedPlayer.name, "Viewed");
  ASSERT_EQ(f.b.m_questList.size(), 3u);
  EXPECT_EQ(static_cast<int>(f.b.m_questList.front().questId), 7001);
  EXPECT_STREQ(f.b.m_questList.front().hunts[2].monsterName, "monster 2");
  EXPECT_EQ(static_cast<int>(f.b.m_questList.back().questId), 7003);
  ASSERT_EQ(f.b.m_partyMembers.size(), 3u);
  EXPECT_EQ(f.b.m_partyMembers.front().name, "Leader");
  EXPECT_EQ(f.b.m_partyMembers.back().mapName, "izlude.rsw");
  EXPECT_EQ(std::next(f.b.m_partyMembers.begin())->mapName, "");
  ASSERT_EQ(f.b.m_friends.size(), 2u);
  EXPECT_EQ(f.b.m_friends.back().name, "Friend two");
  // The character's name and map come from elsewhere: chunk 3 leaves them.
  EXPECT_STREQ(f.b.GetCharName(), "Kept");
  EXPECT_STREQ(f.b.m_currentMapName, "kept");
}

// Every record of a table names a field of its own, and no two records share an id.
TEST(SnapshotTables, FieldsAreDistinct) {
  CClientState s;
  PartyMemberInfo m;
  InventoryItem item;
  const struct {
    const SnapshotTable* table;
    void* object;
  } rows[] = {
      {&CharacterSnapshotTable(), &s}, {&StatusSnapshotTable(), &s},     {&QuestSnapshotTable(), &s},
      {&PartySnapshotTable(), &s},     {&ItemSnapshotTable(), &s},       {&CompanionSnapshotTable(), &s},
      {&DungeonSnapshotTable(), &s},   {&EntryQueueSnapshotTable(), &s}, {&ShortcutSnapshotTable(), &s},
      {&MemberGroupTable(), &m},       {&ItemGroupTable(), &item}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.table->name);
    std::set<std::uint16_t> ids;
    std::set<void*> fields;
    for (std::size_t i = 0; i < r.table->count; ++i) {
      EXPECT_TRUE(ids.insert(r.table->fields[i].id).second) << r.table->fields[i].id;
      if (r.table->fields[i].kind != SnapshotKind::kCustom) {
        EXPECT_TRUE(fields.insert(r.table->fields[i].field(r.object)).second) << r.table->fields[i].id;
      }
    }
  }
  for (int chunk = 0; chunk < 30; ++chunk) {
    const SnapshotTable* t = FindSnapshotTable(chunk);
    EXPECT_EQ(t != nullptr, chunk >= 3 && chunk <= 13 && chunk != 5) << chunk;
    if (t) {
      EXPECT_EQ(t->chunk, chunk);
    }
  }
  EXPECT_EQ(CharacterSnapshotTable().count, 90u);
  EXPECT_EQ(ItemSnapshotTable().count, 21u);
  EXPECT_EQ(CompanionSnapshotTable().count, 34u + 29u + 10u + 5u);
  EXPECT_EQ(StatusSnapshotTable().count, 28u);
}

// Begin and end alone: 12, nothing changes, but the quest list is emptied and chunk 4 redraws once.
// A foreign first record: -1, nothing changes, no redraw.
TEST(SnapshotEdges, BeginEndOnlyAndForeignFirstRecord) {
  const struct {
    const char* name;
    std::uint16_t begin;
    int chunk;  // index into kChunks
  } rows[] = {{"character", 1000, 0}, {"status", 2000, 1}, {"quest", 3500, 2}, {"party", 4000, 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ChunkRow& row = kChunks[r.chunk];
    {
      SnapshotFixture f;
      Fill(f.b);
      Bytes before = row.make(f.b);
      EXPECT_EQ(row.restore(f.b, Join({Record(r.begin), Record(static_cast<std::uint16_t>(r.begin + 1))})),
                12);
      if (r.begin == 3500) {
        EXPECT_TRUE(f.b.m_questList.empty());
      } else {
        EXPECT_EQ(row.make(f.b), before);
      }
      EXPECT_EQ(f.Redraws(), r.begin == 2000 ? 1 : 0);
    }
    {
      SnapshotFixture f;
      Fill(f.b);
      const Bytes before = row.make(f.b);
      Bytes foreign = row.make(f.b);
      foreign[0] ^= 1;
      EXPECT_EQ(row.restore(f.b, foreign), -1);
      EXPECT_EQ(row.restore(f.b, Bytes{}), -1);
      EXPECT_EQ(row.restore(
                    f.b, Bytes{static_cast<std::uint8_t>(r.begin), static_cast<std::uint8_t>(r.begin >> 8)}),
                -1);
      EXPECT_EQ(row.make(f.b), before);
      EXPECT_EQ(f.Redraws(), 0);
    }
  }
}

// Records as a damaged or foreign writer may leave them.
TEST(SnapshotEdges, CharacterRecords) {
  const struct {
    const char* name;
    Bytes chunk;
    int result;  // -2: the chunk's size
    std::function<void(const CClientState&)> check;
  } rows[] = {
      {"no end record reads to the end", Join({Record(1000), Record(1016, U32(40))}), -2,
       [](const CClientState& s) { EXPECT_EQ(s.m_baseLevel, 40); }},
      {"an empty shop title", Join({Record(1000), Record(1097), Record(1001)}), -2,
       [](const CClientState& s) { EXPECT_EQ(s.m_shopTitle, ""); }},
      {"a shop title is taken whole",
       Join({Record(1000), Record(1097, Text(std::string("a\0b", 3))), Record(1001)}), -2,
       [](const CClientState& s) { EXPECT_EQ(s.m_shopTitle, std::string("a\0b", 3)); }},
      {"a 40-byte viewed name keeps 24",
       Join({Record(1000), Record(1081, Text("abcdefghijklmnopqrstuvwxyz0123456789ABCD")), Record(1001)}), -2,
       [](const CClientState& s) { EXPECT_EQ(s.m_viewedPlayer.name, "abcdefghijklmnopqrstuvwx"); }},
      {"a short record fills the low bytes",
       Join({Record(1000), Record(1016, Bytes{0x34, 0x12}), Record(1001)}), -2,
       [](const CClientState& s) { EXPECT_EQ(s.m_baseLevel, static_cast<std::int32_t>(0x77771234)); }},
      {"a long record gives the width",
       Join({Record(1000), Record(1016, Bytes{1, 0, 0, 0, 9, 9}), Record(1019, U32(3)), Record(1001)}), -2,
       [](const CClientState& s) {
         EXPECT_EQ(s.m_baseLevel, 1);
         EXPECT_EQ(s.m_jobLevel, 3);
       }},
      {"unknown ids are skipped, the later record wins",
       Join({Record(1000), Record(999, U32(5)), Record(1016, U32(5)), Record(1016, U32(6)), Record(1001)}),
       -2, [](const CClientState& s) { EXPECT_EQ(s.m_baseLevel, 6); }},
      {"a record running past the chunk ends it",
       [] {
         Bytes b = Join({Record(1000), Record(1019, U32(8)), Record(1016, U32(5))});
         b.resize(b.size() - 1);
         return b;
       }(),
       -2,
       [](const CClientState& s) {
         EXPECT_EQ(s.m_jobLevel, 8);
         EXPECT_EQ(s.m_baseLevel, static_cast<std::int32_t>(0x77777777));
       }},
      {"records after the end are not read", Join({Record(1000), Record(1001), Record(1016, U32(5))}), 12,
       [](const CClientState& s) { EXPECT_EQ(s.m_baseLevel, static_cast<std::int32_t>(0x77777777)); }},
      {"1023 is the mercenary skill points the skill window shows beside 1022",
       Join({Record(1000), Record(1022, U32(3)), Record(1023, U32(4)), Record(1001)}), -2,
       [](const CClientState& s) {
         EXPECT_EQ(s.m_homunSkillPoints, 3);
         EXPECT_EQ(s.m_mercSkillPoints, 4);
       }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SnapshotFixture f;
    f.b.m_baseLevel = static_cast<std::int32_t>(0x77777777);
    f.b.m_shopTitle = "old";
    EXPECT_EQ(f.b.RestoreCharacterSnapshot(r.chunk),
              r.result == -2 ? static_cast<int>(r.chunk.size()) : r.result);
    r.check(f.b);
    EXPECT_EQ(f.Redraws(), 0);
  }
  // The writer takes the same value: a recording carries the skill points the window shows.
  SnapshotFixture f;
  f.a.m_mercSkillPoints = 9;
  f.b.RestoreCharacterSnapshot(f.a.MakeCharacterSnapshot());
  EXPECT_EQ(f.b.m_mercSkillPoints, 9);
}

TEST(SnapshotEdges, PartyRecords) {
  const Bytes leader = Member(1, "Leader", "prontera.rsw").MakeRecords();
  const struct {
    const char* name;
    Bytes data;  // of record 4015
    std::vector<std::string> names;
  } rows[] = {
      {"an empty list adds nobody", {}, {"Old"}},
      {"one group", leader, {"Old", "Leader"}},
      {"a group of zero length ends the list", Join({leader, Bytes(6, 0), leader}), {"Old", "Leader"}},
      {"a foreign group ends the list", Join({leader, Record(999), leader}), {"Old", "Leader"}},
      {"a group without its end takes the rest", Bytes(leader.begin(), leader.end() - 6), {"Old", "Leader"}},
      {"two groups", Join({leader, Member(2, "Second", "").MakeRecords()}), {"Old", "Leader", "Second"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SnapshotFixture f;
    f.b.m_partyMembers = {Member(5, "Old", "")};
    const Bytes chunk = Join({Record(4000), Record(4015, r.data), Record(4001)});
    EXPECT_EQ(f.b.RestorePartySnapshot(chunk), static_cast<int>(chunk.size()));
    std::vector<std::string> names;
    for (const PartyMemberInfo& m : f.b.m_partyMembers) names.push_back(m.name);
    EXPECT_EQ(names, r.names);
  }
  // A member group's first value starts at 1; texts are read through 260 bytes and end at a zero.
  SnapshotFixture f;
  const Bytes group = Join({Record(251), Record(256, Text(std::string(300, 'n'))),
                            Record(257, Text(std::string("map\0junk", 8))), Record(252)});
  const Bytes chunk = Join({Record(4000), Record(4016, group), Record(4014, Text(std::string(270, 'p'))),
                            Record(4013, Text("new")), Record(4001)});
  f.b.RestorePartySnapshot(chunk);
  ASSERT_EQ(f.b.m_friends.size(), 1u);
  EXPECT_EQ(f.b.m_friends.front().valid, 1);
  EXPECT_EQ(f.b.m_friends.front().name, std::string(259, 'n'));
  EXPECT_EQ(f.b.m_friends.front().mapName, "map");
  EXPECT_EQ(f.b.m_partyName, std::string(259, 'p'));
  EXPECT_EQ(f.b.m_partyCreateName, "new");
}

TEST(SnapshotEdges, QuestRecords) {
  SnapshotFixture f;
  f.b.m_questList = {Quest(1, 0)};
  QuestRecord full = Quest(9, 2);
  Bytes whole(sizeof(QuestRecord));
  std::memcpy(whole.data(), &full, whole.size());
  Bytes longer = whole;
  longer.resize(250, 0xEE);
  const Bytes chunk = Join({Record(3500), Record(3510, U32(77)), Record(3510, longer), Record(3501)});
  EXPECT_EQ(f.b.RestoreQuestSnapshot(chunk), static_cast<int>(chunk.size()));
  ASSERT_EQ(f.b.m_questList.size(), 2u);
  // A short record leaves the rest of the quest cleared.
  EXPECT_EQ(static_cast<int>(f.b.m_questList.front().questId), 77);
  EXPECT_EQ(static_cast<int>(f.b.m_questList.front().active), 0);
  EXPECT_EQ(static_cast<int>(f.b.m_questList.front().huntCount), 0);
  EXPECT_EQ(std::memcmp(&f.b.m_questList.back(), whole.data(), whole.size()), 0);
}

TEST(SnapshotEdges, StatusRedrawsOnceWhenRead) {
  const struct {
    const char* name;
    Bytes chunk;
    int redraws;
  } rows[] = {
      {"begin only", Record(2000), 1},
      {"values and end", Join({Record(2000), Record(2029, U32(50)), Record(2030, U32(60)), Record(2001)}), 1},
      {"a foreign chunk", Join({Record(2001), Record(2029, U32(50))}), 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SnapshotFixture f;
    f.b.RestoreStatusSnapshot(r.chunk);
    EXPECT_EQ(f.Redraws(), r.redraws);
  }
}

TEST(SnapshotLogin, PrepareReplayLogin) {
  CClientState s;
  s.m_petJob = 1002;
  s.m_playerStatusFlag = 1;
  s.m_lateTickCount = 3;
  s.m_serverTickBase = 1234;
  EXPECT_TRUE(s.PrepareReplayLogin());
  EXPECT_EQ((std::vector<int>{s.m_normalSlots, s.m_premiumSlots, s.m_billingSlots, s.m_creatableSlotLimit,
                              s.m_usableSlotLimit, s.m_charCount}),
            (std::vector<int>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(s.m_petJob, -1);
  EXPECT_EQ(s.m_playerStatusFlag, 0);
  EXPECT_EQ(s.m_lateTickCount, 0);
  EXPECT_EQ(s.m_serverTickBase, 0u);
}
