// A recording over a map change on the same server, played back (see ReplayE2E.h).
#include "app/replay_e2e/ReplayE2E.h"

namespace e2e {
namespace {

// The test server sends the client to the same map again (0x0091) ten seconds after each map entry.
// A recording over the change holds while the map is entered again and goes on afterwards; its playback
// crosses the change held, and a seek past it enters the map first.
TEST_F(ReplayE2E, ASameMapChangeRecordedAndCrossedInThePlayback) {
  server.GetSettings().changeMapAfterSeconds = kReplayE2EMoveAfterS;
  auto entries = std::make_shared<std::size_t>(0);
  ToTheSmallWorldSteps();
  RecordingSteps(false);
  Then(
      "the recording", [] { return Stream().GetState() == ReplayState::kRecording; },
      [this] { EXPECT_EQ(server.Accepted(testserver::Role::kMap), 1); });
  Then(
      "the change", [this] { return Count(0x007D) == 2; },
      [this] {
        server.GetSettings().changeMapAfterSeconds = -1;
        EXPECT_EQ(server.Accepted(testserver::Role::kMap), 1) << "no reconnect";
        EXPECT_TRUE(
            std::any_of(live.begin(), live.end(), [](const ReplayE2EPacket& p) { return p.id == 0x0091; }));
      });
  Then(
      "the recording again after the map entry",
      [] { return Stream().GetState() == ReplayState::kRecording && Bar() && Actor(kTova.id); }, [] {});
  Wait("three seconds on the map", 3000);
  Then(
      "stop", [] { return true; },
      [this] { EXPECT_TRUE(ClickChild(kReplayRECControlWnd, UIReplayRECControlWnd::kIdStop)); });
  Then(
      "stopped", [] { return Stream().GetState() == ReplayState::kIdle; },
      [] { Mgr()->DeleteWindow(kReplayRECControlWnd); });
  ToTheReplayListSteps();
  PlaySteps();
  Then(
      "the playback started", [] { return true; },
      [this, entries] {
        playing = true;
        *entries =
            std::count(trace.begin(), trace.end(), std::string("map entry 15: companion commands cleared"));
        EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayStart));
      });
  Then(
      "the recording's end", [] { return Stream().clock >= Stream().info.totalTime; }, [] {});
  Wait("a second after its end", 1000);
  Then(
      "the change crossed", [] { return true; },
      [this, entries] {
        EXPECT_EQ(
            std::count(trace.begin(), trace.end(), std::string("map entry 15: companion commands cleared")),
            static_cast<std::ptrdiff_t>(*entries + 1))
            << "the map entered again after the change";
        EXPECT_NE(Stream().GetState(), ReplayState::kPlayingHeld) << "the hold ended with the map entry";
        EXPECT_TRUE(Actor(kTova.id)) << "the world after the change";
        EXPECT_EQ(ReplayE2EKept(live, true), std::vector<ReplayE2EPacket>(played.begin() + 4, played.end()));
        EXPECT_EQ(sockets.clientCalls, 0);
        playing = false;
        EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayStop));
      });
  AfterTheRestart([this] { EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayStart)); });
  // A seek to nine tenths of the recording, past the change: the map is entered first.
  Then(
      "playing again", [] { return Stream().GetState() == ReplayState::kPlaying; },
      [this, entries] {
        *entries =
            std::count(trace.begin(), trace.end(), std::string("map entry 15: companion commands cleared"));
        Mgr()->GetWindow(kReplayControlWnd)->SendMsg(nullptr, kWndMsgSeek, 900, 0);
        EXPECT_GE(Stream().clock, Stream().info.totalTime * 9 / 10 - 1);
      });
  Then(
      "the map entered by the seek",
      [this, entries] {
        return std::count(trace.begin(), trace.end(),
                          std::string("map entry 15: companion commands cleared")) >
               static_cast<std::ptrdiff_t>(*entries);
      },
      [this] {
        EXPECT_GE(Stream().clock, Stream().info.totalTime * 9 / 10 - 1);
        EXPECT_EQ(sockets.clientCalls, 0);
      });

  RunAllSteps();
}

}  // namespace
}  // namespace e2e
