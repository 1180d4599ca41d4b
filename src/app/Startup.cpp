#include "app/Startup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "actor/ActorObjectFactory.h"
#include "app/AppEffects.h"
#include "app/MainWndProc.h"
#include "app/ModeFactory.h"
#include "app/StandIns.h"
#include "core/ClientInfo.h"
#include "core/CommandLine.h"
#include "core/ConfigMgr.h"
#include "core/CrashReporter.h"
#include "core/ErrorBox.h"
#include "core/FrameTimer.h"
#include "core/IntroMovie.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/TimeScheduler.h"
#include "core/Trace.h"
#include "data/BuiltinMessageTable.h"
#include "data/SpriteDataInfoMgr.h"
#include "game/TarvoSystemMgr.h"
#include "game/mode/MapWeather.h"
#include "login/LoginSlotMenu.h"
#include "math/AngleTables.h"
#include "net/Connection.h"
#include "net/ReassemblyPacketMgr.h"
#include "net/VelConnection.h"
#include "platform/api/FileSystem.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Process.h"
#include "platform/api/Registry.h"
#include "platform/api/System.h"
#include "render/DisplayDevice.h"
#include "render/EmbedFont.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TestScene.h"
#include "render/TextDC.h"
#include "render/TextureMgr.h"
#include "replay/ReplayLinkProvider.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "res/FileStore.h"
#include "res/GrannyAnimCache.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "res/TextureFactory.h"
#include "state/ClientState.h"
#include "state/ClientStateCoreLink.h"
#include "state/EffectMgrLink.h"
#include "state/MapInfoTable.h"
#include "state/UIResourceMgr.h"
#include "ui/GameModeLink.h"
#include "ui/ImeWindows.h"
#include "ui/Language.h"
#include "ui/ReplayLink.h"
#include "ui/SkinMgr.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiCoreLink.h"
#include "ui/UiState.h"
#include "ui/WindowMgrCoreLink.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/CharInfoWindows.h"
#include "wnd/CharSelectWindows.h"
#include "wnd/ChatWindows.h"
#include "wnd/CooltimerMgr.h"
#include "wnd/DialogWindows.h"
#include "wnd/IngameWindows.h"
#include "wnd/ItemWindows.h"
#include "wnd/LoginRoadWindows.h"
#include "wnd/SkillWindows.h"
#include "wnd/SystemWindows.h"
#include "world/MapPropertyMgr.h"
#include "world/WorldObjectFactory.h"

namespace {

bool InitSpriteDataInfo() {
  // A manager that could not be created has nothing to initialise: the box is shown all the same.
  CSpriteDataInfoMgr* mgr = CSpriteDataInfoMgr::GetInstance();
  return mgr != nullptr && mgr->Init();
}

void Step(int n, const char* what) {
  Trace("step " + std::to_string(n) + " " + what);
}
void Down(int n, const char* what) {
  Trace("down " + std::to_string(n) + " " + what);
}

bool FileExists(const std::string& name) {
  return plat::Exists(name) && !plat::IsFolder(name);
}
// The skinned models' animation cache: each kind's stand model named by its job, and the guild flag's
// animation in kind 5, slot 0.
void InitAnimCacheAndGuildFlag() {
  CGrannyAnimCache& cache = GetGrannyAnimCache();
  cache.Init();
  for (int kind = 0; kind < CGrannyAnimCache::kKinds; ++kind) {
    const char* name = g_clientState.GetJobName(CGrannyAnimCache::KindJob(kind), 1);
    cache.SetKindModelName(kind, name ? name : "");
  }
  cache.LoadFile("model\\3dmob\\guildflag90_1.gr2", 5, 0);
}

bool CreateFolder(const std::string& name) {
  return plat::CreateFolder(name) || plat::IsFolder(name);
}

// The window manager, one object for the whole run, with the window classes that are built.
struct WindowMgrScope {
  bool made = UIWindowMgr::CreateInstance();
  CLoginSlotMenu slotMenu;  // the selection window's slot menu, built by the login mode
  WindowMgrScope() {
    RegisterLoginRoadWindows();
    RegisterCharSelectWindows();
    SetSlotMenuLink(&slotMenu);
    RegisterIngameWindows();
    RegisterChatWindows();
    // The cooldown fans of the shortcut windows lie on the window just drawn.
    if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
      windows->SetAfterWindowHook(&CCooltimerMgr::FlushAfterWindow);
    RegisterItemWindows();
    RegisterCharInfoWindows();
    RegisterDialogWindows();
    RegisterSystemWindows();
    RegisterSkillWindows();
  }
  ~WindowMgrScope() {
    if (made) UIWindowMgr::DestroyInstance();
    SetSlotMenuLink(nullptr);
    UnregisterLoginRoadWindows();
    UnregisterCharSelectWindows();
    UnregisterIngameWindows();
    UnregisterChatWindows();
    UnregisterItemWindows();
    UnregisterCharInfoWindows();
    UnregisterDialogWindows();
    UnregisterSystemWindows();
  }
};

// The seams between the layers for the whole run, one per providing subsystem: the window manager,
// the UI framework and the client state answer the layers below them, the world answers the client
// state, the actors make the world's objects, the window groups answer the game mode and the effects;
// the replay stream and manager answer for replay. The effect manager is installed by its row of the
// singletons' chain; the running game mode answers for itself through the mode controller.
struct LayerLinks {
  CWindowMgrCoreLink windowMgr;
  CReplayLinkProvider replay{GetReplayStream(), GetReplayManager()};
  CComboBoxMgrLink comboBoxes;
  CUiCoreLink ui;
  CClientStateCoreLink clientState{g_clientState};
  CWorldStateLink world;
  CGroupBWindows groupBWindows;
  CGroupCWindows groupCWindows;
  CGroupDWindows groupDWindows;
  LayerLinks() {
    SetWindowMgrLink(&windowMgr);
    SetGroupBWindowsLink(&groupBWindows);
    SetGroupCWindowsLink(&groupCWindows);
    SetComboBoxLink(&comboBoxes);
    SetUiLink(&ui);
    SetClientStateLink(&clientState);
    SetImeKeyHook([](unsigned vk) { Language().OnImeVirtualKey(vk); });
    RegisterImeWindowClasses();
    SetReplayLink(&replay);
    SetStateWorldLink(&world);
    SetWorldObjectFactory(&ActorObjectFactory());
    SetGroupDWindowsLink(&groupDWindows);
  }
  ~LayerLinks() {
    SetWindowMgrLink(nullptr);
    SetComboBoxLink(nullptr);
    SetUiLink(nullptr);
    SetClientStateLink(nullptr);
    SetImeKeyHook(nullptr);
    SetGameModeLink(nullptr);
    SetReplayLink(nullptr);
    SetStateWorldLink(nullptr);
    SetEffectMgrLink(nullptr);
    SetWorldObjectFactory(nullptr);
    SetGroupDWindowsLink(nullptr);
    SetGroupBWindowsLink(nullptr);
    SetGroupCWindowsLink(nullptr);
  }
};

// Error reports of every layer show the program's box for the whole run.
struct ErrorBoxScope {
  ErrorBoxScope() { InstallErrorBox(); }
  ~ErrorBoxScope() { RemoveErrorBox(); }
};

// Step 29: every "*.mp3" of the working folder into "BGM\".
void MoveMusicIntoBgm() {
  std::vector<plat::FolderEntry> entries;
  if (!plat::FindFiles("*.mp3", entries)) return;
  for (const plat::FolderEntry& e : entries) {
    if (e.isFolder) continue;
    const std::string to = "BGM\\" + e.name;
    if (FileExists(to)) plat::DeleteFile(to);
    plat::MoveFile(e.name, to);
  }
}

void CreateRenderer() {
  g_renderer = g_displayDevice.CreateRenderer();
  if (!g_renderer) return;
  g_renderer->destroyReleasedEffects = &DestroyReleasedEffects;
  InstallDeviceTextureFactory();  // the file formats now make device textures
  InitSpriteAtlas();
}

void DestroyRendererAndDevice() {
  ReleaseTestScene();
  if (g_renderer) DestroyRenderer(g_renderer);
  g_displayDevice.Destroy();
}

void ShutDown() {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  Down(1, "window manager background");
  if (windows) windows->SetWallpaper(nullptr);
  Down(2, "connection and sockets");
  CVelConnection::GetInstance()->Disconnect();
  ReleaseWinsock();
  Down(3, "windows and their rectangles");
  if (windows) {
    windows->DestroyAllWindows();
    windows->SaveRectInfo();
  }
  Down(4, "options");
  g_clientState.SaveOptions();
  // A recording still open gets its final information block and directory while files can be written.
  GetReplayStream().Close();
  Down(5, "resources");
  GetResourceCache().UnloadAll();
  GetGrannyAnimCache().Release();
  Down(6, "textures");
  ReleaseAllTextures();
  Down(7, "renderer and display device");
  DestroyRendererAndDevice();
  Down(8, "main window");
  DestroyMainWindow();
  Down(9, "singletons");
  DestroySingletons();
  Down(10, "sound manager");
  DestroySoundMgr();
  Down(11, "COM");
  Down(12, "timer resolution");
  ResetAppGlobals();
  Down(13, "crash reporter");
  RemoveCrashReporter();
}

}  // namespace

const SingletonRow kSingletonRows[] = {
    {&CConfigMgr::CreateInstance, &CConfigMgr::DestroyInstance, "CConfigMgr::CreateInstance()", nullptr,
     nullptr},
    {&CReassemblyPacketMgr::CreateInstance, &CReassemblyPacketMgr::DestroyInstance,
     "CReassemblyPacketMgr::CreateInstance()", nullptr, nullptr},
    {&CreateEffectMgr, &DestroyEffectMgr, "CEffectMgr::CreateInstance()", nullptr, nullptr},
    {&CreateEffectMemoryMgr, &DestroyEffectMemoryMgr, "CEffectMemoryMgr::CreateInstance()", nullptr, nullptr},
    {&CEntryQueueMgr::CreateInstance, &CEntryQueueMgr::DestroyInstance, "CEntryQueueMgr::CreateInstance()",
     nullptr, nullptr},
    {&CTimeScheduler::CreateInstance, &CTimeScheduler::DestroyInstance, "CTimeScheduler::CreateInstance()",
     nullptr, nullptr},
    {&CUIResourceMgr::CreateInstance, &CUIResourceMgr::DestroyInstance, "CUIResourceMgr::CreateInstance()",
     nullptr, nullptr},
    {&CCooltimerMgr::CreateInstance, &CCooltimerMgr::DestroyInstance, "CCooltimerMgr::CreateInstance()",
     nullptr, nullptr},
    {&CSpriteDataInfoMgr::CreateInstance, &CSpriteDataInfoMgr::DestroyInstance, nullptr, &InitSpriteDataInfo,
     "CSpriteDataInfoMgr file Init"},
    {&CMapPropertyMgr::CreateInstance, &CMapPropertyMgr::DestroyInstance, "CMapPropertyMgr::CreateInstance()",
     nullptr, nullptr},
    // The map information table fills the property table of the manager made just before it; a
    // failure does not stop the chain.
    {[] {
       LoadMapInfoTable();
       return true;
     },
     [] {}, nullptr, nullptr, nullptr},
    {&CTarvoSystemMgr::CreateInstance, &CTarvoSystemMgr::DestroyInstance, "CTarvoSystemMgr::CreateInstance()",
     nullptr, nullptr},
};
const std::size_t kSingletonRowCount = sizeof kSingletonRows / sizeof kSingletonRows[0];

// Textures go after the resources that hold them and before the device: the atlas, the texture
// manager, the cached fonts and then the embedded faces they were made from, and the file formats'
// texture seam back to CPU textures.
void ReleaseAllTextures() {
  ShutdownSpriteAtlas();
  g_texMgr.ReleaseAll();
  ReleaseFontCache();
  CEmbedFont::DestroyInstance();
  SetTextureFactory(nullptr);
}

unsigned ChooseTimerResolution(unsigned minPeriod, unsigned maxPeriod) {
  return std::min(std::max(minPeriod, 1u), maxPeriod);
}

StartupResult CreateSingletons(const SingletonRow* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const SingletonRow& r = rows[i];
    const bool ok = r.create();
    if (r.init && !r.init()) plat::MessageBoxPort().Show("Error", r.initFailure, plat::kMbOk, false);
    if (!ok && r.failure) return StartupResult{false, r.failure};
  }
  return StartupResult{true, "good"};
}

void DestroySingletons(const SingletonRow* rows, std::size_t count) {
  for (std::size_t i = count; i-- > 0;) rows[i].destroy();
}

void GetLauncherNames(std::string& launcher, std::string& replacement, std::string& message) {
  const ClientInfoValues& info = ClientInfo();
  if (info.licenceFile.empty()) {  // the file has not been read yet: the default edition's names
    launcher = "Velmoria.exe";
    replacement = "Zevoruz.exe";
    message = "Please run Velmoria.exe";
    return;
  }
  launcher = info.launcherName;
  replacement = info.replacementName;
  message = info.launcherMessage;
}

long LaunchProcess(const std::string& commandLine) {
  char buffer[256];
  std::size_t n = std::min<std::size_t>(commandLine.size(), sizeof buffer - 1);
  std::memcpy(buffer, commandLine.data(), n);
  buffer[n] = '\0';
  return plat::ProcessPort().Launch(buffer);
}

bool CheckLauncherUpdate(const std::string& launcher, const std::string& replacement) {
  if (replacement.empty() || !FileExists(replacement)) return false;
  char question[256];
  std::snprintf(question, sizeof question,
                ServiceType == 12 ? "%s foi modificada. Clique em Ok para continuar."
                                  : "%s is changed. Press ok to restart",
                launcher.c_str());
  if (plat::MessageBoxPort().Show("Alert", question, plat::kMbOkCancel | plat::kMbIconInfo, false) !=
      plat::kIdOk)
    return false;
  plat::MakeWritable(launcher);
  plat::DeleteFile(launcher);
  if (!plat::MoveFile(replacement, launcher)) return false;
  // Only a launcher that really started ends this run.
  return LaunchProcess(launcher) != 0;
}

bool InitDisplayDevice() {
  DisplayMode mode;
  mode.width = g_clientState.m_screenWidth;
  mode.height = g_clientState.m_screenHeight;
  mode.bitsPerPixel = g_clientState.m_bitPerPixel;
  mode.refreshRate = 0;
  const unsigned flags = g_clientState.m_isFullScreenMode ? 7u : 6u;
  if (g_displayDevice.Create(g_mainWindow.window, g_setupRegistry.driverGuid, g_setupRegistry.deviceGuid,
                             &mode, flags) < 0) {
    ShowErrorBox("Cannot init d3d OR qrf file has problem.");
    return false;
  }
  return true;
}

int WinMain(std::string commandLine, int showFlag) {
  ErrorBoxScope errorBox;
  WindowMgrScope windowMgr;
  LayerLinks links;

  Step(1, "crash reporter");
  plat::DisableCoreDumps();
  if (!InstallCrashReporter(nullptr)) {
    ShowErrorBox("minidump install fail");
    return 0;
  }
  ShowUnseenCrashReport();  // the report of a crash of an earlier run, once

  ParsedCommandLine parsed;
  ParseCommandLine(commandLine, parsed);
  WipeSecret(commandLine.data(), commandLine.size());  // the password is in the record from here on
  Step(2, "replay flag");
  ReplayPlayback = parsed.replay;
  ReplayLink().SetState(ReplayState::kIdle);

  Step(3, "command-line account pending");
  CommandLineAccount.pending = true;

  Step(4, "account from the command line");
  if (!parsed.hasId || !parsed.hasPassword) {
    ShowErrorBox("bad excute");
    return 0;
  }
  std::memcpy(CommandLineAccount.account, parsed.account, sizeof CommandLineAccount.account);
  std::memcpy(CommandLineAccount.password, parsed.password, sizeof CommandLineAccount.password);
  g_clientState.SetCommandLineAccount(parsed.account, parsed.password);
  // The record lives as long as the run: its copy of the password goes now, the login's copies go once
  // the login request has been sent.
  WipeSecret(parsed.password, sizeof parsed.password);

  Step(5, "edition");
  if (!parsed.edition.present) {
    std::string launcher, replacement, message;
    GetLauncherNames(launcher, replacement, message);
    ShowErrorBox(message.empty() ? "Please run Velmoria.exe" : message.c_str());
    return 0;
  }

  Step(6, "archives");
  GetFileStore().AddArchive("data.qrf");
  if (parsed.edition.archive) GetFileStore().AddArchive(parsed.edition.archive);
  std::string clientInfo = parsed.edition.clientInfo;
  if (parsed.edition.forcedServerType >= 0) ServerType = parsed.edition.forcedServerType;
  if (parsed.hasAccountFile) clientInfo = parsed.accountFile;

  Step(7, ("client information " + clientInfo).c_str());
  // The Korean service's texts are compiled in; the other services read them from their data files.
  static_assert(kBuiltinMessageSlotCount == kMessageCount);
  SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
  InitClientInfo(clientInfo);
  // The weather that "etcinfo.txt" gives some maps goes to the map weather, which starts it at map entry.
  for (const auto& [map, weather] : ClientInfo().mapWeather) g_mapWeather.AddWeatherEntry(map, weather);
  LoadMessageTable();  // its texts depend on the service type just read
  RefreshCrashNotice();

  Step(8, "launcher update");
  {
    std::string launcher, replacement, message;
    GetLauncherNames(launcher, replacement, message);
    if (CheckLauncherUpdate(launcher, replacement)) return 0;
  }

  Step(9, "client state reset and setup check");
  g_clientState.ResetAll();
  if (!ReadSetupRegistry()) {
    // A fresh install. No setup program is run: the values it would leave behind (those of
    // `velmoria-tool setup`) are written directly, so that a first run has sound.
    if (FileExists("Setup.exe")) Trace("Setup.exe is present and is not run");
    if (!WriteSetupDefaults() || !ReadSetupRegistry()) {
      Trace("setup registry values cannot be written; going on with the setup defaults");
      ApplySetupDefaults(g_setupRegistry);
    }
  }

  Step(10, "savedata folder");
  CreateFolder("savedata");

  Step(11, "floating-point precision");
  plat::SetFloatPrecision24();

  Step(12, "timer resolution");
  plat::TimerCaps caps;
  if (plat::GetTimerCaps(caps)) g_timerResolution = ChooseTimerResolution(caps.minPeriod, caps.maxPeriod);

  Step(13, "frame timer and COM");
  ResetFrameTimer();

  Step(14, "sound manager");
  if (!CreateSoundMgr()) {
    ShowErrorBox("Audio System Init Failed");
    return 0;
  }
  if (g_setupRegistry.soundMode == 0)
    std::fprintf(
        stderr, "velmoria: sound is off in the setup values; `velmoria-tool setup --sound 2d` turns it on\n");

  Step(15, "client state");
  g_clientState.Init();

  Step(16, "resource name table");
  GetResourceCache().LoadNameTable();

  Step(17, "main window");
  if (!CreateMainWindow(showFlag, &MainWndProc)) return 1;

  Step(18, "singletons");
  StartupResult singletons = CreateSingletons();
  if (!singletons.success) {
    plat::MessageBoxPort().Show("ERROR", singletons.message, plat::kMbOk, false);
    return 1;
  }

  Step(19, "display device");
  if (!InitDisplayDevice()) return 1;

  Step(20, "scene renderer");
  CreateRenderer();

  Step(21, "sockets");
  if (ReplayPlayback) {
    Trace("sockets not started: replay playback");
  } else {
    if (!StartWinsock()) return 1;
    Trace("network started");
  }

  Step(22, "frame timer at 60 ticks");
  InitFrameTimer(60);

  Step(23, "keyboard focus and cursor");
  plat::WindowPort().SetFocus(g_mainWindow.window);
  if (IsFullScreenDisplay()) plat::WindowPort().SetSystemCursor(false);

  Step(24, "window manager screen size and rectangles");
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    windows->SetScreenSize(ScreenWidth(), ScreenHeight());
    windows->LoadRectInfo();
  } else {
    SetUiScreenSize(ScreenWidth(), ScreenHeight());
  }

  Step(25, "animation cache and guild flag");
  InitAnimCacheAndGuildFlag();

  Step(26, "skins");
  GetSkinMgr().ListSkins();

  Step(27, "degree tables");
  BuildTrigTables();

  Step(28, "first login sub-state");
  FirstLoginSubState = ComputeFirstLoginSubState(ReplayPlayback, ServiceType, ServerType);

  Step(29, "music files into BGM");
  MoveMusicIntoBgm();

  Step(30, "Replay folder");
  CreateFolder("Replay");

  Step(31, "intro movie");
  PlayIntroMovie(1);

  Step(32, "mode controller");
  SetModeFactory(&CreateModeOfType);
  g_modeController.Run(kModeLogin, "login.rsw");
  SetModeFactory(nullptr);

  ShutDown();
  Trace("exit 0");
  return 0;
}
