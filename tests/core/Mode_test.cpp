#include "core/Mode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "platform/api/Clock.h"
#include "platform/headless/FakeClock.h"

namespace {

// A mode that records its calls and, on its first run, asks for the next mode.
struct ScriptedMode : CMode {
  static std::vector<std::string>* journal;
  static std::vector<std::pair<int, std::string>> script;  // switches to make, one per run
  static std::vector<bool> fadesIn;                        // the fade-in flag each mode starts with
  int type;
  explicit ScriptedMode(int t) : type(t) {}
  void OnInit(const char* world) override {
    journal->push_back("init " + std::to_string(type) + " " + world);
    fadesIn.push_back(fadeInPending);
  }
  int Run() override {
    if (script.empty()) {
      SendMsg(kModeMsgQuit);
    } else {
      auto [next, world] = script.front();
      script.erase(script.begin());
      g_modeController.SwitchMode(next, world.c_str());
    }
    journal->push_back("run ends, loop flag " + std::to_string(loopFlag));
    return 0;
  }
  void OnExit() override { journal->push_back("exit " + std::to_string(type)); }
};
std::vector<std::string>* ScriptedMode::journal = nullptr;
std::vector<std::pair<int, std::string>> ScriptedMode::script;
std::vector<bool> ScriptedMode::fadesIn;

}  // namespace

// The test program makes its own modes instead of the program's.
CMode* TestModeFactory(int type) {
  return type == 0 || type == 1 ? new ScriptedMode(type) : nullptr;
}

TEST(ModeController, SwitchModePassesTheWorldNameToTheNextInit) {
  CoreFixture f;
  std::vector<std::string> journal;
  ScriptedMode::journal = &journal;
  std::string longName(60, 'w');
  ScriptedMode::script = {{1, "prontera.rsw"}, {1, longName}, {0, "login.rsw"}};
  SetModeFactory(&TestModeFactory);
  g_modeController.Run(0, "login.rsw");
  SetModeFactory(nullptr);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"init 0 login.rsw", "run ends, loop flag 0", "exit 0",
                                      "init 1 prontera.rsw", "run ends, loop flag 0", "exit 1",
                                      "init 1 " + longName.substr(0, 39), "run ends, loop flag 0", "exit 1",
                                      "init 0 login.rsw", "run ends, loop flag 0", "exit 0"}));
  EXPECT_EQ(g_modeController.running, 0);
  EXPECT_EQ(g_modeController.GetCurrentMode(), nullptr);
}

// The first mode starts as the program does; every later one follows a mode that faded out, and fades
// in (picture and music) at its first frame.
TEST(ModeController, ModesAfterTheFirstFadeIn) {
  CoreFixture f;
  std::vector<std::string> journal;
  ScriptedMode::journal = &journal;
  ScriptedMode::fadesIn.clear();
  ScriptedMode::script = {{1, "prontera.rsw"}, {0, "login.rsw"}};
  SetModeFactory(&TestModeFactory);
  g_modeController.Run(0, "login.rsw");
  SetModeFactory(nullptr);
  EXPECT_EQ(ScriptedMode::fadesIn, (std::vector<bool>{false, true, true}));
}

TEST(ModeController, UnknownModeTypeAndClosedWindowEndTheLoop) {
  CoreFixture f;
  SetModeFactory(&TestModeFactory);
  g_modeController.Run(7, "x.rsw");
  EXPECT_EQ(g_modeController.running, 0);
  SetModeFactory(nullptr);
  g_modeController = CModeController();
  g_modeController.Run(0, "login.rsw");  // no factory installed: no mode
  EXPECT_EQ(g_modeController.running, 0);
  g_modeController = CModeController();
  f.trace.lines.clear();
  g_mainWindow.windowClosed = true;
  SetModeFactory(&TestModeFactory);
  g_modeController.Run(0, "login.rsw");
  SetModeFactory(nullptr);
  EXPECT_TRUE(f.trace.lines.empty());  // no mode was made
}

TEST(Mode, BaseMessagesCursorAndGetters) {
  CoreFixture f;
  CMode mode;
  g_modeController.current = &mode;
  g_modeController.currentType = 1;
  EXPECT_EQ(g_modeController.GetGameMode(), &mode);
  EXPECT_EQ(g_modeController.GetLoginMode(), nullptr);
  mode.SendMsg(kModeMsgScreenshot, reinterpret_cast<std::intptr_t>("shot_"));
  EXPECT_TRUE(mode.screenshotRequest);
  EXPECT_EQ(mode.screenshotText, "shot_");
  mode.SendMsg(kModeMsgScreenshot, 0);
  EXPECT_EQ(mode.screenshotText, "shot_");
  mode.SendMsg(kModeMsgScreenshot, reinterpret_cast<std::intptr_t>(""));
  EXPECT_EQ(mode.screenshotText, "");
  f.service.Set(11);
  mode.SendMsg(kModeMsgQuit);
  EXPECT_FALSE(mode.loopFlag);
  EXPECT_EQ(g_modeController.running, 0);
  EXPECT_EQ(f.shell.opened.size(), 1u);
  g_modeController.current = nullptr;

  mode.SetCursorType(3);
  mode.SetCursorType(3);
  ASSERT_EQ(f.windows.Of(kMgrCursorType).size(), 1u);
  EXPECT_EQ(f.windows.Of(kMgrCursorType)[0].v1, 3);
}

TEST(Mode, CursorFrames) {
  struct Row {
    int type;
    std::uint32_t units;
    int count, left, frame;
    bool restart;
  } rows[] = {
      {0, 9, 5, 0, 2, false},   {0, 20, 5, 0, 0, false}, {1, 8, 5, 0, 2, false},   {1, 40, 5, 0, 4, false},
      {5, 45, 3, 0, 2, false},  {7, 25, 9, 0, 2, false}, {9, 3, 5, 1, 3, false},   {9, 3, 5, 2, 3, false},
      {9, 30, 5, 2, 4, false},  {9, 3, 5, 0, 0, true},   {2, 12, 5, 0, 0, true},   {2, 12, 5, 4, 3, false},
      {10, 13, 4, 0, 2, false}, {11, 7, 4, 0, 2, false}, {3, 100, 0, 0, 0, false},
  };
  for (const Row& r : rows) {
    bool restart = false;
    EXPECT_EQ(CMode::ComputeCursorFrame(r.type, r.units, r.count, r.left, restart), r.frame)
        << r.type << " " << r.units;
    EXPECT_EQ(restart, r.restart) << r.type << " " << r.units;
  }
}

TEST(Mode, BalloonTextPlacementAndExpiry) {
  CoreFixture f;
  plat::ScopedFakeClock clock(1000);
  CMode mode;
  EXPECT_EQ(mode.ShowBalloonNotice("", 0, 0, 0, 0), 0);
  EXPECT_EQ(f.windows.balloonsMade, 0);
  mode.ShowBalloonNotice("big_sword", -10, 590, 0x112233, 1);
  EXPECT_EQ(f.windows.balloonText, "big sword");
  EXPECT_EQ(f.windows.balloonColour, 0x332211u);
  EXPECT_EQ(f.windows.balloonX, -3);
  EXPECT_EQ(f.windows.balloonY, 600 - 20 + 3);
  clock.Advance(99);
  mode.ExpireBalloonNotice();
  EXPECT_NE(mode.balloon, nullptr);
  mode.ShowBalloonNotice("again", 5, 5, 0, 0);  // refreshed every frame: stays
  clock.Advance(99);
  mode.ExpireBalloonNotice();
  EXPECT_NE(mode.balloon, nullptr);
  clock.Advance(1);
  mode.ExpireBalloonNotice();
  EXPECT_EQ(mode.balloon, nullptr);
  EXPECT_EQ(f.windows.balloonsDestroyed, 1);

  char out[512];
  ScopedValue<int> codePage{ServiceCodePage, 949};
  struct Row {
    std::string in;
    std::size_t length;
  } rows[] = {{std::string(63, 'a'), 63},
              {std::string(64, 'a'), 64},
              {std::string(300, '_'), 300},
              {std::string(600, 'a'), 511},
              {std::string(510, 'a') + "\xB0\xA1", 510}};
  for (const Row& r : rows) {
    CMode::CopyBalloonText(r.in.c_str(), out);
    EXPECT_EQ(std::strlen(out), r.length);
  }
  CMode::CopyBalloonText("\xB0_x_", out);  // "_" as a trail byte stays
  EXPECT_STREQ(out, "\xB0_x ");
  // In a single-byte code page every byte is a character of its own: each "_" becomes a blank.
  for (int singleByte : {1252, 1251}) {
    ServiceCodePage = singleByte;
    CMode::CopyBalloonText("Po\xE7\xE3o_de_\xE9_", out);
    EXPECT_STREQ(out, "Po\xE7\xE3o de \xE9 ") << singleByte;
  }

  f.windows.balloonCanBeMade = false;
  CMode other;
  other.ShowBalloonNotice("tip", 0, 0, 0, 0);
  EXPECT_EQ(other.balloon, nullptr);
}
