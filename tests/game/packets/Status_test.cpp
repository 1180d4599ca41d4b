// The status change packets through the game mode's connection: the player's status list (repeated
// statuses, removal, value keys, end times and cooldown displays), the chat lines for the player and
// the present party members, the actor messages, and the special actions of a few statuses.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "actor/Player.h"
#include "actor/RenderObject.h"
#include "core/CoreGlobals.h"
#include "core/ModeController.h"
#include "core/WindowIds.h"
#include "game/GameGlobals.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "ui/GameModeLink.h"
#include "ui/WindowFactory.h"

namespace {

constexpr std::int32_t kStatusOwnId = 2000001;
constexpr std::uint32_t kStatusPc = 3300, kStatusMember = 3400;

class StatusTest : public ActorPacketsTest {
 protected:
  StatusTest() {
    WindowClass recorder;
    recorder.make = [this](int, int) { return new RecordingChatLines(lines); };
    RegisterWindowClass(kNewChatWnd, recorder);
    CGameMode::s_skillCooldowns.clear();
  }
  ~StatusTest() override {
    UnregisterWindowClass(kNewChatWnd);
    CGameMode::s_skillCooldowns.clear();
  }
  void Begin() {
    LoadLoopTexts({{1275, "(%s) "}, {1924, "level %d"}});
    StartOnGrid();
    Player().serverId = kStatusOwnId;
    other = StandPc(kStatusPc, 22, 20);
    ASSERT_NE(other, nullptr);
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    Clear();
  }
  void Clear() {
    lines.clear();
    log.events.clear();
    mode->actorMessages.clear();
    sound.waves.clear();
  }
  static Bytes Plain(int status, std::uint32_t actor, bool on) {
    Bytes p = Make(0x0196, 9, false);
    Put(p, 2, 2, status);
    Put(p, 4, 4, actor);
    Put(p, 8, 1, on ? 1 : 0);
    return p;
  }
  // 0x0983: total time, remaining time and the first value.
  static Bytes Timed(int status, std::uint32_t actor, bool on, std::uint32_t total, std::uint32_t remaining,
                     std::uint32_t value1 = 0) {
    Bytes p = Make(0x0983, 29, false);
    Put(p, 2, 2, status);
    Put(p, 4, 4, actor);
    Put(p, 8, 1, on ? 1 : 0);
    Put(p, 9, 4, total);
    Put(p, 13, 4, remaining);
    Put(p, 17, 4, value1);
    return p;
  }
  static Bytes List895(std::uint32_t actor, bool on, const std::vector<std::uint16_t>& values, int length) {
    Bytes p = Make(0x0A3B, length, true);
    Put(p, 4, 4, actor);
    Put(p, 8, 1, on ? 1 : 0);
    for (std::size_t i = 0; i < values.size() && 9 + 2 * i + 1 < p.size(); ++i)
      Put(p, 9 + 2 * static_cast<int>(i), 2, values[i]);
    return p;
  }
  std::size_t Entries(int status) const {
    return static_cast<std::size_t>(std::count_if(
        mode->m_playerStatuses.begin(), mode->m_playerStatuses.end(),
        [status](const CGameMode::PlayerStatus& e) { return e.id == static_cast<std::uint32_t>(status); }));
  }
  std::vector<std::uint32_t> Keys(int status) const {
    std::vector<std::uint32_t> keys;
    for (const CGameMode::PlayerStatus& e : mode->m_playerStatuses)
      if (e.id == static_cast<std::uint32_t>(status)) keys.push_back(e.values[0]);
    return keys;
  }
  // Message 110 sent to an actor.
  std::size_t StatusMessagesTo(CGameObject* actor) const {
    const auto found = mode->ActorMessages(110);
    return static_cast<std::size_t>(std::count_if(
        found.begin(), found.end(), [actor](const LoggedActorMsg& m) { return m.actor == actor; }));
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const SeenChatLine& l : lines) texts.push_back(l.text);
    return texts;
  }

  std::vector<SeenChatLine> lines;
  GameRecordingGroupBWindows groupB{log};
  CGameActor* other = nullptr;
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kStatusOwnId};
};

TEST_F(StatusTest, PlainPacketsKeepThePlayersListAndShowLines) {
  Begin();
  struct Case {
    const char* name;
    std::vector<Bytes> packets;
    int status;
    std::size_t entries;
    std::vector<std::string> texts;  // the chat lines, in order
    std::uint32_t colour;            // of the last line
    std::size_t toPlayer;            // messages 110 to the player
  };
  const Case cases[] = {
      {"40 on twice stays twice",
       {Plain(40, kStatusOwnId, true), Plain(40, kStatusOwnId, true)},
       40,
       2,
       {"M463", "M463"},
       0xFFFF00,
       2},
      {"12 on twice stays once",
       {Plain(12, kStatusOwnId, true), Plain(12, kStatusOwnId, true)},
       12,
       1,
       {"M209", "M209"},
       0xFFFF00,
       2},
      {"12 off removes it",
       {Plain(12, kStatusOwnId, true), Plain(12, kStatusOwnId, false)},
       12,
       0,
       {"M209", "M210"},
       0x0000FF,
       2},
      {"13 off shows 209", {Plain(13, kStatusOwnId, false)}, 13, 0, {"M209"}, 0x0000FF, 1},
      {"35 is kept but not listed", {Plain(35, kStatusOwnId, true)}, 35, 1, {}, 0, 0},
      {"listed without text", {Plain(0, kStatusOwnId, true)}, 0, 1, {}, 0, 1},
      {"an unknown id", {Plain(-5, kStatusOwnId, true)}, -5, 1, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mode->m_playerStatuses.clear();
    Clear();
    for (const Bytes& p : c.packets) FeedAndPass(p);
    EXPECT_EQ(Entries(c.status), c.entries);
    EXPECT_EQ(Texts(), c.texts);
    if (!lines.empty()) {
      EXPECT_EQ(lines.back().colour, c.colour);
      EXPECT_EQ(lines.back().kind, 7);
    }
    EXPECT_EQ(StatusMessagesTo(&Player()), c.toPlayer);
    EXPECT_EQ(StatusMessagesTo(other), 0u);
  }
  // The whole list: 0x0196 entries have no end.
  mode->m_playerStatuses.clear();
  FeedAndPass(Plain(10, kStatusOwnId, true));
  ASSERT_EQ(mode->m_playerStatuses.size(), 1u);
  EXPECT_EQ(mode->m_playerStatuses[0].endTime, CGameMode::kStatusNoEnd);
  EXPECT_TRUE(mode->HasStatus(10));
}

TEST_F(StatusTest, AFullResetOfTheClientStateEmptiesThePlayersList) {
  Begin();
  FeedAndPass(Plain(10, kStatusOwnId, true));
  FeedAndPass(Plain(12, kStatusOwnId, true));
  ASSERT_EQ(mode->m_playerStatuses.size(), 2u);
  ASSERT_TRUE(g_clientState.HasPlayerStatus(10));
  g_clientState.ResetAll();
  EXPECT_TRUE(mode->m_playerStatuses.empty());
  EXPECT_FALSE(g_clientState.HasPlayerStatus(10));
  EXPECT_TRUE(GameModeLink().ActiveStatuses().empty());
}

TEST_F(StatusTest, OtherActorsAndPartyMembers) {
  Begin();
  PartyMemberInfo away;
  away.valid = 1, away.accountId = static_cast<std::int32_t>(kStatusMember), away.name = "Ola",
  away.state = 1;
  g_clientState.AddOrUpdatePartyMember(away);
  // An actor in view that is not in the party: told, nothing else.
  FeedAndPass(Plain(35, kStatusPc, true));
  ASSERT_EQ(StatusMessagesTo(other), 1u);
  EXPECT_EQ(mode->ActorMessages(110)[0].a1, 35);
  EXPECT_EQ(mode->ActorMessages(110)[0].a2, 1);
  FeedAndPass(Plain(10, kStatusPc, true));
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(mode->m_playerStatuses.empty());
  // A party member that is away: no line.
  FeedAndPass(Plain(10, kStatusMember, true));
  EXPECT_TRUE(lines.empty());
  // Present: a party line with the member's name before the text.
  away.state = 0;
  g_clientState.AddOrUpdatePartyMember(away);
  FeedAndPass(Plain(10, kStatusMember, false));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "(Ola) M627");
  EXPECT_EQ(lines[0].kind, 9);
  EXPECT_EQ(lines[0].colour, 0x0000FFu);
  EXPECT_TRUE(mode->m_playerStatuses.empty());
  EXPECT_EQ(StatusMessagesTo(&Player()), 0u);
}

TEST_F(StatusTest, TimedPacketsKeepTimesKeysAndCooldowns) {
  Begin();
  const std::uint32_t now = plat::TimeGetTime();
  // Without end: 9999 remaining.
  FeedAndPass(Timed(10, kStatusOwnId, true, 60000, 9999));
  ASSERT_EQ(mode->m_playerStatuses.size(), 1u);
  EXPECT_EQ(mode->m_playerStatuses[0].endTime, CGameMode::kStatusNoEnd);
  EXPECT_TRUE(log.With("cooldown").empty());
  EXPECT_EQ(Texts(), std::vector<std::string>{"M626"});
  // With an end: it replaces the entry and registers its display.
  Clear();
  FeedAndPass(Timed(10, kStatusOwnId, true, 60000, 45000));
  ASSERT_EQ(mode->m_playerStatuses.size(), 1u);
  EXPECT_EQ(mode->m_playerStatuses[0].endTime, now + 45000);
  EXPECT_EQ(mode->m_playerStatuses[0].values[1], 60000u);
  EXPECT_EQ(mode->m_playerStatuses[0].values[2], 45000u);
  EXPECT_EQ(
      log.With("cooldown"),
      (std::vector<std::string>{"cooldown off 10", "cooldown 10 60000 " + std::to_string(now) + " 15000"}));
  // Statuses 40 and 42 are not repeatable here.
  FeedAndPass(Timed(40, kStatusOwnId, true, 0, 9999));
  FeedAndPass(Timed(40, kStatusOwnId, true, 0, 9999));
  EXPECT_EQ(Entries(40), 1u);
  // Status 46 starts the cooldown of skill 577.
  FeedAndPass(Timed(46, kStatusOwnId, true, 3000, 2000));
  ASSERT_EQ(CGameMode::s_skillCooldowns.size(), 1u);
  EXPECT_EQ(CGameMode::s_skillCooldowns[0].skillId, 577);
  EXPECT_EQ(CGameMode::s_skillCooldowns[0].endTime, now + 2000);
  // Status 824 keeps its second value only.
  Bytes value824 = Timed(824, kStatusOwnId, true, 0, 100);
  Put(value824, 21, 4, 77);
  FeedAndPass(value824);
  EXPECT_EQ(CGameMode::s_status824Value, 77u);
  EXPECT_EQ(Entries(824), 0u);
}

// A timed status ends the remaining time after the clock's reading, wrapping with it; a remaining time
// beyond what a signed clock difference tells apart is held at 2^31 - 1 ms. Its display counts nothing
// elapsed when more remains than the total.
TEST_F(StatusTest, TimedEndsFollowTheClockAcrossItsWrap) {
  Begin();
  clock.Advance(0xFFFFFF00u - clock.NowMs());
  const std::uint32_t now = 0xFFFFFF00u;
  const struct {
    std::uint32_t total, remaining, end;
    const char* elapsed;
  } rows[] = {
      {60000, 45000, now + 45000, "15000"},
      {0x200, 0x100, 0, "256"},
      {5000, 7000, now + 7000, "0"},
      {0xFFFFFFFFu, 0xFFFFFFF0u, now + 0x7FFFFFFFu, "15"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.remaining);
    Clear();
    FeedAndPass(Timed(10, kStatusOwnId, true, row.total, row.remaining));
    ASSERT_EQ(Entries(10), 1u);
    EXPECT_EQ(mode->m_playerStatuses.back().endTime, row.end);
    EXPECT_FALSE(plat::ClockReached(now, row.end)) << "the end is still ahead";
    const std::vector<std::string> shown = log.With("cooldown 10 ");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              "cooldown 10 " + std::to_string(row.total) + " " + std::to_string(now) + " " + row.elapsed);
  }
}

TEST_F(StatusTest, List895KeysItsEntriesByValue) {
  Begin();
  struct Case {
    int length;
    std::vector<std::uint32_t> keys;
  };
  const Case cases[] = {{13, {5, 6}}, {12, {5}}, {9, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    mode->m_playerStatuses.clear();
    FeedAndPass(List895(kStatusOwnId, true, {5, 6}, c.length));
    EXPECT_EQ(Keys(895), c.keys);
  }
  // Off with key 5 removes only key 5's entries; on again with 6 replaces only 6's.
  mode->m_playerStatuses.clear();
  FeedAndPass(List895(kStatusOwnId, true, {5, 6}, 13));
  FeedAndPass(List895(kStatusOwnId, true, {6}, 12));
  EXPECT_EQ(Keys(895), (std::vector<std::uint32_t>{5, 6}));
  FeedAndPass(List895(kStatusOwnId, false, {5}, 12));
  EXPECT_EQ(Keys(895), std::vector<std::uint32_t>{6});
}

TEST_F(StatusTest, SpecialActionsOfThePlayer) {
  Begin();
  Player().LaunchEffect(CPlayer::kOwnEffectId, 0.0f, 0.0f, 0.0f, 0);
  // 339: the ten tier effects go, then 757 + value 1 starts; a value past the effect ids starts none.
  Clear();
  FeedAndPass(Timed(339, kStatusOwnId, true, 0, 9999, 1));
  std::vector<std::int64_t> removed;
  for (const LoggedActorMsg& m : mode->ActorMessages(109)) removed.push_back(m.a1);
  EXPECT_EQ(removed, (std::vector<std::int64_t>{758, 759, 760, 761, 762, 763, 764, 765, 766, 767}));
  EXPECT_EQ(log.With("effect 758"), std::vector<std::string>{"effect 758"});
  EXPECT_EQ(Keys(339), std::vector<std::uint32_t>{1});
  Clear();
  FeedAndPass(Timed(339, kStatusOwnId, true, 0, 9999, 0xFFFFFFF0));
  EXPECT_EQ(mode->ActorMessages(109).size(), 10u);
  for (const std::string& e : log.With("effect "))
    if (e.rfind("effect 164", 0) != 0) ADD_FAILURE() << e;
  // 363 with value 5: effect 736, placed with 1.0; off removes it.
  Clear();
  FeedAndPass(Timed(363, kStatusOwnId, true, 0, 9999, 5));
  EXPECT_EQ(log.With("effect 736"), (std::vector<std::string>{"effect 736", "effect 736 msg 14 1"}));
  FeedAndPass(Timed(363, kStatusOwnId, false, 0, 0, 5));
  ASSERT_EQ(mode->ActorMessages(109).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(109)[0].a1, 736);
  // 182: the lava wave, only for the player.
  Clear();
  FeedAndPass(Plain(182, kStatusPc, true));
  EXPECT_TRUE(sound.waves.empty());
  FeedAndPass(Plain(182, kStatusOwnId, true));
  EXPECT_EQ(sound.waves, std::vector<std::string>{"lava_golem_move.wav"});
  // 253 sets and clears the mode's flag; 636 shows its level from value 1.
  FeedAndPass(Plain(253, kStatusOwnId, true));
  EXPECT_EQ(mode->m_status253, 1);
  FeedAndPass(Plain(253, kStatusOwnId, false));
  EXPECT_EQ(mode->m_status253, 0);
  // 260 of the player switches the monster look of the drawing; another's leaves it.
  {
    ScopedValue<bool> look(CRenderObject::monsterLook, false);
    FeedAndPass(Plain(260, kStatusPc, true));
    EXPECT_FALSE(CRenderObject::monsterLook);
    FeedAndPass(Plain(260, kStatusOwnId, true));
    EXPECT_TRUE(CRenderObject::monsterLook);
    FeedAndPass(Plain(260, kStatusOwnId, false));
    EXPECT_FALSE(CRenderObject::monsterLook);
  }
  lines.clear();
  FeedAndPass(Timed(636, kStatusOwnId, true, 0, 9999, 250));
  EXPECT_EQ(Texts(), std::vector<std::string>{"level 3"});
  // Every status of the player refreshes the own effect, listed or not.
  Clear();
  FeedAndPass(Plain(35, kStatusOwnId, true));
  FeedAndPass(Plain(35, kStatusPc, true));
  EXPECT_EQ(log.With("effect 164 msg 44"), std::vector<std::string>{"effect 164 msg 44 1"});
}

TEST_F(StatusTest, RepeatedStatusesStayBounded) {
  Begin();
  for (std::size_t i = 0; i < CGameMode::kMaxPlayerStatuses + 3; ++i) {
    Bytes p = Plain(40, kStatusOwnId, true);
    Feed(p);
  }
  Pass();
  EXPECT_EQ(mode->m_playerStatuses.size(), CGameMode::kMaxPlayerStatuses);
}

// The character's cooldowns, its status-824 value, its monster look and its rank outlive a map change: the
// next map's game mode goes on with them. Leaving the game for the character selection forgets them, so the
// next character's game starts without them.
TEST_F(StatusTest, LeavingTheGameForgetsTheCharactersCooldownsLookAndRank) {
  ScopedValue<bool> look(CRenderObject::monsterLook, false);
  ScopedValue<std::uint32_t> value824(CGameMode::s_status824Value, 0);
  ScopedValue<std::int32_t> pending(g_modeController.pendingType, kModeGame);
  ScopedValue<int> firstLogin(FirstLoginSubState, FirstLoginSubState);
  ScopedValue<std::int32_t> rankFlag(g_clientState.m_mapFlags[2], 1);
  auto leaveFor = [](bool charSelect) {
    if (charSelect) {
      Bytes p = Make(0x00B3, 3, false);
      Put(p, 2, 1, 1);
      return p;
    }
    Bytes p = Make(0x0091, 22, false);
    std::memcpy(&p[2], "geffen.gat", 10);
    Put(p, 18, 2, 50);
    Put(p, 20, 2, 60);
    return p;
  };
  struct Case {
    const char* name;
    bool charSelect;
  };
  for (const Case& c : {Case{"a map change", false}, Case{"the character selection", true}}) {
    SCOPED_TRACE(c.name);
    Begin();
    Bytes with824 = Timed(824, kStatusOwnId, true, 60000, 30000);
    Put(with824, 21, 4, 77);
    FeedAndPass(Timed(46, kStatusOwnId, true, 60000, 30000));
    FeedAndPass(with824);
    FeedAndPass(Plain(260, kStatusOwnId, true));
    // Rank 1 on a map that shows ranks.
    Bytes rank = Make(0x019A, 14, false);
    Put(rank, 2, 4, kStatusOwnId);
    Put(rank, 6, 4, 1);
    Put(rank, 10, 4, 77);
    FeedAndPass(rank);
    ASSERT_EQ(g_gameGlobals.PlayerRank, 1);
    ASSERT_NE(g_gameGlobals.RankOneTime, 0u);
    ASSERT_EQ(CGameMode::s_skillCooldowns.size(), 1u);
    ASSERT_EQ(CGameMode::s_status824Value, 77u);
    ASSERT_TRUE(CRenderObject::monsterLook);
    FeedAndPass(leaveFor(c.charSelect));
    EXPECT_EQ(g_modeController.pendingType, c.charSelect ? kModeLogin : kModeGame);
    Stop();
    // The next game mode, on the next map or for the next character.
    Begin();
    EXPECT_EQ(CGameMode::s_skillCooldowns.size(), c.charSelect ? 0u : 1u);
    EXPECT_EQ(CGameMode::s_status824Value, c.charSelect ? 0u : 77u);
    EXPECT_EQ(CRenderObject::monsterLook, !c.charSelect);
    EXPECT_EQ(g_gameGlobals.PlayerRank, c.charSelect ? 0 : 1);
    EXPECT_EQ(g_gameGlobals.RankOneTime == 0, c.charSelect);
    Stop();
    CGameMode::s_skillCooldowns.clear();
    CGameMode::s_status824Value = 0;
    CRenderObject::monsterLook = false;
    g_gameGlobals.PlayerRank = 0;
    g_gameGlobals.RankOneTime = 0;
  }
}

}  // namespace
