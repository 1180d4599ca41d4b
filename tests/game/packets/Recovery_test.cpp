// The recovery, value effect, devotion link and NPC sound packets through the game mode's connection:
// HP and SP added (saturating) with their numbers, the coloured numbers over any actor, the link
// effects, and the NPC's waves with the repeated list and its refused names.
#include <limits>
#include <string>
#include <vector>

#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"

namespace {

constexpr std::int32_t kRecoveryOwnId = 2000001;
constexpr std::uint32_t kRecoveryPc = 3300;

class RecoveryTest : public ActorPacketsTest {
 protected:
  void Start() {
    StartOnGrid();
    Player().serverId = kRecoveryOwnId;
    other = StandPc(kRecoveryPc, 22, 20);
    ASSERT_NE(other, nullptr);
  }
  static Bytes Recovery(bool wide, int kind, std::int64_t amount) {
    Bytes p = Make(wide ? 0x0A27 : 0x013D, wide ? 8 : 6, false);
    Put(p, 2, 2, kind);
    Put(p, 4, wide ? 4 : 2, amount);
    return p;
  }
  static Bytes Value(std::uint32_t actor, std::uint32_t effect, std::int64_t value, bool wide = false) {
    Bytes p = Make(wide ? 0x0B69 : 0x0284, wide ? 18 : 14, false);
    Put(p, 2, 4, actor);
    Put(p, 6, 4, effect);
    Put(p, 10, wide ? 4 : 4, value);
    if (wide) Put(p, 14, 4, value >> 32);
    return p;
  }
  static Bytes Sound(const std::string& wave, int action, std::uint32_t interval, std::uint32_t npc) {
    Bytes p = Make(0x01D3, 35, false);
    std::copy(wave.begin(),
              wave.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(wave.size(), 24)),
              p.begin() + 2);
    Put(p, 26, 1, action);
    Put(p, 27, 4, interval);
    Put(p, 31, 4, npc);
    return p;
  }
  void Clear() {
    log.events.clear();
    mode->actorMessages.clear();
    sound.waves.clear();
  }
  CGameActor* other = nullptr;
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kRecoveryOwnId};
};

TEST_F(RecoveryTest, RecoveryAddsToThePlayersValuesAndShowsThem) {
  Start();
  struct Case {
    bool wide;
    int kind;
    std::int64_t amount;
    std::int32_t hp, sp;  // before
    std::int32_t hpAfter, spAfter;
    std::uint32_t colour;  // 0: nothing shown
    int effect;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const Case cases[] = {
      {false, 5, -50, 300, 40, 250, 40, 0xFF00FF00, 331},
      {false, 7, 25, 300, 40, 300, 65, 0xFF0000FF, 332},
      {false, 6, 25, 300, 40, 300, 40, 0, -1},
      {true, 5, 0xFFFFFFF0, 300, 40, kMax, 40, 0xFF00FF00, 331},  // 32 bits saturate, never wrap
      {true, 7, 100, 40, kMax - 5, 40, kMax, 0xFF0000FF, 332},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wide << " " << c.kind << " " << c.amount);
    g_clientState.m_hp = c.hp;
    g_clientState.m_sp = c.sp;
    Clear();
    Player().StopAllEffects();
    FeedAndPass(Recovery(c.wide, c.kind, c.amount));
    EXPECT_EQ(g_clientState.m_hp, c.hpAfter);
    EXPECT_EQ(g_clientState.m_sp, c.spAfter);
    const auto numbers = mode->ActorMessages(88);
    if (c.colour == 0) {
      EXPECT_TRUE(mode->actorMessages.empty());
      EXPECT_TRUE(log.With("effect").empty());
      continue;
    }
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].actor, &Player());
    EXPECT_EQ(numbers[0].a1, c.amount);
    EXPECT_EQ(static_cast<std::uint32_t>(numbers[0].a2), c.colour);
    EXPECT_NE(Player().FindEffect(c.effect), nullptr);
  }
}

TEST_F(RecoveryTest, ValueEffectsShowColouredNumbers) {
  Start();
  g_clientState.m_hp = 100;
  struct Case {
    std::uint32_t actor, effect;
    std::int64_t value;
    bool wide;
    std::uint32_t colour;  // 0: no number
    std::int32_t hpAfter;
  };
  const Case cases[] = {
      {kRecoveryPc, 331, 40, false, 0xFF00FF00, 100},  // another player: the number, the HP unchanged
      {static_cast<std::uint32_t>(kRecoveryOwnId), 331, 40, false, 0xFF00FF00, 140},
      {kRecoveryPc, 657, 1, false, 0xFF00FF00, 140},
      {kRecoveryPc, 659, -7, false, 0xFFFF0000, 140},
      {kRecoveryPc, 661, 1, false, 0xFF000000, 140},
      {kRecoveryPc, 664, 1, false, 0xFFFF55B1, 140},
      {kRecoveryPc, 665, 1, false, 0, 140},
      {kRecoveryPc, 660, 5000000000LL, true, 0xFFFF00FF, 140},
      {9999, 331, 40, false, 0, 140},  // nobody: nothing at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.actor << " " << c.effect);
    Clear();
    FeedAndPass(Value(c.actor, c.effect, c.value, c.wide));
    EXPECT_EQ(g_clientState.m_hp, c.hpAfter);
    const auto numbers = mode->ActorMessages(88);
    ASSERT_EQ(numbers.size(), c.colour ? 1u : 0u);
    if (c.colour) {
      EXPECT_EQ(numbers[0].a1, c.value);
      EXPECT_EQ(static_cast<std::uint32_t>(numbers[0].a2), c.colour);
    }
    EXPECT_EQ(log.With("effect").size(), c.actor == 9999 ? 0u : 1u);
  }
  // Effect ids outside 0 to 60000 start nothing.
  Clear();
  FeedAndPass(Value(kRecoveryPc, 60001, 1));
  FeedAndPass(Value(kRecoveryPc, 0xFFFFFFFF, 1));
  EXPECT_TRUE(log.With("effect").empty());
}

TEST_F(RecoveryTest, DevotionLinksStopThenLinkEachTarget) {
  Start();
  auto links = [](std::uint32_t source, std::vector<std::uint32_t> targets) {
    Bytes p = Make(0x01CF, 28, false);
    Put(p, 2, 4, source);
    for (std::size_t i = 0; i < targets.size(); ++i) Put(p, 6 + 4 * static_cast<int>(i), 4, targets[i]);
    return p;
  };
  Clear();
  FeedAndPass(links(kRecoveryPc, {}));
  EXPECT_EQ(mode->ActorMessages(109).size(), 5u);
  EXPECT_TRUE(log.With("effect").empty());
  Clear();
  FeedAndPass(links(kRecoveryPc, {0, 11, 0, 12, 0}));
  EXPECT_EQ(mode->ActorMessages(109).size(), 5u);
  EXPECT_EQ(log.With("effect"), (std::vector<std::string>{"effect 232", "effect 232 msg 14 1", "effect 232",
                                                          "effect 232 msg 14 1"}));
  // With the effects switched off: nothing.
  effects.shown = false;
  Clear();
  FeedAndPass(links(kRecoveryPc, {11}));
  EXPECT_TRUE(mode->actorMessages.empty());
}

TEST_F(RecoveryTest, NpcSoundsPlayRepeatAndStop) {
  Start();
  Clear();
  FeedAndPass(Sound("bell.wav", 0, 0, kRecoveryPc));
  FeedAndPass(Sound("bell2.wav", 0, 0, 9999));
  EXPECT_EQ(sound.waves, (std::vector<std::string>{"bell.wav", "bell2.wav"}));
  // Action 1: an entry and one play now; action 2 takes the first entry of that name.
  Clear();
  FeedAndPass(Sound("song.wav", 1, 3000, kRecoveryPc));
  ASSERT_EQ(mode->m_positionalSounds.size(), 1u);
  EXPECT_EQ(mode->m_positionalSounds[0].wave, "song.wav");
  EXPECT_EQ(mode->m_positionalSounds[0].actorId, kRecoveryPc);
  EXPECT_EQ(mode->m_positionalSounds[0].interval, 3000u);
  EXPECT_EQ(sound.waves, std::vector<std::string>{"song.wav"});
  FeedAndPass(Sound("other.wav", 2, 0, 0));
  EXPECT_EQ(mode->m_positionalSounds.size(), 1u);
  FeedAndPass(Sound("song.wav", 2, 0, 0));
  EXPECT_TRUE(mode->m_positionalSounds.empty());
  FeedAndPass(Sound("song.wav", 3, 0, 0));
  EXPECT_TRUE(mode->m_positionalSounds.empty());
  // Names that leave the sound folder are refused: nothing plays, nothing is listed.
  Clear();
  for (const char* bad : {"..\\x.wav", "c:x.wav", "\\x.wav", "/x.wav", "a\x01.wav"}) {
    FeedAndPass(Sound(bad, 1, 100, 0));
    FeedAndPass(Sound(bad, 0, 100, 0));
  }
  EXPECT_TRUE(sound.waves.empty());
  EXPECT_TRUE(mode->m_positionalSounds.empty());
  // The repeated list keeps at most 256 entries, dropping the oldest.
  for (int i = 0; i < 300; ++i) FeedAndPass(Sound("w" + std::to_string(i) + ".wav", 1, 1000, 0));
  ASSERT_EQ(mode->m_positionalSounds.size(), CGameMode::kMaxPositionalSounds);
  EXPECT_EQ(mode->m_positionalSounds.front().wave, "w44.wav");
  EXPECT_EQ(mode->m_positionalSounds.back().wave, "w299.wav");
}

// A repeated sound waits its interval on the clock's signed differences, across the clock's wrap; an
// interval from the packet beyond what they tell apart is held there instead of playing at every pass.
TEST_F(RecoveryTest, RepeatedNpcSoundsWaitTheirIntervalAcrossTheClockWrap) {
  Start();
  const struct {
    std::uint32_t interval, after;
    std::size_t plays;  // with the one when the packet came
  } rows[] = {
      {1000, 999, 1},
      {1000, 1000, 2},
      {0x80000000u, 1000, 1},
      {0xFFFFFFFFu, 1, 1},
      {0xFFFFFFFFu, 0x7FFFFFFEu, 1},
      {0xFFFFFFFFu, 0x7FFFFFFFu, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.interval) + " after " + std::to_string(row.after));
    mode->m_positionalSounds.clear();
    clock.Advance(0xFFFFFF00u - clock.NowMs());
    Clear();
    FeedAndPass(Sound("loop.wav", 1, row.interval, 0));
    mode->PlayPositionalSounds();
    clock.Advance(row.after);
    mode->PlayPositionalSounds();
    EXPECT_EQ(sound.waves.size(), row.plays);
  }
}

}  // namespace
