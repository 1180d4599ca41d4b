// The replay file selection window on the replay subsystem the program installs: it lists the real
// files of the "Replay" folder, shows the header of the one the player moves to, says when a file is
// no replay, and keeps the chosen file open for the playback.
#include "replay/ReplayLinkProvider.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "support/replay/VrfFixture.h"
#include "support/wnd/LoginWindowsTest.h"
#include "wnd/UIReplayListBox.h"
#include "wnd/UISelectReplayDataWnd.h"

namespace {

class ReplayFileChoice : public LoginWindowsTest {
 protected:
  ReplayFileChoice() {
    SetReplayLink(&link_);
    link_.BindStream();
    folder_.Write("Replay/.keep", std::string());
  }
  ~ReplayFileChoice() override {
    stream_.SetState(ReplayState::kIdle);
    SetReplayLink(&replay_);
  }
  // Opens window 186 and fills it as the login mode's file selection does.
  UISelectReplayDataWnd* Open() {
    auto* w = Make<UISelectReplayDataWnd>(kSelectReplayDataWnd);
    if (!w) return nullptr;
    ReplayLink().ScanReplayFolder();
    for (int i = 0; const char* name = ReplayLink().GetFileName(i); ++i) w->List()->AddItem(name);
    w->SendMsg(nullptr, kWndMsgSelectIndex, 0);
    return w;
  }
  std::vector<std::string> Lines(UISelectReplayDataWnd* w) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 5; ++i) lines.push_back(w->InfoLine(i));
    return lines;
  }

  CReplayStream stream_;
  CReplayManager manager_;
  CReplayLinkProvider link_{stream_, manager_};
};

TEST_F(ReplayFileChoice, ListsTheFolderAndShowsEachHeader) {
  vrf::Fixture f;
  f.name = "Hero";
  f.map = "prontera";
  f.serverType = 1;
  f.records = {{0, 3723999, vrf::Packet(0x0087, 12)}};
  folder_.Write("Replay/VelmoriaReplay_0001.vrf", f.Build());
  folder_.Write("Replay/broken.vrf", std::string("not a replay"));
  folder_.Write("Replay/notes.txt", std::string("x"));
  UISelectReplayDataWnd* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(manager_.Count(), 2);
  const bool replayFirst = std::string(manager_.GetFileName(0)) == "VelmoriaReplay_0001.vrf";
  if (!replayFirst) w->SendMsg(nullptr, kWndMsgSelectIndex, 1);
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"Server Pelmir", "The character who played this replay: Hero",
                                                "Map prontera", "2026-12-14 17:41:30", "Length 1:02:03"}));
  EXPECT_FALSE(stream_.IsOpen()) << "only the header was read";

  // The other file is no replay: the window says so.
  w->SendMsg(nullptr, kWndMsgSelectIndex, replayFirst ? 1 : 0);
  EXPECT_NE(Lines(w)[1], "");
  EXPECT_EQ(Lines(w)[0], "");

  // Back to the replay, and play: the file stays open for the playback.
  w->SendMsg(nullptr, kWndMsgSelectIndex, replayFirst ? 0 : 1);
  ScopedValue<int> server(ServerType, 1);
  Key(plat::kVkReturn);
  EXPECT_TRUE(stream_.IsOpen());
  EXPECT_EQ(manager_.NameBuffer(), "Replay\\VelmoriaReplay_0001.vrf");
}

}  // namespace
