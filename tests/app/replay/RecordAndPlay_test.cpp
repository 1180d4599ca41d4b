// The game mode's replay messages on the real replay stream and manager in a temporary working folder:
// a recording under the player's own name, the name refused the second time (nothing written), the stop
// with its path line (also when nothing runs), and the playback clock over a pause of ten seconds, two
// resumes and the top speed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/packets/GamePacketsTest.h"
#include "platform/api/FileSystem.h"
#include "replay/ReplayLinkProvider.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "support/FileBytes.h"
#include "support/TempWorkFolder.h"

namespace {

class RecordAndPlayTest : public GamePacketsTest {
 protected:
  RecordAndPlayTest() {
    folder.Write("Replay/.keep", std::string());
    manager.SetStream(&stream);
    SetReplayLink(&provider);
  }
  ~RecordAndPlayTest() override {
    Stop();
    stream.SetState(ReplayState::kIdle);
    stream.Close();
    SetReplayLink(nullptr);
  }

  std::vector<std::string> PathLines() const {
    std::vector<std::string> out;
    for (const std::string& e : log.With("chat "))
      if (e.find("M1991") != std::string::npos) out.push_back(e);
    return out;
  }

  TempWorkFolder folder;
  CReplayStream stream;
  CReplayManager manager;
  CReplayLinkProvider provider{stream, manager};
};

TEST_F(RecordAndPlayTest, ARecordingUnderAnOwnNameThenItsPlaybackClock) {
  TestGameMode& m = StartLoop();
  Player();
  std::strcpy(g_clientState.m_currentMapName, "sample");
  const std::string line = "chat " + plat::WorkingFolder() + "\\Replay\\walk.vrfM1991 62B0FF";

  // Nothing runs: nothing is written, the path line shows all the same.
  m.SendMsg(276);
  EXPECT_FALSE(plat::Exists("Replay\\walk.vrf"));

  provider.SetRecordFileName("walk");
  m.SendMsg(275);
  ASSERT_EQ(stream.GetState(), ReplayState::kRecording);
  EXPECT_TRUE(log.Has("chat M1990 62B0FF"));
  clock.Advance(1500);
  m.SendMsg(276);
  EXPECT_EQ(stream.GetState(), ReplayState::kIdle);
  EXPECT_EQ(stream.info.totalTime, 1500);
  EXPECT_EQ(PathLines(),
            (std::vector<std::string>{"chat " + plat::WorkingFolder() + "\\M1991 62B0FF", line}));
  const std::vector<std::uint8_t> recorded = ReadFileBytes(folder.Host("Replay/walk.vrf"));
  ASSERT_FALSE(recorded.empty());

  // The same name again, overwriting off: the box, Idle, and the file as it was.
  provider.SetRecordFileName("walk");
  m.SendMsg(275);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M1989");
  EXPECT_EQ(stream.GetState(), ReplayState::kIdle);
  EXPECT_EQ(ReadFileBytes(folder.Host("Replay/walk.vrf")), recorded);

  // Its playback: only running time moves the position.
  provider.ScanReplayFolder();
  ASSERT_TRUE(provider.SelectFile(0));
  ASSERT_EQ(provider.Open(kReplayOpenPlayback), kReplayOpenOk) << stream.LastError();
  stream.SetState(ReplayState::kPlayStopped);
  stream.SeekToRecords();
  m.SendMsg(277);
  ASSERT_EQ(stream.GetState(), ReplayState::kPlaying);
  clock.Advance(300);
  stream.Advance();
  EXPECT_EQ(stream.clock, 300);
  m.SendMsg(278);
  const std::uint32_t startBeforePause = stream.StartTime();
  clock.Advance(10000);
  stream.Advance();
  EXPECT_EQ(stream.clock, 300) << "paused";
  m.SendMsg(277);
  EXPECT_EQ(stream.StartTime(), startBeforePause + 10000) << "the paused span does not count";
  clock.Advance(200);
  stream.Advance();
  EXPECT_EQ(stream.clock, 500) << "the position goes on";
  m.SendMsg(277);
  EXPECT_EQ(stream.StartTime(), startBeforePause + 10000) << "a second resume moves nothing";

  for (float expected : {2.0f, 4.0f, 4.0f}) {
    m.SendMsg(280);
    EXPECT_EQ(stream.speed, expected);
  }
  for (float expected : {2.0f, 1.0f, 0.5f, 0.25f, 0.25f}) {
    m.SendMsg(281);
    EXPECT_EQ(stream.speed, expected);
  }
}

}  // namespace
