// The login mode's life: its run loop and frame, the entry of each sub-state, the time-outs and the
// keep-alive.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "core/ClientInfo.h"
#include "core/CommandLine.h"
#include "core/FrameTimer.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "core/MsgStringTable.h"
#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/TarvoSystemMgr.h"
#include "login/LoginMode.h"
#include "login/LoginRequests.h"
#include "net/Connection.h"
#include "net/ReassemblyPacketMgr.h"
#include "net/VelConnection.h"
#include "platform/api/Clock.h"
#include "platform/api/Device3D.h"
#include "platform/api/Registry.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TestScene.h"
#include "render/Texture.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayStream.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/GroupDWindowsLink.h"
#include "state/GuildInfo.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "wnd/UISkillListWnd.h"

namespace {

// The replay chunk with the character's values.
constexpr std::uint16_t kReplayCharacterChunk = 3;
// The agreement's dialogue window.
constexpr int kAgreementWidth = 400, kAgreementHeight = 300;

const char kNoticePicture0[] =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\login_interface\\warning2.bmp";
const char kNoticePicture[] =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\login_interface\\warning.bmp";
const char kDefaultLoginPicture[] =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\login_interface\\login_picture.bmp";

// Sub-states whose frames send the character server its keep-alive.
bool KeepsAlive(int state) {
  return state == kLoginStateCharSelect || state == kLoginStateMakeChar || state == kLoginStateSendDelete;
}

// Service types whose login background is the tiled picture.
bool TilesBackground(int serviceType) {
  switch (serviceType) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 14:
    case 20:
      return true;
    default:
      return false;
  }
}

std::int64_t StateTextValue(const char* text) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text));
}

const char* SubStateName(int state) {
  switch (state) {
    case 0:
      return "notice";
    case 1:
      return "agreement";
    case 2:
      return "account server list";
    case 3:
      return "login window";
    case 4:
      return "account server";
    case 5:
      return "character server";
    case 6:
      return "server list";
    case 7:
      return "character selection";
    case 8:
      return "character creation";
    case 9:
      return "send selection";
    case 10:
      return "send creation";
    case 11:
      return "send deletion";
    case 12:
      return "map server";
    case 13:
      return "sub-connection list";
    case 25:
      return "replay open";
    case 26:
      return "replay servers";
    case 27:
      return "replay file choice";
    case 28:
      return "replay start";
    case 29:
      return "replay notice";
    case 30:
      return "map-state choice";
    case 31:
      return "send map state";
    default:
      return "none";
  }
}

// The picture behind every window ("" none).
void SetWallpaper(const std::string& fileName) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->SetWallpaper(fileName.empty() ? nullptr : LoadUiBitmap(fileName));
}

}  // namespace

std::string CLoginMode::DefaultLoginPicture() {
  const std::string& configured = ClientInfo().loginBackground;
  return configured.empty() ? std::string(kDefaultLoginPicture) : configured;
}

void CLoginMode::WipePasswords() {
  WipeSecret(password, sizeof password);
  WipeSecret(CommandLineAccount.password, sizeof CommandLineAccount.password);
  g_clientState.WipeCommandLinePassword();
}

// ---- Life ----

void CLoginMode::OnInit(const char*) {
  if (CSoundMgr* sound = GetSoundMgr()) sound->StopBgm();
  const std::int32_t values[8] = {5, 5, 5, 5, 5, 5, 0, 1};
  std::memcpy(makeCharValues, values, sizeof makeCharValues);
  std::memset(makeCharText, 0, sizeof makeCharText);
  wallpaperName = DefaultLoginPicture();
  loopFlag = true;
  nextSubState = -1;
  std::memset(requestText, 0, sizeof requestText);
  stateEnteredAt = plat::TimeGetTime();
  // The login request that carries this machine's address finds it looked up by the time it is built.
  const ClientInfoValues& info = ClientInfo();
  if (ChooseLoginRequest(ServiceType, info.passwordEncrypt || info.passwordEncrypt2) == kReqLoginWithAddress)
    StartLocalIpv4LookUp();
  // A new session starts without the companions' skill lists' list-change guard.
  UISkillListWnd::ResetGuard();
  const int first = FirstLoginSubState;
  FirstLoginSubState = kLoginStateLogin;
  subState = first;
  subStateCounter = 0;
  EnterSubState(first);
  CClientState& state = g_clientState;
  FirstMapEntryAfterLogin = true;
  state.ClearSessionLists();
  g_guildInfo.Reset();
  // The shadow, the cursors and the damage digits stay loaded for the whole run.
  state.PreloadInterfaceSprites();
  // Empty cash-shop lists make the game mode ask the server for them again.
  state.ClearCashShopTabs();
  // The login music follows the music switch and the music volume of the sound manager, which the
  // options window, the saved options and the chat commands all set.
  if (CSoundMgr* sound = GetSoundMgr(); sound && sound->IsMusicOn() && sound->GetBgmVolume() > 0) {
    const char* music = state.GetMapBgmName("login");
    if (music && *music) sound->PlayBgm(music, 0);
  }
  GroupDWindowsLink().ClearEntryQueue();
  serverCount = 0;
  charCount = 0;
}

void CLoginMode::OnExit() {
  Trace("mode 0 exit after " + std::to_string(framesPresented) + " presented frames");
  if (CSoundMgr* sound = GetSoundMgr()) sound->StopAllSamples();
  ReleaseCachedTextures();
  WipeSecret(password, sizeof password);
}

int CLoginMode::Run() {
  while (loopFlag && g_modeController.running && !g_mainWindow.windowClosed) {
    Frame();
    // The login road waits on people and servers: no need to spin the processor.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (g_renderer && !g_mainWindow.windowClosed) FadeOut(0);
  return 1;
}

void CLoginMode::Frame() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (nextSubState != -1 && !(mgr && mgr->IsModalRunning())) {
    subState = nextSubState;
    subStateCounter = 0;
    nextSubState = -1;
    EnterSubState(subState);
  }
  OnUpdate();
  ++subStateCounter;
}

void CLoginMode::PumpFrame(int flag) {
  if (flag != 0) {
    Connection().Poll();
  } else if (!loopFlag || !g_modeController.running) {
    return;
  }
  OnUpdate();
}

void CLoginMode::OnUpdate() {
  PumpWindowMessages();
  if (g_mainWindow.windowClosed) return;
  ProcessPackets();
  if (KeepsAlive(subState)) {
    const std::uint32_t now = plat::TimeGetTime();
    if (static_cast<std::int32_t>(now - keepAliveDue) > 0) {
      keepAliveDue = now + kKeepAliveInterval;
      SendKeepAlive();
    }
  }
  g_mouse.Update();
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (windows) windows->ProcessMouse();
  UpdateHook();
  if (loopFlag) {
    CheckTimeOuts();
    ExpireBalloonNotice();
  }
  if (g_mainWindow.restoreSurfaces) {
    g_displayDevice.RestoreAllSurfaces();
    if (windows) windows->RefreshAllWindows();
    SetWallpaper(wallpaperName);
    g_mainWindow.restoreSurfaces = false;
  }
  GetElapsedFrameTicks();
  // Without a display device (the protocol's tests) there is nothing to draw.
  if (!g_renderer || !ShouldRenderFrame() || (!g_mainWindow.appActive && IsFullScreenDisplay())) return;
  CreatePendingTextures();
  ProcessBgmFades();
  // Black behind the windows; a frame that is as the last one is not drawn again (nor cleared).
  g_renderer->ClearBeforeDraw(0xFF000000u);
  // The program's --test-scene draws its primitives behind the windows.
  if (TestSceneRequested) FileTestScene(*g_renderer, framesPresented);
  if (windows) {
    windows->ProcessWindows();
    if (TilesBackground(ServiceType) && subState != kLoginStateNotice)
      windows->DrawLoginBackground();
    else
      windows->RecenterWallpaper();
    windows->RenderWindows();
  }
  DrawCursor();
  FadeIn();
  g_renderer->DrawScene();
  if (FrameStatsRequested) g_presenter.DrawFrameStats();
  if (g_presenter.Present(true) == kDisplayOk) ++framesPresented;
  TakeScreenshot();
}

void CLoginMode::CheckTimeOuts() {
  // A signed difference of the clock: a stamp ahead of it (the play-time notice gives 90 s more) is not
  // yet due, rather than wrapping to a wait of 49 days that is long over.
  const std::int32_t elapsed = static_cast<std::int32_t>(plat::TimeGetTime() - stateEnteredAt);
  switch (subState) {
    case kLoginStateAccountServer: {
      if (g_clientState.m_accountPinPending) return;
      const bool longWait = ServiceType == 5 || ServiceType == 7;
      if (longWait && elapsed > static_cast<std::int32_t>(kAccountTimeOut) && nextSubState == -1) {
        if (!FindWindow(kWaitWnd)) MakeWindow(kWaitWnd);
        SendToWindow(kWaitWnd, kWndMsgShowExtraButton);
      }
      if (elapsed > static_cast<std::int32_t>(longWait ? kAccountTimeOutLong : kAccountTimeOut) &&
          nextSubState == -1) {
        Trace("login: the account server did not answer in time");
        SendMsg(kLoginMsgLoginTimeOut);
      }
      return;
    }
    case kLoginStateCharServer:
    case kLoginStateMapServer: {
      const auto limit = static_cast<std::int32_t>(subState == kLoginStateCharServer ? kCharServerTimeOut
                                                                                     : kMapServerTimeOut);
      if (elapsed <= limit || nextSubState != -1) return;
      Trace(std::string("login: the ") + (subState == kLoginStateCharServer ? "character" : "map") +
            " server did not answer in time");
      Disconnect();
      stateEnteredAt = plat::TimeGetTime();
      if (Box(GetMessageText(1)) == kBoxClosed) return;
      stateEnteredAt = plat::TimeGetTime();
      BackToLogin();
      return;
    }
    default:
      return;
  }
}

// ---- Sub-states ----

void CLoginMode::ShowWallpaper(const std::string& name) {
  wallpaperName = name;
  SetWallpaper(name);
}

void CLoginMode::OpenWaitWindow(int message) {
  if (MakeWindow(kWaitWnd)) SetWaitText(GetMessageText(message));
}

void CLoginMode::ConnectFailed() {
  Trace("login: cannot connect");
  Disconnect();
  if (Box(GetMessageText(1)) == kBoxClosed) return;
  BackToLogin();
}

bool CLoginMode::ConnectTo(const ServerAddress& address, int keyReset) {
  status = Connection().Connect(address) ? 1 : 0;
  if (!status) return false;
  if (CReassemblyPacketMgr* keys = CReassemblyPacketMgr::GetInstance()) keys->Next(keyReset);
  return true;
}

void CLoginMode::EnterSubState(int state) {
  // Leaving the account server's sub-state: the typed password has served its request.
  if (enteredState_ == kLoginStateAccountServer && state != kLoginStateAccountServer) WipePasswords();
  enteredState_ = state;

  Trace(std::string("login sub-state ") + std::to_string(state) + " " + SubStateName(state));
  stateEnteredAt = plat::TimeGetTime();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
  status = 1;
  switch (state) {
    case kLoginStateNotice:
      ShowWallpaper(ServiceType == 0 ? kNoticePicture0 : kNoticePicture);
      MakeWindow(kNoticeConfirmWnd);
      SendToWindow(kNoticeConfirmWnd, kWndMsgSetAnswer, kLoginMsgNoticeClosed, StateTextValue(""));
      return;
    case kLoginStateAgreement: {
      SetWallpaper(wallpaperName);
      wallpaperName = DefaultLoginPicture();
      // The NPC dialogue window, larger: the agreement text wrapped at 53 or 58 bytes a line, the
      // disagree (186) and agree (203) buttons answering with message 10018.
      if (UIWindow* dialog = MakeWindow(kSayDialogWnd)) {
        dialog->Resize(kAgreementWidth, kAgreementHeight);
        dialog->Move((ScreenWidth() - 640) / 2 + 120, (ScreenHeight() - 480) / 2 + 90);
      }
      SendToWindow(kSayDialogWnd, kWndMsgSetButton, kIdClose, StateTextValue("btn_disagree"));
      SendToWindow(kSayDialogWnd, kWndMsgSetButton, kIdNext, StateTextValue("btn_agree"));
      const std::string agreement = ReadAgreementText();
      SendToWindow(kSayDialogWnd, kWndMsgSetDialogText, StateTextValue(agreement.c_str()), 0,
                   ServiceType == 6 ? 53 : 58);
      SendToWindow(kSayDialogWnd, kWndMsgSetAnswer, kLoginMsgNoticeClosed, StateTextValue(""));
      return;
    }
    case kLoginStateConnections:
      EnterConnectionList();
      return;
    case kLoginStateLogin:
      EnterLogin();
      return;
    case kLoginStateAccountServer:
      EnterAccountServer();
      return;
    case kLoginStateCharServer:
      EnterCharServer();
      return;
    case kLoginStateServerChoice:
      ReplayLink().SetState(ReplayState::kIdle);
      ShowWallpaper(DefaultLoginPicture());
      MakeWindow(kSelectServerWnd);
      FillServerListWindow();
      if (serverCount == 0) SendToWindow(kSelectServerWnd, kWndMsgListShown);
      return;
    case kLoginStateCharSelect:
      EnterCharSelect();
      return;
    case kLoginStateMakeChar:
      ShowWallpaper(DefaultLoginPicture());
      MakeWindow(kMakeCharWnd);
      return;
    case kLoginStateSendSelect:
      ShowWallpaper(DefaultLoginPicture());
      SendCharSelect();
      OpenWaitWindow(122);
      return;
    case kLoginStateSendCreate:
      ShowWallpaper(DefaultLoginPicture());
      SendCharCreate();
      OpenWaitWindow(123);
      return;
    case kLoginStateSendDelete:
      ShowWallpaper(DefaultLoginPicture());
      SendCharDelete();
      OpenWaitWindow(124);
      return;
    case kLoginStateMapServer:
      EnterMapServer();
      return;
    case kLoginStateSubConnection:
      if (!BuildSubConnectionList(chosenConnection)) {
        SendMsg(kLoginMsgBackToLogin);
        return;
      }
      ShowWallpaper(DefaultLoginPicture());
      MakeWindow(kSelectServerWnd);
      FillConnectionListWindow(kLoginMsgChooseSubConnection, subAccountList);
      return;
    case kLoginStateReplayOpen:
      if (ReplayLink().Open(kReplayOpenPlayback) == kReplayOpenOk) {
        nextSubState = kLoginStateReplayStart;
      } else {
        Box(GetMessageText(3150));
        nextSubState = kLoginStateReplayServers;
      }
      return;
    case kLoginStateReplayServers: {
      ServerRecord* records = servers;
      const int count = ReplayLink().GetReplayServers(records, kMaxServers);
      serverCount = count > kMaxServers || count < 0 ? 0 : count;
      if (count > kMaxServers) ReplayLink().SetReplayServers(servers, 0);
      SendMsg(kLoginMsgReplayChoose);
      EnterReplayChoice();
      return;
    }
    case kLoginStateReplayChoice:
      EnterReplayChoice();
      return;
    case kLoginStateReplayStart:
      EnterReplayStart();
      return;
    case kLoginStateReplayNotice:
      if (ServiceType == 6 || ServiceType == 10 || ServiceType == 12)
        SetTextDrawFlags(0, 0);
      else
        SetTextDrawFlags(ClientInfo().balloonExtraLine, ClientInfo().balloonBold);
      ReplayLink().BindStream();
      ShowWallpaper(kNoticePicture0);
      MakeWindow(kNoticeConfirmWnd);
      SendToWindow(kNoticeConfirmWnd, kWndMsgSetAnswer, kLoginMsgReplayChoose, StateTextValue(""));
      return;
    case kLoginStateMapStates:
      EnterMapStates();
      return;
    case kLoginStateSendMapState:
      SendMapStateChoice();
      return;
    default:
      return;  // every window closed, nothing else
  }
}

void CLoginMode::EnterConnectionList() {
  if (!BuildConnectionList()) {
    SendMsg(kLoginMsgBackToLogin);
    return;
  }
  ShowWallpaper(DefaultLoginPicture());
  MakeWindow(kSelectServerWnd);
  FillConnectionListWindow(kLoginMsgChooseConnection, accountList);
}

void CLoginMode::EnterLogin() {
  ShowWallpaper(DefaultLoginPicture());
  if (ServiceType == 14 || ServiceType == 20) {
    if (CommandLineAccount.pending) {
      nextSubState = kLoginStateAccountServer;
    } else {
      Trace("login: no command-line login for this service; the program ends");
      g_modeController.Quit();
    }
    return;
  }
  MakeWindow(kLoginWnd);
  if (!ClientInfo().hideAccountList) SendToWindow(kLoginWnd, kWndMsgShowExtraButton);
}

void CLoginMode::EnterAccountServer() {
  ShowWallpaper(DefaultLoginPicture());
  const ClientInfoValues& info = ClientInfo();
  ServerAddress address;
  std::memcpy(address.ip, info.address.data(), std::min(info.address.size(), sizeof address.ip - 1));
  address.port = std::atoi(info.port.c_str());
  std::memcpy(address.domain, info.domain.data(), std::min<std::size_t>(info.domain.size(), 128));
  if (!ConnectTo(address, 2)) {
    ConnectFailed();
    return;
  }
  const int id = SendLoginRequest();
  // The plain and the enciphered forms carry the password itself: it has served once they are queued.
  if (id != kReqSalt) WipePasswords();
}

void CLoginMode::EnterCharServer() {
  ShowWallpaper(DefaultLoginPicture());
  g_clientState.m_partyBookingList.ResetForCharacterServer();
  Disconnect();
  if (!ConnectTo(g_clientState.m_charServerAddress, 2)) {
    ConnectFailed();
    return;
  }
  RawAccountIdWait = true;
  SendCharServerEnter();
  OpenWaitWindow(122);
}

void CLoginMode::EnterCharSelect() {
  // The session's values only: the player's switches and the character server's lists stay.
  CClientState& state = g_clientState;
  state.SetEquippedAmmoIndex(0);
  state.ResetAppearanceOverrides(1, 1, 1);
  state.ResetMapValues();
  state.ReturnMailAttachments();
  state.ClearMailAttachments();
  state.m_windowFlags[0] = 0;
  // The companions, the cart and the memorial dungeon are the character's: the next character brings
  // its own (or none), and no window of the one before comes back at its map entry.
  state.ResetCompanionValues();
  state.ResetCartValues();
  state.ResetMemorialValues();
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->memorialReopen = false;
  g_tarvoSystemMgr.Reset();
  ShowWallpaper(DefaultLoginPicture());
  MakeWindow(kSelectCharWnd);
  DeleteWindow(kReplayRECControlWnd);
  keepAliveDue = plat::TimeGetTime() + kKeepAliveInterval;
  OpenSecondPasswordWindow();
}

void CLoginMode::EnterMapServer() {
  ShowWallpaper(DefaultLoginPicture());
  if (!ConnectTo(g_clientState.m_mapServerAddress, 1)) {
    ConnectFailed();
    return;
  }
  const std::string key = ClientInfo().registryKey + "\\Zendrik";
  plat::RegSetDword(plat::RegRoot::kLocalMachine, key, "CASH_CATEGORY", 0);
  SendMapServerEnter();
  Connection().SetHold(true);
  OpenWaitWindow(122);
}

void CLoginMode::EnterMapStates() {
  const int id = kSelectServerWnd;
  MakeWindow(id);
  SendToWindow(id, kWndMsgSetAnswer, kLoginMsgChooseMapState, StateTextValue("NUMZONE"));
  for (const MapStateEntry& entry : mapStates) {
    std::string name = entry.mapName.substr(0, 16);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(0, dot) + ".rsw";
    name = name.substr(0, 16);
    AddListLine(id, g_clientState.GetMapDisplayName(name.c_str()), std::string());
  }
  SendToWindow(id, kWndMsgListFilled);
}

void CLoginMode::EnterReplayChoice() {
  wallpaperName = DefaultLoginPicture();
  SetWallpaper(wallpaperName);
  MakeWindow(kSelectReplayDataWnd);
  // The manager's file list, scanned again.
  IReplayLink& replay = ReplayLink();
  replay.ScanReplayFolder();
  for (int i = 0; i < replay.GetFileCount(); ++i)
    if (const char* file = replay.GetFileName(i)) AddListLine(kSelectReplayDataWnd, file, std::string());
  SendToWindow(kSelectReplayDataWnd, kWndMsgListFilled);
  replay.SetReplayServers(servers, serverCount > kMaxServers ? 0 : serverCount);
}

void CLoginMode::EnterReplayStart() {
  g_modeController.SwitchMode(kModeGame, PrepareReplayPlayback().c_str());
}

std::string PrepareReplayPlayback() {
  // The file the player chose is open in the replay stream: its information chunk names the character
  // and where it stood, its chunk 3 holds the character's values.
  CReplayStream& stream = GetReplayStream();
  stream.SetState(ReplayState::kPlayStopped);
  const ReplayInfo& info = stream.info;
  CClientState& state = g_clientState;
  state.SetCharName(info.name);
  std::memset(state.m_currentMapName, 0, sizeof state.m_currentMapName);
  std::memcpy(state.m_currentMapName, info.map,
              std::min(std::strlen(info.map), sizeof state.m_currentMapName - 1));
  state.m_mapType = info.mapType;
  state.SetPlayerPos(info.cellX, info.cellY, info.direction);
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
    windows->SetReplayOptions(info.options, sizeof info.options);
  state.PrepareReplayLogin();
  state.RestoreCharacterSnapshot(stream.ReadChunk(kReplayCharacterChunk));
  return std::string(info.map) + ".rsw";
}
