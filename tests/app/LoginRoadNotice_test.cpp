// The login road's notice (window 20) and wait window (6) of the program, driven as a player drives
// them: keys through the main window's procedure and the window manager. The notice answers Enter as
// OK and, closed by Escape, goes on as OK; the wait windows offer no OK and go when the game mode they
// waited for starts.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/MainWndProc.h"
#include "app/StandIns.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "support/core/NumberedMessages.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UiState.h"
#include "wnd/LoginRoadWindows.h"
#include "wnd/UIMessageBox.h"

namespace {

constexpr int kNoticeId = 20;
constexpr int kWaitId = 6;
constexpr int kNoticeClosed = 10018;

// The login mode as the windows see it: it keeps the messages and answers the boxes that run during
// its frames with the next answer (OK when none is left), noting their texts.
struct RoadMode : CMode {
  RoadMode() {
    g_modeController.current = this;
    g_modeController.currentType = kModeLogin;
    g_modeController.running = 1;
  }
  ~RoadMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
  }
  RoadMode(const RoadMode&) = delete;
  RoadMode& operator=(const RoadMode&) = delete;
  std::int64_t SendMsg(int message, std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {
    messages.push_back(message);
    return 0;
  }
  void OnUpdate() override {
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    if (!mgr || !mgr->IsModalRunning()) return;
    if (auto* box = dynamic_cast<UIMessageBox*>(mgr->GetModalBox())) boxes.push_back(box->ShownText());
    int answer = kIdOk;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    mgr->SetModalResult(answer);
  }
  std::vector<int> messages;
  std::vector<std::string> boxes;
  std::deque<int> answers;
};

class LoginRoadNotice : public ::testing::Test {
 protected:
  LoginRoadNotice() {
    ResetMainWindowGlobals();
    g_modeController = CModeController();
    mgr_->SetScreenSize(800, 600);
    SetUiScreenSize(800, 600);
    LoadNumberedMessages();
    RegisterLoginRoadWindows();
    plat::WindowDesc desc;
    desc.title = "road";
    desc.proc = &MainWndProc;
    g_mainWindow.window = window_.CreateWindow(desc);
  }
  ~LoginRoadNotice() override {
    mgr_->DestroyAllWindows();
    UnregisterLoginRoadWindows();
    window_.DestroyWindow(g_mainWindow.window);
    ResetMessageTable();
    ReleaseFontCache();
    g_modeController = CModeController();
    ResetMainWindowGlobals();
  }

  UIWindow* OpenNotice() {
    UIWindow* w = mgr_->MakeWindow(kNoticeId);
    if (w) w->SendMsg(nullptr, 80, kNoticeClosed);
    return w;
  }
  void Key(unsigned vk) {
    window_.Push(plat::kWmKeyDown, vk, plat::MakeKeyLparam(0, false, false, false, false));
    window_.Push(plat::kWmKeyUp, vk, plat::MakeKeyLparam(0, false, false, true, true));
    PumpWindowMessages();
  }
  bool IsOpen(int id) { return mgr_->GetWindow(id) != nullptr; }

  plat::ScopedFixedTextPort text_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  ScopedWindowMgr mgr_;
};

TEST_F(LoginRoadNotice, NoticeTakesEnterAndEscapeAsOk) {
  RoadMode mode;
  ASSERT_NE(OpenNotice(), nullptr);
  Key(plat::kVkReturn);
  EXPECT_EQ(mode.messages, std::vector<int>{kNoticeClosed});

  mgr_->DestroyAllWindows();
  mode.messages.clear();
  ASSERT_NE(OpenNotice(), nullptr);
  Key(plat::kVkEscape);
  EXPECT_EQ(mode.messages, std::vector<int>{kNoticeClosed}) << "Escape closes the notice, going on as its OK";
  mgr_->ProcessWindows();
  EXPECT_FALSE(IsOpen(kNoticeId));
  EXPECT_TRUE(mode.boxes.empty());
}

TEST_F(LoginRoadNotice, WaitWindowsGoWhenTheGameModeStarts) {
  {
    RoadMode login;
    ASSERT_NE(mgr_->MakeWindow(kWaitId), nullptr);
    ASSERT_NE(mgr_->MakeWindow(kWaitId), nullptr);  // a new one on every request
    Key(plat::kVkReturn);
    EXPECT_TRUE(login.messages.empty()) << "the wait window has no OK";
  }
  int waits = 0;
  for (UIWindow* w : mgr_->Windows()) waits += w->Id() == kWaitId;
  EXPECT_EQ(waits, 2);
  CGameMode game;
  g_modeController.current = &game;
  g_modeController.currentType = kModeGame;
  game.OnInit("sample.rsw");
  mgr_->ProcessWindows();
  waits = 0;
  for (UIWindow* w : mgr_->Windows()) waits += w->Id() == kWaitId;
  EXPECT_EQ(waits, 0);
  game.OnExit();
  g_modeController.current = nullptr;
}

}  // namespace
