#pragma once
// What the game mode's tests start from: a fake clock, an in-memory registry, a window manager of their
// own on a 1024 x 768 screen with recording windows for the ids the mode opens, one ordered log of
// window-manager messages, chat lines, windows and effects, an effect manager and an object factory of
// the tests, a recording sound manager and connection, fresh client state and game globals. Start()
// makes the mode current and runs its init on a world name (no map files: the map load reports its
// missing world file and the mode goes on); the fixture runs its exit and deletes it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actor/MousePointer.h"
#include "core/FrameTimer.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "game/mode/MapWeather.h"
#include "platform/headless/FakeClock.h"
#include "samples/RecordingSoundMgr.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "support/ScopedValue.h"
#include "support/game/GameDoubles.h"
#include "support/platform/ScopedMemoryRegistry.h"
#include "support/res/RecordingErrorSink.h"
#include "support/ui/UiFixture.h"
#include "uidriver/ScopedWindowMgr.h"
#include "world/World.h"

// The game mode with a counting view; it keeps the mode messages it sends itself ("<message> <v1>")
// and the stored packets a replay snapshot hands to the handlers.
class TestGameMode : public CGameMode {
 public:
  using CGameMode::CGameMode;
  GameCountingView* countingView = nullptr;
  std::function<void()> beforeUpdate;
  std::vector<std::string> modeMessages;
  std::vector<std::vector<std::uint8_t>> storedPackets;
  void OnUpdate() override {
    if (beforeUpdate) beforeUpdate();
    CGameMode::OnUpdate();
  }
  std::int64_t SendMsg(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                       std::int64_t v4 = 0) override {
    modeMessages.push_back(std::to_string(message) + " " + std::to_string(v1));
    return CGameMode::SendMsg(message, v1, v2, v3, v4);
  }

  std::vector<LoggedActorMsg> actorMessages;
  // The messages of one id, in order.
  std::vector<LoggedActorMsg> ActorMessages(int message) const {
    std::vector<LoggedActorMsg> found;
    for (const LoggedActorMsg& m : actorMessages)
      if (m.message == message) found.push_back(m);
    return found;
  }

 protected:
  std::int64_t SendActorMsg(CGameObject* actor, int message, std::int64_t a1, std::int64_t a2,
                            std::int64_t a3, std::int64_t a4) override {
    actorMessages.push_back(LogActorMsg(actor, message, a1, a2, a3, a4));
    return CGameMode::SendActorMsg(actor, message, a1, a2, a3, a4);
  }
  CView* MakeView() override { return countingView = new GameCountingView(); }
  void DispatchStoredPacket(const std::uint8_t* packet, int length) override {
    storedPackets.emplace_back(packet, packet + length);
  }
};

// A clock that moves only when told, or by a step at every reading (for loops that wait on it).
class GameTestClock : public plat::IClock {
 public:
  explicit GameTestClock(std::uint32_t start) : now_(start) { plat::SetClock(this); }
  ~GameTestClock() override { plat::SetClock(nullptr); }
  GameTestClock(const GameTestClock&) = delete;
  GameTestClock& operator=(const GameTestClock&) = delete;
  std::uint32_t NowMs() override { return now_ += step; }
  void Advance(std::uint32_t ms) { now_ += ms; }
  std::uint32_t step = 0;

 private:
  std::uint32_t now_;
};

class GameModeTest : public ::testing::Test {
 protected:
  GameModeTest() {
    ResetStateGlobals();
    ResetGameGlobals();
    g_frameTimer = FrameTimerState();
    g_mainWindow.appActive = true;
  }
  ~GameModeTest() override {
    Stop();
    ResetStateGlobals();
    ResetGameGlobals();
  }

  // Makes the mode the controller's game mode and runs its init.
  TestGameMode& Start(const char* world = "prontera.rsw") {
    mode = std::make_unique<TestGameMode>(&connection);
    g_modeController.current = mode.get();
    g_modeController.currentType = kModeGame;
    mode->OnInit(world);
    return *mode;
  }
  // Runs the exit and deletes the mode.
  void Stop() {
    if (!mode) return;
    mode->OnExit();
    if (g_modeController.current == mode.get()) g_modeController.current = nullptr;
    mode.reset();
  }
  // The world's player, made now when the map load made none.
  GameTestPlayer& Player() {
    if (!factory.player || mode->m_world->player != factory.player) mode->m_world->CreatePlayer();
    return *factory.player;
  }

  GameTestClock clock{100000};
  plat::ScopedMemoryRegistry registry;
  RecordingErrorSink errors;
  ScopedWindowMgr windows;
  UiFixture ui{1024, 768};
  GameEventLog log;
  ScopedGameRecordingWindows recordingWindows{log};
  GameRecordingWindowMgrLink windowLink{log};
  GameRecordingEffectMgr effects{log};
  GameTestObjectFactory factory;
  RecordingSoundMgr sound;
  GameRecordingConnection connection;
  ScopedValue<std::int32_t> controllerType{g_modeController.currentType, kModeLogin};
  ScopedValue<CMode*> controllerMode{g_modeController.current, nullptr};
  ScopedValue<bool> active{g_mainWindow.appActive, true};
  std::unique_ptr<TestGameMode> mode;
};
