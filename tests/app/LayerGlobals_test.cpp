// Each layer's reset puts every global of the layer back to its start value: the values written here
// through the names the program reads them by, and the layer's objects changed through their own
// operations, are all back after the one call.
#include <gtest/gtest.h>

#include <functional>

#include "actor/ActorGlobals.h"
#include "app/AppGlobals.h"
#include "core/CommandLine.h"
#include "core/CoreGlobals.h"
#include "core/FrameTimer.h"
#include "core/IntroMovie.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "core/SetupRegistry.h"
#include "login/LoginGlobals.h"
#include "net/NetGlobals.h"
#include "render/Presentation.h"
#include "render/RenderGlobals.h"
#include "res/ResGlobals.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "state/StateGlobals.h"
#include "state/TipOfTheDay.h"
#include "state/WordFilter.h"
#include "ui/SnapMgr.h"
#include "ui/UIWindow.h"
#include "ui/UiGlobals.h"
#include "ui/UiState.h"
#include "wnd/WndGlobals.h"
#include "world/ActorPickNode.h"
#include "world/CellPathFinder.h"
#include "world/WorldGlobals.h"

namespace {

struct Row {
  const char* layer;
  std::function<void()> scribble;
  void (*reset)();
  std::function<void()> check;
};

TEST(LayerGlobals, EachResetRestoresEveryGlobalOfItsLayer) {
  UIWindow window;
  C3dAttr* const someGrid = reinterpret_cast<C3dAttr*>(&window);  // never read
  const Row rows[] = {
      {"res",
       [] {
         ServiceType = 5;
         ServerType = 2;
         LanguageKind = 1;
         ServiceCodePage = 949;
         MultiCodePageMode = 1;
       },
       &ResetResGlobals,
       [] {
         EXPECT_EQ(ServiceType, 0);
         EXPECT_EQ(ServerType, 0);
         EXPECT_EQ(LanguageKind, 0);
         EXPECT_EQ(ServiceCodePage, 0);
         EXPECT_EQ(MultiCodePageMode, 0);
       }},
      {"render",
       [] {
         FogMode = 0;
         FogEndFraction = 0.5f;
         TeamScores[1] = 7;
         ClipRect[3] = 9;
         SceneAmbientColour[2] = 1.0f;
         LightmapSwitch = false;
         UserLanguageId = 31;
         g_presenter.frameNumber = 12;
         g_ageNotice.state = 2;
         g_ageNotice.alpha = 100;
       },
       &ResetRenderGlobals,
       [] {
         EXPECT_EQ(FogMode, plat::kFogLinear);
         EXPECT_EQ(FogEndFraction, 1.0f);
         EXPECT_EQ(TeamScores[1], -1);
         EXPECT_EQ(ClipRect[3], 0);
         EXPECT_EQ(SceneAmbientColour[2], 0.0f);
         EXPECT_TRUE(LightmapSwitch);
         EXPECT_EQ(UserLanguageId, 9);
         EXPECT_EQ(g_presenter.frameNumber, 0);
         EXPECT_EQ(g_ageNotice.state, 0);
         EXPECT_EQ(g_ageNotice.alpha, 0);
       }},
      {"net", [] { RawAccountIdWait = true; }, &ResetNetGlobals, [] { EXPECT_FALSE(RawAccountIdWait); }},
      {"core",
       [] {
         ReplayPlayback = true;
         FirstLoginSubState = 29;
         BgmFadeThread = false;
         IsVoodooFlag = 1;
         CommandLineAccount.pending = true;
         CommandLineAccount.password[0] = 'p';
         g_mainWindow.clientWidth = 1024;
         SetFrameLimit(5);
         g_frameTimer.period = 40;
         g_setupRegistry.numSampleType = 7;
         g_mouse.SetX(300);
         g_modeController.currentType = kModeGame;
         g_modeController.running = 0;
         g_introMovie.skip = 1;
       },
       &ResetCoreGlobals,
       [] {
         EXPECT_FALSE(ReplayPlayback);
         EXPECT_EQ(FirstLoginSubState, 0);
         EXPECT_TRUE(BgmFadeThread);
         EXPECT_EQ(IsVoodooFlag, 0);
         EXPECT_FALSE(CommandLineAccount.pending);
         EXPECT_EQ(CommandLineAccount.password[0], '\0');
         EXPECT_EQ(g_mainWindow.clientWidth, 640);
         EXPECT_EQ(FrameLimit(), 0);
         EXPECT_EQ(g_frameTimer.period, 16u);
         EXPECT_EQ(g_setupRegistry.numSampleType, 2);
         EXPECT_EQ(g_mouse.GetX(), 0);
         EXPECT_EQ(g_modeController.currentType, 0);
         EXPECT_EQ(g_modeController.running, 1);
         EXPECT_EQ(g_introMovie.skip, 0);
       }},
      {"ui",
       [&window] {
         SetUiScreenSize(800, 600);
         SetCaptureWindow(&window);
         SetFocusWindow(&window);
         GetSnapMgr().AddWindow(&window);
       },
       &ResetUiGlobals,
       [] {
         EXPECT_EQ(UiScreenWidth(), 640);
         EXPECT_EQ(UiScreenHeight(), 480);
         EXPECT_EQ(GetCaptureWindow(), nullptr);
         EXPECT_EQ(GetFocusWindow(), nullptr);
         EXPECT_EQ(GetSnapMgr().Count(), 0u);
       }},
      {"state",
       [] {
         g_changeChatMode = 0;
         FirstMapEntryAfterLogin = true;
         g_clientState.m_accountId = 77;
         g_clientState.SetCharName("Hero");
         g_guildInfo.m_guildId = 5;
         g_wordFilter.LoadFromMemory("bad\n", 4);
       },
       &ResetStateGlobals,
       [] {
         EXPECT_EQ(g_changeChatMode, 1);
         EXPECT_FALSE(FirstMapEntryAfterLogin);
         EXPECT_EQ(g_clientState.m_accountId, 0);
         EXPECT_STRNE(g_clientState.GetCharName(), "Hero");
         EXPECT_EQ(g_guildInfo.m_guildId, 0);
         EXPECT_EQ(g_wordFilter.GetWordCount(), 0u);
         EXPECT_FALSE(g_tipOfTheDay.IsLoaded());
       }},
      {"world",
       [someGrid] {
         SceneTint[1] = 0.25f;
         MapLightColour[0] = 0.5f;
         PlayerBlind = true;
         GroundColourOption = false;
         SpriteDepthScale = 3.0f;
         CGameObjectIDGenerator = 41;
         g_actorPickRoot.right = 800;
         g_cellPathFinder.attr = someGrid;
       },
       &ResetWorldGlobals,
       [] {
         EXPECT_EQ(SceneTint[1], 1.0f);
         EXPECT_EQ(MapLightColour[0], 1.0f);
         EXPECT_FALSE(PlayerBlind);
         EXPECT_TRUE(GroundColourOption);
         EXPECT_EQ(SpriteDepthScale, 0.0f);
         EXPECT_EQ(CGameObjectIDGenerator, 0u);
         EXPECT_EQ(g_actorPickRoot.right, 0);
         EXPECT_EQ(g_cellPathFinder.attr, nullptr);
       }},
      {"actor",
       [] {
         g_actorGlobals.PoisonEffectStarted = true;
         g_actorGlobals.BlindEffectStarted = true;
       },
       &ResetActorGlobals,
       [] {
         EXPECT_FALSE(g_actorGlobals.PoisonEffectStarted);
         EXPECT_FALSE(g_actorGlobals.BlindEffectStarted);
       }},
      {"wnd", [] { LoadingPictureTurn = 2; }, &ResetWndGlobals, [] { EXPECT_EQ(LoadingPictureTurn, 0); }},
      {"login",
       [] {
         PingLogEnabled = true;
         FailedPasswordCount = 3;
       },
       &ResetLoginGlobals,
       [] {
         EXPECT_FALSE(PingLogEnabled);
         EXPECT_EQ(FailedPasswordCount, 0);
       }},
      {"app", [] { g_timerResolution = 4; }, &ResetAppGlobals, [] { EXPECT_EQ(g_timerResolution, 0u); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.layer);
    r.scribble();
    r.reset();
    r.check();
  }
}

}  // namespace
