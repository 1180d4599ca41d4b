#include "app/Startup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/core/CommandLine.h"
#include "app/core/ConfigMgr.h"
#include "app/core/ErrorBox.h"
#include "app/core/FrameTimer.h"
#include "app/core/MainWindow.h"
#include "app/core/ModeController.h"
#include "app/ModeFactory.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Process.h"
#include "platform/api/Registry.h"
#include "platform/api/System.h"

unsigned g_timerResolution = 0;

namespace {

constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;

struct SingletonRow {
  StartupSingleton row;
  const char* failure;  // null: the result is not checked
};

const SingletonRow kSingletonRows[] = {
    {kSingletonConfigMgr, "CConfigMgr::CreateInstance()"},
    {kSingletonReassemblyPacketMgr, "CReassemblyPacketMgr::CreateInstance()"},
    {kSingletonEffectMgr, "CEffectMgr::CreateInstance()"},
    {kSingletonEffectMemoryMgr, "CEffectMemoryMgr::CreateInstance()"},
    {kSingletonEntryQueueMgr, "CEntryQueueMgr::CreateInstance()"},
    {kSingletonTimeScheduler, "CTimeScheduler::CreateInstance()"},
    {kSingletonUIResourceMgr, "CUIResourceMgr::CreateInstance()"},
    {kSingletonCooltimerMgr, "CCooltimerMgr::CreateInstance()"},
    {kSingletonSpriteDataInfoMgr, nullptr},
    {kSingletonMapPropertyMgr, "CMapPropertyMgr::CreateInstance()"},
    {kSingletonMapInfoTable, nullptr},
    {kSingletonTarvoSystemMgr, "CTarvoSystemMgr::CreateInstance()"},
};

void Step(int n, const char* what) { AppServices().Trace("step " + std::to_string(n) + " " + what); }
void Down(int n, const char* what) { AppServices().Trace("down " + std::to_string(n) + " " + what); }


// Steps 29 and 30 and the shut-down, kept apart so that WinMain reads as the list of steps.
void MoveMusicIntoBgm() {
  CAppServices& s = AppServices();
  for (const std::string& name : s.ListFiles("*.mp3")) s.MoveFileReplacing(name, "BGM\\" + name);
}

void ShutDown() {
  CAppServices& s = AppServices();
  Down(1, "window manager background");
  s.WindowMgrDropWallpaper();
  Down(2, "connection and sockets");
  s.CloseConnection();
  s.ReleaseWinsock();
  Down(3, "windows and their rectangles");
  s.WindowMgrDestroyAllWindows();
  s.WindowMgrSaveRectInfo();
  Down(4, "options");
  s.ClientStateSaveOptions();
  Down(5, "resources");
  s.UnloadAllResources();
  Down(6, "textures");
  s.ReleaseAllTextures();
  Down(7, "renderer and display device");
  s.DestroyRendererAndDevice();
  Down(8, "main window");
  DestroyMainWindow();
  Down(9, "singletons");
  DestroySingletons();
  Down(10, "sound manager");
  s.DestroySoundMgr();
  Down(11, "COM");
  Down(12, "timer resolution");
  g_timerResolution = 0;
  Down(13, "crash reporter");
  s.RemoveCrashReporter();
}

}  // namespace

unsigned ChooseTimerResolution(unsigned minPeriod, unsigned maxPeriod) {
  return std::min(std::max(minPeriod, 1u), maxPeriod);
}

StartupResult CreateSingletons() {
  CAppServices& s = AppServices();
  for (const SingletonRow& r : kSingletonRows) {
    bool ok = r.row == kSingletonConfigMgr ? CConfigMgr::CreateInstance() : s.CreateSingleton(r.row);
    if (r.row == kSingletonSpriteDataInfoMgr && !s.InitSpriteDataInfo())
      plat::MessageBoxPort().Show("Error", "CSpriteDataInfoMgr file Init", plat::kMbOk, false);
    if (!ok && r.failure) return StartupResult{false, r.failure};
  }
  return StartupResult{true, "good"};
}

void DestroySingletons() {
  static const StartupSingleton kOrder[] = {
      kSingletonTarvoSystemMgr, kSingletonMapPropertyMgr, kSingletonSpriteDataInfoMgr, kSingletonCooltimerMgr,
      kSingletonUIResourceMgr,  kSingletonTimeScheduler,  kSingletonEntryQueueMgr,     kSingletonEffectMemoryMgr,
      kSingletonEffectMgr,      kSingletonReassemblyPacketMgr,
  };
  for (StartupSingleton row : kOrder) AppServices().DestroySingleton(row);
  CConfigMgr::DestroyInstance();
}

long LaunchProcess(const std::string& commandLine) {
  char buffer[256];
  std::size_t n = std::min<std::size_t>(commandLine.size(), sizeof buffer - 1);
  std::memcpy(buffer, commandLine.data(), n);
  buffer[n] = '\0';
  return plat::ProcessPort().Launch(buffer);
}

bool CheckLauncherUpdate(const std::string& launcher, const std::string& replacement) {
  CAppServices& s = AppServices();
  if (replacement.empty() || !s.FileExists(replacement)) return false;
  char question[256];
  std::snprintf(question, sizeof question,
                s.ServiceType() == 12 ? "%s foi modificada. Clique em Ok para continuar."
                                      : "%s is changed. Press ok to restart",
                launcher.c_str());
  if (plat::MessageBoxPort().Show("Alert", question, plat::kMbOkCancel | plat::kMbIconInfo, false) != plat::kIdOk)
    return false;
  s.DeleteFileForced(launcher);
  if (!s.RenameFile(replacement, launcher)) return false;
  // Only a launcher that really started ends this run.
  return LaunchProcess(launcher) != 0;
}

bool InitDisplayDevice() {
  CAppServices& s = AppServices();
  DisplayDeviceRequest request;
  request.window = g_mainWindow.window;
  std::memcpy(request.driverGuid, g_setupRegistry.driverGuid, 16);
  std::memcpy(request.deviceGuid, g_setupRegistry.deviceGuid, 16);
  request.width = s.GetLuaOptionValue("WIDTH", 640);
  request.height = s.GetLuaOptionValue("HEIGHT", 480);
  request.bitsPerPixel = s.GetLuaOptionValue("BITPERPIXEL", 16);
  request.refreshRate = 0;
  request.flags = s.GetLuaOptionValue("ISFULLSCREENMODE", 0) ? 7u : 6u;
  if (s.CreateDisplayDevice(request) < 0) {
    ShowErrorBox("Cannot init d3d OR qrf file has problem.");
    return false;
  }
  return true;
}

int WinMain(std::string commandLine, int showFlag) {
  CAppServices& s = AppServices();
  // Error reports of every layer show the program's box from here to the end of the run.
  struct ErrorBoxScope {
    ErrorBoxScope() { InstallErrorBox(); }
    ~ErrorBoxScope() { RemoveErrorBox(); }
  } errorBox;

  Step(1, "crash reporter");
  plat::DisableCoreDumps();
  if (!s.InstallCrashReporter()) {
    ShowErrorBox("minidump install fail");
    return 0;
  }

  ParsedCommandLine parsed;
  ParseCommandLine(commandLine, parsed);
  WipeSecret(commandLine.data(), commandLine.size());  // the password is in the record from here on
  Step(2, "replay flag");
  ReplayPlayback = parsed.replay;
  s.SetReplayStreamState(1);

  Step(3, "command-line account pending");
  CommandLineAccount.pending = true;

  Step(4, "account from the command line");
  if (!parsed.hasId || !parsed.hasPassword) {
    ShowErrorBox("bad excute");
    return 0;
  }
  std::memcpy(CommandLineAccount.account, parsed.account, sizeof CommandLineAccount.account);
  std::memcpy(CommandLineAccount.password, parsed.password, sizeof CommandLineAccount.password);

  Step(5, "edition");
  if (!parsed.edition.present) {
    std::string launcher, replacement, message;
    s.GetLauncherNames(launcher, replacement, message);
    ShowErrorBox(message.empty() ? "Please run Velmoria.exe" : message.c_str());
    return 0;
  }

  Step(6, "archives");
  s.AddArchive("data.qrf");
  if (parsed.edition.archive) s.AddArchive(parsed.edition.archive);
  std::string clientInfo = parsed.edition.clientInfo;
  if (parsed.edition.forcedServerType >= 0) s.SetServerType(parsed.edition.forcedServerType);
  if (parsed.hasAccountFile) clientInfo = parsed.accountFile;

  Step(7, ("client information " + clientInfo).c_str());
  s.InitClientInfo(clientInfo);

  Step(8, "launcher update");
  {
    std::string launcher, replacement, message;
    s.GetLauncherNames(launcher, replacement, message);
    if (CheckLauncherUpdate(launcher, replacement)) return 0;
  }

  Step(9, "client state reset and setup check");
  s.ClientStateResetAll();
  for (int attempt = 0; !ReadSetupRegistry(); ++attempt) {
    if (attempt > 0) {
      s.Trace("setup registry keys cannot be made; going on with the defaults");
      break;
    }
    // No setup program is run here: the keys it would leave behind are made directly.
    if (s.FileExists("Setup.exe")) s.Trace("Setup.exe is present and is not run");
    plat::RegistryPort().CreateKey(kLm, kSetupMarkerKey);
    plat::RegistryPort().CreateKey(kLm, kProgramRegistryKey);
  }

  Step(10, "savedata folder");
  s.CreateFolder("savedata");

  Step(11, "floating-point precision");
  plat::SetFloatPrecision24();

  Step(12, "timer resolution");
  plat::TimerCaps caps;
  if (plat::GetTimerCaps(caps)) g_timerResolution = ChooseTimerResolution(caps.minPeriod, caps.maxPeriod);

  Step(13, "frame timer and COM");
  ResetFrameTimer();

  Step(14, "sound manager");
  if (!s.CreateSoundMgr()) {
    ShowErrorBox("Audio System Init Failed");
    return 0;
  }

  Step(15, "client state");
  s.ClientStateInit();

  Step(16, "resource name table");
  s.LoadResNameTable();

  Step(17, "main window");
  if (!CreateMainWindow(showFlag)) return 1;

  Step(18, "singletons");
  StartupResult singletons = CreateSingletons();
  if (!singletons.success) {
    plat::MessageBoxPort().Show("ERROR", singletons.message, plat::kMbOk, false);
    return 1;
  }

  Step(19, "display device");
  if (!InitDisplayDevice()) return 1;

  Step(20, "scene renderer");
  s.CreateRenderer();

  Step(21, "sockets");
  if (!ReplayPlayback && !s.StartWinsock()) return 1;

  Step(22, "frame timer at 60 ticks");
  InitFrameTimer(60);

  Step(23, "keyboard focus and cursor");
  plat::WindowPort().SetFocus(g_mainWindow.window);
  if (s.IsFullScreen()) plat::WindowPort().SetSystemCursor(false);

  Step(24, "window manager screen size and rectangles");
  s.WindowMgrSetScreenSize(s.RendererWidth(), s.RendererHeight());
  s.WindowMgrLoadRectInfo();

  Step(25, "animation cache and guild flag");
  s.InitGrannyAnimCache();
  s.LoadGuildFlagModel("model\\3dmob\\guildflag90_1.gr2");

  Step(26, "skins");
  s.ListSkins();

  Step(27, "degree tables");
  s.BuildTrigTables();

  Step(28, "first login sub-state");
  FirstLoginSubState = ComputeFirstLoginSubState(ReplayPlayback, s.ServiceType(), s.ServerType());

  Step(29, "music files into BGM");
  MoveMusicIntoBgm();

  Step(30, "Replay folder");
  s.CreateFolder("Replay");

  Step(31, "intro movie");
  s.PlayIntroMovie(true);

  Step(32, "mode controller");
  SetModeFactory(&CreateModeOfType);
  g_modeController.Run(kModeLogin, "login.rsw");
  SetModeFactory(nullptr);

  ShutDown();
  s.Trace("exit 0");
  return 0;
}
