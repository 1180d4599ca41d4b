// One pass of the game mode: logic ticks by whole periods, the server tick request, the stat-raise
// queue and the positional sounds.
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameModeTest.h"
#include "support/platform/RecordingDevice3D.h"
#include "ui/WindowMgrCoreLink.h"

namespace {

using GameFrameTest = GameModeTest;

TEST_F(GameFrameTest, WholePeriodsRunThatManyTicksAndNoneRunsWorldAndViewOnce) {
  struct Case {
    std::uint32_t elapsed;
    int world, view, effects;
  };
  // A stall runs at most a second's worth of ticks (62 of 16 ms); a clock that reads before the base
  // (it went back, or jumped past the signed range) runs none.
  const Case cases[] = {{0, 1, 1, 0},           {15, 1, 1, 0},
                        {16, 1, 1, 1},          {48, 3, 3, 3},
                        {50, 3, 3, 3},          {992, 62, 62, 62},
                        {1008, 62, 62, 62},     {5000, 62, 62, 62},
                        {60000, 62, 62, 62},    {0x7FFFFFFFu, 62, 62, 62},
                        {0x80000000u, 1, 1, 0}, {0xFFFFFFFBu, 1, 1, 0}};
  TestGameMode& m = Start();
  GameTestPlayer& player = Player();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    ResetFrameTimer();
    player.ticks = 0;
    m.countingView->ticks = 0;
    effects.updates = 0;
    clock.Advance(c.elapsed);
    m.OnUpdate();
    EXPECT_EQ(player.ticks, c.world);
    EXPECT_EQ(m.countingView->ticks, c.view);
    EXPECT_EQ(effects.updates, c.effects);
    EXPECT_EQ(g_frameTicks, c.effects);
  }
}

TEST_F(GameFrameTest, TickRequestFollowsAPassWithTicksAndTwelveSeconds) {
  struct Case {
    int previousTicks;
    std::uint32_t sinceLast;
    bool sent;
  };
  const Case cases[] = {{1, 12000, false}, {1, 12001, true}, {0, 20000, false}, {2, 30000, true}};
  TestGameMode& m = Start();
  // Map entry asked for the server's clock at once.
  ASSERT_EQ(connection.Of(0x0360).size(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sinceLast);
    connection.sent.clear();
    m.m_lastTickRequestTime = clock.NowMs();
    m.m_tickReplyPending = 1;
    clock.Advance(c.sinceLast);
    ResetFrameTimer();
    g_frameTicks = c.previousTicks;
    m.OnUpdate();
    const auto sent = connection.Of(0x0360);
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (!c.sent) continue;
    const std::uint32_t now = clock.NowMs();
    EXPECT_EQ(sent[0], (std::vector<std::uint8_t>{
                           0x60, 0x03, static_cast<std::uint8_t>(now), static_cast<std::uint8_t>(now >> 8),
                           static_cast<std::uint8_t>(now >> 16), static_cast<std::uint8_t>(now >> 24)}));
    EXPECT_EQ(m.m_tickReplyPending, 0);
    EXPECT_EQ(m.m_lastTickRequestTime, now);
  }
}

// The cached textures expire every 15 s of the clock: a first expiry at once wherever the clock stands,
// then at its deadline, across the clock's wrap.
TEST_F(GameFrameTest, TextureExpiryRunsAtOnceThenEveryFifteenSecondsAcrossTheWrap) {
  TestGameMode& m = Start();
  const struct {
    std::uint32_t now, deadline, after;  // the clock, the deadline before the pass and after it
  } rows[] = {
      {100000, 0, 115000},
      {0x80000000u, 0, 0x80000000u + 15000},
      {0xFFFFFF00u, 0, 0xFFFFFF00u + 15000},
      {0xFFFFFF00u, 0x00000010u, 0x00000010u},  // ahead across the wrap: not yet
      {0x00000010u, 0x00000010u, 0x00000010u + 15000},
      {0x00000010u, 0xFFFFFF00u, 0x00000010u + 15000},  // behind across the wrap: due
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.now) + " " + std::to_string(row.deadline));
    clock.Advance(row.now - clock.NowMs());
    ResetFrameTimer();
    g_frameTicks = 1;
    TextureExpiryTime = row.deadline;
    m.OnUpdate();
    EXPECT_EQ(TextureExpiryTime, row.after);
  }
}

TEST_F(GameFrameTest, QueuedStatRaisesLeaveOneAPassAndNoneWhileDead) {
  const std::vector<std::uint8_t> raise13 = {0xBB, 0x00, 0x0D, 0x00, 0x01};
  for (int dead : {0, 1}) {
    SCOPED_TRACE(dead);
    TestGameMode& m = Start();
    m.m_pendingStatRaises[0] = 3;
    m.m_playerDead = dead;
    for (int pass = 0; pass < 4; ++pass) {
      connection.sent.clear();
      m.OnUpdate();
      const auto sent = connection.Of(0x00BB);
      if (dead || pass == 3) {
        EXPECT_TRUE(sent.empty()) << pass;
      } else {
        ASSERT_EQ(sent.size(), 1u) << pass;
        EXPECT_EQ(sent[0], raise13);
      }
    }
    EXPECT_EQ(m.m_pendingStatRaises[0], dead ? 3 : 0);
    Stop();
  }
}

TEST_F(GameFrameTest, StatRaisesOfEverySlotNameTheirStatus) {
  TestGameMode& m = Start();
  for (auto& n : m.m_pendingStatRaises) n = 1;
  connection.sent.clear();
  m.OnUpdate();
  const auto sent = connection.Of(0x00BB);
  ASSERT_EQ(sent.size(), 6u);
  const int statuses[] = {13, 14, 18, 16, 15, 17};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sent[i][2], statuses[i]);
}

TEST_F(GameFrameTest, PositionalSoundOfAnAbsentActorStaysSilentButMovesItsTime) {
  TestGameMode& m = Start();
  Player();
  const std::uint32_t now = clock.NowMs();
  m.m_positionalSounds = {
      {"absent.wav", 4242, 500, now}, {"here.wav", 0, 700, now}, {"later.wav", 0, 100, now + 50}};
  m.OnUpdate();
  EXPECT_EQ(sound.waves, (std::vector<std::string>{"here.wav"}));
  EXPECT_EQ(m.m_positionalSounds[0].nextTime, now + 500);
  EXPECT_EQ(m.m_positionalSounds[1].nextTime, now + 700);
  EXPECT_EQ(m.m_positionalSounds[2].nextTime, now + 50);
}

// A repeat interval past the clock's signed range waits the longest time the clock tells apart, as the
// first wait did, rather than wrapping to a time just past and playing again at every pass.
TEST_F(GameFrameTest, PositionalSoundIntervalsPastTheSignedRangeWaitTheLongest) {
  TestGameMode& m = Start();
  Player();
  const struct {
    std::uint32_t interval, wait;
  } rows[] = {
      {0, 0}, {700, 700}, {0x7FFFFFFFu, 0x7FFFFFFFu}, {0x80000000u, 0x7FFFFFFFu}, {0xFFFFFFFFu, 0x7FFFFFFFu}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.interval);
    sound.waves.clear();
    const std::uint32_t now = clock.NowMs();
    m.m_positionalSounds = {{"here.wav", 0, row.interval, now}};
    m.OnUpdate();
    EXPECT_EQ(m.m_positionalSounds[0].nextTime, now + row.wait);
    m.OnUpdate();  // the same clock: only a wait of 0 is due again
    EXPECT_EQ(sound.waves.size(), row.wait == 0 ? 2u : 1u);
  }
}

// Notes, when the cursor's frame is told to the window manager (the cursor is being drawn), whether the
// aimed skill's level was queued already.
class CursorWatchingLink : public CWindowMgrCoreLink {
 public:
  explicit CursorWatchingLink(const TestGameMode& mode) : mode_(mode) {}
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kMgrCursorFrame) {
      ++cursors;
      levelBeforeCursor = LevelQueued(mode_);
    }
    return CWindowMgrCoreLink::SendMsg(message, v1, v2, v3, v4);
  }
  static bool LevelQueued(const TestGameMode& mode) {
    for (const CGameMode::OverlaySprite& s : mode.m_overlaySprites)
      if (s.scale == 2.0f) return true;  // the level's digits, at twice their size
    return false;
  }
  int cursors = 0;
  bool levelBeforeCursor = false;

 private:
  const TestGameMode& mode_;
};

TEST_F(GameFrameTest, TheAimedSkillLevelIsDrawnOverTheCursor) {
  TestGameMode& m = Start();
  m.m_interactionMode = 1;
  m.m_interactionSkillLevel = 7;
  CursorWatchingLink watch(m);
  SetWindowMgrLink(&watch);
  m.OnUpdate();
  SetWindowMgrLink(&windowLink);
  ASSERT_EQ(watch.cursors, 1);
  EXPECT_FALSE(watch.levelBeforeCursor);
  EXPECT_TRUE(CursorWatchingLink::LevelQueued(m));
}

TEST_F(GameFrameTest, InactiveFullScreenDrawsNothingAndStatRaisesWait) {
  plat::ScopedRecordingDevice device;
  plat::DeviceMode full;
  full.fullScreen = true;
  ASSERT_TRUE(device.Open(1, full));
  TestGameMode& m = Start();
  m.m_pendingStatRaises[1] = 1;
  struct Case {
    bool active;
    bool drawn;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.active);
    ScopedValue<bool> active(g_mainWindow.appActive, c.active);
    device.ClearRecords();
    connection.sent.clear();
    m.OnUpdate();
    int presents = 0;
    for (const plat::DeviceRecord& r : device.records) presents += r.kind == plat::DeviceRecord::kPresent;
    EXPECT_EQ(presents > 0, c.drawn);
    EXPECT_EQ(connection.Of(0x00BB).size(), c.drawn ? 1u : 0u);
  }
}

}  // namespace
