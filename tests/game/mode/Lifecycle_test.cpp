// The game mode's init, run loop and exit, driven as the mode controller drives them.
#include <algorithm>
#include <cstring>

#include "core/ClientStateLink.h"
#include "game/mode/GameModeTest.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Registry.h"
#include "state/ClientStateCoreLink.h"
#include "state/InventoryItem.h"
#include "support/TempWorkFolder.h"
#include "support/core/CoreLinkDoubles.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayLink.h"

namespace {

// A replay that is recording; its close notes whether the mode still had its world.
struct RecordingReplay : IReplayLink {
  RecordingReplay() { SetReplayLink(this); }
  ~RecordingReplay() override { SetReplayLink(nullptr); }
  RecordingReplay(const RecordingReplay&) = delete;
  RecordingReplay& operator=(const RecordingReplay&) = delete;
  ReplayState GetState() override { return state; }
  void Close() override {
    ++closes;
    worldAtClose = GameModeLink().GetWorld() != nullptr;
  }
  ReplayState state = ReplayState::kRecording;
  int closes = 0;
  bool worldAtClose = false;
};

// The effect manager's clear (exit's last step) notes what the mode answered then.
struct ClearWatchingEffects : GameRecordingEffectMgr {
  using GameRecordingEffectMgr::GameRecordingEffectMgr;
  void Clear() override {
    ++clears;
    worldAtClear = GameModeLink().GetWorld() != nullptr;
    viewAtClear = GameModeLink().GetView() != nullptr;
  }
  bool worldAtClear = true, viewAtClear = true;
};

using GameLifecycleTest = GameModeTest;

TEST_F(GameLifecycleTest, InitMakesWorldAndViewAndAnswersAsTheGameMode) {
  TestGameMode& m = Start("prontera.rsw");
  ASSERT_NE(m.m_world, nullptr);
  ASSERT_NE(m.m_view, nullptr);
  EXPECT_EQ(m.m_view->world, m.m_world);
  EXPECT_EQ(m.m_world->gameMode, &m);
  EXPECT_EQ(&GameModeLink(), static_cast<IGameModeLink*>(&m));
  EXPECT_TRUE(GameModeLink().IsRunning());
  EXPECT_EQ(GameModeLink().GetWorldFileName(), "prontera.rsw");
  EXPECT_STREQ(m.GetWorldName(), "prontera.rsw");
  EXPECT_EQ(m.m_bossMarkerX, -1);
  EXPECT_EQ(m.m_bossMarkerY, -1);
  EXPECT_EQ(m.m_bossMarkerShown, 0);
  // The mouse pointer lives in the world's object list.
  ASSERT_NE(m.m_mousePointer, nullptr);
  bool listed = false;
  for (const auto& o : m.m_world->Objects()) listed |= o.get() == static_cast<CGameObject*>(m.m_mousePointer);
  EXPECT_TRUE(listed);
  // The loading window was made before the map's windows.
  const int loading = log.IndexOf("make 7"), basic = log.IndexOf("make 0");
  ASSERT_GE(loading, 0);
  EXPECT_LT(loading, basic);
}

TEST_F(GameLifecycleTest, WorldNameIsCutTo39BytesAndMinimapNameBuilt) {
  const std::string longName(60, 'x');
  struct Case {
    std::string world;
    std::string minimap;
  };
  const Case cases[] = {
      {"prontera.rsw",
       "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\map\\prontera."
       "bmp"},
      {"a", "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\map\\.bmp"},
      {longName, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world.substr(0, 12));
    TestGameMode& m = Start(c.world.c_str());
    const std::size_t length = std::strlen(m.m_worldName);
    ASSERT_EQ(length, std::min<std::size_t>(c.world.size(), 39));
    EXPECT_EQ(std::string(m.m_worldName), c.world.substr(0, 39));
    if (!c.minimap.empty()) {
      EXPECT_STREQ(m.m_minimapBitmapName, c.minimap.c_str());
    }
    Stop();
  }
}

TEST_F(GameLifecycleTest, PlayerNameIsStoredOnlyWhenUnknown) {
  g_clientState.m_accountId = 2000001;
  g_clientState.SetCharName("Hero");
  mode = std::make_unique<TestGameMode>(&connection);
  mode->m_actorNames[2000002] = "Other";
  g_modeController.current = mode.get();
  g_modeController.currentType = kModeGame;
  mode->OnInit("prontera.rsw");
  EXPECT_EQ(mode->FindActorName(2000001), "Hero");
  Stop();
  mode = std::make_unique<TestGameMode>(&connection);
  mode->m_actorNames[2000001] = "Kept";
  g_modeController.current = mode.get();
  mode->OnInit("prontera.rsw");
  EXPECT_EQ(mode->FindActorName(2000001), "Kept");
}

TEST_F(GameLifecycleTest, MapPositionTableIsScaledToTheScreenOncePerRun) {
  MapPosTable& table = g_clientState.m_mapPosTable;
  table.groups.resize(1);
  table.groups[0]["a"] = MapPosRect{0, 0, 1280, 1024, 1};
  Start();
  const MapPosRect once = table.groups[0]["a"];
  EXPECT_EQ(once.left, 0);
  EXPECT_EQ(once.top, 17);
  EXPECT_EQ(once.right, 1024);
  EXPECT_EQ(once.bottom, 768);
  Stop();
  Start();
  const MapPosRect twice = table.groups[0]["a"];
  EXPECT_EQ(twice.top, 17);
  EXPECT_EQ(twice.right, 1024);
  EXPECT_EQ(twice.bottom, 768);
}

TEST_F(GameLifecycleTest, CashShopListsAreAskedForOnlyWhenAllNineAreEmpty) {
  for (int filledTab : {-1, 0, 8}) {
    SCOPED_TRACE(filledTab);
    ResetStateGlobals();
    connection.sent.clear();
    if (filledTab >= 0) g_clientState.AddCashShopItem(filledTab, InventoryItem());
    Start();
    EXPECT_EQ(connection.Of(0x08C9).size(), filledTab < 0 ? 1u : 0u);
    if (filledTab < 0) {
      EXPECT_EQ(connection.Of(0x08C9)[0], (std::vector<std::uint8_t>{0xC9, 0x08}));
    }
    Stop();
  }
}

TEST_F(GameLifecycleTest, ExitClosesTheRecordingFirstAndThenAnswersNoWorldAndNoView) {
  RecordingReplay replay;
  ClearWatchingEffects watching(log);
  Start();
  Stop();
  EXPECT_EQ(replay.closes, 1);
  EXPECT_TRUE(replay.worldAtClose);
  EXPECT_GE(watching.clears, 1);
  EXPECT_FALSE(watching.worldAtClear);
  EXPECT_FALSE(watching.viewAtClear);
}

TEST_F(GameLifecycleTest, ExitSavesTheShortcutBarAndClosesTheChatLog) {
  CClientStateCoreLink stateLink{g_clientState};
  SetClientStateLink(&stateLink);
  g_clientState.m_selectedServerName = "Iris";
  g_clientState.SetShortcutName("Red Potion", 0, 4);
  TempWorkFolder folder;
  Start();
  mode->m_chatLogFile = plat::CreateNewForWrite("chat-log.txt");
  ASSERT_NE(mode->m_chatLogFile, nullptr);
  TraceCatcher trace;
  mode->OnExit();
  EXPECT_EQ(mode->m_chatLogFile, nullptr);
  EXPECT_NE(std::find(trace.lines.begin(), trace.lines.end(), "game exit 9: chat log closed"),
            trace.lines.end());
  Stop();
  SetClientStateLink(nullptr);
  std::string text;
  const std::string key = UIWindowMgr::ShortcutItemKey("Iris");
  ASSERT_TRUE(plat::RegGetString(plat::RegRoot::kLocalMachine, key, "SITEM004", text));
  EXPECT_EQ(text, "Red Potion");
  std::uint32_t level = 99;
  EXPECT_TRUE(plat::RegGetDword(plat::RegRoot::kLocalMachine, key, "S_SKILL_USE_LEVEL004", level));
}

TEST_F(GameLifecycleTest, ExitKeepsTheCameraOfTheMapKind) {
  struct Case {
    bool indoor;
    float elevation, distance;
  };
  for (const Case& c : {Case{false, -50.0f, 350.0f}, Case{true, -40.0f, 260.0f}}) {
    SCOPED_TRACE(c.indoor);
    ResetStateGlobals();
    if (c.indoor) {
      g_clientState.m_indoorMapNames = {"prontera.rsw"};
    }
    TestGameMode& m = Start("prontera.rsw");
    m.m_view->latitude = c.elevation;
    m.m_view->distance = c.distance;
    Stop();
    EXPECT_EQ(c.indoor ? g_clientState.m_indoorViewLatitude : g_clientState.m_outdoorViewLatitude,
              c.elevation);
    EXPECT_EQ(c.indoor ? g_clientState.m_indoorViewDistance : g_clientState.m_outdoorViewDistance,
              c.distance);
  }
}

TEST_F(GameLifecycleTest, ExitForgetsTheSkillLevelsStillExpected) {
  Start();
  g_clientState.m_skillLevelPairs[28] = {1, 2};
  g_clientState.m_skillRaisePending.insert(28);
  g_clientState.m_skillIdsToForget.push_back(29);
  Stop();
  EXPECT_TRUE(g_clientState.m_skillLevelPairs.empty());
  EXPECT_TRUE(g_clientState.m_skillRaisePending.empty());
  EXPECT_TRUE(g_clientState.m_skillIdsToForget.empty());
}

TEST_F(GameLifecycleTest, RunEndsAtOnceWhenTheWindowIsClosed) {
  TestGameMode& m = Start();
  ScopedValue<bool> closed(g_mainWindow.windowClosed, true);
  clock.step = 20;  // the fade-out at the loop's end waits on the clock
  m.nextSubState = 5;
  EXPECT_EQ(m.Run(), 1);
  EXPECT_EQ(m.m_view ? m.countingView->ticks : -1, 0);
  EXPECT_EQ(m.nextSubState, 5);  // the pass that would apply it never ran
}

TEST_F(GameLifecycleTest, RunAppliesAPendingStateBeforeThePassAndEndsWithTheLoopFlag) {
  TestGameMode& m = Start();
  m.nextSubState = 3;
  int seenState = -1, passes = 0;
  m.beforeUpdate = [&] {
    seenState = m.subState;
    ++passes;
    m.loopFlag = false;
  };
  ScopedValue<bool> closed(g_mainWindow.windowClosed, false);
  clock.step = 20;
  EXPECT_EQ(m.Run(), 1);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(seenState, 3);
  EXPECT_EQ(m.nextSubState, -1);
}

TEST_F(GameLifecycleTest, SameMapResetMakesANewPlayerAndMousePointer) {
  TestGameMode& m = Start();
  GameTestPlayer& first = Player();
  (void)first;
  const int madeBefore = static_cast<int>(m.m_world->Objects().size());
  EXPECT_GE(madeBefore, 2);
  m.ResetWorldForSameMap();
  ASSERT_NE(m.m_world->player, nullptr);
  EXPECT_EQ(m.m_world->player, static_cast<CGameObject*>(factory.player));
  ASSERT_NE(m.m_mousePointer, nullptr);
  EXPECT_EQ(m.m_world->Objects().size(), 2u);
}

TEST_F(GameLifecycleTest, DragObjectIsCleared) {
  TestGameMode& m = Start();
  m.m_dragObject.id = 501;
  m.m_dragObject.count = 3;
  m.m_dragObject.kind = 1;
  m.m_dragObject.name = "Red Potion";
  m.ClearDragObject();
  EXPECT_EQ(m.m_dragObject.id, 0);
  EXPECT_EQ(m.m_dragObject.count, 0);
  EXPECT_EQ(m.m_dragObject.kind, 0);
  EXPECT_TRUE(m.m_dragObject.name.empty());
}

TEST_F(GameLifecycleTest, IdValuesAreKeptByIdAndRefreshReachesTheMessenger) {
  TestGameMode& m = Start();
  GameModeLink().SetIdValue(11, 1, 0);
  EXPECT_EQ(m.m_idValues[11], std::make_pair(1, 0));
  g_clientState.m_accountId = 77;
  windows->MakeWindow(kMessengerGroupWnd);
  m.RefreshPlayerWindows();
  EXPECT_TRUE(log.Has("send 34 6 34"));
}

}  // namespace
