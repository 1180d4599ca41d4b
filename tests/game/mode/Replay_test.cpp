// The game mode and the replay stream: the snapshot chunks read back at the start of a playback, the
// replay clock of the frame, the loading window while seeking, and the replay windows of map entry.
#include "game/mode/GameModeTest.h"
#include "net/PacketLengthMap.h"
#include "ui/UIWindowMgr.h"

namespace {

std::vector<std::uint8_t> U32s(std::initializer_list<std::uint32_t> values) {
  std::vector<std::uint8_t> out;
  for (std::uint32_t v : values)
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  return out;
}

class GameReplayTest : public GameModeTest {
 protected:
  GameScriptedReplay replay{log};
  GameRecordingGroupBWindows groupB{log};
};

TEST_F(GameReplayTest, PlaybackStartShowsTheRecordedCooldownsBeforeTheWorldIsMade) {
  replay.state = ReplayState::kPlayStopped;
  replay.chunks[17] = MakeGameChunk(
      19000,
      {{19011, U32s({5, 10000, 7, 3000, 1000})}, {19011, U32s({6, 999999, 0, 2000, 0})}, {19011, U32s({8})}});
  TestGameMode& m = Start();
  // a = 999999 shows nothing but is listed; a short record reads as zeros.
  EXPECT_EQ(log.With("cooldown "),
            (std::vector<std::string>{"cooldown 5 3000 9000 2000", "cooldown 8 0 0 0"}));
  EXPECT_LT(log.IndexOf("cooldown 5 3000 9000 2000"), log.IndexOf("make 7"));
  ASSERT_EQ(m.m_replayCooldowns.size(), 3u);
  EXPECT_EQ(m.m_replayCooldowns[1].a, 999999u);
  // Map entry forgets that the cooldowns were restored; a restore sets it.
  EXPECT_EQ(m.m_cooldownsRestored, 0);
  m.RestoreCooldownSnapshot(replay.chunks[17]);
  EXPECT_EQ(m.m_cooldownsRestored, 1);
}

TEST_F(GameReplayTest, ChunksAreReadFromTheirStartRecordToTheirEndOrLastWholeRecord) {
  TestGameMode& m = Start();
  const auto lock = [](std::uint32_t v) { return std::make_pair(std::uint16_t{14011}, U32s({v})); };
  std::vector<std::uint8_t> runsPast = MakeGameChunk(14000, {lock(4)}, false);
  runsPast.insert(runsPast.end(), {0xBB, 0x36, 0x10, 0x00, 0x00, 0x00, 0x05});  // 16 bytes claimed, 1 there
  const std::vector<std::uint8_t> ended = MakeGameChunk(14000, {lock(2)});
  std::vector<std::uint8_t> afterEnd = ended;
  const std::vector<std::uint8_t> late = MakeGameChunk(14000, {lock(9)});
  afterEnd.insert(afterEnd.end(), late.begin() + 6, late.end());
  struct Case {
    const char* name;
    std::vector<std::uint8_t> chunk;
    int stopped;
    std::int32_t lock;
  };
  const Case cases[] = {
      {"empty", {}, -1, 77},
      {"wrong start", MakeGameChunk(13000, {lock(3)}), -1, 77},
      {"no end", MakeGameChunk(14000, {lock(1)}, false), 16, 1},
      {"last record runs past the end", runsPast, 16, 4},
      {"ended", ended, 22, 2},
      {"records after the end are not read", afterEnd, 22, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.m_worldClickLock = 77;
    EXPECT_EQ(m.RestoreDeathFlagsSnapshot(c.chunk), c.stopped);
    EXPECT_EQ(m.m_worldClickLock, c.lock);
  }
}

TEST_F(GameReplayTest, DeathFlagsTakeTheLockAndTheDeathFlagOnlyWhenTheRecordHoldsIt) {
  TestGameMode& m = Start();
  struct Case {
    std::vector<std::uint8_t> payload;
    std::int32_t lock, dead;
  };
  const Case cases[] = {
      {U32s({1}), 1, 5}, {U32s({0, 0}), 0, 0}, {U32s({3, 1, 9}), 3, 1}, {{0x01, 0x02}, 66, 5}};
  for (const Case& c : cases) {
    m.m_worldClickLock = 66;
    m.m_playerDead = 5;
    m.RestoreDeathFlagsSnapshot(MakeGameChunk(14000, {{14011, c.payload}}));
    EXPECT_EQ(m.m_worldClickLock, c.lock) << c.payload.size();
    EXPECT_EQ(m.m_playerDead, c.dead) << c.payload.size();
  }
}

TEST_F(GameReplayTest, StoredPacketsReachOnlyTheHandlersTheirRecordNames) {
  TestGameMode& m = Start();
  const std::vector<std::uint8_t> room = {0xD7, 0x00, 0x13, 0x00, 1,  2,  3,  4,   5,  6,
                                          7,    8,    9,    10,   11, 12, 13, 'h', 'i'};
  // 0x07F7 at its shortest, its length at 2.
  const auto appearSize = static_cast<std::size_t>(PacketLengthMap().GetInfo(0x07F7).second);
  std::vector<std::uint8_t> appear(appearSize, 0);
  appear[0] = 0xF7;
  appear[1] = 0x07;
  appear[2] = static_cast<std::uint8_t>(appearSize);
  appear[3] = static_cast<std::uint8_t>(appearSize >> 8);
  const std::vector<std::uint8_t> appearCut = {0xF7, 0x07, 5, 0, 3};
  struct Case {
    const char* name;
    int (CGameMode::*restore)(const std::vector<std::uint8_t>&);
    std::uint16_t start, record;
    std::vector<std::uint8_t> payload;
    std::vector<std::uint8_t> dispatched;  // empty: none
  };
  std::vector<std::uint8_t> item(17, 0);
  item[0] = 0x9D;
  std::vector<std::uint8_t> itemLong = item;
  itemLong.resize(25, 0xEE);
  std::vector<std::uint8_t> skill(97, 0);
  skill[0] = 0xC9;
  skill[1] = 0x01;
  skill[2] = 0x42;
  const Case cases[] = {
      {"chat room", &CGameMode::RestorePacketSnapshot, 10000, 201, room, room},
      {"an appear layout of record 208", &CGameMode::RestorePacketSnapshot, 10000, 208, appear, appear},
      {"a packet its record does not name", &CGameMode::RestorePacketSnapshot, 10000, 201, appear, {}},
      {"a packet shorter than its length rule", &CGameMode::RestorePacketSnapshot, 10000, 208, appearCut, {}},
      {"an unknown record", &CGameMode::RestorePacketSnapshot, 10000, 999, room, {}},
      {"ground item cut to its record", &CGameMode::RestoreGroundItemSnapshot, 15000, 207, itemLong, item},
      {"skill object filled to its record",
       &CGameMode::RestoreSkillObjectSnapshot,
       17000,
       206,
       {0xC9, 0x01, 0x42},
       skill},
      {"one byte of a packet", &CGameMode::RestorePacketSnapshot, 10000, 201, {0xD7}, {}},
      {"a ground item among the actors", &CGameMode::RestorePacketSnapshot, 10000, 207, item, {}},
      {"a chat room among the ground items", &CGameMode::RestoreGroundItemSnapshot, 15000, 201, room, {}},
      {"a ground item among the skill objects", &CGameMode::RestoreSkillObjectSnapshot, 17000, 207, item, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.storedPackets.clear();
    (m.*c.restore)(MakeGameChunk(c.start, {{c.record, c.payload}}));
    if (c.dispatched.empty()) {
      EXPECT_TRUE(m.storedPackets.empty());
    } else {
      ASSERT_EQ(m.storedPackets.size(), 1u);
      EXPECT_EQ(m.storedPackets[0], c.dispatched);
    }
  }
  // Chunk 21 is read through without effect.
  EXPECT_EQ(m.SkipSnapshotChunk(MakeGameChunk(13000, {{14011, U32s({1})}})), 22);
}

TEST_F(GameReplayTest, PlaybackStartRestoresTheSnapshotAfterMapEntryInOrder) {
  replay.state = ReplayState::kPlayStopped;
  replay.chatOption = 1;
  replay.chunks[14] =
      MakeGameChunk(10000, {{201, {0xD7, 0x00, 0x11, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}});
  replay.chunks[22] = MakeGameChunk(14000, {{14011, U32s({1})}});
  TestGameMode& m = Start();
  const int reset = log.IndexOf("replay reset"), announced = log.IndexOf("make 0"),
            speed = log.IndexOf("replay speed 100"), rewind = log.IndexOf("replay rewind");
  ASSERT_GE(reset, 0);
  ASSERT_GE(speed, 0);
  EXPECT_LT(reset, announced);
  EXPECT_LT(announced, speed);
  EXPECT_LT(speed, rewind);
  EXPECT_EQ(m.storedPackets.size(), 1u);
  // Map entry cleared the lock; the snapshot set it again.
  EXPECT_EQ(m.m_worldClickLock, 1);
  // The playback bar, no quick slots.
  EXPECT_TRUE(log.Has("make 187"));
  EXPECT_FALSE(log.Has("make 159"));
}

TEST_F(GameReplayTest, APlaybackStartsWithNoPauseOfItsClock) {
  for (const bool atStart : {true, false}) {
    SCOPED_TRACE(atStart);
    replay.state = atStart ? ReplayState::kPlayStopped : ReplayState::kIdle;
    mode = std::make_unique<TestGameMode>(&connection);
    g_modeController.current = mode.get();
    g_modeController.currentType = kModeGame;
    mode->m_replayPauseTime = 5000;
    mode->OnInit("prontera.rsw");
    EXPECT_EQ(mode->m_replayPauseTime, atStart ? 0u : 5000u);
    Stop();
  }
}

TEST_F(GameReplayTest, TheReplayClockTellsThePlaybackBarWhenThePlaybackEnds) {
  TestGameMode& m = Start();
  windows->MakeWindow(kReplayControlWnd);
  for (bool advances : {true, false}) {
    SCOPED_TRACE(advances);
    log.events.clear();
    replay.advances = advances;
    m.OnUpdate();
    EXPECT_EQ(log.Has("send 187 35 0"), !advances);
  }
}

TEST_F(GameReplayTest, NoLoadingWindowWhilePlaybackSeeks) {
  for (bool seeking : {false, true}) {
    SCOPED_TRACE(seeking);
    log.events.clear();
    replay.seeking = seeking;
    Start();
    EXPECT_EQ(log.Has("make 7"), !seeking);
    Stop();
  }
}

TEST_F(GameReplayTest, MapEntryCarriesARecordingOrPlaybackHeldOverTheMapChange) {
  struct Case {
    ReplayState state;
    std::vector<std::string> expected;  // in this order
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {ReplayState::kIdle, {"replay reset"}, {"make 187", "make 198", "replay state 2", "replay state 7"}},
      {ReplayState::kPlayingHeld,
       {"make 187", "send 187 35 0", "replay state 7"},
       {"replay reset", "make 198"}},
      {ReplayState::kRecordingHeld,
       {"replay state 2", "make 198", "send 198 123 0"},
       {"replay reset", "make 187"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    log.events.clear();
    replay.state = c.state;
    Start();
    int last = -1;
    for (const std::string& e : c.expected) {
      const int at = log.IndexOf(e);
      EXPECT_GT(at, last) << e;
      last = at;
    }
    for (const std::string& e : c.absent) EXPECT_FALSE(log.Has(e)) << e;
    replay.state = ReplayState::kIdle;
    Stop();
  }
}

}  // namespace
