#include <gtest/gtest.h>

#include <string>

#include "app/TestServices.h"
#include "app/Startup.h"

namespace {

int LastStep(const TestServices& s) {
  int last = 0;
  for (const std::string& l : s.log)
    if (l.rfind("step ", 0) == 0) last = std::stoi(l.substr(5));
  return last;
}

}  // namespace

TEST(Startup, FullRunGoesThroughEveryStepInOrderAndShutsDownInOrder) {
  AppFixture f;
  f.services.mp3s = {"a.mp3", "B.MP3"};
  SetFrameLimit(3);
  EXPECT_EQ(WinMain("id:user pw:pass 1pel1", plat::kSwShow), 0);

  std::vector<std::string> expected;
  for (int i = 1; i <= 32; ++i) expected.push_back("step " + std::to_string(i));
  for (int i = 1; i <= 13; ++i) expected.push_back("down " + std::to_string(i));
  std::vector<std::string> seen;
  for (const std::string& l : f.services.log)
    if (l.rfind("step ", 0) == 0 || l.rfind("down ", 0) == 0) seen.push_back(l.substr(0, l.find(' ', 5)));
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(f.services.Logged("mode 0 on login.rsw"));
  EXPECT_TRUE(f.services.Logged("mode 0 exit after 3 presented frames"));

  EXPECT_STREQ(CommandLineAccount.account, "user");
  EXPECT_STREQ(CommandLineAccount.password, "pass");
  EXPECT_TRUE(CommandLineAccount.pending);
  EXPECT_EQ(f.services.ServerType(), 1);
  EXPECT_TRUE(f.services.Called("archive data.qrf"));
  EXPECT_TRUE(f.services.Called("archive sdata.qrf"));
  EXPECT_TRUE(f.services.Called("clientinfo sclientinfo.xml"));
  EXPECT_TRUE(f.services.Called("move a.mp3 -> BGM\\a.mp3"));
  EXPECT_TRUE(f.services.Called("move B.MP3 -> BGM\\B.MP3"));
  EXPECT_TRUE(f.services.Called("folder savedata"));
  EXPECT_TRUE(f.services.Called("folder Replay"));
  EXPECT_TRUE(f.services.Called("winsock"));
  EXPECT_EQ(f.device.presents, 3);
  EXPECT_FALSE(f.device.open);
  EXPECT_EQ(g_mainWindow.window, 0u);
  EXPECT_EQ(GetConfigMgr(), nullptr);
  // Singletons go in reverse order of creation, CConfigMgr last.
  std::vector<std::string> destroyed;
  for (const std::string& c : f.services.calls)
    if (c.rfind("destroy ", 0) == 0) destroyed.push_back(c.substr(8));
  EXPECT_EQ(destroyed, (std::vector<std::string>{"11", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_TRUE(f.boxes.shown.empty());
  // The setup check made the marker and the program key instead of running anything.
  EXPECT_TRUE(f.registry.KeyExists(plat::RegRoot::kLocalMachine, kSetupMarkerKey));
  EXPECT_TRUE(f.process.launched.empty());
}

TEST(Startup, EachFailingStepShowsItsBoxAndEndsWithItsExitCode) {
  struct Row {
    const char* name;
    std::string line;
    std::string fail;
    int step;
    const char* title;
    const char* text;
    int code;
  } rows[] = {
      {"crash reporter", "id:u pw:p 1vel1", "crash", 1, "Error", "minidump install fail", 0},
      {"no id", "pw:p 1vel1", "", 4, "Error", "bad excute", 0},
      {"no password", "id:u 1vel1", "", 4, "Error", "bad excute", 0},
      {"no edition", "id:u pw:p", "", 5, "Error", "Please run Velmoria.exe", 0},
      {"sound", "id:u pw:p 1vel1", "sound", 14, "Error", "Audio System Init Failed", 0},
      {"window", "id:u pw:p 1vel1", "window", 17, "ERROR", "Window Creation Failed", 1},
      {"first singleton", "id:u pw:p 1vel1", "configmgr", 18, "ERROR", "CConfigMgr::CreateInstance()", 1},
      {"effect manager", "id:u pw:p 1vel1", "singleton 2", 18, "ERROR", "CEffectMgr::CreateInstance()", 1},
      {"last singleton", "id:u pw:p 1vel1", "singleton 11", 18, "ERROR", "CTarvoSystemMgr::CreateInstance()", 1},
      {"display", "id:u pw:p 1vel1", "display", 19, "Error", "Cannot init d3d OR qrf file has problem.", 1},
      {"winsock", "id:u pw:p 1vel1", "winsock", 21, nullptr, nullptr, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    AppFixture f;
    if (r.fail == "window") f.window.failCreate = true;
    else if (r.fail == "configmgr") ASSERT_TRUE(CConfigMgr::CreateInstance());  // a second one fails
    else if (!r.fail.empty()) f.services.fail.insert(r.fail);
    EXPECT_EQ(WinMain(r.line, plat::kSwShow), r.code);
    EXPECT_EQ(LastStep(f.services), r.step);
    EXPECT_FALSE(f.services.Logged("down "));
    EXPECT_FALSE(f.services.Logged("mode "));
    if (r.title) {
      ASSERT_EQ(f.boxes.shown.size(), 1u);
      EXPECT_EQ(f.boxes.shown[0].title, r.title);
      EXPECT_EQ(f.boxes.shown[0].text, r.text);
    } else {
      EXPECT_TRUE(f.boxes.shown.empty());
    }
    if (r.step == 5) {
      EXPECT_FALSE(f.services.Called("archive data.qrf"));
    }
  }
}

TEST(Startup, SpriteTableFailureIsReportedAndTheChainGoesOn) {
  AppFixture f;
  f.services.fail.insert("sprite init");
  StartupResult r = CreateSingletons();
  EXPECT_TRUE(r.success);
  EXPECT_EQ(r.message, "good");
  ASSERT_EQ(f.boxes.shown.size(), 1u);
  EXPECT_EQ(f.boxes.shown[0].text, "CSpriteDataInfoMgr file Init");
  EXPECT_EQ(f.boxes.shown[0].title, "Error");
  EXPECT_FALSE(f.boxes.shown[0].owned);
  EXPECT_TRUE(f.services.Called("singleton 11"));
}

TEST(Startup, ReplaySkipsSocketsAndStartsInReplaySubState) {
  AppFixture f;
  f.services.fail.insert("winsock");
  SetFrameLimit(1);
  EXPECT_EQ(WinMain("id:u pw:p 1vel1 MyReplayFile", plat::kSwShow), 0);
  EXPECT_FALSE(f.services.Called("winsock"));
  EXPECT_TRUE(ReplayPlayback);
  EXPECT_EQ(FirstLoginSubState, 29);
}

TEST(Startup, SetupRegistryValuesAndDefaults) {
  AppFixture f;
  EXPECT_FALSE(ReadSetupRegistry());
  f.registry.CreateKey(plat::RegRoot::kLocalMachine, kSetupMarkerKey);
  EXPECT_FALSE(ReadSetupRegistry());
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "SHOWTIPSATSTARTUP", 7);
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "ISVOODOO", 1);
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "SOUNDMODE", 2);
  std::uint8_t shortGuid[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  plat::RegSetBinary(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "GUIDDEVICE", shortGuid, 8);
  g_setupRegistry = SetupRegistryValues();
  ASSERT_TRUE(ReadSetupRegistry());
  EXPECT_EQ(g_setupRegistry.showTipsAtStartup, 1);
  EXPECT_EQ(IsVoodooFlag, 1);
  EXPECT_EQ(g_setupRegistry.soundMode, 2);
  EXPECT_EQ(g_setupRegistry.numSampleType, 2);
  EXPECT_EQ(g_setupRegistry.deviceGuid[0], 0);  // a value of the wrong size is not taken
  EXPECT_EQ(ChooseTimerResolution(0, 1000000), 1u);
  EXPECT_EQ(ChooseTimerResolution(1, 10), 1u);
  EXPECT_EQ(ChooseTimerResolution(5, 3), 3u);
}

TEST(Startup, LauncherUpdate) {
  struct Row {
    const char* name;
    bool replacementThere;
    int answer;
    bool renameFails;
    long started;
    bool ends;
  } rows[] = {
      {"nothing waiting", false, plat::kIdOk, false, 7, false},
      {"declined", true, plat::kIdCancel, false, 7, false},
      {"replaced and started", true, plat::kIdOk, false, 7, true},
      {"rename fails", true, plat::kIdOk, true, 7, false},
      {"replaced but not started", true, plat::kIdOk, false, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    AppFixture f;
    f.services.files = {"Velmoria.exe"};
    if (r.replacementThere) f.services.files.insert("Zevoruz.exe");
    if (r.renameFails) f.services.fail.insert("rename");
    f.boxes.answer = r.answer;
    f.process.answer = r.started;
    EXPECT_EQ(CheckLauncherUpdate("Velmoria.exe", "Zevoruz.exe"), r.ends);
    if (r.replacementThere) {
      ASSERT_EQ(f.boxes.shown.size(), 1u);
      EXPECT_EQ(f.boxes.shown[0].title, "Alert");
      EXPECT_EQ(f.boxes.shown[0].text, "Velmoria.exe is changed. Press ok to restart");
      EXPECT_EQ(f.boxes.shown[0].flags, plat::kMbOkCancel | plat::kMbIconInfo);
    } else {
      EXPECT_TRUE(f.boxes.shown.empty());
    }
    if (r.answer == plat::kIdCancel) {
      EXPECT_TRUE(f.services.files.count("Zevoruz.exe"));
    }
    bool tried = r.replacementThere && r.answer == plat::kIdOk && !r.renameFails;
    EXPECT_EQ(f.process.launched.size(), tried ? 1u : 0u);
  }
  AppFixture f;
  f.services.serviceType = 12;
  f.services.files = {"R.exe"};
  CheckLauncherUpdate(std::string(300, 'L'), "R.exe");
  ASSERT_EQ(f.boxes.shown.size(), 1u);
  EXPECT_EQ(f.boxes.shown[0].text.size(), 255u);  // bounded question
  EXPECT_EQ(f.boxes.shown[0].text.substr(0, 3), "LLL");
}
