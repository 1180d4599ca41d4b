// The recording and playback messages of the game mode: a recording's start in its order (header,
// open, line, snapshot chunks, start records, clocks), a refused or failed open that writes nothing,
// the stop with its path line, the playback clock's pauses and resumes, the speeds and the way back to
// the login mode, and the window-event records the chat room and whisper requests write.
#include <algorithm>
#include <cstring>

#include "game/mode/GameModeMessageTable.h"
#include "game/replay/ReplayRecordTest.h"
#include "platform/api/FileSystem.h"
#include "ui/WindowFactory.h"

namespace {

using RecordControlTest = ReplayRecordTest;

std::vector<std::string> From(const std::vector<std::string>& calls, const std::string& first) {
  const auto at = std::find(calls.begin(), calls.end(), first);
  return std::vector<std::string>(at, calls.end());
}

TEST_F(RecordControlTest, StartWritesTheHeaderTheSnapshotAndTheStartRecordsInOrder) {
  TestGameMode& m = StartOnGrid();
  g_clientState.SetCharName("Aria");
  std::strcpy(g_clientState.m_currentMapName, "sample.gat");
  g_clientState.m_mapType = 3;
  mode->CellToWorld(12, 34, factory.player->m_pos.x, factory.player->m_pos.z);
  m.SendMsg(275);
  EXPECT_EQ(replay.calls,
            (std::vector<std::string>{
                "reset",    "header",   "bind",     "open 31",      "state 2",  "chunk 3",       "chunk 4",
                "chunk 6",  "chunk 7",  "chunk 8",  "chunk 9",      "chunk 10", "chunk 11",      "chunk 12",
                "chunk 13", "chunk 21", "chunk 17", "chunk 14",     "chunk 15", "chunk 16",      "chunk 22",
                "chunk 19", "chunk 18", "chunk 20", "start header", "mark",     "start packets", "clocks"}));
  EXPECT_EQ(replay.header.dateWord, 2026u | 3u << 16 | 4u << 24);
  EXPECT_EQ(replay.header.timeWord, 5u << 8 | 6u << 16 | 7u << 24);
  EXPECT_EQ(replay.headerName, "Aria");
  EXPECT_EQ(replay.headerMap, "sample.gat");
  EXPECT_EQ(replay.header.mapType, 3);
  EXPECT_EQ(replay.header.cellX, 12);
  EXPECT_EQ(replay.header.cellY, 34);
  EXPECT_EQ(log.With("chat "), (std::vector<std::string>{"chat M1990 62B0FF"}));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(replay.clockStart, clock.NowMs());
}

TEST_F(RecordControlTest, TheNewFileIsGivenTheWindowsOpenAsTheRecordingBegins) {
  TestGameMode& m = StartOnGrid();
  UIWindowMgr& windows = *UIWindowMgr::GetInstance();
  for (int id : {kItemStoreWnd, kEquipWnd}) {
    WindowClass plain;
    plain.make = [](int, int) { return new UIWindow; };
    RegisterWindowClass(id, plain);
    ASSERT_NE(windows.MakeWindow(id), nullptr) << id;
  }
  const std::vector<int> open = windows.GetWindowIdList();
  EXPECT_NE(std::find(open.begin(), open.end(), kItemStoreWnd), open.end());
  EXPECT_NE(std::find(open.begin(), open.end(), kEquipWnd), open.end());
  m.SendMsg(275);
  EXPECT_EQ(replay.openedWith, open);
  EXPECT_EQ(std::count(replay.calls.begin(), replay.calls.end(), "open 31"), 1);
  Stop();
  for (int id : {kItemStoreWnd, kEquipWnd}) UnregisterWindowClass(id);
}

TEST_F(RecordControlTest, ARefusedOrFailedOpenWritesNothing) {
  struct Case {
    const char* what;
    int answer;
    std::size_t boxes;
  };
  const Case cases[] = {
      {"an own name that exists, no overwriting", -2, 1},
      {"a failed open", 0, 0},
  };
  TestGameMode& m = StartOnGrid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    replay.calls.clear();
    boxes.clear();
    log.events.clear();
    replay.openAnswer = c.answer;
    replay.state = ReplayState::kIdle;
    m.SendMsg(275);
    EXPECT_EQ(From(replay.calls, "open 31"), (std::vector<std::string>{"open 31", "state 1"}));
    EXPECT_EQ(replay.state, ReplayState::kIdle);
    EXPECT_TRUE(replay.chunks.empty());
    EXPECT_TRUE(replay.records.empty());
    EXPECT_TRUE(log.With("chat ").empty());
    ASSERT_EQ(boxes.size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(boxes[0].text, "M1989");
      EXPECT_EQ(boxes[0].caption, "M3574");
    }
  }
}

TEST_F(RecordControlTest, AStartWhileAFileIsPlayedOrRecordedLeavesThatFile) {
  // A played file re-makes the recording bar it was recorded with; its record button must not close
  // the file being played.
  TestGameMode& m = StartOnGrid();
  for (ReplayState s : {ReplayState::kPlaying, ReplayState::kPlayingHeld, ReplayState::kPlayStopped,
                        ReplayState::kRecording, ReplayState::kRecordingHeld}) {
    SCOPED_TRACE(static_cast<int>(s));
    replay.calls.clear();
    replay.state = s;
    m.SendMsg(275);
    EXPECT_TRUE(replay.calls.empty());
    EXPECT_EQ(replay.state, s);
  }
  replay.state = ReplayState::kIdle;
  m.SendMsg(275);
  EXPECT_EQ(std::count(replay.calls.begin(), replay.calls.end(), "open 31"), 1);
  Stop();
}

TEST_F(RecordControlTest, StopEndsOnlyARunningRecordingButAlwaysShowsThePathLine) {
  TestGameMode& m = StartOnGrid();
  const std::string line = "chat " + plat::WorkingFolder() + "\\Replay\\walk.vrfM1991 62B0FF";
  m.SendMsg(276);
  EXPECT_TRUE(replay.calls.empty()) << "nothing ran: nothing is written or closed";
  EXPECT_EQ(log.With("chat "), (std::vector<std::string>{line}));

  log.events.clear();
  replay.state = ReplayState::kRecording;
  EXPECT_EQ(m.StopReplayRecording(), 2u | 3u << 16 | 4u << 24);
  EXPECT_EQ(replay.calls, (std::vector<std::string>{"state 1", "total", "close"}));
  EXPECT_EQ(m.StopReplayRecording(), 0u) << "a second stop does nothing";
  EXPECT_EQ(replay.calls.size(), 3u);

  // The mode's exit ends a running recording the same way.
  replay.calls.clear();
  replay.state = ReplayState::kRecording;
  Stop();
  EXPECT_EQ(replay.calls, (std::vector<std::string>{"state 1", "total", "close"}));
}

TEST_F(RecordControlTest, AMapChangeEndsTheModeButNotTheRecordingHeldOverIt) {
  struct Case {
    const char* what;
    int nextMode;                    // the mode the controller goes to after the map change's exit
    std::vector<std::string> calls;  // what the exit asks of the stream
  };
  const Case cases[] = {
      {"the next map's game mode follows", kModeGame, {}},
      {"the player leaves the game", kModeLogin, {"close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOnGrid();
    std::strcpy(g_clientState.m_currentMapName, "prontera.gat");
    replay.state = ReplayState::kRecording;
    Bytes change = Packet(0x0091, 22);
    PutText(change, 2, "elsewhere.gat");
    FeedAndPass(change);
    ASSERT_EQ(replay.state, ReplayState::kRecordingHeld);
    if (c.nextMode != kModeGame) g_modeController.SwitchMode(c.nextMode, "login.rsw");
    replay.calls.clear();
    Stop();  // the mode controller ends the old map's mode
    EXPECT_EQ(replay.calls, c.calls);
  }
}

TEST_F(RecordControlTest, OnlyRunningPlaybackTimeCounts) {
  TestGameMode& m = StartOnGrid();
  replay.state = ReplayState::kPlayStopped;
  m.SendMsg(277);  // the first resume starts the clock
  EXPECT_EQ(replay.calls, (std::vector<std::string>{"clocks", "state 7"}));
  const std::uint32_t started = replay.clockStart;
  clock.Advance(3000);
  m.SendMsg(278);
  EXPECT_EQ(replay.state, ReplayState::kPlayStopped);
  clock.Advance(10000);  // ten seconds paused
  replay.calls.clear();
  m.SendMsg(277);
  EXPECT_EQ(replay.calls, (std::vector<std::string>{"move 10000", "state 7"}));
  EXPECT_EQ(replay.clockStart, started + 10000) << "the position goes on from where it stopped";
  clock.Advance(500);
  replay.calls.clear();
  m.SendMsg(277);  // a second resume without a pause moves nothing
  EXPECT_EQ(replay.calls, (std::vector<std::string>{"state 7"}));
  EXPECT_EQ(replay.clockStart, started + 10000);
}

TEST_F(RecordControlTest, SpeedsAndTheWayBackToTheLoginMode) {
  TestGameMode& m = StartOnGrid();
  m.SendMsg(280);
  m.SendMsg(281);
  EXPECT_EQ(replay.calls, (std::vector<std::string>{"faster", "slower"}));
  struct Case {
    int message;
    ReplayState state;
    int subState;
  };
  for (const Case& c : {Case{279, ReplayState::kPlayStopped, 25}, Case{282, ReplayState::kIdle, 26}}) {
    SCOPED_TRACE(c.message);
    replay.state = ReplayState::kPlaying;
    FirstLoginSubState = 0;
    g_modeController.pendingType = -1;
    m.SendMsg(c.message);
    EXPECT_EQ(replay.state, c.state);
    EXPECT_EQ(FirstLoginSubState, c.subState);
    EXPECT_EQ(g_modeController.pendingType, kModeLogin);
  }
}

// ---- Window-event records ----

std::uint32_t U32At(const std::vector<std::uint8_t>& p, std::size_t at) {
  return static_cast<std::uint32_t>(p[at] | p[at + 1] << 8 | p[at + 2] << 16) |
         static_cast<std::uint32_t>(p[at + 3]) << 24;
}

TEST_F(RecordControlTest, TheChatRoomEventKeepsItsLengthsAndLeavesThePasswordOut) {
  TestGameMode& m = StartOnGrid();
  const std::string longTitle(250, 't');
  struct Case {
    const char* what;
    ReplayState state;
    std::string title;
    std::size_t titleWritten;  // npos: no record
  };
  const Case cases[] = {
      {"recording", ReplayState::kRecording, "Meet here", 9},
      {"a long title, cut", ReplayState::kRecording, longTitle, 199},
      {"not recording", ReplayState::kIdle, "Meet here", std::string::npos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    replay.records.clear();
    replay.state = c.state;
    CGameMode::ChatRoomSettings settings;
    settings.title = c.title.c_str();
    settings.password = "Pw-7f3a91";
    settings.publicFlag = 1;
    settings.second = 2;
    settings.limit = 20;
    settings.fourth = 4;
    m.SendMsg(43, reinterpret_cast<std::intptr_t>(&settings));
    if (c.titleWritten == std::string::npos) {
      EXPECT_TRUE(replay.records.empty());
      continue;
    }
    ASSERT_EQ(replay.records.size(), 1u);
    const std::vector<std::uint8_t>& r = replay.records[0];
    const std::uint32_t a = U32At(r, 6), b = U32At(r, 10);
    EXPECT_EQ(r[2] | r[3] << 8, 904);
    EXPECT_EQ(a, c.titleWritten);
    EXPECT_EQ(b, 0u) << "the password stays out";
    EXPECT_EQ(static_cast<std::size_t>(r[4] | r[5] << 8), r.size());
    EXPECT_LE(30 + a + b, r.size());
    EXPECT_EQ((std::vector<std::uint32_t>{U32At(r, 14), U32At(r, 18), U32At(r, 22), U32At(r, 26)}),
              (std::vector<std::uint32_t>{1, 2, 20, 4}));
    EXPECT_EQ(std::string(r.begin() + 30, r.end()), c.title.substr(0, c.titleWritten));
  }
}

TEST_F(RecordControlTest, TheWhisperEventEndsItsTextsInsideTheirFieldsAndFollowsTheChatOption) {
  TestGameMode& m = StartOnGrid();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  ASSERT_NE(mgr, nullptr);
  const std::string longName(30, 'n');
  struct Case {
    const char* what;
    std::uint8_t chatOption;
    std::string name, text;
    bool written;
  };
  const Case cases[] = {
      {"chat recorded", 1, "Maren", "hello there", true},
      {"a long name and text", 1, longName, std::string(220, 'x'), true},
      {"chat not recorded", 0, "Maren", "hello there", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    replay.records.clear();
    replay.state = ReplayState::kRecording;
    replay.chatOption = c.chatOption;
    mgr->SetChatText(c.text.c_str());
    m.SendMsg(11, reinterpret_cast<std::intptr_t>(c.name.c_str()));
    ASSERT_EQ(replay.records.size(), c.written ? 1u : 0u);
    if (!c.written) continue;
    const std::vector<std::uint8_t>& r = replay.records[0];
    ASSERT_EQ(r.size(), 254u);
    EXPECT_EQ(r[2] | r[3] << 8, 906);
    EXPECT_EQ(r[6 + 24], 0) << "the name ends within its 25 bytes";
    EXPECT_EQ(r[253], 0) << "the text ends within its 223 bytes";
    const std::string name(reinterpret_cast<const char*>(r.data()) + 6);
    EXPECT_EQ(name, c.name.substr(0, 24));
    const std::string text(reinterpret_cast<const char*>(r.data()) + 31);
    EXPECT_EQ(text, m.m_lastWhisperText.substr(0, 222));
  }
}

TEST_F(RecordControlTest, ARecordingAfterTypingAPasswordHoldsNoRunOfIt) {
  TestGameMode& m = StartOnGrid();
  const std::string password = "Pw-7f3a91";
  CGameMode::ChatRoomSettings settings;
  settings.title = "Room";
  settings.password = password.c_str();
  settings.limit = 10;
  // The room is made before the recording (its settings go into the snapshot) and changed during it.
  m.SendMsg(43, reinterpret_cast<std::intptr_t>(&settings));
  m.SendMsg(275);
  ASSERT_EQ(replay.state, ReplayState::kRecording);
  m.SendMsg(43, reinterpret_cast<std::intptr_t>(&settings));
  UIWindowMgr::GetInstance()->SetChatText("see you");
  m.SendMsg(11, reinterpret_cast<std::intptr_t>("Maren"));
  ASSERT_FALSE(replay.records.empty());
  const std::vector<std::uint8_t> all = replay.AllBytes();
  for (std::size_t n = 4; n <= password.size(); ++n) {
    for (std::size_t at = 0; at + n <= password.size(); ++at) {
      const std::string run = password.substr(at, n);
      EXPECT_EQ(std::search(all.begin(), all.end(), run.begin(), run.end()), all.end()) << run;
    }
  }
}

}  // namespace
