// A playback on the real replay stream in the game mode over a recorded map change to the same map: it
// crosses the change held (PlayingHeld, then Playing again once the map is entered) and goes on with
// the records after it; and a jump on the playback bar (window 187's message 125) to a time past the
// change plays the change first, so the map is entered before anything recorded after it arrives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/packets/GamePacketsTest.h"
#include "replay/ReplayLinkProvider.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "support/TempWorkFolder.h"
#include "support/replay/VrfFixture.h"
#include "ui/WindowFactory.h"
#include "wnd/UIReplayControlWnd.h"

namespace {

// The link of the real stream and manager that also writes each state it is given into the log.
class StateLoggingProvider : public CReplayLinkProvider {
 public:
  StateLoggingProvider(CReplayStream& stream, CReplayManager& manager, GameEventLog& log)
      : CReplayLinkProvider(stream, manager), log_(log) {}
  void SetState(ReplayState state) override {
    log_.events.push_back("state " + std::to_string(static_cast<int>(state)));
    CReplayLinkProvider::SetState(state);
  }

 private:
  GameEventLog& log_;
};

// A broadcast line (0x009A) carrying a text.
std::vector<std::uint8_t> SeekBroadcast(const char* text) {
  const std::size_t n = 4 + std::strlen(text) + 1;
  std::vector<std::uint8_t> p = vrf::Packet(0x009A, n, true);
  std::fill(p.begin() + 4, p.end(), 0);
  std::memcpy(p.data() + 4, text, std::strlen(text));
  return p;
}

// A map change (0x0091) to "prontera", the map the playback is on.
std::vector<std::uint8_t> SeekSameMapChange() {
  std::vector<std::uint8_t> p = vrf::Packet(0x0091, 22);
  std::fill(p.begin() + 2, p.end(), 0);
  std::memcpy(p.data() + 2, "prontera.gat", 12);
  p[18] = 150;
  p[20] = 180;
  return p;
}

class SeekPastMapChangeTest : public GamePacketsTest {
 protected:
  SeekPastMapChangeTest() {
    folder.Write("Replay/.keep", std::string());
    manager.SetStream(&stream);
    SetReplayLink(&provider);
    UIReplayControlWnd::Register();
    // Lines at the start and at 50 s, the map change at 100 s, a line at 200 s; 400 s long.
    vrf::Fixture f;
    f.map = "prontera";
    f.totalTime = 400000;
    f.records = {{0, 0, SeekBroadcast("first")},
                 {5, 50000, SeekBroadcast("before the change")},
                 {10, 100000, SeekSameMapChange()},
                 {20, 200000, SeekBroadcast("after")}};
    folder.Write("Replay/walk.vrf", f.Build());
  }
  ~SeekPastMapChangeTest() override {
    Stop();
    UnregisterWindowClass(kReplayControlWnd);
    stream.SetState(ReplayState::kIdle);
    stream.Close();
    SetReplayLink(nullptr);
  }

  // The file opened for playback as the login mode does, the game mode started on its map and resumed.
  void StartPlayback() {
    provider.ScanReplayFolder();
    ASSERT_TRUE(provider.SelectFile(0));
    ASSERT_EQ(provider.Open(kReplayOpenPlayback), kReplayOpenOk) << stream.LastError();
    stream.SetState(ReplayState::kPlayStopped);
    std::strcpy(g_clientState.m_currentMapName, "prontera");
    TestGameMode& m = StartLoop("prontera.rsw");
    m.SendMsg(277);
    ASSERT_EQ(stream.GetState(), ReplayState::kPlaying);
  }
  // One pass of the mode's loop after the clock moved on.
  std::vector<std::string> PassAfter(std::uint32_t ms) {
    clock.Advance(ms);
    stream.Advance();
    log.events.clear();
    // The map entry's fade waits for its 255 ms on the clock: the clock moves while the pass asks it.
    clock.step = 1;
    Pass();
    clock.step = 0;
    std::vector<std::string> seen;
    for (const std::string& e : log.events) {
      if (e.rfind("state ", 0) == 0) seen.push_back(e);
      if (e == "wndmgr 1") seen.push_back("line");  // a broadcast's chat line
    }
    return seen;
  }

  TempWorkFolder folder;
  CReplayStream stream;
  CReplayManager manager;
  StateLoggingProvider provider{stream, manager, log};
};

TEST_F(SeekPastMapChangeTest, PlaybackCrossesTheMapChangeHeld) {
  StartPlayback();
  EXPECT_EQ(PassAfter(0), std::vector<std::string>{"line"});
  EXPECT_EQ(PassAfter(50000), std::vector<std::string>{"line"});
  // The change holds the playback and enters the map, which lets it go on.
  EXPECT_EQ(PassAfter(50000), (std::vector<std::string>{"state 8", "state 7"}));
  EXPECT_EQ(PassAfter(90000), std::vector<std::string>{});
  EXPECT_EQ(PassAfter(10000), std::vector<std::string>{"line"});
  EXPECT_EQ(stream.GetState(), ReplayState::kPlaying);
}

TEST_F(SeekPastMapChangeTest, AJumpPastTheMapChangeEntersTheMapFirst) {
  StartPlayback();
  EXPECT_EQ(PassAfter(0), std::vector<std::string>{"line"});
  UIWindowMgr& windows = *UIWindowMgr::GetInstance();
  // The playback bar the map entry opened.
  auto* bar = dynamic_cast<UIReplayControlWnd*>(windows.GetWindow(kReplayControlWnd));
  ASSERT_NE(bar, nullptr);
  // The progress bar's click at 600 per mille, the playback at its start: 240 s, past the change.
  bar->SendMsg(nullptr, kWndMsgSeek, 600, 0);
  EXPECT_EQ(stream.clock, 240000);
  // The change first (the line before it is passed over), then the line after it.
  EXPECT_EQ(PassAfter(0), (std::vector<std::string>{"state 8", "state 7", "line"}));
  EXPECT_EQ(stream.GetState(), ReplayState::kPlaying);
  EXPECT_EQ(stream.clock, 240000);
  // Nothing is delivered twice.
  EXPECT_EQ(PassAfter(100000), std::vector<std::string>{});
}

}  // namespace
