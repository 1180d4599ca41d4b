// A recording made the way a player makes one, played back the way a player plays one (see ReplayE2E.h):
// thirty seconds on the sample map, the chat left out, the same name refused, the playback compared
// with what arrived live, its pause, speeds, restart and the way back to the file list.
#include "app/replay_e2e/ReplayE2E.h"

namespace e2e {
namespace {

TEST_F(ReplayE2E, ThirtySecondsOnTheSampleMapRecordedAndPlayedBack) {
  const std::string walkFile = dir.Path() + "/Replay/walk.vrf";
  auto recordedAt = std::make_shared<std::uint32_t>(0);
  auto fileAtStop = std::make_shared<Bytes>();
  auto walkTo = std::make_shared<std::pair<int, int>>(0, 0);

  ToTheSmallWorldSteps();
  Then(
      "Maren and the monster", [] { return Actor(kMaren.id) && Actor(kPondMonsterId); },
      [this] {
        // A stop while nothing records writes nothing and still says where the last file went.
        GameModeLink().SendMsg(kReplayE2EMsgStop, 0, 0, 0, 0);
        EXPECT_FALSE(plat::Exists("Replay\\walk.vrf"));
        EXPECT_TRUE(HasLineWith(GetMessageText(kReplayE2ETextSaved)));
        EXPECT_EQ(Stream().GetState(), ReplayState::kIdle);
      });
  RecordingSteps(true);
  Then(
      "the recording", [] { return Stream().GetState() == ReplayState::kRecording; },
      [this, recordedAt] {
        *recordedAt = clock.Peek();
        recChat.chunksAtStop.clear();
        EXPECT_TRUE(HasLine(GetMessageText(1990)));
        // The bar stands where the player wants to walk: it is dragged down by its top strip.
        UIWindow* bar = Mgr()->GetWindow(kReplayRECControlWnd);
        const int x = bar->X() + 90, y = bar->Y() + 3;
        MoveTo(x, y);
        window.Push(plat::kWmLButtonDown, plat::kMkLButton, At(x, y));
      });
  Then(
      "the bar held", [] { return true; }, [this] { MoveTo(window.cursorX, window.cursorY + 350); });
  Then(
      "the bar let go", [] { return true; },
      [this] { window.Push(plat::kWmLButtonUp, 0, At(window.cursorX, window.cursorY)); });
  Then(
      "the bar moved", [] { return Mgr()->GetWindow(kReplayRECControlWnd)->Y() > 400; },
      [this, walkTo] {
        for (const auto& [cx, cy] : {std::pair{44, 40}, std::pair{36, 40}, std::pair{40, 34}}) {
          int sx = 0, sy = 0;
          if (!ScreenOfCell(cx, cy, sx, sy) || Covered(sx, sy)) continue;
          *walkTo = {cx, cy};
          Click(sx, sy);
          return;
        }
        ADD_FAILURE() << "no cell to walk to";
      });
  Then(
      "the walk", [walkTo] { return StandsOn(Player(), walkTo->first, walkTo->second); },
      [this] {
        Key(plat::kVkReturn);
        Type("hello");
        Key(plat::kVkReturn);
      });
  Then(
      "the echo", [this] { return recChat.Has("Aria : hello", 0xFF00, 1); }, [] {});
  Then(
      "Maren's line and thirty seconds",
      [this, recordedAt] {
        return HasLineWith("Maren : ") && static_cast<std::int32_t>(clock.Peek() - *recordedAt) >=
                                              static_cast<std::int32_t>(kReplayE2ERecordMs);
      },
      [this] { EXPECT_TRUE(ClickChild(kReplayRECControlWnd, UIReplayRECControlWnd::kIdStop)); });
  Then(
      "the stop",
      [this] { return Stream().GetState() == ReplayState::kIdle && !recChat.chunksAtStop.empty(); },
      [this, walkFile, fileAtStop] {
        EXPECT_TRUE(
            HasLine(plat::WorkingFolder() + "\\Replay\\walk.vrf" + GetMessageText(kReplayE2ETextSaved)))
            << "the chat line names the file";
        *fileAtStop = ReadFileBytes(walkFile);
        EXPECT_FALSE(fileAtStop->empty());
        EXPECT_TRUE(std::any_of(live.begin(), live.end(), [](const ReplayE2EPacket& p) {
          return p.id == 0x008D;
        })) << "Maren's line came while recording";
        EXPECT_TRUE(std::any_of(live.begin(), live.end(), [](const ReplayE2EPacket& p) {
          return p.id == 0x0087;
        })) << "the walk came while recording";
        // The same own name again: the box, Idle, and the file as it was.
        previousMaker = GetMessageBoxMaker();
        SetMessageBoxMaker([this](const MessageBoxRequest& r) {
          boxTexts.push_back(r.text);
          return previousMaker(r);
        });
        EXPECT_TRUE(ClickChild(kReplayRECControlWnd, UIReplayRECControlWnd::kIdStart));
      });
  Then(
      "the name field again",
      [] {
        UIWindow* b = FindChild(Mgr()->GetWindow(kReplayRECControlWnd), UIReplayRECControlWnd::kIdNameStart);
        return b && b->X() > 0;
      },
      [this] { Type("walk"); });
  Then(
      "the same name", [] { return true; },
      [this] { EXPECT_TRUE(ClickChild(kReplayRECControlWnd, UIReplayRECControlWnd::kIdNameStart)); });
  Then(
      "the box", [] { return Mgr()->IsModalRunning(); },
      [this, walkFile, fileAtStop] {
        EXPECT_EQ(boxTexts, std::vector<std::string>{GetMessageText(kReplayE2ETextRefused)});
        EXPECT_EQ(Stream().GetState(), ReplayState::kIdle);
        EXPECT_EQ(ReadFileBytes(walkFile), *fileAtStop) << "nothing written";
        Key(plat::kVkReturn);
      });
  // Back to the login window: the menu's "Character selection", then the selection's cancel.
  Then(
      "the box closed", [] { return !Mgr()->IsModalRunning(); },
      [this] {
        SetMessageBoxMaker(previousMaker);
        EXPECT_EQ(Stream().GetState(), ReplayState::kIdle);
        ClickChild(kReplayRECControlWnd, UIReplayRECControlWnd::kIdClose);
        Key(plat::kVkEscape);
      });
  ToTheReplayListSteps();
  Then(
      "the file's header",
      [] {
        auto* w = dynamic_cast<UISelectReplayDataWnd*>(Mgr()->GetWindow(kSelectReplayDataWnd));
        return w && !w->InfoLine(2).empty();
      },
      [] {
        auto* w = dynamic_cast<UISelectReplayDataWnd*>(Mgr()->GetWindow(kSelectReplayDataWnd));
        // The server type of the connection file ("local"), the character, the map, the date and the
        // length of the recording.
        EXPECT_EQ(w->InfoLine(1), "Server: Local");
        EXPECT_EQ(w->InfoLine(2), "Character: Aria");
        EXPECT_EQ(w->InfoLine(3), "Map: sample");
        EXPECT_EQ(w->InfoLine(4).rfind("Recorded: 20", 0), 0u) << w->InfoLine(4);
        EXPECT_EQ(w->InfoLine(5), "Length: 00:00:30");
      });
  PlaySteps();
  Then(
      "the playback started", [] { return true; },
      [this] {
        EXPECT_TRUE(Actor(kTova.id) && Actor(kMaren.id) && Actor(kPondMonsterId)) << "chunk 14's actors";
        playing = true;
        EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayStart));
      });
  Then(
      "playing", [] { return Stream().GetState() == ReplayState::kPlaying; }, [] {});
  // Pause for ten seconds and resume: the position goes on from where it stood; a second resume moves
  // nothing; faster up to 4, where it stays.
  Wait("three seconds played", 3000);
  Then(
      "the pause", [] { return true; },
      [this] { EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayPause)); });
  auto pausedAt = std::make_shared<std::int32_t>(0);
  Then(
      "paused", [] { return Stream().GetState() == ReplayState::kPlayStopped; },
      [pausedAt] { *pausedAt = Stream().clock; });
  Wait("ten seconds paused", 10000);
  Then(
      "still", [] { return true; },
      [this, pausedAt] {
        EXPECT_EQ(Stream().clock, *pausedAt);
        EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayStart));
      });
  auto startAfterResume = std::make_shared<std::uint32_t>(0);
  Then(
      "resumed", [] { return Stream().GetState() == ReplayState::kPlaying; },
      [startAfterResume] {
        *startAfterResume = Stream().StartTime();
        GameModeLink().SendMsg(kReplayE2EMsgResume, 0, 0, 0, 0);
        EXPECT_EQ(Stream().StartTime(), *startAfterResume) << "a second resume moves nothing";
      });
  Wait("a second after the resume", 1000);
  Then(
      "the position goes on", [] { return true; },
      [pausedAt] {
        EXPECT_GE(Stream().clock, *pausedAt + 900);
        EXPECT_LE(Stream().clock, *pausedAt + 1500) << "the paused span does not count";
      });
  // Faster, a press a second (quicker presses make double-clicks), up to 4.
  auto frames = std::make_shared<int>(0);
  Then(
      "speed 4",
      [this, frames] {
        if (Stream().speed == 4.0f) return true;
        if ((*frames)++ % 25 == 0) ClickChild(kReplayControlWnd, kIdReplayFaster);
        return false;
      },
      [this] {
        auto* bar = dynamic_cast<UIReplayControlWnd*>(Mgr()->GetWindow(kReplayControlWnd));
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->InfoLine(1).empty());
        EXPECT_FALSE(bar->InfoLine(2).empty());
        // The place names the world "sample.rsw" less its ".rsw".
        EXPECT_EQ(bar->InfoLine(4).rfind("Location: sample ( ", 0), 0u) << bar->InfoLine(4);
        EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayFaster));
      });
  Wait("a press at speed 4", 1000);
  Then(
      "speed 4 stays", [] { return true; }, [] { EXPECT_EQ(Stream().speed, 4.0f); });
  Then(
      "the recording's end", [] { return Stream().clock >= Stream().info.totalTime; }, [] {});
  Wait("a second after its end", 1000);
  Then(
      "the end of the recording", [] { return true; },
      [this, walkTo] {
        EXPECT_TRUE(actorsBeforeFirstRecord);
        const std::vector<ReplayE2EPacket> kept = ReplayE2EKept(live);
        EXPECT_EQ(Stream().info.options[kReplayE2EChatOption], 0);
        ASSERT_GE(played.size(), kept.size());
        const std::size_t head = played.size() - kept.size();
        for (std::size_t i = 0; i < head; ++i)
          EXPECT_NE(std::find(std::begin(kReplayE2EStartIds), std::end(kReplayE2EStartIds), played[i].id),
                    std::end(kReplayE2EStartIds))
              << "record " << i << " id " << played[i].id;
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), played.begin() + static_cast<std::ptrdiff_t>(head)))
            << "the played packets after the start records are the live ones";
        EXPECT_EQ(ReplayE2EStateChunks(), recChat.chunksAtStop);
        for (std::size_t i = linesAtPlay; i < recChat.lines.size(); ++i) {
          EXPECT_EQ(recChat.lines[i].text.find("Aria : "), std::string::npos)
              << "no chat with the chat option off";
          EXPECT_EQ(recChat.lines[i].text.find("Maren : "), std::string::npos)
              << "no chat with the chat option off";
        }
        EXPECT_TRUE(StandsOn(Player(), walkTo->first, walkTo->second)) << "the recorded walk";
        EXPECT_EQ(sockets.clientCalls, 0);
        playing = false;
        // Leave: the playback starts again from its beginning.
        EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayStop));
      });
  AfterTheRestart([this] {
    EXPECT_EQ(Stream().clock, 0);
    EXPECT_EQ(Stream().speed, 1.0f);
    EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayEnd));
  });
  Then(
      "back to the list",
      [] { return InLoginState(kLoginStateReplayChoice) && Mgr()->GetWindow(kSelectReplayDataWnd); },
      [this] {
        EXPECT_EQ(Stream().GetState(), ReplayState::kIdle);
        EXPECT_EQ(sockets.clientCalls, 0) << "no socket call during the playback";
      });

  RunAllSteps();
}

}  // namespace
}  // namespace e2e
