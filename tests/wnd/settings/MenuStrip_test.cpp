// The menu-button strip: its buttons laid out in rows as wide as the script makes the strip, each
// opening and closing its window with a click, the recording bar refused while a replay runs, and
// during playback only the windows the replay allows.
#include <string>
#include <utility>
#include <vector>

#include "SettingsTest.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "wnd/UIButtonsOfBasicWnd.h"

namespace {

using Place = std::pair<int, int>;
using B = UIButtonsOfBasicWnd;

class MenuStripTest : public SettingsTest {
 protected:
  MenuStripTest() : replay_(log_) {}
  UIButtonsOfBasicWnd* MakeStrip(int width) {
    link_.stripWidth = width;
    return dynamic_cast<UIButtonsOfBasicWnd*>(Mgr().MakeWindow(kButtonsOfBasicWnd));
  }
  static Place At(const UIButtonsOfBasicWnd& strip, int id) {
    const UIWindow* b = strip.Button(id);
    return b ? Place{b->X(), b->Y()} : Place{-1, -1};
  }
  void Click(int id) {
    auto* strip = dynamic_cast<UIButtonsOfBasicWnd*>(Mgr().GetWindow(kButtonsOfBasicWnd));
    ASSERT_NE(strip, nullptr);
    ClickOn(strip->Button(id));
    Flush();
  }

  GameEventLog log_;
  GameScriptedReplay replay_;
};

TEST_F(MenuStripTest, ButtonsFillRowsAsWideAsTheStrip) {
  // The place order after the info button: skill, item, booking, party, guild, quest, map, option, rec,
  // mail; 36-pixel buttons.
  const int order[] = {B::kIdInfo,  B::kIdSkill, B::kIdItem,   B::kIdBooking, B::kIdParty, B::kIdGuild,
                       B::kIdQuest, B::kIdMap,   B::kIdOption, B::kIdRec,     B::kIdMail};
  struct Case {
    int width;
    int perRow;
  };
  for (const Case c : {Case{100, 2}, Case{200, 5}, Case{36, 1}, Case{500, 11}}) {
    SCOPED_TRACE(c.width);
    Mgr().DestroyAllWindows();
    UIButtonsOfBasicWnd* strip = MakeStrip(c.width);
    ASSERT_NE(strip, nullptr);
    for (int k = 0; k < 11; ++k)
      EXPECT_EQ(At(*strip, order[k]), (Place{kIconSide * (k % c.perRow), kIconSide * (k / c.perRow)})) << k;
    EXPECT_EQ(strip->Height(), kIconSide * ((11 + c.perRow - 1) / c.perRow))
        << "the strip holds the last row";
    EXPECT_EQ(At(*strip, B::kIdBattle), (Place{-100, -100})) << "the battle button stays out of sight";
  }
  // Message 60 lays them out again for a new width.
  UIButtonsOfBasicWnd* strip = dynamic_cast<UIButtonsOfBasicWnd*>(Mgr().GetWindow(kButtonsOfBasicWnd));
  ASSERT_NE(strip, nullptr);
  strip->Resize(100, kIconSide);
  strip->SendMsg(nullptr, kWndMsgRefresh);
  EXPECT_EQ(At(*strip, B::kIdItem), (Place{0, kIconSide}));
  EXPECT_EQ(strip->Height(), 6 * kIconSide);
}

TEST_F(MenuStripTest, AClickOpensAndASecondClosesTheWindow) {
  for (int id : {kEquipWnd, kItemWnd, kNewSkillListWnd, kQuestWnd, kVoMapWnd, kReplayRECControlWnd,
                 kTarvoInboxWnd, kSeekPartyListWnd, kEntryQueueWnd})
    Record(id);
  ASSERT_NE(MakeStrip(500), nullptr);
  struct Case {
    int button, window;
  };
  for (const Case c :
       {Case{B::kIdInfo, kEquipWnd}, Case{B::kIdItem, kItemWnd}, Case{B::kIdSkill, kNewSkillListWnd},
        Case{B::kIdQuest, kQuestWnd}, Case{B::kIdMap, kVoMapWnd}, Case{B::kIdRec, kReplayRECControlWnd},
        Case{B::kIdMail, kTarvoInboxWnd}, Case{B::kIdBooking, kSeekPartyListWnd},
        Case{B::kIdOption, kEscOptionWnd}}) {
    SCOPED_TRACE(c.button);
    Click(c.button);
    UIWindow* opened = Mgr().GetWindow(c.window);
    ASSERT_NE(opened, nullptr);
    opened->Resize(50, 50);  // out of the strip's way (the world map covers the screen)
    opened->Move(0, 200);
    Click(c.button);
    EXPECT_EQ(Mgr().GetWindow(c.window), nullptr);
  }
  // The battle button, out of sight, still answers its id: the entry window without a queue entry.
  Mgr().GetWindow(kButtonsOfBasicWnd)->SendMsg(nullptr, kWndMsgNotice, B::kIdBattle);
  EXPECT_NE(Mgr().GetWindow(kEntryQueueWnd), nullptr);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MenuStripTest, TheRecordingBarIsRefusedWhileAReplayRuns) {
  Record(kReplayRECControlWnd);
  ASSERT_NE(MakeStrip(500), nullptr);
  replay_.state = ReplayState::kRecording;
  Click(B::kIdRec);
  EXPECT_EQ(Mgr().GetWindow(kReplayRECControlWnd), nullptr);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "REC End please");
  replay_.state = ReplayState::kIdle;
  Click(B::kIdRec);
  EXPECT_NE(Mgr().GetWindow(kReplayRECControlWnd), nullptr);
}

TEST_F(MenuStripTest, DuringPlaybackOnlyTheWindowsTheReplayAllows) {
  for (int id : {kItemWnd, kEquipWnd, kQuestWnd, kTarvoInboxWnd}) Record(id);
  ASSERT_NE(MakeStrip(500), nullptr);
  replay_.state = ReplayState::kPlaying;
  std::vector<std::uint8_t> options(kReplayOptionBytes, 0);
  Mgr().SetReplayOptions(options.data(), options.size());
  Mgr().SetWindowFlag(kItemWnd, kFlagUsable, true);
  // Window use not recorded at all: nothing opens.
  Click(B::kIdItem);
  Click(B::kIdQuest);
  EXPECT_EQ(Mgr().GetWindow(kItemWnd), nullptr);
  EXPECT_EQ(Mgr().GetWindow(kQuestWnd), nullptr);

  options[0] = 1;
  Mgr().SetReplayOptions(options.data(), options.size());
  Click(B::kIdItem);
  EXPECT_NE(Mgr().GetWindow(kItemWnd), nullptr) << "the replay allows the inventory";
  Click(B::kIdInfo);
  EXPECT_EQ(Mgr().GetWindow(kEquipWnd), nullptr) << "but not the equipment";
  Click(B::kIdQuest);
  EXPECT_NE(Mgr().GetWindow(kQuestWnd), nullptr) << "the quests always";
  Click(B::kIdMail);
  EXPECT_EQ(Mgr().GetWindow(kTarvoInboxWnd), nullptr) << "the others never";
}

}  // namespace
