// The quest packets through the game mode's connection: the list, the details of known quests, an
// added quest with its notice window and line, a removed quest, the hunting counts and the active
// switch, with their lines in the quest kind, end dates in the local time zone and counts clamped.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/packets/ActorPacketsTest.h"
#include "platform/api/LocalTime.h"
#include "state/ClientState.h"

namespace {

constexpr std::int32_t kQuestHunt = 7001, kQuestOther = 7002;
constexpr std::int32_t kQuestPoring = 1002, kQuestLunatic = 1063;

struct QuestHuntSpec {
  std::int32_t monster;
  std::int16_t count;
  std::string name;
};

// The hunt count and the three 30-byte hunt records at `at`.
void PutHunts(Bytes& p, int at, std::int16_t count, const std::vector<QuestHuntSpec>& hunts) {
  ActorPacketsTest::Put(p, at, 2, count);
  for (std::size_t i = 0; i < hunts.size() && i < 3; ++i) {
    const int hunt = at + 2 + static_cast<int>(i) * 30;
    ActorPacketsTest::Put(p, hunt, 4, hunts[i].monster);
    ActorPacketsTest::Put(p, hunt + 4, 2, hunts[i].count);
    std::memcpy(&p[static_cast<std::size_t>(hunt + 6)], hunts[i].name.data(), hunts[i].name.size());
  }
}

Bytes QuestAdded(std::int32_t id, std::uint32_t endTime, std::int16_t huntCount,
                 const std::vector<QuestHuntSpec>& hunts) {
  Bytes p = ActorPacketsTest::Make(0x02B3, 107, false);
  ActorPacketsTest::Put(p, 2, 4, id);
  ActorPacketsTest::Put(p, 6, 1, 1);
  ActorPacketsTest::Put(p, 11, 4, endTime);
  PutHunts(p, 15, huntCount, hunts);
  return p;
}

Bytes QuestCounts(const std::vector<std::vector<std::int32_t>>& records, int extra = 0) {
  Bytes p = ActorPacketsTest::Make(0x02B5, 6 + 12 * static_cast<int>(records.size()) + extra, true);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const int at = 6 + 12 * static_cast<int>(i);
    ActorPacketsTest::Put(p, at, 4, records[i][0]);
    ActorPacketsTest::Put(p, at + 4, 4, records[i][1]);
    ActorPacketsTest::Put(p, at + 8, 2, records[i][2]);
    ActorPacketsTest::Put(p, at + 10, 2, records[i][3]);
  }
  return p;
}

class QuestPacketsTest : public ActorPacketsTest {
 protected:
  QuestPacketsTest() {
    WindowClass chat;
    chat.make = [this](int, int) { return new RecordingChatLines(lines); };
    RegisterWindowClass(kNewChatWnd, chat);
    for (int id : {kQuestWnd, kQuestDetailWnd, kNotifyQuestWnd}) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
      RegisterWindowClass(id, c);
    }
  }
  ~QuestPacketsTest() override {
    Stop();
    plat::SetTimeZone("");
    UnregisterWindowClass(kNewChatWnd);
    for (int id : {kQuestWnd, kQuestDetailWnd, kNotifyQuestWnd}) UnregisterWindowClass(id);
  }
  void Begin() {
    LoadLoopTexts({{1610, "%s|%s|%d|%d"}, {1611, "gone [%s]"}});
    plat::SetTimeZone("UTC0");
    StartLoop();
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    for (int id : {kQuestWnd, kQuestDetailWnd}) UIWindowMgr::GetInstance()->MakeWindow(id);
    lines.clear();
    log.events.clear();
  }
  static const QuestRecord* Find(std::int32_t id) {
    for (const QuestRecord& q : g_clientState.m_questList)
      if (q.questId == id) return &q;
    return nullptr;
  }
  // The quest window messages and windows made of the log.
  std::vector<std::string> WindowEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : log.events)
      if (e.rfind("send 13", 0) == 0 || e.rfind("make", 0) == 0) out.push_back(e);
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const SeenChatLine& l : lines) out.push_back(l.text);
    return out;
  }

  std::vector<SeenChatLine> lines;
};

TEST_F(QuestPacketsTest, AnAddedQuestOpensItsNoticeOnceAndKeepsItsTargets) {
  Begin();
  FeedAndPass(QuestAdded(kQuestHunt, 86400 * 3 + 3600 * 5 + 60 * 7, 2,
                         {{kQuestPoring, 0, "Poring"}, {kQuestLunatic, 1, "Lunatic"}}));
  const QuestRecord* quest = Find(kQuestHunt);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(+quest->active, 1);
  EXPECT_EQ(+quest->endYear, 1970);
  EXPECT_EQ(+quest->endMonth, 1);
  EXPECT_EQ(+quest->endDay, 4);
  EXPECT_EQ(+quest->endHour, 5);
  EXPECT_EQ(+quest->endMinute, 7);
  EXPECT_EQ(+quest->huntCount, 2);
  EXPECT_EQ(+quest->huntMonsterIds[1], kQuestLunatic);
  EXPECT_EQ(+quest->huntCounts[1], 1);
  EXPECT_STREQ(quest->hunts[0].monsterName, "Poring");
  EXPECT_EQ(WindowEvents(), (std::vector<std::string>{"send 134 23 0", "make 143"}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "M1374");
  EXPECT_EQ(lines[0].colour, 0xFFFFu);
  EXPECT_EQ(lines[0].kind, 18);

  // Known: no window, no line, nothing changes.
  log.events.clear();
  FeedAndPass(QuestAdded(kQuestHunt, 0, 0, {}));
  EXPECT_TRUE(WindowEvents().empty());
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(+Find(kQuestHunt)->huntCount, 2);

  // The list at map entry: a known quest takes only its active flag; a new one is appended bare.
  Bytes list = Make(0x02B1, 8 + 10, true);
  Put(list, 8, 4, kQuestHunt);
  Put(list, 12, 1, 0);
  Put(list, 13, 4, kQuestOther);
  Put(list, 17, 1, 1);
  log.events.clear();
  FeedAndPass(list);
  ASSERT_EQ(g_clientState.m_questList.size(), 2u);
  EXPECT_EQ(+Find(kQuestHunt)->active, 0);
  EXPECT_EQ(+Find(kQuestHunt)->huntCount, 2);
  EXPECT_EQ(+Find(kQuestHunt)->huntMonsterIds[0], kQuestPoring);
  EXPECT_EQ(+Find(kQuestOther)->active, 1);
  EXPECT_EQ(+Find(kQuestOther)->huntCount, 0);
  EXPECT_EQ(WindowEvents(), (std::vector<std::string>{"send 134 23 0"}));

  // The active switch, also for an unknown quest, refreshes the list.
  log.events.clear();
  for (std::int32_t id : {kQuestHunt, 9999}) {
    Bytes on = Make(0x02B7, 7, false);
    Put(on, 2, 4, id);
    Put(on, 6, 1, 1);
    FeedAndPass(on);
  }
  EXPECT_EQ(+Find(kQuestHunt)->active, 1);
  EXPECT_EQ(WindowEvents(), (std::vector<std::string>{"send 134 23 0", "send 134 23 0"}));
}

// The end date is the local calendar of the end time; a quest without one keeps the local date of
// time 0 with hour and minute 0.
TEST_F(QuestPacketsTest, EndDatesAreLocalAndHuntCountsAreClamped) {
  struct Case {
    const char* zone;
    std::uint32_t endTime;
    std::int16_t huntCount;
    std::vector<int> date;  // year, month, day, hour, minute
    int hunts;
  };
  const Case cases[] = {
      {"XST10", 0, 5, {1969, 12, 31, 0, 0}, 3},
      {"KST-9", 0, -1, {1970, 1, 1, 0, 0}, 0},
      {"KST-9", 3600 * 16 + 60 * 30, 3, {1970, 1, 2, 1, 30}, 3},
      {"UTC0", 946684800, 1, {2000, 1, 1, 0, 0}, 1},
  };
  Begin();
  std::int32_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.endTime));
    plat::SetTimeZone(c.zone);
    FeedAndPass(QuestAdded(++id, c.endTime, c.huntCount, {{1, 1, "A"}, {2, 2, "B"}, {3, 3, "C"}}));
    const QuestRecord* quest = Find(id);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(
        (std::vector<int>{quest->endYear, quest->endMonth, quest->endDay, quest->endHour, quest->endMinute}),
        c.date);
    EXPECT_EQ(+quest->huntCount, c.hunts);
    EXPECT_EQ(+quest->huntMonsterIds[2], c.hunts == 3 ? 3 : 0) << "targets past the count are not kept";
  }
}

TEST_F(QuestPacketsTest, DetailsFillOnlyKnownQuestsWithoutTellingTheWindows) {
  Begin();
  g_clientState.UpdateQuestState(QuestRecord(kQuestHunt, 1));
  Bytes details = Make(0x02B2, 8 + 2 * 104 + 50, true);  // two records and a torn third
  Put(details, 8, 4, kQuestOther);
  Put(details, 8 + 104, 4, kQuestHunt);
  Put(details, 8 + 104 + 8, 4, 86400);
  PutHunts(details, 8 + 104 + 12, 4, {{kQuestPoring, 2, std::string(30, 'P')}});
  Put(details, 8 + 208, 4, kQuestHunt);
  FeedAndPass(details);
  ASSERT_EQ(g_clientState.m_questList.size(), 1u);
  const QuestRecord* quest = Find(kQuestHunt);
  EXPECT_EQ(+quest->endDay, 2);
  EXPECT_EQ(+quest->huntCount, 3);
  EXPECT_EQ(+quest->huntMonsterIds[0], kQuestPoring);
  EXPECT_EQ(+quest->huntCounts[0], 2);
  EXPECT_EQ(std::string(quest->hunts[0].monsterName), std::string(24, 'P')) << "a name within its 24 bytes";
  EXPECT_TRUE(WindowEvents().empty());
  EXPECT_TRUE(lines.empty());
}

TEST_F(QuestPacketsTest, HuntCountsWriteALineForAHuntedMonsterAndAlwaysRefresh) {
  Begin();
  FeedAndPass(QuestAdded(kQuestHunt, 0, 2, {{kQuestPoring, 0, "Poring"}, {kQuestLunatic, 0, "Lunatic"}}));
  lines.clear();
  log.events.clear();

  struct Case {
    const char* what;
    Bytes packet;
    std::vector<std::string> texts;
    int poring;
  };
  const Case cases[] = {
      {"a monster the quest does not hunt", QuestCounts({{kQuestHunt, 1001, 3, 1}}), {}, 0},
      {"an unknown quest", QuestCounts({{kQuestOther, kQuestPoring, 3, 1}}), {}, 0},
      {"two counts",
       QuestCounts({{kQuestHunt, kQuestPoring, 3, 1}, {kQuestHunt, kQuestLunatic, 3, 2}}),
       {"|Poring|1|3", "|Lunatic|2|3"},
       1},
      {"a torn record", QuestCounts({{kQuestHunt, kQuestPoring, 3, 2}}, 11), {"|Poring|2|3"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    log.events.clear();
    FeedAndPass(c.packet);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(+Find(kQuestHunt)->huntCounts[0], c.poring);
    EXPECT_EQ(WindowEvents(), (std::vector<std::string>{"send 134 23 0", "send 135 23 0"}));
  }
}

TEST_F(QuestPacketsTest, ARemovedQuestWritesItsTitleOrAnEmptyOne) {
  Begin();
  g_clientState.UpdateQuestState(QuestRecord(kQuestHunt, 1));
  Bytes removed = Make(0x02B4, 6, false);
  Put(removed, 2, 4, kQuestOther);
  FeedAndPass(removed);
  EXPECT_TRUE(lines.empty()) << "an unknown quest";
  EXPECT_TRUE(WindowEvents().empty());
  Put(removed, 2, 4, kQuestHunt);
  FeedAndPass(removed);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"gone []"}));
  EXPECT_TRUE(g_clientState.m_questList.empty());
  EXPECT_EQ(WindowEvents(), (std::vector<std::string>{"send 134 23 0"}));
}

}  // namespace
