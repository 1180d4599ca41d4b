// The playback start: a replay file in the "Replay" folder, chosen in the file selection the way the
// player does, puts its recorded character into the client state and switches to the game on its map.
#include <cstring>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "LoginOnWindowsFixture.h"
#include "core/LoginModeMessages.h"
#include "core/ModeController.h"
#include "replay/ReplayLinkProvider.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "support/replay/VrfFixture.h"
#include "wnd/UIReplayListBox.h"
#include "wnd/UISelectReplayDataWnd.h"

namespace login_test {
namespace {

class ReplayStartTest : public LoginOnWindowsTest {
 protected:
  ReplayStartTest() {
    SetReplayLink(&link_);
    link_.BindStream();  // as the login window's replay button does before it sends 10026
    folder_.Write("Replay/.keep", std::string());
    // The file selection's play button hands its message to the login mode under test.
    mode_->onMessage = [this](int message) {
      if (message == kLoginMsgReplayPlay) mode.SendMsg(message);
    };
    saved_ = g_modeController;
  }
  ~ReplayStartTest() override {
    GetReplayStream().Close();
    GetReplayStream().SetState(ReplayState::kIdle);
    SetReplayLink(&replay_);
    std::memcpy(g_modeController.pendingWorld, saved_.pendingWorld, sizeof saved_.pendingWorld);
    g_modeController.pendingType = saved_.pendingType;
    g_modeController.running = saved_.running;
  }

  // The file selection entered through 10026, the first file chosen with a click, play pressed.
  void ChooseAndPlay() {
    mode.SendMsg(kLoginMsgReplayChoose);
    mode.Frame();
    auto* w = dynamic_cast<UISelectReplayDataWnd*>(Mgr().GetWindow(kSelectReplayDataWnd));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->List(), nullptr);
    ClickOn(w->List());
    ASSERT_EQ(w->List()->GetSelected(), 0);
    ClickOn(ChildById(w, kIdOk));
    mode.Frame();
  }

  CReplayLinkProvider link_{GetReplayStream(), GetReplayManager()};
  CModeController saved_;
};

vrf::Fixture SampleFile() {
  vrf::Fixture f;
  f.serverType = ServerType;
  f.sex = 0;
  f.name = "Sample Hero";
  f.map = "sample";
  f.mapType = 3;
  f.cellX = 77;
  f.cellY = 88;
  f.direction = 5;
  for (int i = 0; i < 30; ++i) f.options[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 0 : 1);
  return f;
}

TEST_F(ReplayStartTest, TheChosenFileStartsTheGameOnItsMap) {
  const struct {
    const char* name;
    bool withCharacter;
  } rows[] = {{"with chunk 3", true}, {"without chunk 3", false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    vrf::Fixture f = SampleFile();
    CClientState recorder;
    recorder.m_baseLevel = 42;
    recorder.m_job = 4008;
    recorder.m_shopTitle = "Recorded shop";
    if (r.withCharacter) f.chunks.push_back({3, recorder.MakeCharacterSnapshot()});
    folder_.Write("Replay/sample.vrf", f.Build());
    CClientState& s = g_clientState;
    s.m_baseLevel = 1;
    s.SetCharSex(1);
    s.m_normalSlots = s.m_premiumSlots = s.m_billingSlots = s.m_creatableSlotLimit = s.m_usableSlotLimit = 9;
    s.m_charCount = 0;
    std::memset(g_modeController.pendingWorld, 0, sizeof g_modeController.pendingWorld);

    ChooseAndPlay();
    EXPECT_EQ(GetReplayStream().GetState(), ReplayState::kPlayStopped);
    EXPECT_STREQ(s.GetCharName(), "Sample Hero");
    EXPECT_STREQ(s.m_currentMapName, "sample");
    EXPECT_EQ(s.m_mapType, 3);
    EXPECT_EQ((std::vector<int>{s.m_posX, s.m_posY, s.m_posDir}), (std::vector<int>{77, 88, 5}));
    EXPECT_EQ(s.GetCharSex(), 0);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Mgr().ReplayOption(i), f.options[i]) << i;
    EXPECT_EQ((std::vector<int>{s.m_normalSlots, s.m_premiumSlots, s.m_billingSlots, s.m_creatableSlotLimit,
                                s.m_usableSlotLimit, s.m_charCount}),
              (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.m_baseLevel, r.withCharacter ? 42 : 1);
    EXPECT_EQ(s.m_shopTitle, r.withCharacter ? "Recorded shop" : "");
    EXPECT_STREQ(g_modeController.pendingWorld, "sample.rsw");
    EXPECT_EQ(g_modeController.pendingType, kModeGame);
    GetReplayStream().Close();
    GetReplayStream().SetState(ReplayState::kIdle);
    s.m_shopTitle.clear();
  }
}

}  // namespace
}  // namespace login_test
