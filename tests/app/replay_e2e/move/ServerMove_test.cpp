// A recording over a move to another map server, played back (see ReplayE2E.h).
#include "app/replay_e2e/ReplayE2E.h"

namespace e2e {
namespace {

// The test server moves the client to itself (0x0092) ten seconds after each map entry. The map
// server's accept (0x0073) ends the game mode, and a recording with it (only the map-change forms hold
// a recording): the file ends with the move. Its playback crosses the move unconnected and enters the map
// again.
TEST_F(ReplayE2E, AServerMoveRecordedAndCrossedInThePlayback) {
  server.GetSettings().moveAfterSeconds = kReplayE2EMoveAfterS;
  auto entries = std::make_shared<std::size_t>(0);
  ToTheSmallWorldSteps();
  RecordingSteps(false);
  Then(
      "the recording", [] { return Stream().GetState() == ReplayState::kRecording; },
      [this] { EXPECT_EQ(server.Accepted(testserver::Role::kMap), 1); });
  Then(
      "the move", [this] { return server.Accepted(testserver::Role::kMap) == 2 && Count(0x007D) == 2; },
      [this] {
        server.GetSettings().moveAfterSeconds = -1;
        EXPECT_EQ(Stream().GetState(), ReplayState::kIdle) << "the recording ended with the mode";
        ASSERT_GE(live.size(), 2u);
        EXPECT_EQ(live[live.size() - 2].id, 0x0092);
        EXPECT_EQ(live.back().id, 0x0073);
      });
  ToTheReplayListSteps();
  PlaySteps();
  Then(
      "the playback started", [] { return true; },
      [this, entries] {
        playing = true;
        *entries = std::count(trace.begin(), trace.end(), std::string("game init 22: done"));
        EXPECT_TRUE(ClickChild(kReplayControlWnd, kIdReplayStart));
      });
  Then(
      "the recording's end", [] { return Stream().clock >= Stream().info.totalTime; }, [] {});
  Then(
      "the map entered after the move",
      [this, entries] {
        return std::count(trace.begin(), trace.end(), std::string("game init 22: done")) >
                   static_cast<std::ptrdiff_t>(*entries) &&
               Game();
      },
      [this] {
        EXPECT_EQ(ReplayE2EKept(live, true), std::vector<ReplayE2EPacket>(played.begin() + 4, played.end()));
        EXPECT_EQ(sockets.clientCalls, 0) << "the move played back unconnected";
      });

  RunAllSteps();
}

}  // namespace
}  // namespace e2e
