// The main window of the core: placement, creation, the message pump and activation. The window
// procedure is the application's (its routing is tested with it); here a recording procedure stands in.
#include "core/MainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/ErrorBox.h"
#include "platform/api/FileSystem.h"
#include "support/core/CoreLinkDoubles.h"

using plat::kSwShow;
using plat::kVkProcessKey;
using plat::kWmChar;
using plat::kWmClose;
using plat::kWmDestroy;
using plat::kWmKeyDown;
using plat::kWmPaint;
using plat::MakeKeyLparam;
using plat::Msg;
using plat::WindowHandle;
using plat::WorkingFolder;

namespace {

// Every message the pump dispatches, in order.
std::vector<Msg> g_received;
std::intptr_t RecordingProc(WindowHandle w, unsigned m, std::uintptr_t wp, std::intptr_t lp) {
  g_received.push_back(Msg{w, m, wp, lp});
  return 0;
}

std::vector<unsigned> g_imeKeys;
std::vector<int> g_pumpedFrames;

struct PumpFixture : CoreFixture {
  PumpFixture() {
    g_received.clear();
    g_imeKeys.clear();
    g_pumpedFrames.clear();
    EXPECT_TRUE(CreateMainWindow(kSwShow, &RecordingProc));
    g_received.clear();
    window.calls.clear();
  }
};

std::vector<unsigned> Messages() {
  std::vector<unsigned> m;
  for (const Msg& msg : g_received) m.push_back(msg.message);
  return m;
}

}  // namespace

TEST(MainWindow, PumpDispatchesTheQueueAndHandsImeKeysToTheHook) {
  PumpFixture f;
  SetImeKeyHook([](unsigned vk) { g_imeKeys.push_back(vk); });
  f.window.imeKey = 'K';
  f.window.Push(kWmKeyDown, 'A', MakeKeyLparam(0x1E, false, false, false, false));
  f.window.Push(kWmKeyDown, kVkProcessKey, MakeKeyLparam(0x25, false, false, false, false));
  f.window.Push(kWmChar, 'a', 1);
  EXPECT_EQ(PumpWindowMessages(), 0);
  EXPECT_EQ(Messages(), (std::vector<unsigned>{kWmKeyDown, kWmKeyDown, kWmChar}));
  EXPECT_EQ(g_received[1].wparam, kVkProcessKey) << "the key itself is dispatched too";
  EXPECT_EQ(g_imeKeys, std::vector<unsigned>{'K'}) << "only the input method's key reaches the hook";
  EXPECT_TRUE(f.window.queue.empty());

  // Without a hook the key is dispatched all the same.
  SetImeKeyHook(nullptr);
  f.window.Push(kWmKeyDown, kVkProcessKey, 0);
  PumpWindowMessages();
  EXPECT_EQ(g_imeKeys.size(), 1u);
  EXPECT_EQ(g_received.size(), 4u);
}

TEST(MainWindow, FrameLimitClosesTheWindowAfterTheLastFrameAndTheHookSeesEachFrame) {
  PumpFixture f;
  SetPumpHook([](int frame) { g_pumpedFrames.push_back(frame); });
  SetFrameLimit(2);
  PumpWindowMessages();
  PumpWindowMessages();
  EXPECT_TRUE(g_received.empty()) << "frames 1 and 2 run";
  EXPECT_EQ(FramesPumped(), 2);
  PumpWindowMessages();
  ASSERT_EQ(Messages(), std::vector<unsigned>{kWmClose}) << "the pump after the last frame closes";
  EXPECT_EQ(g_received[0].window, g_mainWindow.window);
  EXPECT_EQ(g_pumpedFrames, (std::vector<int>{1, 2, 3}));
  PumpWindowMessages();
  EXPECT_EQ(g_received.size(), 1u) << "once";

  // No limit: nothing is posted.
  SetFrameLimit(0);
  for (int i = 0; i < 5; ++i) PumpWindowMessages();
  EXPECT_EQ(g_received.size(), 1u);
}

TEST(MainWindow, ActivationSetsPriorityAndConfinesAnExclusiveMouse) {
  struct Row {
    int active;
    bool mouseExclusive;
    std::vector<std::string> calls;
  } rows[] = {
      {1, true, {"priority normal", "clip on"}},
      {1, false, {"priority normal"}},
      {0, true, {"priority idle"}},
      {0, false, {"priority idle"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.active) + " " + std::to_string(r.mouseExclusive));
    PumpFixture f;
    g_mainWindow.mouseExclusive = r.mouseExclusive;
    SetAppActive(r.active);
    EXPECT_EQ(g_mainWindow.appActive, r.active != 0);
    EXPECT_EQ(IsAppActive(), r.active != 0);
    EXPECT_EQ(f.window.calls, r.calls);
  }
  PumpFixture f;
  UnclipCursor();
  EXPECT_EQ(f.window.calls, std::vector<std::string>{"clip off"});
}

TEST(MainWindow, DestroyPumpsWhatIsLeftAndGivesTheWindowBack) {
  PumpFixture f;
  f.window.Push(kWmPaint);
  DestroyMainWindow();
  EXPECT_EQ(Messages(), (std::vector<unsigned>{kWmPaint, kWmDestroy}));
  EXPECT_EQ(g_mainWindow.window, 0u);
}

TEST(MainWindow, PlacementWorkingFolderAndCreationFailure) {
  struct Row {
    int savedX, savedY, x, y;
  } rows[] = {{100, 50, 100, 50}, {1000, 50, 192, 50}, {-20, 700, 0, 144}, {384, 288, 384, 288}};
  for (const Row& r : rows) {
    int x = 0, y = 0;
    ComputeWindowPosition(r.savedX, r.savedY, 1024, 768, 640, 480, x, y);
    EXPECT_EQ(x, r.x);
    EXPECT_EQ(y, r.y);
  }
  {
    CoreFixture f;
    struct Folder {
      std::string in, out;
    } folders[] = {{std::string(127, 'f'), std::string(127, 'f')},
                   {std::string(128, 'f'), "."},
                   {std::string(300, 'f'), "."},
                   {"/srv/game", "/srv/game"}};
    for (const Folder& fo : folders) {
      StoreWorkingFolder(fo.in.c_str());
      EXPECT_EQ(std::string(g_mainWindow.workingFolder), fo.out);
    }
  }
  {
    // Made centred with the procedure given, and shown; the working folder is the files port's.
    CoreFixture f;
    ASSERT_TRUE(CreateMainWindow(kSwShow, &RecordingProc));
    EXPECT_EQ(f.window.desc.proc, &RecordingProc);
    EXPECT_EQ(f.window.desc.title, "Velmoria");
    EXPECT_EQ(f.window.desc.x, 192);
    EXPECT_EQ(f.window.desc.y, 144);
    EXPECT_EQ(f.window.desc.width, 640);
    EXPECT_EQ(f.window.desc.height, 480);
    EXPECT_EQ(std::string(g_mainWindow.workingFolder), WorkingFolder());
    int x = 0, y = 0;
    EXPECT_TRUE(f.window.GetWindowPosition(g_mainWindow.window, x, y));
    EXPECT_EQ(x, 192);
    EXPECT_EQ(y, 144);
    EXPECT_FALSE(f.window.GetWindowPosition(g_mainWindow.window + 1, x, y));
    DestroyMainWindow();
  }
  {
    // The saved position comes from the client state's options; a width that no longer fits is centred.
    CoreFixture f;
    FakeClientStateLink state;
    state.options = {{"Window_XPos", 500}, {"Window_YPos", 30}};
    g_mainWindow.clientWidth = 800;
    g_mainWindow.clientHeight = 600;
    ASSERT_TRUE(CreateMainWindow(kSwShow, &RecordingProc));
    EXPECT_EQ(f.window.desc.x, 112);
    EXPECT_EQ(f.window.desc.y, 30);
    EXPECT_EQ(f.window.desc.width, 800);
    DestroyMainWindow();
    ResetMainWindowGlobals();
  }
  CoreFixture f;
  struct ErrorBoxInstalled {
    ErrorBoxInstalled() { InstallErrorBox(); }
    ~ErrorBoxInstalled() { RemoveErrorBox(); }
  } errorBox;
  f.window.failCreate = true;
  EXPECT_FALSE(CreateMainWindow(kSwShow, &RecordingProc));
  ASSERT_EQ(f.boxes.shown.size(), 1u);
  EXPECT_EQ(f.boxes.shown[0].title, "ERROR");
  EXPECT_EQ(f.boxes.shown[0].text, "Window Creation Failed");
  EXPECT_FALSE(f.boxes.shown[0].owned);
  EXPECT_EQ(ShowErrorBox("x"), plat::kIdOk);
  EXPECT_FALSE(f.boxes.shown[1].owned);  // no window: no owner
  ResetMainWindowGlobals();
  f.window.failCreate = false;
  ASSERT_TRUE(CreateMainWindow(kSwShow, &RecordingProc));
  ShowErrorNumber(42);
  EXPECT_EQ(f.boxes.shown.back().title, "Error");
  EXPECT_EQ(f.boxes.shown.back().text, "42\n");
  EXPECT_TRUE(f.boxes.shown.back().owned);
}
