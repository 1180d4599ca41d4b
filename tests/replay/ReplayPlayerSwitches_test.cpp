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
    s.SetPlayerSwitches({1, 0, 1, 0, ""});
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
  s.SetPlayerSwitches({1, 0, 1, 0, ""});
  for (ReplayState state : {ReplayState::kIdle, ReplayState::kRecording, ReplayState::kRecordingHeld}) {
    stream_.SetState(state);
    EXPECT_FALSE(s.PlayerSwitchesKept()) << static_cast<int>(state);
  }
  s.m_isTraceAi = 1;  // turned while recording: stays
  stream_.SetState(ReplayState::kIdle);
  EXPECT_EQ(SwitchValues(s), (std::vector<int>{1, 1, 1}));
  // Playing, held over a map change, stopped: one playback, kept once.
  stream_.SetState(ReplayState::kPlaying);
  s.SetPlayerSwitches({0, 0, 0, 0, ""});
  stream_.SetState(ReplayState::kPlayingHeld);
  stream_.SetState(ReplayState::kPlayStopped);
  EXPECT_TRUE(s.PlayerSwitchesKept());
  stream_.SetState(ReplayState::kIdle);
  EXPECT_EQ(SwitchValues(s), (std::vector<int>{1, 1, 1}));
}

}  // namespace

namespace {

// The chat input mode (chunk 3) and the title of the player's own shop (chunk 3, and the title the
// playback's shop window sets): the recorder's show during the playback, the player's come back.
TEST_F(ReplayPlayerSwitchesTest, TheChatModeAndShopTitleComeBackWhenThePlaybackEnds) {
  enum class End { kClose, kLeaveAndPlayAgain, kQuitDuringPlayback };
  const struct {
    const char* what;
    End end;
  } rows[] = {
      {"the replay closed", End::kClose},
      {"left to be played again, then closed", End::kLeaveAndPlayAgain},
      {"the program ends during the playback (the options are saved)", End::kQuitDuringPlayback},
  };
  CClientState recorder;
  recorder.m_chatInputMode = 2;  // guild
  recorder.m_shopTitle = "Recorder's wares";
  vrf::Fixture f;
  f.chunks.push_back({3, recorder.MakeCharacterSnapshot()});
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CClientState& s = g_clientState;
    s.m_chatInputMode = 1;  // party
    s.m_shopTitle = "My own stall";
    auto play = [&] {
      ASSERT_TRUE(stream_.OpenFile(Put("c.vrf", f.Build()), ReplayOpenMode::kPlay));
      stream_.SetState(ReplayState::kPlayStopped);
      ASSERT_GT(s.RestoreCharacterSnapshot(stream_.ReadChunk(3)), 0);
      stream_.SetState(ReplayState::kPlaying);
      EXPECT_EQ(s.m_chatInputMode, 2);
      EXPECT_EQ(s.m_shopTitle, "Recorder's wares");
    };
    play();
    s.m_shopTitle = "Set up by the playback's shop window";
    switch (row.end) {
      case End::kClose:
        stream_.SetState(ReplayState::kIdle);
        break;
      case End::kLeaveAndPlayAgain:
        stream_.SetState(ReplayState::kPlayStopped);
        play();
        stream_.SetState(ReplayState::kIdle);
        break;
      case End::kQuitDuringPlayback:
        SavedOptions();
        EXPECT_EQ(s.m_chatInputMode, 2) << "the save changes nothing the playback shows";
        stream_.SetState(ReplayState::kIdle);
        break;
    }
    stream_.Close();
    EXPECT_EQ(s.m_chatInputMode, 1);
    EXPECT_EQ(s.m_shopTitle, "My own stall");
  }
  g_clientState.m_chatInputMode = 0;
  g_clientState.m_shopTitle.clear();
}

// The player's recording options (which the recording bar shows and a recording writes) live where a
// played file's options are read: the player's come back however the played file goes, and the next
// recording writes them.
TEST_F(ReplayPlayerSwitchesTest, ThePlayersRecordingOptionsComeBackAfterAPlayback) {
  std::uint8_t player[replayfmt::kOptionCount];
  for (std::size_t i = 0; i < std::size(player); ++i) player[i] = i % 3 == 0 ? 0 : 1;
  player[6] = 0;  // no chat in the player's recordings
  const auto options = [&] {
    return std::vector<std::uint8_t>(std::begin(stream_.info.options), std::end(stream_.info.options));
  };
  const std::vector<std::uint8_t> own(std::begin(player), std::end(player));
  vrf::Fixture f;  // the recorder's: every option on
  f.records.push_back({0, 10, vrf::Packet(0x0080, 7)});
  enum class End { kIdle, kClose, kReopenThenIdle, kFailedOpen, kCheckedAndClosed };
  const struct {
    const char* what;
    End end;
  } rows[] = {
      {"the playback ends, the file left open", End::kIdle},
      {"the file closed after the playback", End::kClose},
      {"left and played again, then ended", End::kReopenThenIdle},
      {"a file that cannot be played", End::kFailedOpen},
      {"a file opened to look at and closed, never played", End::kCheckedAndClosed},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(stream_.SetOptions(player, static_cast<int>(std::size(player))));
    switch (row.end) {
      case End::kFailedOpen:
        work_.Write("Replay/bad.vrf", std::string("not a replay"));
        EXPECT_FALSE(stream_.OpenFile("Replay\\bad.vrf", ReplayOpenMode::kPlay));
        EXPECT_FALSE(stream_.OpenFile("Replay\\none.vrf", ReplayOpenMode::kPlay));
        break;
      case End::kCheckedAndClosed:
        ASSERT_TRUE(stream_.OpenFile(Put("o.vrf", f.Build()), ReplayOpenMode::kPlay));
        EXPECT_EQ(options(), std::vector<std::uint8_t>(replayfmt::kOptionCount, 1));
        stream_.Close();
        break;
      default:
        ASSERT_TRUE(Load(f, "o.vrf"));
        EXPECT_EQ(options(), std::vector<std::uint8_t>(replayfmt::kOptionCount, 1)) << "the recorder's";
        if (row.end == End::kReopenThenIdle) {
          stream_.SetState(ReplayState::kPlayStopped);
          ASSERT_TRUE(Load(f, "o.vrf"));
        }
        stream_.SetState(ReplayState::kIdle);
        if (row.end == End::kClose) stream_.Close();
        break;
    }
    EXPECT_EQ(options(), own);
    stream_.Close();
    EXPECT_EQ(options(), own);
  }
  // The next recording writes the player's options into its file.
  ASSERT_TRUE(Load(f, "o.vrf"));
  stream_.SetState(ReplayState::kIdle);
  ASSERT_TRUE(StartRecording("mine.vrf"));
  stream_.SetState(ReplayState::kIdle);
  stream_.Close();
  const vrf::ReadBack back = vrf::Read(Bytes("mine.vrf"));
  ASSERT_TRUE(back.ok);
  std::vector<std::uint8_t> written;
  for (const auto& [id, data] : back.infoRecords)
    if (id == replayfmt::kInfoOptions) written = data;
  EXPECT_EQ(written, own);
}

}  // namespace
