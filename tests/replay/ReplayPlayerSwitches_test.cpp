// The player's own switches that the snapshots carry (the battlefield icon option, the "/traceai"
// switch, the guild emblem display): a playback shows the recorder's, the player's come back when it
// ends, and the options file always gets the player's, also when the program ends during a playback.
#include <string>
#include <vector>

#include "state/ClientState.h"
#include "support/FileBytes.h"
#include "support/replay/ReplayTestBase.h"

namespace {

using Switches = CClientState::PlayerSwitches;

constexpr ChatCommandId kTraceAiCommand = 162;  // "/traceai"

std::vector<int> SwitchValues(const CClientState& s) {
  return {s.m_bShowBattleFieldIcon, s.m_isTraceAi, s.m_showGuildEmblem};
}

class ReplayPlayerSwitchesTest : public ReplayTestBase {
 protected:
  ReplayPlayerSwitchesTest()
      : before_(g_clientState.CurrentPlayerSwitches()),
        beforeLevel_(g_clientState.m_baseLevel),
        beforeList_(g_clientState.m_cmdOnOffList) {}
  ~ReplayPlayerSwitchesTest() override {
    stream_.Close();
    stream_.SetState(ReplayState::kIdle);
    g_clientState.SetPlayerSwitches(before_);
    g_clientState.m_baseLevel = beforeLevel_;
    g_clientState.m_cmdOnOffList = beforeList_;
  }

  // A recording whose character (chunk 3) and companion (chunk 9) snapshots hold the recorder's
  // switches: icon off, trace on, emblem off; and the recorder's level.
  static vrf::Fixture Recording() {
    CClientState recorder;
    recorder.m_bShowBattleFieldIcon = 0;
    recorder.m_isTraceAi = 1;
    recorder.m_showGuildEmblem = 0;
    recorder.m_baseLevel = 77;
    vrf::Fixture f;
    f.chunks.push_back({3, recorder.MakeCharacterSnapshot()});
    f.chunks.push_back({9, recorder.MakeCompanionSnapshot()});
    return f;
  }
  // The playback's start: the stream loaded, then the character snapshot (the login mode's part) and
  // the companion snapshot (the game mode's start-up) read into the client state.
  void Play() {
    ASSERT_TRUE(stream_.OpenFile(Put("s.vrf", Recording().Build()), ReplayOpenMode::kPlay));
    stream_.SetState(ReplayState::kPlayStopped);
    ASSERT_GT(g_clientState.RestoreCharacterSnapshot(stream_.ReadChunk(3)), 0);
    ASSERT_GT(g_clientState.RestoreCompanionSnapshot(stream_.ReadChunk(9)), 0);
    stream_.SetState(ReplayState::kPlaying);
  }
  std::string SavedOptions() {
    g_clientState.SaveOptions();
    const std::vector<std::uint8_t> bytes = ReadFileBytes(work_.Host("SaveData/OptionInfo.lua"));
    return std::string(bytes.begin(), bytes.end());
  }

  Switches before_;
  std::int32_t beforeLevel_;
  std::vector<CClientState::CmdOnOffEntry> beforeList_;
};

TEST_F(ReplayPlayerSwitchesTest, ThePlayersSwitchesComeBackWhenThePlaybackEnds) {
  const std::vector<int> player = {1, 0, 1}, recorder = {0, 1, 0};
  const std::string playerLines[] = {"OptionInfoList[\"ShowBattleFieldIcon\"] = 1\r\n",
                                     "CmdOnOffList[\"/traceai\"] = 0\r\n"};
  enum class End { kClose, kLeaveAndPlayAgain, kQuitDuringPlayback };
  const struct {
    const char* what;
    End end;
  } rows[] = {
      {"the replay closed (back to the file list or the server list)", End::kClose},
      {"left to be played again, then closed", End::kLeaveAndPlayAgain},
      {"the program ends during the playback", End::kQuitDuringPlayback},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CClientState& s = g_clientState;
    // The options file keeps the player's trace switch (as its script's entry would).
    s.m_cmdOnOffList = {{"/traceai", kTraceAiCommand, &s.m_isTraceAi}};
    s.SetPlayerSwitches({1, 0, 1});
    s.m_baseLevel = 5;

    Play();
    EXPECT_EQ(SwitchValues(s), recorder) << "the playback shows the recorder's switches";
    EXPECT_EQ(s.m_baseLevel, 77);
    EXPECT_TRUE(s.PlayerSwitchesKept());

    switch (row.end) {
      case End::kClose:
        stream_.SetState(ReplayState::kIdle);
        break;
      case End::kLeaveAndPlayAgain:
        stream_.SetState(ReplayState::kPlayStopped);  // leaving keeps the replay loaded
        stream_.Close();
        Play();
        EXPECT_EQ(SwitchValues(s), recorder);
        stream_.SetState(ReplayState::kIdle);
        break;
      case End::kQuitDuringPlayback: {
        const std::string saved = SavedOptions();
        for (const std::string& line : playerLines) EXPECT_NE(saved.find(line), std::string::npos) << saved;
        EXPECT_EQ(SwitchValues(s), recorder) << "the save changes nothing the playback shows";
        stream_.Close();
        stream_.SetState(ReplayState::kIdle);
        break;
      }
    }
    EXPECT_EQ(SwitchValues(s), player);
    EXPECT_FALSE(s.PlayerSwitchesKept());
    EXPECT_EQ(s.m_baseLevel, 77) << "character values stay: the client logs in again";
    const std::string saved = SavedOptions();
    for (const std::string& line : playerLines) EXPECT_NE(saved.find(line), std::string::npos) << saved;

    // A switch the player turns after the playback is the one kept for the next playback.
    s.m_showGuildEmblem = 0;
    stream_.Close();
    Play();
    stream_.SetState(ReplayState::kIdle);
    EXPECT_EQ(SwitchValues(s), (std::vector<int>{1, 0, 0}));
    stream_.Close();
  }
}

TEST_F(ReplayPlayerSwitchesTest, StatesOutsidePlaybackKeepNothing) {
  CClientState& s = g_clientState;
  s.SetPlayerSwitches({1, 0, 1});
  for (ReplayState state : {ReplayState::kIdle, ReplayState::kRecording, ReplayState::kRecordingHeld}) {
    stream_.SetState(state);
    EXPECT_FALSE(s.PlayerSwitchesKept()) << static_cast<int>(state);
  }
  s.m_isTraceAi = 1;  // turned while recording: stays
  stream_.SetState(ReplayState::kIdle);
  EXPECT_EQ(SwitchValues(s), (std::vector<int>{1, 1, 1}));
  // Playing, held over a map change, stopped: one playback, kept once.
  stream_.SetState(ReplayState::kPlaying);
  s.SetPlayerSwitches({0, 0, 0});
  stream_.SetState(ReplayState::kPlayingHeld);
  stream_.SetState(ReplayState::kPlayStopped);
  EXPECT_TRUE(s.PlayerSwitchesKept());
  stream_.SetState(ReplayState::kIdle);
  EXPECT_EQ(SwitchValues(s), (std::vector<int>{1, 1, 1}));
}

}  // namespace
