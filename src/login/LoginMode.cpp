#include "login/LoginMode.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/ClientInfo.h"
#include "core/CommandLine.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "login/LoginRequests.h"
#include "net/Connection.h"
#include "net/PacketBytes.h"
#include "net/VelConnection.h"
#include "platform/api/Clock.h"
#include "platform/api/Shell.h"
#include "state/ClientState.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr int kCaptionMessage = 3574;
// The size of the login mode's boxes.
constexpr int kBoxWidth = 280;
constexpr int kBoxHeight = 120;

// The packet loop's buffer: one for the program, zeroed at the start of every pass. Only one mode's
// loop runs at a time, and a mode made for every login keeps no buffer of its own to allocate.
std::array<std::uint8_t, CLoginMode::kPacketBufferSize>& PacketBuffer() {
  static std::array<std::uint8_t, CLoginMode::kPacketBufferSize> buffer{};
  return buffer;
}

// Copies a zero-terminated text into a field, cut so that it stays terminated within the field.
template <std::size_t N>
void CopyField(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  if (text) std::memcpy(field, text, strnlen(text, N - 1));
}

const char* TextOf(std::int64_t value) {
  return reinterpret_cast<const char*>(static_cast<std::intptr_t>(value));
}

template <class T>
std::int64_t PointerValue(T* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

}  // namespace

CLoginMode::CLoginMode(CConnection* connection) : connection_(connection) {
  keepAliveDue = plat::TimeGetTime() + kKeepAliveInterval;
  chosenConnection = -1;
  InstallPacketHandlers();
}

CLoginMode::~CLoginMode() {
  WipeSecret(password, sizeof password);
}

CConnection& CLoginMode::Connection() {
  return connection_ ? *connection_ : *CVelConnection::GetInstance();
}

void CLoginMode::Send(std::vector<std::uint8_t>& bytes) {
  SendRequest(Connection(), bytes);
}

int CLoginMode::Box(const std::string& text, int kind) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return kIdOk;
  return mgr->RunModalMessageBox(text.c_str(), kind, false, false, 0, GetMessageText(kCaptionMessage),
                                 kBoxWidth, kBoxHeight, 0);
}

UIWindow* CLoginMode::FindWindow(int windowId) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->GetWindow(windowId) : nullptr;
}

UIWindow* CLoginMode::MakeWindow(int windowId) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->MakeWindow(windowId) : nullptr;
}

void CLoginMode::DeleteWindow(int windowId) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(windowId);
}

std::int64_t CLoginMode::SendToWindow(int windowId, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3) {
  UIWindow* window = FindWindow(windowId);
  return window ? window->SendMsg(nullptr, message, v1, v2, v3) : 0;
}

void CLoginMode::SetWaitText(const char* text) {
  SendToWindow(kWaitWnd, kWndMsgWaitText, PointerValue(text));
}

void CLoginMode::Disconnect() {
  Connection().Disconnect();
}

void CLoginMode::BackToLogin() {
  RawAccountIdWait = false;
  nextSubState = kLoginStateLogin;
}

void CLoginMode::QuitProgram() {
  SendMsg(kModeMsgQuit);
}

void CLoginMode::OpenWebPage(const std::string& address) {
  // The shell port opens http and https addresses only, started without a shell.
  if (!address.empty()) plat::ShellPort().OpenUrl(address);
}

std::int64_t CLoginMode::SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                 std::int64_t v4) {
  // The character windows send their buttons' numbers as the message itself (10002 enter, 10004 back
  // to the selection, 10010 delete); they mean what message 0 with that value means. 10001 and 10006
  // keep their own meanings as messages.
  if (message == kLoginButtonSelect || message == kLoginButtonCharSelect || message == kLoginButtonDelete)
    return SendMsg(kLoginMsgButton, message, v1, v2, v3);
  switch (message) {
    case kLoginMsgButton:
      switch (v1) {
        case kLoginButtonMakeChar:
          nextSubState = kLoginStateMakeChar;
          break;
        case kLoginButtonSelect:
          nextSubState = kLoginStateSendSelect;
          break;
        case kLoginButtonCharSelect:
          nextSubState = kLoginStateCharSelect;
          break;
        case kLoginButtonBack:
          if (subState == kLoginStateCharSelect) {
            if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
            Disconnect();
            nextSubState = kLoginStateServerChoice;
          }
          break;
        case kLoginButtonDelete:
          nextSubState = kLoginStateSendDelete;
          break;
        default:
          break;
      }
      return 0;
    case kLoginMsgConnect:
      nextSubState = kLoginStateAccountServer;
      return 0;
    case kLoginMsgMakeChar:
      nextSubState = kLoginStateSendCreate;
      return 0;
    case kLoginMsgListCancel:
      if (subState == kLoginStateServerChoice || subState == kLoginStateReplayChoice)
        return SendMsg(kLoginMsgDisconnect);
      if (subState == kLoginStateMapStates) nextSubState = kLoginStateCharSelect;
      return 0;
    case kLoginMsgSetRequestText:
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->RefreshAllWindows();
      CopyField(requestText, TextOf(v1));
      return 0;
    case kLoginMsgGetRequestText:
      return PointerValue(requestText);
    case kLoginMsgGetMakeCharText:
      return PointerValue(makeCharText);
    case kLoginMsgSetMakeCharText:
      CopyField(makeCharText, TextOf(v1));
      return 0;
    case kLoginMsgGetMakeCharValues:
      return PointerValue(makeCharValues);
    case kLoginMsgSetMakeCharValues:
      if (v1 != 0)
        std::memcpy(makeCharValues, reinterpret_cast<const void*>(static_cast<std::intptr_t>(v1)),
                    sizeof makeCharValues);
      return 0;
    case kLoginMsgNoticeClosed:
      if (v2 == kIdClose) {  // the agreement's disagree button
        if (CMode* mode = g_modeController.GetCurrentMode()) mode->SendMsg(kModeMsgQuit);
      } else {
        nextSubState = kLoginStateConnections;
      }
      return 0;
    case kLoginMsgRequestTip:
      if (v1 != 0) {
        const std::string text = GetMessageText(100);
        // The caller's buffer holds a line of the message table (at most 255 bytes and a terminator).
        char* out = reinterpret_cast<char*>(static_cast<std::intptr_t>(v1));
        const std::size_t n = std::min<std::size_t>(text.size(), 255);
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
      }
      return 0;
    case kLoginMsgChooseSubConnection:
      chosenSubConnection = static_cast<std::int32_t>(v1);
      subAccountList.clear();
      ReadSubConnectionList(chosenConnection, chosenSubConnection);
      nextSubState = kLoginStateLogin;
      return 0;
    case kLoginMsgReplayRecord: {
      CVelConnection::GetInstance()->SetSendDisabled(false);
      std::int32_t accountId = 0, sex = 0;
      ReplayLink().GetReplayAccount(accountId, sex);
      g_clientState.m_accountId = accountId;
      g_clientState.SetCharSex(sex);
      nextSubState = kLoginStateServerChoice;
      return 0;
    }
    case kLoginMsgReplayChoose:
      CVelConnection::GetInstance()->SetSendDisabled(true);
      nextSubState = kLoginStateReplayChoice;
      return 0;
    case kLoginMsgReplayPlay:
      g_clientState.SetCharSex(ReplayLink().RecordedSex());
      nextSubState = kLoginStateReplayStart;
      return 0;
    case kLoginMsgChooseMapState:
      if (v1 >= 0 && v1 < static_cast<std::int64_t>(mapStates.size())) {
        const MapStateEntry kept = mapStates[static_cast<std::size_t>(v1)];
        mapStates.assign(1, kept);
        nextSubState = kLoginStateSendMapState;
      }
      return 0;
    case kLoginMsgGoTo:
      nextSubState = static_cast<std::int32_t>(v1);
      return PointerValue(requestText);
    case kLoginMsgConnectionBroken:
      Disconnect();
      if (Box(GetMessageText(2)) != kBoxClosed) BackToLogin();
      return 0;
    case kLoginMsgFindCharacter:
      return PointerValue(FindCharacterBySlot(static_cast<int>(v1)));
    case kLoginMsgMenuChoice: {
      if (v1 < 0 || v1 >= static_cast<std::int64_t>(menuKeys.size())) return 0;
      const int key = menuKeys[static_cast<std::size_t>(v1)];
      const int button = key == 45 ? 417 : key == 46 ? 418 : key == 47 ? 336 : 0;
      if (button != 0) SendToWindow(kSelectCharWnd, kWndMsgNotice, button);
      return 0;
    }
    case kLoginMsgBackToLogin:
      BackToLogin();
      return 0;
    case kLoginMsgSecondPasswordBlock:
      SendSecondPasswordBlock(static_cast<std::int32_t>(v1), static_cast<int>(v2),
                              static_cast<std::int32_t>(v3));
      return 0;
    case kLoginMsgLastCharacter:
      return PointerValue(LastCharacter());
    case kLoginMsgChooseServer:
      ChooseServer(static_cast<int>(v1));
      return 0;
    case kLoginMsgPassword:
      CopyField(password, TextOf(v1));
      return 0;
    case kLoginMsgAccount:
      CopyField(account, TextOf(v1));
      CopyField(CommandLineAccount.account, TextOf(v1));
      return 0;
    case kLoginMsgCopyCharacter:
      CopyCharacterToClientState(static_cast<int>(v1));
      return 0;
    case kLoginMsgDisconnect:
      Disconnect();
      BackToLogin();
      return 0;
    case kLoginMsgChooseConnection:
      ChooseConnection(static_cast<int>(v1));
      return 0;
    case kLoginMsgLoginTimeOut: {
      Disconnect();
      CClientState& state = g_clientState;
      if (state.m_accountPinPending) {
        state.m_accountPinPending = 0;
      } else if (Box(GetMessageText(1)) == kBoxClosed) {
        return 0;
      }
      stateEnteredAt = plat::TimeGetTime();
      BackToLogin();
      return 0;
    }
    default:
      return CMode::SendMsg(message, v1, v2, v3, v4);
  }
}

// ---- Requests ----

int CLoginMode::SendLoginRequest() {
  const ClientInfoValues& info = ClientInfo();
  // The login window's channel mode 1 is the partner portal's login: the game's point shop refuses it.
  g_clientState.m_partnerPortalLogin = g_clientState.m_channelCopId == 1 ? 1 : 0;
  const int clientType = GetClientType(ServiceType, ServerType);
  const int id = ChooseLoginRequest(ServiceType, info.passwordEncrypt || info.passwordEncrypt2);
  RequestBytes bytes;
  switch (id) {
    case kReqLoginCommandLine:
      bytes = BuildLoginCommandLine(info.clientVersion, account, password, CommandLineAccount, clientType);
      break;
    case kReqSalt:
      bytes = BuildSaltRequest();
      break;
    case kReqLoginWithAddress:
      bytes = BuildLoginWithAddress(info.clientVersion, account, password, clientType, LocalIpv4Text(),
                                    g_clientState.m_loginPathChoice);
      break;
    default:
      bytes = BuildLoginRequest(info.clientVersion, account, password, ServiceType, clientType);
      break;
  }
  Send(bytes);
  MakeWindow(kWaitWnd);
  SetWaitText(GetMessageText(122));
  return id;
}

void CLoginMode::SendCharServerEnter() {
  CClientState& state = g_clientState;
  std::uint8_t installationId[16];
  GetEncryptMACAddress(installationId, 1);
  RequestBytes bytes = BuildCharServerEnter(state.m_accountId, state.m_loginId1, state.m_loginId2,
                                            state.GetCharSex(), installationId);
  Send(bytes);
}

void CLoginMode::SendCharSelect() {
  RequestBytes bytes = BuildCharSelect(g_clientState.m_selectedSlot);
  Send(bytes);
}

void CLoginMode::SendCharCreate() {
  CClientState& state = g_clientState;
  state.m_newCharRecord.SetJob(0);
  RequestBytes bytes = BuildCharCreate(state.m_newCharRecord, state.m_selectedSlot);
  Send(bytes);
}

void CLoginMode::SendCharDelete() {
  // Without a character in the selected slot there is nothing to delete.
  const CharacterRecord* record = FindCharacterBySlot(g_clientState.m_selectedSlot);
  if (!record) return;
  RequestBytes bytes = BuildCharDelete(record->CharId(), requestText);
  Send(bytes);
}

void CLoginMode::SendMapServerEnter() {
  CClientState& state = g_clientState;
  RequestBytes bytes = BuildMapServerEnter(state.m_accountId, state.m_charId, state.m_loginId1,
                                           plat::TimeGetTime(), state.GetCharSex());
  Send(bytes);
}

void CLoginMode::SendKeepAlive() {
  RequestBytes bytes = BuildKeepAlive(g_clientState.m_accountId);
  Send(bytes);
}

void CLoginMode::SendMapStateChoice() {
  const int state = mapStates.empty() ? 0 : (mapStates.front().index & 0xFF);
  RequestBytes bytes = BuildMapStateChoice(g_clientState.m_selectedSlot, state);
  Send(bytes);
}

void CLoginMode::SendSecondPasswordBlock(std::int32_t first, int value2, std::int32_t second) {
  CClientState& state = g_clientState;
  if (state.m_accountPinPending == 3) state.m_accountPinPending = 0;
  RequestBytes bytes = BuildSecondPasswordBlock(value2, state.m_pinNewMode ? -1 : first, second);
  Send(bytes);
}

// ---- The packet loop ----

void CLoginMode::ProcessPackets() {
  if (ReplayPlayback) return;
  std::array<std::uint8_t, kPacketBufferSize>& buffer = PacketBuffer();
  buffer.fill(0);
  CConnection& connection = Connection();
  if (!connection.Poll()) SendMsg(kLoginMsgConnectionBroken);
  if (RawAccountIdWait) {
    std::uint8_t accountId[4];
    if (connection.Receive(accountId, 4, true) == 4) RawAccountIdWait = false;
    return;
  }
  std::uint16_t length = 0;
  while (connection.ReadPacket(buffer.data(), &length)) {
    // A handler's box runs frames that read further packets into the shared buffer: each handler works
    // on its own copy.
    const std::vector<std::uint8_t> packet(buffer.begin(), buffer.begin() + length);
    if (!DispatchPacket(packet.data(), length)) return;
  }
}
