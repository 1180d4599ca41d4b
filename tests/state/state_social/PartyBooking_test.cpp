// The party recruitment list: the region scan through a script host, rows of recruitments, search
// results with held-back rows and the more-results row, the alarm of new recruitments, and the resets.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "platform/api/LocalTime.h"
#include "platform/headless/RecordingMessageBoxPort.h"

namespace {

// Two regions: region 1 ("Region A", script number 2) with two maps, region 2 ("Region B", 3) with none.
void SetRegions(CPartyBookingList& list) {
  list.RegionNames = {"Region A", "Region B"};
  list.RegionMaps = {{2, {"Map A1", "Map A2"}}, {3, {}}};
}

PartyBookingEntry Entry(std::int32_t index, const std::string& leader = "Leader", int level = 50,
                        int region = 1, int map = 0, std::vector<int> jobs = {11}) {
  PartyBookingEntry e;
  std::memset(&e, 0, sizeof e);
  e.index = index;
  std::memcpy(e.leaderName, leader.data(), std::min(leader.size(), sizeof e.leaderName));
  e.registerTime = 5 * 3600 + 7 * 60;
  e.level = static_cast<std::int16_t>(level);
  e.mapCode = static_cast<std::int16_t>(region * 256 + map);
  for (int i = 0; i < 6; ++i)
    e.jobs[i] = static_cast<std::int16_t>(i < static_cast<int>(jobs.size()) ? jobs[i] : -1);
  return e;
}

struct BookingFixture : SocialFixture {
  BookingFixture() {
    plat::SetTimeZone("UTC0");
    SetRegions(list);
  }
  ~BookingFixture() { plat::SetTimeZone(""); }
  std::vector<std::int32_t> Keys(const std::map<std::int32_t, PartyBookingRow>& rows) const {
    std::vector<std::int32_t> keys;
    for (const auto& r : rows) keys.push_back(r.first);
    return keys;
  }
  CPartyBookingList& list = state->m_partyBookingList;
};

}  // namespace

TEST(PartyBooking, RegionScanThroughTheScripts) {
  ScriptHost host(
      "local regions = { [2] = 'Region A', [3] = 'Region B' }\n"
      "function queryRegionInfo(n) return n, regions[n] end\n"
      "local maps = { [2] = { 'Map A1', 'Map A2' }, [3] = {} }\n"
      "function queryMapInfo(r, m) local t = maps[r] return 0, 0, t and t[m], 0, 0, 0 end\n");
  ASSERT_TRUE(host.ok);
  CPartyBookingList list;
  list.RegionNames = {"stale"};
  list.LoadRegionMapTables(&host.lua);
  EXPECT_EQ(list.RegionNames, (std::vector<std::string>{"Region A", "Region B"}));
  ASSERT_EQ(list.RegionMaps.size(), 2u);
  EXPECT_EQ(list.RegionMaps[2], (std::vector<std::string>{"Map A1", "Map A2"}));
  EXPECT_TRUE(list.RegionMaps[3].empty()) << "a region whose first map is nil";
}

TEST(PartyBooking, ScansEnd) {
  struct Case {
    const char* what;
    std::string script;
    std::size_t regions;
  };
  const std::vector<Case> cases = {
      {"a script without the query functions", "", 0},
      {"region queries that fail for some numbers",
       "function queryRegionInfo(n) if n == 3 or n == 4 then error('broken') end if n < 6 then return n, 'R' "
       ".. n end "
       "end\n",
       2},
      {"a region query that never answers nil", "function queryRegionInfo(n) return n, 'R' end\n",
       static_cast<std::size_t>(CPartyBookingList::kScanLimit - 2)},
  };
  plat::ScopedMessageBoxRecorder boxes;  // a failing script call shows its error
  for (const Case& c : cases) {
    ScriptHost host(c.script);
    ASSERT_TRUE(host.ok) << c.what;
    CPartyBookingList list;
    list.LoadRegionMapTables(&host.lua);
    EXPECT_EQ(list.RegionNames.size(), c.regions) << c.what;
  }
  // The two failed region calls: one box for the function, its second failure goes to the trace.
  EXPECT_EQ(boxes.shown.size(), 1u) << "one box for the failing region function";
  CPartyBookingList closed;
  closed.LoadRegionMapTables(nullptr);
  EXPECT_TRUE(closed.RegionNames.empty());
}

TEST(PartyBooking, Rows) {
  BookingFixture f;
  const auto [resolved, row] = f.list.BuildRow(Entry(5, "Leader", 50, 1, 1, {11, -1, 5}));
  ASSERT_TRUE(resolved);
  EXPECT_EQ(row.time, " 05 : 07 ");
  EXPECT_EQ(row.name, "Leader");
  EXPECT_EQ(row.whisperName, "Leader");
  EXPECT_EQ(row.levelRange, "50~65");
  EXPECT_EQ(row.place, "Region A Map A2");
  EXPECT_EQ(row.jobs, K("나이트,소드맨"));
  EXPECT_EQ(row.isMoreRow, 0);

  struct Level {
    int level;
    const char* range;
  };
  for (const Level& l : {Level{140, "140~150"}, Level{135, "135~150"}, Level{7, "07~22"}, Level{-3, "-3~12"}})
    EXPECT_EQ(f.list.BuildRow(Entry(1, "L", l.level)).second.levelRange, l.range) << l.level;

  // A name that fills its field has no terminating zero.
  EXPECT_EQ(f.list.BuildRow(Entry(1, std::string(24, 'n'))).second.name, std::string(24, 'n'));

  // Places that cannot be named.
  struct Place {
    int region, map;
  };
  for (const Place& p : {Place{0, 0}, Place{-1, 0}, Place{3, 0}, Place{2, 0}, Place{1, 2}, Place{1, 255}}) {
    const auto made = f.list.BuildRow(Entry(1, "L", 50, p.region, p.map));
    EXPECT_FALSE(made.first) << p.region << " " << p.map;
    EXPECT_TRUE(made.second.name.empty());
  }
}

TEST(PartyBooking, JobsTexts) {
  BookingFixture f;
  f.service.Set(1);
  std::string file;
  for (int n = 0; n <= 1720; ++n) {
    std::string text = "m" + std::to_string(n);
    if (n == 1712) text = "A";
    if (n == 1713) text = K("방어");
    if (n >= 1629 && n <= 1634) {
      text = "a";
      for (int k = 0; k < 29; ++k) text += K("가");
    }
    file += text + "#\r\n";
  }
  ASSERT_TRUE(f.folder.Write("data/msgStringTable.txt", file));
  LoadMessageTable();
  const std::int16_t none[6] = {-1, -1, -1, -1, -1, -1};
  const std::int16_t oneByte[6] = {1, -1, -1, -1, -1, -1};
  const std::int16_t twoByte[6] = {2, -1, -1, -1, -1, -1};
  const std::int16_t both[6] = {-5, 1, -1, 2, -1, -1};
  const std::int16_t long6[6] = {5, 6, 7, 8, 9, 10};
  EXPECT_EQ(CPartyBookingList::MakeJobsText(none), "");
  EXPECT_EQ(CPartyBookingList::MakeJobsText(oneByte), "A,") << "a one-byte job text keeps its comma";
  EXPECT_EQ(CPartyBookingList::MakeJobsText(twoByte), K("방어")) << "a longer one loses it";
  EXPECT_EQ(CPartyBookingList::MakeJobsText(both), "A," + K("방어"));
  // Six texts of 59 bytes with their commas do not fit 254 bytes: the text ends before a character
  // that would not fit whole.
  const std::string jobs = CPartyBookingList::MakeJobsText(long6);
  EXPECT_EQ(jobs.size(), 253u);
  EXPECT_EQ(jobs.substr(240, 1), "a");
}

TEST(PartyBooking, SearchResultsAndTheMoreRow) {
  BookingFixture f;
  std::vector<PartyBookingEntry> page = {Entry(10), Entry(11, "L", 50, 0), Entry(12)};
  f.list.AddEntries(page.data(), 3, 1);
  EXPECT_EQ(f.Keys(f.list.Rows), (std::vector<std::int32_t>{10, 12, 13})) << "an unnamed place is skipped";
  EXPECT_EQ(f.list.LastIndex, 12);
  EXPECT_EQ(f.list.ServerHasMore, 1);
  EXPECT_EQ(f.list.Rows[13].isMoreRow, 1);
  EXPECT_TRUE(f.list.Rows[13].name.empty());

  f.list.ClearResults();
  f.list.AddEntries(page.data(), 3, 0);
  EXPECT_EQ(f.Keys(f.list.Rows), (std::vector<std::int32_t>{10, 12})) << "no more row without more results";

  // The same index twice: the first row stays.
  std::vector<PartyBookingEntry> twice = {Entry(20, "First"), Entry(20, "Second")};
  f.list.AddEntries(twice.data(), 2, 0);
  EXPECT_EQ(f.list.Rows[20].name, "First");

  // A more-results row after the highest index wraps instead of overflowing.
  f.list.ClearResults();
  PartyBookingEntry last = Entry(INT_MAX);
  f.list.AddEntries(&last, 1, 1);
  EXPECT_EQ(f.Keys(f.list.Rows), (std::vector<std::int32_t>{INT_MIN, INT_MAX}));

  // A flag other than 0 and 1 neither promotes nor adds the row.
  f.list.ClearResults();
  f.list.PendingRows.emplace(99, PartyBookingRow());
  f.list.AddEntries(page.data(), 1, 2);
  EXPECT_EQ(f.Keys(f.list.Rows), (std::vector<std::int32_t>{10}));
  EXPECT_EQ(f.list.PendingRows.size(), 1u);
  EXPECT_EQ(f.list.ServerHasMore, 2);
}

TEST(PartyBooking, HeldBackRowsAndPromotion) {
  BookingFixture f;
  f.windows.open.insert(kSeekPartyListWnd);
  for (int i = 0; i < 15; ++i) f.list.OnNewEntry(Entry(100 + i));
  EXPECT_TRUE(f.list.Rows.empty()) << "held back while the server has more pages";
  EXPECT_EQ(f.list.PendingRows.size(), 15u);

  PartyBookingEntry one = Entry(50);
  f.list.AddEntries(&one, 1, 0);
  std::vector<std::int32_t> expected = {50, 51};
  for (int i = 0; i < 11; ++i) expected.push_back(100 + i);
  EXPECT_EQ(f.Keys(f.list.Rows), expected) << "11 promoted and the more row at LastIndex + 1";
  EXPECT_EQ(f.Keys(f.list.PendingRows), (std::vector<std::int32_t>{111, 112, 113, 114}));

  EXPECT_FALSE(f.list.PromotePending()) << "the last four move";
  EXPECT_TRUE(f.list.PendingRows.empty());
  EXPECT_EQ(f.list.Rows.size(), 17u);
  EXPECT_FALSE(f.list.PromotePending());
}

TEST(PartyBooking, NewRecruitmentAlarm) {
  BookingFixture f;
  // The list window is closed: nothing is stored; the alarm follows the switch and the filter.
  f.list.OnNewEntry(Entry(1));
  EXPECT_TRUE(f.sound.waves.empty()) << "alarm off";
  f.list.AlarmOn = 1;
  f.list.SetAlarmFilter(50, 256, 11);
  f.list.OnNewEntry(Entry(2, "L", 10, 2));
  EXPECT_EQ(f.sound.waves.size(), 1u) << "before a search every recruitment alarms";
  f.list.SearchMade = 1;
  struct Case {
    const char* what;
    PartyBookingEntry entry;
    bool alarms;
  };
  const std::vector<Case> cases = {
      {"matching", Entry(3, "L", 60, 1, 0, {5, 11}), true},
      {"level at the top", Entry(4, "L", 65, 1, 0, {11}), true},
      {"level above", Entry(5, "L", 66, 1, 0, {11}), false},
      {"level below", Entry(6, "L", 49, 1, 0, {11}), false},
      {"another map", Entry(7, "L", 50, 1, 1, {11}), false},
      {"no wanted job", Entry(8, "L", 50, 1, 0, {5}), false},
  };
  for (const Case& c : cases) {
    const std::size_t before = f.sound.waves.size();
    f.list.OnNewEntry(c.entry);
    EXPECT_EQ(f.sound.waves.size() - before, c.alarms ? 1u : 0u) << c.what;
  }
  EXPECT_EQ(f.sound.waves[0], "party_alarm.wav");
  EXPECT_EQ(f.windows.chatKinds.back(), 14);
  EXPECT_EQ(f.windows.chatColours.back(), 0xFFFF00u);
  EXPECT_EQ(f.windows.events.back(), "chat " + K("파티광고가 추가되었습니다"));
  EXPECT_TRUE(f.list.Rows.empty());
  EXPECT_TRUE(f.list.PendingRows.empty());
  // A filter value of 0 or below does not apply.
  f.list.SetAlarmFilter(0, -1, 0);
  f.list.OnNewEntry(Entry(9, "L", 1, 2, 9, {}));
  EXPECT_EQ(f.sound.waves.size(), 4u);
}

TEST(PartyBooking, NewRecruitmentWithTheListWindowOpen) {
  BookingFixture f;
  f.windows.open.insert(kSeekPartyListWnd);
  f.windows.bookingMatches = false;
  f.list.OnNewEntry(Entry(1));
  EXPECT_TRUE(f.list.PendingRows.empty()) << "the window's search rejects it";
  f.windows.bookingMatches = true;
  f.list.ServerHasMore = 0;
  f.list.OnNewEntry(Entry(2));
  EXPECT_EQ(f.Keys(f.list.Rows), (std::vector<std::int32_t>{2})) << "no more pages: straight into the list";
  f.list.OnNewEntry(Entry(3, "L", 50, 0));
  EXPECT_EQ(f.list.Rows.size(), 1u);
  int alarms = 0;
  for (const std::string& e : f.windows.events)
    if (e == "booking alarm") ++alarms;
  EXPECT_EQ(alarms, 2) << "the window's own alarm, also for an unnamed place";
  EXPECT_TRUE(f.sound.waves.empty()) << "the closed-window alarm does not sound";
}

TEST(PartyBooking, JobUpdatesRemovalsAndResets) {
  BookingFixture f;
  PartyBookingEntry a = Entry(1);
  f.list.AddEntries(&a, 1, 0);
  f.list.PendingRows.emplace(2, f.list.BuildRow(Entry(2)).second);
  const std::int16_t jobs[6] = {5, -1, -1, -1, -1, -1};
  f.list.UpdateEntryJobs(1, jobs);
  EXPECT_EQ(f.list.Rows[1].jobs, K("소드맨"));
  EXPECT_EQ(f.list.Rows[1].name, "Leader") << "only the jobs text changes";
  f.list.UpdateEntryJobs(2, jobs);
  EXPECT_EQ(f.list.PendingRows[2].jobs, K("소드맨"));
  f.list.UpdateEntryJobs(3, jobs);
  EXPECT_EQ(f.list.Rows.size(), 1u);
  EXPECT_EQ(f.list.PendingRows.size(), 1u);
  f.list.UpdateEntryJobs(1, nullptr);

  f.list.Rows.emplace(2, PartyBookingRow());
  f.list.RemoveEntry(2);
  EXPECT_EQ(f.list.Rows.count(2), 0u);
  EXPECT_TRUE(f.list.PendingRows.empty());
  f.list.PendingRows.emplace(1, PartyBookingRow());
  f.list.RemoveRow(1);
  EXPECT_TRUE(f.list.Rows.empty());
  EXPECT_EQ(f.list.PendingRows.size(), 1u) << "RemoveRow leaves the held-back rows";

  f.list.AlarmOn = 1;
  f.list.SearchMade = 1;
  f.list.SetAlarmFilter(30, 257, 11);
  f.list.RegistrationWindowOpen = 1;
  f.list.RegisteredTick = 77;
  f.list.RegisteredLevel = 40;
  f.list.ServerHasMore = 0;
  f.list.LastIndex = 9;
  f.list.Rows.emplace(5, PartyBookingRow());
  f.list.ResetForCharacterServer();
  EXPECT_TRUE(f.list.Rows.empty());
  EXPECT_TRUE(f.list.PendingRows.empty());
  EXPECT_EQ(f.list.LastIndex, -1);
  EXPECT_EQ(f.list.ServerHasMore, 1);
  EXPECT_EQ(f.list.RegistrationWindowOpen, 0u);
  EXPECT_EQ(f.list.AlarmOn, 1);
  EXPECT_EQ(f.list.SearchMade, 1);
  EXPECT_EQ(f.list.FilterLevel, 30);
  EXPECT_EQ(f.list.FilterMap, 257);
  EXPECT_EQ(f.list.FilterJob, 11);
  EXPECT_EQ(f.list.RegisteredTick, 77u);
  EXPECT_EQ(f.list.RegisteredLevel, 40);
  EXPECT_EQ(f.list.RegionNames.size(), 2u);
}
