// Map entry and the settings a map takes from its world name: the announcement, the windows, the
// first map after the login, the camera, the colours, the fog and the weather table.
#include "core/MsgStringTable.h"
#include "core/SetupRegistry.h"
#include "core/WindowIds.h"
#include "game/mode/GameModeTest.h"
#include "render/RenderGlobals.h"
#include "res/3dAttr.h"
#include "state/TipOfTheDay.h"
#include "ui/Language.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "world/ActorPickNode.h"
#include "world/CellPathFinder.h"
#include "world/View.h"
#include "world/WorldGlobals.h"

namespace {

using GameMapEntryTest = GameModeTest;

TEST_F(GameMapEntryTest, MapEntryAnnouncesTheMapThenAsksForTheServerClock) {
  Start();
  const std::vector<int> ids = connection.Ids();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[0], 0x007D);
  EXPECT_EQ(ids[1], 0x0360);
  EXPECT_EQ(connection.sent[0], (std::vector<std::uint8_t>{0x7D, 0x00}));
  const std::uint32_t now = clock.NowMs();
  const auto& tick = connection.sent[1];
  ASSERT_EQ(tick.size(), 6u);
  EXPECT_EQ(tick[0], 0x60);
  EXPECT_EQ(tick[1], 0x03);
  EXPECT_EQ(static_cast<std::uint32_t>(tick[2] | tick[3] << 8 | tick[4] << 16 | tick[5] << 24), now);
}

TEST_F(GameMapEntryTest, TheFirstMapAfterTheLoginShowsTheChatAndTheWelcomeLine) {
  const std::string welcome = std::string("chat ") + GetMessageText(22) + " FFE6E6";
  for (bool first : {true, false}) {
    SCOPED_TRACE(first);
    log.events.clear();
    FirstMapEntryAfterLogin = first;
    Start();
    const int shown = log.IndexOf("wndmgr 3"), line = log.IndexOf(welcome);
    if (first) {
      ASSERT_GE(shown, 0);
      EXPECT_GT(line, shown);
    } else {
      EXPECT_LT(shown, 0);
      EXPECT_LT(line, 0);
    }
    EXPECT_FALSE(FirstMapEntryAfterLogin);
    Stop();
  }
}

TEST_F(GameMapEntryTest, StandardWindowsOpenButNewEventHasNoCashShopButton) {
  struct Case {
    const char* world;
    bool cashButton;
  };
  for (const Case& c : {Case{"prontera.rsw", true}, Case{"new_event.rsw", false}}) {
    SCOPED_TRACE(c.world);
    log.events.clear();
    Start(c.world);
    EXPECT_TRUE(log.Has("make 0"));
    EXPECT_TRUE(log.Has("make 159"));
    EXPECT_EQ(log.Has("make 190"), c.cashButton);
    EXPECT_NE(windows->GetWindow(0), nullptr);
    EXPECT_EQ(windows->GetWindow(190) != nullptr, c.cashButton);
    Stop();
  }
}

TEST_F(GameMapEntryTest, TheMemorialAndRecruitmentWindowsComeBackWhenTheyWereLeftOpen) {
  struct Case {
    bool memorial;
    std::uint32_t registered;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}, Case{true, 0}, Case{false, 1}}) {
    SCOPED_TRACE(testing::Message() << c.memorial << " " << c.registered);
    log.events.clear();
    windows->memorialReopen = c.memorial;
    g_clientState.m_partyBookingList.RegistrationWindowOpen = c.registered;
    Start();
    EXPECT_EQ(log.Has("make 137"), c.memorial);
    EXPECT_EQ(log.Has("make 164"), c.registered != 0);
    // Map entry again on the same mode: the windows of the previous map went and come back the same.
    log.events.clear();
    mode->EnterMap();
    EXPECT_EQ(log.Has("make 137"), c.memorial);
    EXPECT_EQ(log.Has("make 164"), c.registered != 0);
    Stop();
  }
  windows->memorialReopen = false;
  g_clientState.m_partyBookingList.RegistrationWindowOpen = 0;
}

TEST_F(GameMapEntryTest, CameraTakesTheSavedPairOfTheMapKindWithinItsLimits) {
  struct Case {
    bool indoor;
    float savedElevation, savedDistance;
    float elevation, distance, rotation;
  };
  const Case cases[] = {
      {true, -45.0f, 200.0f, -45.0f, 230.0f, 45.0f}, {true, -45.0f, 350.0f, -45.0f, 300.0f, 45.0f},
      {true, -60.0f, 260.0f, -55.0f, 260.0f, 45.0f}, {true, -20.0f, 260.0f, -35.0f, 260.0f, 45.0f},
      {false, -45.0f, 450.0f, -45.0f, 400.0f, 0.0f}, {false, -70.0f, 350.0f, -65.0f, 350.0f, 0.0f},
      {false, -60.0f, 100.0f, -60.0f, 230.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.indoor << " " << c.savedElevation << " " << c.savedDistance);
    ResetStateGlobals();
    if (c.indoor) {
      g_clientState.m_indoorMapNames = {"prontera.rsw"};
      g_clientState.m_indoorViewLatitude = c.savedElevation;
      g_clientState.m_indoorViewDistance = c.savedDistance;
    } else {
      g_clientState.m_outdoorViewLatitude = c.savedElevation;
      g_clientState.m_outdoorViewDistance = c.savedDistance;
    }
    TestGameMode& m = Start("prontera.rsw");
    EXPECT_EQ(m.m_isOutdoorMap, c.indoor ? 0 : 1);
    EXPECT_FLOAT_EQ(m.m_view->latitude, c.elevation);
    EXPECT_FLOAT_EQ(m.m_view->requestedLatitude, c.elevation);
    EXPECT_FLOAT_EQ(m.m_view->distance, c.distance);
    EXPECT_FLOAT_EQ(m.m_view->requestedDistance, c.distance);
    EXPECT_FLOAT_EQ(m.m_view->longitude, c.rotation);
    Stop();
  }
}

TEST_F(GameMapEntryTest, AViewPointRowAppliesUnclamped) {
  g_clientState.m_viewPointTable.push_back(
      {"prontera.rsw", {"0", "0", "520", "0", "0", "90", "0", "0", "-10"}});
  TestGameMode& m = Start("prontera.rsw");
  EXPECT_EQ(m.m_hasViewPoint, 1);
  EXPECT_FLOAT_EQ(m.m_view->distance, 520.0f);
  EXPECT_FLOAT_EQ(m.m_view->longitude, 90.0f);
  EXPECT_FLOAT_EQ(m.m_view->latitude, -10.0f);
}

TEST_F(GameMapEntryTest, ColoursAndWeatherByWorldName) {
  struct Case {
    const char* world;
    std::int32_t effectsOption;
    std::uint32_t colour;
    std::vector<std::string> effects;
  };
  const Case cases[] = {
      {"yuno.rsw", 1, 0xFF99CCFF, {"effect 230"}},
      {"yuno.rsw", 0, 0xFF99CCFF, {}},
      {"0015@tower.rsw", 1, 0xFF330033, {"effect 698"}},
      {"0016@tower.rsw", 1, 0, {"effect 697"}},
      {"0011@mist.rsw", 1, 0xFF290086, {"effect 945"}},
      {"t_crack.rsw", 0, 0xFF172A48, {"effect 945"}},
      {"first_sp.rsw", 1, 0, {"effect 1145"}},
      {"first_sp.rsw", 2, 0, {}},
      {"einbroch.rsw", 1, 0, {"effect 515"}},
      {"unknown.rsw", 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.world << " option " << c.effectsOption);
    ResetStateGlobals();
    g_clientState.isEffectOn = c.effectsOption;
    TestGameMode& m = Start(c.world);
    EXPECT_EQ(m.m_backgroundColour, c.colour);
    Player();
    log.events.clear();
    m.StartMapWeather();
    EXPECT_EQ(log.With("effect "), c.effects);
    Stop();
  }
}

TEST_F(GameMapEntryTest, InstanceBaseNameDropsTheInstanceNumber) {
  struct Case {
    const char* world;
    const char* base;
  };
  const Case cases[] = {{"0015@tower.rsw", "5@tower.rsw"},
                        {"1@tower.rsw", "1@tower.rsw"},
                        {"prontera.rsw", "prontera.rsw"},
                        {"0123@verylongname.rsw", "3@verylongname."},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(InstanceBaseName(c.world), c.base) << c.world;
}

TEST_F(GameMapEntryTest, FogAppliesOnlyWithTheOptionAndARow) {
  g_clientState.m_fogParameterTable.push_back({"yuno.rsw", {"0.1", "0.9", "0xFF8040zz", "0.5"}});
  struct Case {
    const char* world;
    int option;
    std::uint32_t colour;
  };
  for (const Case& c :
       {Case{"yuno.rsw", 1, 0xFF804000u}, Case{"yuno.rsw", 0, 0u}, Case{"unknown.rsw", 1, 0u}}) {
    SCOPED_TRACE(testing::Message() << c.world << " " << c.option);
    ScopedValue<std::uint32_t> fog(FogColor, 0u);
    ScopedValue<float> start(FogStartFraction, 0.0f);
    g_clientState.m_isFogOn = c.option;
    Start(c.world);
    EXPECT_EQ(FogColor, c.colour);
    EXPECT_FLOAT_EQ(FogStartFraction, c.colour ? 0.1f : 0.0f);
    Stop();
  }
}

TEST_F(GameMapEntryTest, NameBalloonPlaceIsKeptPerServerAndBadValuesReadAsZero) {
  g_clientState.m_selectedServerName = "Vel\\mo/ria\x01";
  const std::string key = std::string(kProgramRegistryKey) + "\\NameBaloon\\Vel_mo_ria_";
  TestGameMode& m = Start();
  EXPECT_EQ(m.m_nameBalloonPos, 0);
  m.m_nameBalloonPos = 1;
  Stop();
  ASSERT_TRUE(registry.KeyExists(plat::RegRoot::kLocalMachine, key));
  EXPECT_EQ(Start().m_nameBalloonPos, 1);
  Stop();
  plat::RegValue five;
  five.type = plat::kRegDword;
  five.data = {5, 0, 0, 0};
  registry.SetValue(plat::RegRoot::kLocalMachine, key, "POS", five);
  EXPECT_EQ(Start().m_nameBalloonPos, 0);
}

TEST_F(GameMapEntryTest, OptionsByCommandSwitchTheirFlagAndAreListed) {
  g_clientState.BuildChatCommandTable();
  TestGameMode& m = Start();
  std::int32_t* flag = nullptr;
  EXPECT_EQ(m.GetOptionByCommand("/effect", &flag), 8);
  EXPECT_EQ(flag, &g_clientState.isEffectOn);
  g_clientState.isEffectOn = 0;
  m.SetOptionByCommand("/effect", 1);
  EXPECT_EQ(g_clientState.isEffectOn, 1);
  ASSERT_EQ(m.ChangedOptions().size(), 1u);
  EXPECT_EQ(m.ChangedOptions()[0].id, 8);
  // An empty text and a text that switches nothing change nothing.
  m.SetOptionByCommand("", 0);
  m.SetOptionByCommand("hello", 0);
  EXPECT_EQ(g_clientState.isEffectOn, 1);
  EXPECT_EQ(m.ChangedOptions().size(), 1u);
}

}  // namespace

namespace {

TEST_F(GameMapEntryTest, PickTreeCoversTheScreenAndThePathFinderTakesTheWorldsCells) {
  TestGameMode& m = Start();
  EXPECT_EQ(g_actorPickRoot.right, 1024);
  EXPECT_EQ(g_actorPickRoot.bottom, 768);
  ASSERT_NE(g_actorPickRoot.children[0], nullptr);
  EXPECT_EQ(g_actorPickRoot.children[0]->right, 512);
  EXPECT_EQ(g_actorPickRoot.children[0]->children[0], nullptr);
  EXPECT_EQ(g_cellPathFinder.attr, m.m_world->attr);
  // The world's cells are not reached once the world is gone.
  C3dAttr cells;
  g_cellPathFinder.attr = &cells;
  Stop();
  EXPECT_EQ(g_cellPathFinder.attr, nullptr);
}

TEST_F(GameMapEntryTest, TipsOfTheDayOpenOncePerRunWhenTheSettingShowsThem) {
  struct Case {
    std::int32_t setting;
    bool playing;
    const char* tips;
    bool first, second;
  };
  const Case cases[] = {
      {1, false, "one\n#\n", true, false},
      {0, false, "one\n#\n", false, false},
      {1, true, "one\n#\n", false, false},
      {1, false, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.setting << " " << c.playing << " " << std::strlen(c.tips));
    ResetGameGlobals();
    g_tipOfTheDay.Reset();
    g_tipOfTheDay.LoadFromMemory(c.tips, std::strlen(c.tips));
    ScopedValue<std::int32_t> setting(g_setupRegistry.showTipsAtStartup, c.setting);
    GameScriptedReplay replay(log);
    replay.state = c.playing ? ReplayState::kPlaying : ReplayState::kIdle;
    for (bool expected : {c.first, c.second}) {
      log.events.clear();
      Start();
      EXPECT_EQ(log.Has("make 38"), expected);
      Stop();
    }
  }
  g_tipOfTheDay.Reset();
}

TEST_F(GameMapEntryTest, CompanionCommandsStartEmpty) {
  g_clientState.m_homunValues.command.kind = 3;
  g_clientState.m_mercValues.command.targetX = 40;
  Start();
  EXPECT_EQ(g_clientState.m_homunValues.command.kind, 0);
  EXPECT_EQ(g_clientState.m_mercValues.command.targetX, 0);
  // A second entry on the live mode: the companions' selected targets and moves go too.
  g_clientState.m_homunValues.command = {120001, 10, 11, 1, 1, 1};
  g_clientState.m_mercValues.command = {120002, 0, 0, 0, 0, 1};
  mode->EnterMap();
  for (int index : {0, 1}) {
    const IGameModeLink::CompanionTarget target = mode->GetCompanionTarget(index);
    EXPECT_EQ(target.targetId, 0u);
    EXPECT_FALSE(target.movePending);
    EXPECT_EQ(target.moveX, 0);
  }
}

TEST_F(GameMapEntryTest, TheViewsSpriteFactorsStartFromZeroAtEachEntry) {
  Start();
  SpriteTiltSlope = SpriteTiltSlopeFlat = SpriteDepthScale = SpriteDepthBiasScale = 0.7f;
  mode->EnterMap();
  EXPECT_EQ(SpriteTiltSlope, 0.0f);
  EXPECT_EQ(SpriteTiltSlopeFlat, 0.0f);
  EXPECT_EQ(SpriteDepthScale, 0.0f);
  EXPECT_EQ(SpriteDepthBiasScale, 0.0f);
}

TEST_F(GameMapEntryTest, TheChatLineTakesTheKeyboardOnlyWhileTheChatWindowShows) {
  // A chat window of one edit line.
  UIEditCtrl* line = nullptr;
  WindowClass chatClass;
  chatClass.make = [&line](int, int) -> UIWindow* {
    auto* chat = new UIFrameWnd;
    chat->Create(300, 60);
    line = new UIEditCtrl;
    line->Create(280, 16);
    line->Move(10, 40);
    chat->AddChild(line);
    return chat;
  };
  RegisterWindowClass(kNewChatWnd, chatClass);
  struct Case {
    const char* what;
    bool chatShown;   // a replay played without its chat keeps the window hidden
    bool lineParked;  // the input bar closed: its line waits out of sight
    bool takes;
  } cases[] = {
      {"shown", true, false, true}, {"hidden", false, false, false}, {"input bar closed", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIWindow* chat = windows->MakeWindow(kNewChatWnd);
    ASSERT_NE(chat, nullptr);
    chat->SetShow(c.chatShown);
    if (c.lineParked) line->Move(-100, -100);
    SetFocusWindow(nullptr);
    Start();
    EXPECT_EQ(GetFocusWindow() == line, c.takes);
    EXPECT_EQ(windows->TextInputOn(), c.takes);
    // What the player types reaches the line only while it can be seen.
    Language().OnChar('x', 0);
    EXPECT_EQ(line->GetText(), c.takes ? "x" : "");
    Stop();
    SetFocusWindow(nullptr);
    windows->DeleteWindow(kNewChatWnd);
  }
  UnregisterWindowClass(kNewChatWnd);
}

}  // namespace
