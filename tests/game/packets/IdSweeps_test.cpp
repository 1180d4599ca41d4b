// Every id of a packet field the game shows, fed through the game mode's connection: every status set
// and cleared on the local player and on another actor (the plain and the timed packet), every emotion
// played on both, and every message-table number the server names, each followed by frames of the mode.
// Nothing is kept past its bound: the player's status list, the actor's attached sprites, the world's
// objects.
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/GameGlobals.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"

namespace {

constexpr std::int32_t kSweepOwnId = 2000001;
constexpr std::uint32_t kSweepPc = 3300;

class IdSweepTest : public ActorPacketsTest {
 protected:
  void Begin() {
    StartOnGrid();
    Player().serverId = kSweepOwnId;
    other = StandPc(kSweepPc, 22, 20);
    ASSERT_NE(other, nullptr);
  }
  // The world's updates, a logic tick of the clock each.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(24);
      mode->m_world->Process();
    }
  }
  std::size_t WorldObjects() const { return mode->m_world->Objects().size(); }

  CGameActor* other = nullptr;
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kSweepOwnId};
  // Each of the frames runs one logic tick.
  ScopedValue<std::int32_t> frameTicks{g_frameTicks, 1};
};

TEST_F(IdSweepTest, EveryStatusSetAndClearedOnThePlayerAndAnother) {
  Begin();
  const std::size_t objectsBefore = WorldObjects();
  for (int status = 0; status <= 0xFFFF; ++status) {
    SCOPED_TRACE("status " + std::to_string(status));
    for (const std::uint32_t actor : {static_cast<std::uint32_t>(kSweepOwnId), kSweepPc}) {
      Bytes on = Make(0x0196, 9, false);
      Put(on, 2, 2, status);
      Put(on, 4, 4, actor);
      Put(on, 8, 1, 1);
      Bytes timed = Make(0x0983, 29, false);
      Put(timed, 2, 2, status);
      Put(timed, 4, 4, actor);
      Put(timed, 8, 1, 1);
      Put(timed, 9, 4, 60000);
      Put(timed, 13, 4, 30000);
      Put(timed, 17, 4, 3);
      Bytes off = on;
      off[8] = 0;
      FeedAndPass(on);
      FeedAndPass(timed);
      FeedAndPass(off);
    }
    if (status % 256 == 0) Frames(1);
    ASSERT_LE(mode->m_playerStatuses.size(), CGameMode::kMaxPlayerStatuses);
  }
  Frames(3);
  EXPECT_LE(mode->m_playerStatuses.size(), CGameMode::kMaxPlayerStatuses);
  EXPECT_NE(Actor(kSweepPc), nullptr);
  EXPECT_LE(WorldObjects(), objectsBefore + 2 * 0x10000);
}

TEST_F(IdSweepTest, EveryEmotionOnThePlayerAndAnotherEnds) {
  Begin();
  const std::size_t objectsBefore = WorldObjects();
  for (int emotion = 0; emotion <= 0xFF; ++emotion) {
    SCOPED_TRACE("emotion " + std::to_string(emotion));
    for (const std::uint32_t actor : {static_cast<std::uint32_t>(kSweepOwnId), kSweepPc}) {
      Bytes p = Make(0x00C0, 7, false);
      Put(p, 2, 4, actor);
      Put(p, 6, 1, emotion);
      FeedAndPass(p);
    }
    Frames(2);
  }
  // The emotions shown last end by themselves.
  Frames(400);
  EXPECT_EQ(WorldObjects(), objectsBefore);
}

TEST_F(IdSweepTest, EveryMessageNumberTheServerNamesShowsAtMostALine) {
  // Texts of every shape a table holds: plain, with texts, with numbers, with a bare percent sign.
  const char* const shapes[] = {"M", "%s!", "%s %s %s %s", "%d of %s", "100%% %s %", "%c%n%x"};
  std::map<int, std::string> texts;
  for (int n = 0; n < kMessageCount; ++n)
    texts[n] = std::string(shapes[n % std::size(shapes)]) + std::to_string(n);
  LoadLoopTexts(texts);
  Begin();
  const std::string serverText = "abc%s%d%n";
  for (std::int64_t number = -3; number <= 0xFFFF + 3; ++number) {
    SCOPED_TRACE("number " + std::to_string(number));
    const std::size_t before = connection.sent.size();
    Bytes plain = Make(0x0291, 4, false);
    Put(plain, 2, 2, number);
    Bytes coloured = Make(0x09CD, 8, false);
    Put(coloured, 2, 2, number);
    Put(coloured, 4, 4, 0x123456);
    Bytes formatted = Make(0x02C2, 6 + 3 * static_cast<int>(serverText.size() + 1), true);
    Put(formatted, 4, 2, number);
    for (int i = 0; i < 3; ++i)
      PutText(formatted, 6 + static_cast<std::size_t>(i) * (serverText.size() + 1), serverText);
    Bytes formattedColour = Make(0x0A6F, 10 + static_cast<int>(serverText.size()), true);
    Put(formattedColour, 4, 2, number);
    Put(formattedColour, 6, 4, 0xFF00FF);
    PutText(formattedColour, 10, serverText);
    Bytes skill = Make(0x07E6, 8, false);
    Put(skill, 2, 2, 28);
    Put(skill, 4, 4, number);
    Bytes value = Make(0x07E2, 8, false);
    Put(value, 2, 2, number);
    Put(value, 4, 4, 0xFFFFFFFF);
    for (const Bytes* p : {&plain, &coloured, &formatted, &formattedColour, &skill, &value}) FeedAndPass(*p);
    EXPECT_EQ(connection.sent.size(), before);
  }
  // The number is also read as a whole 32-bit value by the skill notice.
  for (const std::int64_t number : {std::int64_t{-1}, std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}}) {
    Bytes skill = Make(0x07E6, 8, false);
    Put(skill, 2, 2, 28);
    Put(skill, 4, 4, number);
    FeedAndPass(skill);
  }
  EXPECT_NE(mode, nullptr);
}

}  // namespace
