// The playback bar (187) and the recording bar (198): their buttons' mode messages, the start and pause
// swap, the speed texts and resets, the progress bar's jumps and hover texts, the recording options'
// rules, the file-name entry, the panel states, the saved place and the recording time on the clock.
#include "support/wnd/LoginWindowsTest.h"
#include "ui/GameModeLink.h"
#include "ui/UICheckBox.h"
#include "ui/UIStaticBitmap.h"
#include "ui/UIStaticText.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIReplayBarGraph.h"
#include "wnd/UIReplayButton.h"
#include "wnd/UIReplayControlWnd.h"
#include "wnd/UIReplayRECControlWnd.h"

namespace {

using Ids = std::vector<int>;
using Flags = std::vector<std::uint8_t>;

class PlaybackBar : public LoginWindowsTest {
 protected:
  PlaybackBar() { mode_ = std::make_unique<LoginRoadMode>(kModeGame); }
  UIReplayControlWnd* Open() { return Make<UIReplayControlWnd>(kReplayControlWnd); }
};

TEST_F(PlaybackBar, StartAndPauseSendTheirMessagesAndSwap) {
  UIReplayControlWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Width(), 197);
  EXPECT_EQ(w->Height(), 138);
  EXPECT_EQ(w->X(), 800 - 197);
  EXPECT_EQ(w->Y(), 600 - 138);
  EXPECT_EQ(Make<UIReplayControlWnd>(kReplayControlWnd), nullptr) << "refused while one exists";
  EXPECT_EQ(w->StartButton()->X(), 5);
  EXPECT_EQ(w->PauseButton()->X(), -100);
  ClickOn(w->StartButton());
  EXPECT_EQ(mode_->Ids(), Ids{277});
  EXPECT_TRUE(w->Paused());
  EXPECT_EQ(w->StartButton()->X(), -100);
  EXPECT_EQ(w->PauseButton()->X(), 5);
  EXPECT_EQ(w->PauseButton()->Y(), 89);
  ClickOn(w->PauseButton());
  EXPECT_EQ(mode_->Ids(), (Ids{277, 278}));
  EXPECT_FALSE(w->Paused());
  EXPECT_EQ(w->StartButton()->X(), 5);
  // A press that is released elsewhere does nothing.
  int x = 0, y = 0;
  ScreenPos(w->StartButton(), x, y);
  mouse_.Press(x + 3, y + 3);
  Mgr().ProcessMouse();
  mouse_.Release(x + 100, y - 50);
  Mgr().ProcessMouse();
  EXPECT_EQ(mode_->Ids(), (Ids{277, 278}));
  EXPECT_FALSE(w->Paused());
}

TEST_F(PlaybackBar, StopAndEndResetTheSpeedAndEndCloses) {
  UIReplayControlWnd* w = Open();
  replay_.speed = 4.0f;
  ClickOn(ChildById(w, kIdReplayStop));
  EXPECT_EQ(mode_->Ids(), Ids{279});
  EXPECT_EQ(replay_.speed, 1.0f);
  replay_.speed = 0.25f;
  ClickOn(ChildById(w, kIdReplayEnd));
  EXPECT_EQ(mode_->Ids(), (Ids{279, 282}));
  EXPECT_EQ(replay_.speed, 1.0f);
  EXPECT_TRUE(Mgr().IsQueued(w));
}

TEST_F(PlaybackBar, FasterAndSlowerShowTheSpeedText) {
  UIReplayControlWnd* w = Open();
  // The mode steps the speed; the bar shows what the stream then holds.
  mode_->onMessage = [&](int message) {
    if (message == 280) replay_.speed = 2.0f;
    if (message == 281) replay_.speed = 0.5f;
  };
  ClickOn(ChildById(w, kIdReplayFaster));
  EXPECT_EQ(w->InfoLine(2), "M1959");
  ClickOn(ChildById(w, kIdReplaySlower));
  EXPECT_EQ(w->InfoLine(2), "M1957");
  EXPECT_EQ(mode_->Ids(), (Ids{280, 281}));
  const std::pair<float, int> speeds[] = {{0.25f, 1956}, {0.5f, 1957}, {1.0f, 1958},  {2.0f, 1959},
                                          {4.0f, 1960},  {8.0f, 1961}, {16.0f, 1962}, {3.0f, 1963}};
  for (const auto& [speed, text] : speeds)
    EXPECT_EQ(UIReplayControlWnd::SpeedTextNumber(speed), text) << speed;
  replay_.speed = 3.0f;
  w->SendMsg(nullptr, kWndMsgRefresh);
  EXPECT_EQ(w->InfoLine(2), "speed %s %n") << "a text with other conversions stands as it is";
}

// The game mode's location line, which names the world less its ".rsw".
class LocatedGame : public IGameModeLink {
 public:
  LocatedGame() { SetGameModeLink(this); }
  ~LocatedGame() override { SetGameModeLink(nullptr); }
  std::string GetLocationText() override { return "Location: prontera ( 150 , 77 )"; }
};

TEST_F(PlaybackBar, TimesAndLocationLines) {
  // The client state holds the map name without its extension: the line is the game mode's, not
  // that name less four more characters.
  std::memcpy(g_clientState.m_currentMapName, "prontera", 9);
  auto game = std::make_unique<LocatedGame>();
  replay_.clock = 3723000;  // 1:02:03
  replay_.totalHms = 2u | 30u << 16 | 5u << 24;
  UIReplayControlWnd* w = Open();
  EXPECT_EQ(w->InfoLine(1), "01:02:03 / 02:30:05");
  EXPECT_EQ(w->InfoLine(2), "M1958");
  EXPECT_EQ(w->InfoLine(3), "");
  EXPECT_EQ(w->InfoLine(4), "Location: prontera ( 150 , 77 )");
  game.reset();
  w->SendMsg(nullptr, kWndMsgRefresh);
  EXPECT_EQ(w->InfoLine(4), "") << "no game runs";
}

TEST_F(PlaybackBar, ABarClickJumpsOnlyAheadOnlyInLongReplaysAndAtMost99Percent) {
  UIReplayControlWnd* w = Open();
  UIReplayBarGraph* bar = w->ProgressBar();
  EXPECT_EQ(bar->Width(), 188);
  int x = 0, y = 0;
  ScreenPos(bar, x, y);
  struct Case {
    std::uint32_t total, clock;
    int clickX;  // in the bar
    std::vector<std::uint32_t> seeks;
  } cases[] = {
      // 93 / 186 = 500 per mille of 600000 ms.
      {600000, 60000, 93, {300000}},
      // Behind the current place, or on it: nothing.
      {600000, 300000, 50, {}},
      {600000, 300000, 93, {}},
      // The last pixels: 990 per mille at most.
      {600000, 0, 187, {594000}},
      // Shorter than 300000 ms: no click is taken.
      {299999, 0, 93, {}},
      {300000, 0, 93, {150000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("total " + std::to_string(c.total) + " clock " + std::to_string(c.clock) + " x " +
                 std::to_string(c.clickX));
    replay_.total = c.total;
    replay_.clock = c.clock;
    replay_.seeks.clear();
    replay_.seekTargets.clear();
    Mgr().ProcessWindows();  // the bar reads the stream's values
    Click(x + c.clickX, y + 5);
    EXPECT_EQ(replay_.seeks, c.seeks);
    EXPECT_EQ(replay_.seekTargets, c.seeks);
  }
}

TEST_F(PlaybackBar, TheHoverTextShowsATargetOnlyAheadInLongReplays) {
  UIReplayControlWnd* w = Open();
  UIReplayBarGraph* bar = w->ProgressBar();
  replay_.total = 600000;
  replay_.clock = 150000;
  Mgr().ProcessWindows();
  // x 94 of 188: half way, 300000 ms = 00:05:00.
  EXPECT_EQ(bar->HoverText(94), "25.0% -> 00:05:00");
  EXPECT_EQ(bar->HoverText(20), "25.0%");
  replay_.total = 300000;
  replay_.clock = 150000;
  Mgr().ProcessWindows();
  EXPECT_EQ(bar->HoverText(180), "50.0%") << "not above the threshold";
  replay_.total = 0;
  Mgr().ProcessWindows();
  EXPECT_EQ(bar->HoverText(50), "");
}

class RecordingBar : public LoginWindowsTest {
 protected:
  RecordingBar() { mode_ = std::make_unique<LoginRoadMode>(kModeGame); }
  UIReplayRECControlWnd* Open() { return Make<UIReplayRECControlWnd>(kReplayRECControlWnd); }
  static Flags Checks(UIReplayRECControlWnd* w) {
    Flags out;
    for (int i = 0; i < 10; ++i) out.push_back(static_cast<std::uint8_t>(w->OptionBox(i)->GetCheck()));
    return out;
  }
  static Flags StoredFlags(UIReplayRECControlWnd* w) {
    Flags out;
    for (int i = 0; i < 10; ++i) out.push_back(w->OptionFlag(i));
    return out;
  }
};

TEST_F(RecordingBar, OptionBoxesFollowTheirRulesAndReachTheStream) {
  UIReplayRECControlWnd* w = Open();
  ClickOn(w->ButtonById(UIReplayRECControlWnd::kIdOptions));
  ASSERT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateSetup);
  EXPECT_EQ(w->Height(), 200);
  EXPECT_EQ(w->OptionBox(4)->X(), -100);
  EXPECT_EQ(w->OptionBox(8)->X(), -100);
  EXPECT_EQ(w->OptionBox(9)->X(), 104);
  EXPECT_EQ(w->OptionBox(9)->Y(), 63);

  // Box 3 checked: box 0 comes along.
  ClickOn(w->OptionBox(3));
  EXPECT_EQ(Checks(w), (Flags{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  ASSERT_FALSE(replay_.optionCalls.empty());
  EXPECT_EQ(replay_.optionCalls.back(), (Flags{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  // Box 9 checked: all ten, the hidden ones too.
  ClickOn(w->OptionBox(9));
  EXPECT_EQ(Checks(w), Flags(10, 1));
  EXPECT_EQ(replay_.optionCalls.back(), Flags(10, 1));
  // Box 5 unchecked while 9 is checked: 9 goes too.
  ClickOn(w->OptionBox(5));
  EXPECT_EQ(Checks(w), (Flags{1, 1, 1, 1, 1, 0, 1, 1, 1, 0}));
  EXPECT_EQ(replay_.optionCalls.back(), Checks(w));
  // Box 0 unchecked: all ten cleared.
  ClickOn(w->OptionBox(9));
  ClickOn(w->OptionBox(0));
  EXPECT_EQ(Checks(w), Flags(10, 0));
  EXPECT_EQ(StoredFlags(w), Flags(10, 0));
  EXPECT_EQ(replay_.optionCalls.back(), Flags(10, 0));

  // The manager's boxes set its option bytes only.
  const std::size_t calls = replay_.optionCalls.size();
  ClickOn(w->ManagerBox(0));
  ClickOn(w->ManagerBox(1));
  EXPECT_EQ(replay_.managerOptions[0], 1);
  EXPECT_EQ(replay_.managerOptions[1], 1);
  EXPECT_EQ(replay_.optionCalls.size(), calls);
  ClickOn(w->ButtonById(UIReplayRECControlWnd::kIdSetupClose));
  EXPECT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateIdle);
  EXPECT_EQ(w->Height(), 34);
}

TEST_F(RecordingBar, TheBoxesOpenWithTheStoredOptions) {
  replay_.recordOptions[2] = 1;
  replay_.recordOptions[7] = 1;
  replay_.managerOptions[1] = 1;
  UIReplayRECControlWnd* w = Open();
  EXPECT_EQ(Checks(w), (Flags{0, 0, 1, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(w->ManagerBox(0)->GetCheck(), 0);
  EXPECT_EQ(w->ManagerBox(1)->GetCheck(), 1);
  EXPECT_TRUE(replay_.optionCalls.empty()) << "opening sets nothing";
}

TEST_F(RecordingBar, StartAndStopWithoutANameRequest) {
  UIReplayRECControlWnd* w = Open();
  EXPECT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateIdle);
  EXPECT_EQ(w->Width(), 194);
  EXPECT_EQ(w->Height(), 34);
  ClickOn(w->ButtonById(UIReplayRECControlWnd::kIdStart));
  EXPECT_EQ(mode_->Ids(), Ids{275});
  EXPECT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateRecording);
  UIWindow* stop = w->ButtonById(UIReplayRECControlWnd::kIdStop);
  EXPECT_EQ(stop->X(), 110);
  EXPECT_EQ(w->ButtonById(UIReplayRECControlWnd::kIdStart)->X(), -100);
  EXPECT_TRUE(dynamic_cast<UIButton*>(w->ButtonById(UIReplayRECControlWnd::kIdClose))->IsDisabled());
  ClickOn(stop);
  EXPECT_EQ(mode_->Ids(), (Ids{275, 276}));
  EXPECT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateIdle);
  EXPECT_FALSE(dynamic_cast<UIButton*>(w->ButtonById(UIReplayRECControlWnd::kIdClose))->IsDisabled());
  ClickOn(w->ButtonById(UIReplayRECControlWnd::kIdClose));
  EXPECT_EQ(Mgr().GetWindow(kReplayRECControlWnd), nullptr);
}

TEST_F(RecordingBar, WithTheNameRequestStartOpensTheNameEntry) {
  replay_.managerOptions[kReplayOptionAskName] = 1;
  UIReplayRECControlWnd* w = Open();
  ClickOn(w->ButtonById(UIReplayRECControlWnd::kIdStart));
  EXPECT_TRUE(mode_->messages.empty());
  ASSERT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateNameEntry);
  EXPECT_EQ(GetFocusWindow(), w->NameEdit());
  EXPECT_EQ(w->NameEdit()->X(), 7);
  // An empty name: box 1972, the entry stays.
  ClickOn(w->ButtonById(UIReplayRECControlWnd::kIdNameStart));
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M1972");
  EXPECT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateNameEntry);
  EXPECT_TRUE(mode_->messages.empty());
  // A name the stream refuses to record with: the entry stays, the name went to the manager as typed.
  const std::string name = std::string(40, 'x') + "..\\/:*?" + std::string(33, 'y');  // 80 bytes
  SetFocusWindow(w->NameEdit());
  Type((name + "overflow").c_str());
  ClickOn(w->ButtonById(UIReplayRECControlWnd::kIdNameStart));
  EXPECT_EQ(replay_.recordFileNames, std::vector<std::string>{name});
  EXPECT_EQ(mode_->Ids(), Ids{275});
  EXPECT_EQ(w->NameEdit()->GetText(), "");
  EXPECT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateNameEntry);
  // Recording starts: the recording panel.
  mode_->onMessage = [&](int message) {
    if (message == 275) replay_.state = ReplayState::kRecording;
  };
  SetFocusWindow(w->NameEdit());
  Type("match");
  ClickOn(w->ButtonById(UIReplayRECControlWnd::kIdNameStart));
  EXPECT_EQ(replay_.recordFileNames.back(), "match");
  EXPECT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateRecording);
  EXPECT_EQ(GetFocusWindow(), nullptr);
}

TEST_F(RecordingBar, ARecordingStreamOpensTheRecordingPanel) {
  replay_.state = ReplayState::kRecording;
  UIReplayRECControlWnd* w = Open();
  EXPECT_EQ(w->PanelState(), UIReplayRECControlWnd::kStateRecording);
  EXPECT_EQ(w->ButtonById(UIReplayRECControlWnd::kIdStop)->X(), 110);
}

TEST_F(RecordingBar, TheSavedPlaceIsCheckedAndKept) {
  WindowInfoRecord* record = Mgr().GetInfoRecord(kReplayRECControlWnd);
  ASSERT_NE(record, nullptr);
  // Not on the screen: the default place.
  *record = WindowInfoRecord{700, 590, 194, 34};
  UIReplayRECControlWnd* w = Open();
  EXPECT_EQ(record->x, 259);
  EXPECT_EQ(record->y, 230);
  EXPECT_EQ(w->X(), 259);
  EXPECT_EQ(w->Y(), 230);
  w->Move(300, 310);
  w->SendMsg(nullptr, UIReplayRECControlWnd::kMsgSavePosition);
  EXPECT_EQ(replay_.savedX, 300);
  EXPECT_EQ(replay_.savedY, 310);
  Mgr().DeleteWindow(kReplayRECControlWnd);
  EXPECT_EQ(record->x, 300);
  EXPECT_EQ(record->y, 310);
  Mgr().ProcessMouse();
  w = Open();
  EXPECT_EQ(w->X(), 300);
  EXPECT_EQ(w->Y(), 310);
}

TEST_F(RecordingBar, TheRecordingTimeAndTheIndicatorFollowTheClock) {
  replay_.state = ReplayState::kRecording;
  replay_.recordStart = 1000;
  clock_.Set(5000);
  UIReplayRECControlWnd* w = Open();
  EXPECT_EQ(w->TimeText()->GetText(), "000:00:00");
  auto shownPicture = [&] {
    int shown = 0;
    for (int i = 1; i <= 4; ++i) {
      if (w->Indicator(i)->X() == 6) shown = shown * 10 + i;
    }
    return shown;
  };
  // 1 h 2 min 3 s after the start, on a quarter second boundary.
  clock_.Set(1000 + 3723000);
  w->SendMsg(nullptr, UIReplayRECControlWnd::kMsgRecordTime);
  EXPECT_EQ(w->TimeText()->GetText(), "001:02:03");
  EXPECT_EQ(shownPicture(), 1);
  // Four frames of 250 ms; the text moves on only after 200 ms.
  const std::pair<std::uint32_t, int> frames[] = {{250, 2}, {500, 3}, {750, 4}, {1000, 1}};
  for (const auto& [ms, picture] : frames) {
    clock_.Set(1000 + 3723000 + ms);
    w->SendMsg(nullptr, UIReplayRECControlWnd::kMsgRecordTime);
    EXPECT_EQ(shownPicture(), picture) << ms;
  }
  EXPECT_EQ(w->TimeText()->GetText(), "001:02:04");
  // 05.9 s shown; 150 ms later the clock says 06.05 s, but the text waits for 200 ms to pass.
  clock_.Set(1000 + 3725900);
  w->SendMsg(nullptr, UIReplayRECControlWnd::kMsgRecordTime);
  EXPECT_EQ(w->TimeText()->GetText(), "001:02:05");
  clock_.Set(1000 + 3726050);
  w->SendMsg(nullptr, UIReplayRECControlWnd::kMsgRecordTime);
  EXPECT_EQ(w->TimeText()->GetText(), "001:02:05") << "at most every 200 ms";
  clock_.Set(1000 + 3726150);
  w->SendMsg(nullptr, UIReplayRECControlWnd::kMsgRecordTime);
  EXPECT_EQ(w->TimeText()->GetText(), "001:02:06");
  // 100 hours: the text moves.
  clock_.Set(1000 + 360000000u);
  w->SendMsg(nullptr, UIReplayRECControlWnd::kMsgRecordTime);
  EXPECT_EQ(w->TimeText()->GetText(), "100:00:00");
  EXPECT_EQ(w->TimeText()->X(), 124);
}

}  // namespace

namespace {

// The elapsed time is shown whole: its label is as wide as a whole time in the font it is drawn with,
// and still ends left of the start and stop buttons.
TEST_F(RecordingBar, TheTimeTextHoldsAWholeTime) {
  UIReplayRECControlWnd* w = Open();
  UIStaticText* time = w->TimeText();
  const int whole = UIWindow::GetTextWidth(UIReplayRECControlWnd::kTimeTextWidest);
  ASSERT_GT(whole, 0);
  EXPECT_GE(time->Width(), whole);
  EXPECT_GE(time->Width(), UIReplayRECControlWnd::kTimeTextWidth);
  EXPECT_EQ(time->X(), 32);
  EXPECT_LE(time->X() + time->Width(), w->ButtonById(UIReplayRECControlWnd::kIdStart)->X());
}

}  // namespace
