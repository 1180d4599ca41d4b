// The replay file selection window filled as the login mode fills it: the header lines of the selected
// file, the server type rule of the playback, unreadable files, an empty folder, the way back to the
// normal login and out of the program.
#include "support/core/NumberedMessages.h"
#include "support/wnd/LoginWindowsTest.h"
#include "ui/UIStaticText.h"
#include "wnd/UIReplayListBox.h"
#include "wnd/UISelectReplayDataWnd.h"

namespace {

using Ids = std::vector<int>;
using File = ScriptedReplay::File;

class SelectReplayDataWnd : public LoginWindowsTest {
 protected:
  // Scans the folder, adds every file and selects the first, as the login mode does.
  UISelectReplayDataWnd* Open() {
    auto* w = Make<UISelectReplayDataWnd>(kSelectReplayDataWnd);
    if (!w) return nullptr;
    replay_.ScanReplayFolder();
    for (int i = 0; const char* name = replay_.GetFileName(i); ++i) w->List()->AddItem(name);
    w->SendMsg(nullptr, kWndMsgSelectIndex, 0);
    return w;
  }
  std::vector<std::string> Lines(UISelectReplayDataWnd* w) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 5; ++i) lines.push_back(w->InfoLine(i));
    return lines;
  }
  static File Recording(const char* name, int serverType) {
    File f;
    f.name = name;
    f.header = ScriptedReplay::Header(serverType, "Hero", "prontera.gat");
    f.header.year = 2024;
    f.header.month = 5;
    f.header.day = 17;
    f.header.hour = 21;
    f.header.minute = 4;
    f.header.second = 9;
    return f;
  }
};

TEST_F(SelectReplayDataWnd, TheSelectedFileShowsItsHeader) {
  replay_.folder = {Recording("VelmoriaReplay_0001.vrf", 1)};
  replay_.totalHms = 1u | 2u << 16 | 3u << 24;
  UISelectReplayDataWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Width(), 280);
  EXPECT_EQ(w->Height(), 311);
  EXPECT_EQ(w->X(), 260);
  EXPECT_EQ(w->Y(), 140);
  EXPECT_EQ(Lines(w),
            (std::vector<std::string>{"Server Pelmir", "The character who played this replay: Hero",
                                      "Map prontera.gat", "2024-05-17 21:04:09", "Length 1:02:03"}));
  EXPECT_FALSE(replay_.isOpen) << "only the header was read";
  EXPECT_EQ(replay_.opens, Ids{32});
}

TEST_F(SelectReplayDataWnd, AServerType1FilePlaysOnALocalClientAndIsRefusedOnAPrimaryOne) {
  replay_.folder = {Recording("a.vrf", 1)};
  {
    ScopedValue<int> server(ServerType, 2);
    UISelectReplayDataWnd* w = Open();
    Key(plat::kVkReturn);
    EXPECT_EQ(mode_->Ids(), Ids{10027});
    EXPECT_TRUE(replay_.isOpen) << "the file stays open for the playback";
    EXPECT_TRUE(Mgr().IsQueued(w));
    EXPECT_TRUE(mode_->boxes.empty());
    Mgr().ProcessMouse();
  }
  mode_->messages.clear();
  {
    ScopedValue<int> server(ServerType, 0);
    UISelectReplayDataWnd* w = Open();
    ClickOn(ChildById(w, kIdOk));
    EXPECT_TRUE(mode_->messages.empty());
    ASSERT_EQ(mode_->boxes.size(), 1u);
    EXPECT_EQ(mode_->boxes[0].text, "M1970");
    EXPECT_EQ(mode_->boxes[0].buttons, Ids{kIdOk});
    EXPECT_FALSE(replay_.isOpen) << "the refused file is closed";
    EXPECT_EQ(Mgr().GetWindow(kSelectReplayDataWnd), w);
  }
  mode_->messages.clear();
  {
    // The same server type plays.
    ScopedValue<int> server(ServerType, 1);
    Mgr().DestroyAllWindows();
    Open();
    Key(plat::kVkReturn);
    EXPECT_EQ(mode_->Ids(), Ids{10027});
  }
}

TEST_F(SelectReplayDataWnd, UnreadableFilesAndUnknownServerTypesShowMessage1969) {
  File broken = Recording("broken.vrf", 0);
  broken.opens = false;
  replay_.folder = {Recording("six.vrf", 6), broken, Recording("minus.vrf", -1)};
  UISelectReplayDataWnd* w = Open();
  const std::vector<std::string> only2 = {"", "M1969", "", "", ""};
  EXPECT_EQ(Lines(w), only2) << "server type 6";
  Key(plat::kVkDown);
  EXPECT_EQ(Lines(w), only2) << "a file that does not open";
  // Playing it: a box with 1969, the window stays.
  Key(plat::kVkReturn);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M1969");
  EXPECT_TRUE(mode_->messages.empty());
  Key(plat::kVkDown);
  EXPECT_EQ(Lines(w), only2) << "server type -1";
  Key(plat::kVkUp);
  Key(plat::kVkUp);
  EXPECT_EQ(w->List()->GetSelected(), 0);
}

TEST_F(SelectReplayDataWnd, AnEmptyFolderMakesEnterAndOkDoNothing) {
  UISelectReplayDataWnd* w = Open();
  Key(plat::kVkReturn);
  ClickOn(ChildById(w, kIdOk));
  EXPECT_TRUE(mode_->messages.empty());
  EXPECT_TRUE(mode_->boxes.empty());
  EXPECT_EQ(Lines(w), std::vector<std::string>(5, ""));
  EXPECT_EQ(Mgr().GetWindow(kSelectReplayDataWnd), w);
}

TEST_F(SelectReplayDataWnd, TheNormalLoginButtonIdlesTheStreamAndGoesBack) {
  replay_.folder = {Recording("a.vrf", 0)};
  replay_.state = ReplayState::kPlayStopped;
  UISelectReplayDataWnd* w = Open();
  UIWindow* cancel = ChildById(w, kIdCancel);
  EXPECT_EQ(cancel->X(), -100) << "the cancel button is off the window";
  ClickOn(ChildById(w, UISelectReplayDataWnd::kIdNormalLogin));
  EXPECT_EQ(replay_.state, ReplayState::kIdle);
  EXPECT_EQ(mode_->Ids(), Ids{10025});
  EXPECT_TRUE(Mgr().IsQueued(w));
}

TEST_F(SelectReplayDataWnd, ExitAsksAndQuitsOnYes) {
  UISelectReplayDataWnd* w = Open();
  mode_->answers = {kIdYes};
  ClickOn(ChildById(w, UISelectReplayDataWnd::kIdExit));
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M17");
  EXPECT_EQ(mode_->Ids(), Ids{2});
  EXPECT_TRUE(Mgr().IsQueued(w));
}

TEST_F(SelectReplayDataWnd, AClickOnALineSelectsItAndShowsItsHeader) {
  replay_.folder = {Recording("a.vrf", 0), Recording("b.vrf", 4)};
  UISelectReplayDataWnd* w = Open();
  EXPECT_EQ(w->InfoLine(1), "Server Primary");
  int x = 0, y = 0;
  ScreenPos(w->List(), x, y);
  Click(x + 20, y + 16 + 5);
  EXPECT_EQ(w->List()->GetSelected(), 1);
  EXPECT_EQ(w->InfoLine(1), "Server PVP");
}

TEST_F(SelectReplayDataWnd, InformationLinesAreCutBetweenCharactersAt99Bytes) {
  // A 64-byte name of 32 syllables without a terminator: 38 + 64 bytes do not fit; the line ends after
  // 30 syllables (98 bytes), not inside the 31st.
  File f = Recording("long.vrf", 0);
  std::string name;
  for (int i = 0; i < 32; ++i) name += HANGUL_GA;
  std::memcpy(f.header.characterName, name.data(), 64);
  std::memset(f.header.mapName, 'm', sizeof f.header.mapName);
  replay_.folder = {f};
  UISelectReplayDataWnd* w = Open();
  const std::string line = w->InfoLine(2);
  EXPECT_EQ(line.size(), 98u);
  EXPECT_EQ(line.substr(0, 38), "The character who played this replay: ");
  EXPECT_EQ(line.substr(38), name.substr(0, 60));
  EXPECT_EQ(w->InfoLine(3), "Map " + std::string(64, 'm')) << "an unterminated map name ends at its field";
}

TEST_F(SelectReplayDataWnd, TemplatesWithOtherConversionsStandAsTheyAre) {
  // The declared kinds: 1964-1966 one text, 1967 six numbers, 1968 three numbers. A template that asks
  // for other values is shown as it stands, never fed values of another kind.
  LoadNumberedMessages({
      {1964, "Server %d"},               // a number where the name goes
      {1965, "Hero %s of %s"},           // two texts, one given
      {1966, "Map %s"},                  // as declared
      {1967, "%04d-%02d-%02d %s"},       // a text where a number goes
      {1968, "Length %d:%02d:%02d %n"},  // a write conversion
  });

  replay_.folder = {Recording("a.vrf", 1)};
  replay_.totalHms = 1u | 2u << 16 | 3u << 24;
  UISelectReplayDataWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"Server %d", "Hero %s of %s", "Map prontera.gat",
                                                "%04d-%02d-%02d %s", "Length %d:%02d:%02d %n"}));
}

}  // namespace
