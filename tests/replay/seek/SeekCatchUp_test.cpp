// A jump on the playback bar over a walk: the real replay stream in the game mode on an open grid, a
// recording where a character appears, walks four cells and the server's clock arrives later (the
// clock's first answer moves the client's server clock far back, as it does after a recording's start).
// Played at speed 1 the walk ends on its destination before the clock arrives; a seek must give every
// record it catches up the time it would have had then, so the walker ends there too, standing, and
// each record meets the playback clock it was made at.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "game/packets/ActorPacketsTest.h"
#include "platform/api/Clock.h"
#include "replay/ReplayLinkProvider.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "support/TempWorkFolder.h"
#include "support/replay/VrfFixture.h"

namespace {

// The link of the real stream and manager that also notes the playback clock at each delivered record.
class ClockNotingProvider : public CReplayLinkProvider {
 public:
  ClockNotingProvider(CReplayStream& stream, CReplayManager& manager)
      : CReplayLinkProvider(stream, manager), stream_(stream) {}
  bool ReadNextRecord(std::uint8_t* buffer, std::size_t size, std::uint16_t& id,
                      std::uint16_t& length) override {
    if (!CReplayLinkProvider::ReadNextRecord(buffer, size, id, length)) return false;
    clocks.push_back(stream_.clock);
    return true;
  }
  std::vector<std::int32_t> clocks;

 private:
  CReplayStream& stream_;
};

constexpr std::uint32_t kSeekWalker = 500;
constexpr int kSeekPassMs = 20;
constexpr int kSeekMsgStart = 277;  // the playback bar's start button

class SeekCatchUpTest : public ActorPacketsTest {
 protected:
  SeekCatchUpTest() {
    folder.Write("Replay/.keep", std::string());
    manager.SetStream(&stream);
    SetReplayLink(&provider);
    // The character appears on (10, 10) at the start; it walks to (14, 10) at 1 s (the server's clock
    // then at 2.5 s); the server's clock (6.5 s) comes at 5 s; the recording is 10 s long.
    Bytes appear = Make(0x0078, 55, false);
    Put(appear, 3, 4, kSeekWalker);
    Put(appear, 7, 2, 150);
    Put(appear, 15, 2, 7);
    PutPosition(appear, 47, 10, 10, 0);
    Bytes walk = Make(0x0086, 16, false);
    Put(walk, 2, 4, kSeekWalker);
    PutMove(walk, 6, 10, 10, 14, 10, 8, 8);
    Put(walk, 12, 4, 2500);
    Bytes tick = Make(0x007F, 6, false);
    Put(tick, 2, 4, 6500);
    vrf::Fixture f;
    f.map = "prontera";
    f.totalTime = 10000;
    f.records = {{0, 0, appear}, {50, 1000, walk}, {250, 5000, tick}};
    folder.Write("Replay/walk.vrf", f.Build());
  }
  ~SeekCatchUpTest() override {
    Stop();
    stream.SetState(ReplayState::kIdle);
    stream.Close();
    SetReplayLink(nullptr);
  }

  // The file opened for playback as the login mode does, the game mode started on the grid, then the
  // playback bar's start.
  void StartPlayback(float speed) {
    provider.ScanReplayFolder();
    ASSERT_TRUE(provider.SelectFile(0));
    ASSERT_EQ(provider.Open(kReplayOpenPlayback), kReplayOpenOk) << stream.LastError();
    stream.SetState(ReplayState::kPlayStopped);
    std::strcpy(g_clientState.m_currentMapName, "prontera");
    StartOnGrid();
    mode->SendMsg(kSeekMsgStart);
    ASSERT_EQ(stream.GetState(), ReplayState::kPlaying);
    provider.SetSpeed(speed);
  }
  // One pass of the game mode after the clock moved on.
  void PassOnce() {
    clock.Advance(kSeekPassMs);
    mode->OnUpdate();
  }
  // A press on the playback bar's progress bar, as window 187 takes it.
  void SeekTo(std::uint32_t ms) {
    provider.SeekForward(ms);
    provider.SetSeekTarget(ms);
  }

  TempWorkFolder folder;
  CReplayStream stream;
  CReplayManager manager;
  ClockNotingProvider provider{stream, manager};
};

TEST_F(SeekCatchUpTest, ASeekOverAWalkAndALaterTickEndsWithTheWalkerAtItsCell) {
  struct Row {
    const char* what;
    float speed;
    std::uint32_t seekTo;  // 0: played through to 6 s
    std::vector<std::int32_t> clocks;
  };
  const Row rows[] = {
      {"played through at speed 1", 1, 0, {0, 1000, 5000}},
      {"a seek over the walk and the clock", 1, 6000, {0, 1000, 5000}},
      {"a seek between the walk and the clock", 1, 3000, {0, 1000, 5000}},
      {"a seek over both at speed 4", 4, 6000, {0, 1000, 5000}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    provider.clocks.clear();
    StartPlayback(row.speed);
    PassOnce();
    CGameActor* walker = Actor(kSeekWalker);
    ASSERT_NE(walker, nullptr);
    int x = 0, y = 0;
    mode->WorldToCell(walker->m_pos.x, walker->m_pos.z, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 10));
    const std::uint32_t movedBefore = plat::TimeGetTime() - clock.NowMs();
    const std::int32_t from = stream.clock;
    if (row.seekTo) {
      SeekTo(row.seekTo);
      PassOnce();
      if (row.seekTo < 5000) {
        // The walk was caught up and ended; the clock comes in the passes that follow.
        mode->WorldToCell(walker->m_pos.x, walker->m_pos.z, x, y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(14, 10));
        EXPECT_EQ(walker->m_state, kActorIdle);
      }
      // The game's time went as far as the playback would have taken it to the target.
      EXPECT_EQ(plat::TimeGetTime() - clock.NowMs() - movedBefore,
                static_cast<std::uint32_t>(static_cast<float>(static_cast<std::int32_t>(row.seekTo) - from) /
                                           row.speed));
    }
    while (stream.clock < 6000) PassOnce();
    mode->WorldToCell(walker->m_pos.x, walker->m_pos.z, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(14, 10));
    EXPECT_EQ(walker->m_state, kActorIdle);
    if (row.seekTo) {
      EXPECT_EQ(provider.clocks, row.clocks);
    }
    Stop();
    stream.SetState(ReplayState::kIdle);
  }
}

}  // namespace
