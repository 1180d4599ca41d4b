// The skill list packets fed through the game mode's connection and packet loop: whole lists and the
// id classes they keep, a short tail, the guild's list, single updates, a new skill, a changed skill,
// a skill to use at once (through the skill message and its guards) and the skill notice.
#include <algorithm>

#include "game/skills/SkillsTest.h"

namespace {

using SkillListsTest = SkillsTest;

struct RecordValues {
  std::uint16_t id;
  std::uint32_t kind;
  std::int16_t level, sp, range;
  std::uint8_t raise;
};

Bytes Record(const RecordValues& r) {
  Bytes b(37, 0);
  support::PutU16(b, 0, r.id);
  GamePacketsTest::Put32(b, 2, r.kind);
  support::PutU16(b, 6, static_cast<std::uint16_t>(r.level));
  support::PutU16(b, 8, static_cast<std::uint16_t>(r.sp));
  support::PutU16(b, 10, static_cast<std::uint16_t>(r.range));
  GamePacketsTest::PutText(b, 12, "SERVER_NAME");
  b[36] = r.raise;
  return b;
}

// A list packet: its header (4 bytes; the guild's 6 with its points), the records, then `tail` bytes
// short of a record that begin with a skill id the list would keep.
Bytes List(int id, const std::vector<RecordValues>& records, std::size_t tail = 0, int points = -1,
           std::uint16_t tailId = 29) {
  Bytes p = GamePacketsTest::Packet(id, points >= 0 ? 6 : 4);
  if (points >= 0) support::PutU16(p, 4, static_cast<std::uint16_t>(points));
  for (const RecordValues& r : records) {
    const Bytes b = Record(r);
    p.insert(p.end(), b.begin(), b.end());
  }
  const std::size_t at = p.size();
  p.insert(p.end(), tail, 0);
  if (tail >= 2) support::PutU16(p, at, tailId);
  support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
  return p;
}

std::vector<std::uint32_t> IdsOf(const std::list<SkillEntry>& list) {
  std::vector<std::uint32_t> ids;
  for (const SkillEntry& e : list) ids.push_back(e.skillId);
  return ids;
}

int Count(const GameEventLog& log, const std::string& event) {
  return static_cast<int>(std::count(log.events.begin(), log.events.end(), event));
}

TEST_F(SkillListsTest, AnEmptyPlayerListEmptiesTheListReloadsTheTreeAndRefreshesOnce) {
  StartWithPlayer();
  g_clientState.UpdatePlayerSkill(Skill(28, 16, 3), false);
  SkillEntry stale = Skill(77, 1, 1);
  g_clientState.m_skillTreeIndex.push_back(stale);
  OpenWindow(kNewSkillListWnd);
  FeedAndPass(List(0x010F, {}));
  EXPECT_TRUE(g_clientState.m_playerSkills.empty());
  EXPECT_TRUE(g_clientState.m_skillTreeIndex.empty()) << "the tree was laid out again";
  EXPECT_EQ(Count(log, "send 37 23 0"), 1);
}

TEST_F(SkillListsTest, EachListKeepsThePlayerHomunculusAndMercenaryIdsAndIgnoresAShortTail) {
  StartWithPlayer();
  struct Case {
    int id;
    std::list<SkillEntry>* list;
    int window;
  };
  const Case cases[] = {{0x010F, &g_clientState.m_playerSkills, kNewSkillListWnd},
                        {0x0235, &g_clientState.m_homunSkills, kHomunSkillListWnd},
                        {0x029D, &g_clientState.m_mercSkills, kMerSkillListWnd}};
  const std::vector<RecordValues> records = {
      {0, 1, 1, 1, 1, 1},    {28, 16, 10, 40, 9, 1}, {6000, 1, 1, 1, 1, 0},
      {8001, 4, 2, 5, 1, 0}, {5394, 2, 1, 1, 1, 0},  {5395, 2, 1, 1, 1, 0},
      {8045, 4, 1, 1, 1, 0}, {8457, 1, 1, 1, 1, 0},  {10000, 4, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    c.list->push_back(Skill(99, 1, 1));
    OpenWindow(c.window);
    FeedAndPass(List(c.id, records, 36));
    EXPECT_EQ(IdsOf(*c.list), (std::vector<std::uint32_t>{28, 8001, 5394, 8457}));
    const SkillEntry& heal = c.list->front();
    EXPECT_EQ(heal.valid, 1);
    EXPECT_EQ(heal.targetType, 16u);
    EXPECT_EQ(heal.level, 10);
    EXPECT_EQ(heal.spCost, 40);
    EXPECT_EQ(heal.range, 9);
    EXPECT_EQ(heal.upgradable, 1);
    EXPECT_EQ(heal.idName, "ID_28") << "never the packet's name";
    EXPECT_EQ(Count(log, "send " + std::to_string(c.window) + " 23 0"), 1);
    UIWindowMgr::GetInstance()->DeleteWindow(c.window);
  }
}

TEST_F(SkillListsTest, TheGuildListKeepsGuildSkillsAndItsPoints) {
  StartWithPlayer();
  TestGameMode& m = *mode;
  m.m_skillUpPending = 1;
  g_clientState.UpdateGuildSkill(Skill(10005, 4, 1));
  OpenWindow(kGuildSkillWnd);
  ASSERT_TRUE(WindowMgrLink().IsWindowOpen(kGuildSkillWnd));
  FeedAndPass(List(0x0162,
                   {{9999, 4, 1, 1, 1, 0},
                    {10000, 4, 2, 1, 1, 1},
                    {10019, 4, 1, 1, 1, 0},
                    {10020, 4, 1, 1, 1, 0},
                    {28, 16, 1, 1, 1, 0}},
                   20, 7, 10001));
  EXPECT_EQ(IdsOf(g_clientState.m_guildSkills), (std::vector<std::uint32_t>{10000, 10019}));
  EXPECT_EQ(g_clientState.m_guildSkillPoints, 7);
  EXPECT_EQ(m.m_skillUpPending, 0);
  EXPECT_EQ(Count(log, "send 63 23 0"), 1) << testing::PrintToString(log.events);
  // Only points: the list empties and the points are still stored.
  FeedAndPass(List(0x0162, {}, 0, 3));
  EXPECT_TRUE(g_clientState.m_guildSkills.empty());
  EXPECT_EQ(g_clientState.m_guildSkillPoints, 3);
}

TEST_F(SkillListsTest, AnUpdateAppendsAMissingSkillAndKeepsTheTypeAndNameOfAListedOne) {
  StartWithPlayer();
  struct Case {
    int id;
    std::list<SkillEntry>* list;
  };
  const Case cases[] = {{0x010E, &g_clientState.m_playerSkills},
                        {0x0239, &g_clientState.m_homunSkills},
                        {0x029E, &g_clientState.m_mercSkills}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SkillEntry listed = Skill(28, 16, 1);
    listed.idName = "KEPT";
    c.list->clear();
    c.list->push_back(listed);
    for (std::uint16_t skill : {28, 29}) {
      mode->m_skillUpPending = 1;
      Bytes p = Packet(c.id, 11);
      support::PutU16(p, 2, skill);
      support::PutU16(p, 4, 5);
      support::PutU16(p, 6, 12);
      support::PutU16(p, 8, 3);
      p[10] = 1;
      FeedAndPass(p);
      EXPECT_EQ(mode->m_skillUpPending, 0);
    }
    ASSERT_EQ(IdsOf(*c.list), (std::vector<std::uint32_t>{28, 29}));
    const SkillEntry& kept = c.list->front();
    EXPECT_EQ(kept.targetType, 16u);
    EXPECT_EQ(kept.idName, "KEPT");
    EXPECT_EQ(kept.level, 5);
    EXPECT_EQ(kept.spCost, 12);
    EXPECT_EQ(kept.range, 3);
    EXPECT_EQ(kept.upgradable, 1);
    EXPECT_EQ(c.list->back().level, 5);
  }
}

TEST_F(SkillListsTest, ANewSkillAndAChangedSkill) {
  StartWithPlayer();
  struct Case {
    int skill;
    int flag;
  };
  const Case adds[] = {{28, 0}, {336, 1}, {28, 1}};
  for (const Case& c : adds) {
    SCOPED_TRACE(c.skill);
    Bytes p = Packet(0x0111, 39);
    support::PutU16(p, 2, static_cast<std::uint16_t>(c.skill));
    Put32(p, 4, 16);
    support::PutU16(p, 8, 4);
    p[38] = 1;
    FeedAndPass(p);
    EXPECT_EQ(g_clientState.m_hasSkill336, c.flag) << "set by 336 and never cleared here";
    EXPECT_EQ(g_clientState.FindPlayerSkill(static_cast<std::uint32_t>(c.skill)).level, 4);
  }
  // A change replaces the type as well, in the list of the id's class.
  struct Change {
    std::uint16_t skill;
    std::list<SkillEntry>* list;
  };
  g_clientState.m_homunSkills.push_back(Skill(8013, 1, 1));
  const Change changes[] = {{28, &g_clientState.m_playerSkills},
                            {8013, &g_clientState.m_homunSkills},
                            {8230, &g_clientState.m_mercSkills}};
  for (const Change& c : changes) {
    SCOPED_TRACE(c.skill);
    mode->m_skillUpPending = 1;
    Bytes p = Packet(0x07E1, 15);
    support::PutU16(p, 2, c.skill);
    Put32(p, 4, 2);
    support::PutU16(p, 8, 9);
    support::PutU16(p, 10, 30);
    support::PutU16(p, 12, 6);
    FeedAndPass(p);
    EXPECT_EQ(mode->m_skillUpPending, 0);
    const auto found = std::find_if(c.list->begin(), c.list->end(),
                                    [&](const SkillEntry& e) { return e.skillId == c.skill; });
    ASSERT_NE(found, c.list->end());
    EXPECT_EQ(found->targetType, 2u);
    EXPECT_EQ(found->level, 9);
    EXPECT_EQ(found->spCost, 30);
    EXPECT_EQ(found->range, 6);
  }
}

TEST_F(SkillListsTest, ASkillToUseNowGoesThroughTheSkillMessageAndItsGuards) {
  CPlayer& player = StartWithPlayer();
  struct Case {
    const char* what;
    std::uint32_t kind;
    bool playback;
    int window;
    bool sent;
    std::int32_t interaction;
  };
  const Case cases[] = {
      {"a self skill", 4, false, 0, true, 0},
      {"during playback", 4, true, 0, false, 2},
      {"with the own shop open", 4, false, kMerchantItemMyShopWnd, false, 2},
      {"with the collection window open", 4, false, kCollectionSystemWnd, false, 2},
      {"an aimed skill", 16, false, 0, false, 4},
  };
  player.m_actionBlock = 1;  // a skill the server asks for is used all the same
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mode->m_interactionMode = 2;
    if (c.window) OpenWindow(c.window);
    ReplayPlayback = c.playback;
    Bytes p = Packet(0x0147, 39);
    support::PutU16(p, 2, 142);
    Put32(p, 4, c.kind);
    support::PutU16(p, 8, 3);
    FeedAndPass(p);
    ReplayPlayback = false;
    EXPECT_EQ(connection.Of(0x0438),
              c.sent ? std::vector<Bytes>{Cat({0x38, 0x04, 0x03, 0x00, 0x8E, 0x00}, Le32(kAccountId))}
                     : std::vector<Bytes>{});
    EXPECT_EQ(mode->m_interactionMode, c.interaction);
    EXPECT_EQ(g_clientState.FindExtraSkill(142).level, 3) << "kept in the extra list";
    connection.sent.clear();
    if (c.window) UIWindowMgr::GetInstance()->DeleteWindow(c.window);
  }
  EXPECT_EQ(g_clientState.m_extraSkills.size(), 1u);
}

TEST_F(SkillListsTest, TheSkillNoticeTakesTheNameAndTextAsValues) {
  StartWithPlayer();
  struct Case {
    std::uint16_t skill;
    std::uint32_t text;
    std::string line;
  };
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += "%n";
  const Case cases[] = {
      {28, 300, "[Heal] M300"},
      {28, 0x7FFFFFFF, "[Heal] NO MSG : 2147483647"},
      {999, 300, ("[" + longName.substr(0, 255) + "] M300").substr(0, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    log.events.clear();
    Bytes p = Packet(0x07E6, 8);
    support::PutU16(p, 2, c.skill);
    Put32(p, 4, c.text);
    FeedAndPass(p);
    EXPECT_EQ(log.With("chat"), (std::vector<std::string>{"chat " + c.line + " FFCDCD"}));
    EXPECT_TRUE(log.Has("channel 10"));
  }
}

}  // namespace
