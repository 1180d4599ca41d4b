// The login mode's handlers of the account and character servers' replies, installed into the packet
// table, and the replies that are neither character lists, server records nor the second password:
// refusals, notices, the play time, the password salt and the common part of the login accept.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ClientInfo.h"
#include "core/MainWindow.h"
#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "login/CodeMessages.h"
#include "login/LoginMode.h"
#include "login/LoginRequests.h"
#include "net/Connection.h"
#include "net/PacketBytes.h"
#include "net/PacketTable.h"
#include "net/VelConnection.h"
#include "platform/api/Clock.h"
#include "res/ErrorSink.h"
#include "state/ClientState.h"

namespace {

// "비밀번호를 3회 잘못입력하였습니다. 비밀번호를 확인해주세요.              클라이언트 실행을 종료합니다."
const char kThirdWrongPassword[] =
    "\xBA\xF1\xB9\xD0\xB9\xF8\xC8\xA3\xB8\xA6 3\xC8\xB8 "
    "\xC0\xDF\xB8\xF8\xC0\xD4\xB7\xC2\xC7\xCF\xBF\xB4\xBD\xC0"
    "\xB4\xCF\xB4\xD9. \xBA\xF1\xB9\xD0\xB9\xF8\xC8\xA3\xB8\xA6 "
    "\xC8\xAE\xC0\xCE\xC7\xD8\xC1\xD6\xBC\xBC\xBF\xE4."
    "              \xC5\xAC\xB6\xF3\xC0\xCC\xBE\xF0\xC6\xAE \xBD\xC7\xC7\xE0\xC0\xBB "
    "\xC1\xBE\xB7\xE1\xC7\xD5\xB4\xCF"
    "\xB4\xD9.";
// "비밀 번호 변경 후, 다시 접속 해주시기 바랍니다."
const char kChangePasswordFirst[] =
    "\xBA\xF1\xB9\xD0 \xB9\xF8\xC8\xA3 \xBA\xAF\xB0\xE6 \xC8\xC4, \xB4\xD9\xBD\xC3 \xC1\xA2\xBC\xD3 "
    "\xC7\xD8\xC1\xD6"
    "\xBD\xC3\xB1\xE2 \xB9\xD9\xB6\xF8\xB4\xCF\xB4\xD9.";
// "서버통합으로 인한 계정 변경"
const char kAccountMerged[] =
    "\xBC\xAD\xB9\xF6\xC5\xEB\xC7\xD5\xC0\xB8\xB7\xCE \xC0\xCE\xC7\xD1 \xB0\xE8\xC1\xA4 \xBA\xAF\xB0\xE6";
// "캐릭터명 변경"
const char kCharNameChange[] = "\xC4\xB3\xB8\xAF\xC5\xCD\xB8\xED \xBA\xAF\xB0\xE6";

// The publisher's page where a password is changed: the deployment's publisher page.
const char* PasswordChangePage() {
  return kPublisherExitPage;
}

// A message of the table formatted with values; the packet's texts are only ever values.
std::string Fmt(int n, std::string_view declared, std::initializer_list<TemplateArg> args) {
  return FormatDataTemplate(GetMessageText(n), declared, args);
}

std::string WithCode(const std::string& text, int code) {
  return text + "(" + std::to_string(code) + ")";
}

// Refusal codes shown as a plain message.
const CodeMessage kRefusalMessages[] = {
    {0, 6},      {2, 8},      {4, 266},    {5, 310},    {7, 439},    {8, 681},     {9, 703},     {10, 704},
    {11, 705},   {12, 706},   {13, 707},   {14, 708},   {15, 709},   {18, 1381},   {19, 1751},   {20, 1752},
    {22, 3440},  {23, 3440},  {24, 3440},  {25, 3440},  {26, 3440},  {27, 3440},   {30, 3440},   {28, 2731},
    {29, 2732},  {33, 2682},  {99, 368},   {102, 811},  {103, 859},  {104, 860},   {105, 1372},  {106, 1293},
    {108, 1393}, {109, 1394}, {112, 2410}, {242, 3439}, {243, 3687}, {5300, 3534}, {5301, 3539},
};
// Refusal codes shown as a message formatted with the packet's text.
const CodeMessage kRefusalTemplates[] = {{6, 449}, {100, 809}, {101, 810}};

// The disconnection notice's codes (any other: message 3; -1: no box).
const CodeMessage kDisconnectMessages[] = {
    {0, 3},    {1, 4},      {2, 5},      {3, 241},    {4, 264},    {5, 305},    {6, 438},    {7, 439},
    {8, 440},  {9, 529},    {10, 530},   {11, 575},   {12, 576},   {13, 577},   {14, 578},   {16, 606},
    {17, 607}, {18, 678},   {100, 1123}, {101, 1178}, {102, 1179}, {103, 1309}, {104, 1310}, {105, 1311},
    {107, -1}, {108, 1582}, {109, 1583}, {110, 1589}, {113, 2021}, {114, 2344}, {116, 3635},
};

// The login notice's refusal codes (any other: message 3202).
const CodeMessage kNoticeRefusalMessages[] = {{1, 3196}, {2, 3197}, {3, 3198}, {4, 3199},
                                              {5, 3200}, {6, 3201}, {7, 3214}};

using Packet = const std::uint8_t*;

CLoginMode& Mode(void* mode) {
  return *static_cast<CLoginMode*>(mode);
}

}  // namespace

void CLoginMode::InstallPacketHandlers() {
  struct Entry {
    int id;
    PacketHandler handler;
  };
  // Replies that are read and dropped.
  const PacketHandler dropped = [](void*, Packet, int) { return true; };
  const Entry entries[] = {
      {0x0069, dropped},
      {0x0187, dropped},
      {0x0276, dropped},
      {0x0283, dropped},
      {0x0851, dropped},
      {0x08E4, dropped},
      {0x09C2, dropped},
      {0x0A73, dropped},
      {0x0A79, dropped},
      {0x0A7B, dropped},
      {0x0AD1, dropped},
      {0x0AE0, dropped},
      {0x0AE3, dropped},
      {0x006A,
       [](void* m, Packet p, int) {
         Mode(m).Refuse(p[2], GetFieldText(p, 3, 19));
         return true;
       }},
      {0x006B,
       [](void* m, Packet p, int length) {
         Mode(m).OnCharList(p, length);
         return true;
       }},
      {0x006C,
       [](void* m, Packet p, int) {
         Mode(m).OnCharServerRefused(p[2]);
         return true;
       }},
      {0x006D,
       [](void* m, Packet p, int) {
         Mode(m).OnCharCreated(p);
         return true;
       }},
      {0x006E,
       [](void* m, Packet p, int) {
         Mode(m).OnCreateRefused(p[2]);
         return true;
       }},
      {0x006F,
       [](void* m, Packet, int) {
         Mode(m).OnCharDeleted();
         return true;
       }},
      {0x0070,
       [](void* m, Packet p, int) {
         Mode(m).OnDeleteRefused(p[2]);
         return true;
       }},
      {0x0071,
       [](void* m, Packet p, int length) {
         Mode(m).HandOverToMapServer(p, length);
         return true;
       }},
      {0x0AC5,
       [](void* m, Packet p, int length) {
         Mode(m).HandOverToMapServer(p, length);
         return true;
       }},
      // The map server's accept switches the mode: the pass ends.
      {0x0073,
       [](void* m, Packet p, int length) {
         Mode(m).OnMapServerAccepted(p, length);
         return false;
       }},
      {0x02EB,
       [](void* m, Packet p, int length) {
         Mode(m).OnMapServerAccepted(p, length);
         return false;
       }},
      {0x0074,
       [](void* m, Packet, int) {
         CLoginMode& mode = Mode(m);
         mode.Box(Msg(9));
         mode.Disconnect();
         mode.BackToLogin();
         return true;
       }},
      {0x0081,
       [](void* m, Packet p, int) {
         Mode(m).OnDisconnectNotice(p[2]);
         return true;
       }},
      {0x01B5,
       [](void* m, Packet p, int) {
         Mode(m).OnPlayTime(GetI32(p, 2), GetI32(p, 6));
         return true;
       }},
      {0x01BE,
       [](void* m, Packet, int) {
         Mode(m).OnClientTypeQuestion();
         return true;
       }},
      {0x01C7,
       [](void*, Packet, int) {
         ShowErrorBox("No Packet Encryption !!!");
         return true;
       }},
      {0x01DC,
       [](void* m, Packet p, int length) {
         Mode(m).OnSalt(p, length);
         return true;
       }},
      {0x01F1,
       [](void* m, Packet p, int length) {
         Mode(m).OnServerText(p, length);
         return true;
       }},
      {0x020D,
       [](void* m, Packet p, int length) {
         Mode(m).OnBlockedList(p, length);
         return true;
       }},
      {0x023D,
       [](void* m, Packet, int) {
         Mode(m).Box(Msg(1020));
         return true;
       }},
      {0x023E,
       [](void* m, Packet p, int) {
         Mode(m).OnAccountPin(GetU16(p, 2), GetI32(p, 4));
         return true;
       }},
      {0x02AD,
       [](void* m, Packet p, int) {
         g_clientState.m_accountPinPending = 1;
         Mode(m).OnAccountPin(GetU16(p, 2), GetI32(p, 4));
         return true;
       }},
      {0x028E,
       [](void* m, Packet p, int) {
         Mode(m).OnRenameCheck(GetI16(p, 2));
         return true;
       }},
      {0x0290,
       [](void* m, Packet p, int) {
         Mode(m).OnRenameResult(GetI16(p, 2), false);
         return true;
       }},
      {0x08FD,
       [](void* m, Packet p, int) {
         Mode(m).OnRenameResult(GetI32(p, 2), true);
         return true;
       }},
      {0x02CA,
       [](void* m, Packet p, int) {
         Mode(m).OnBillingNotice(p[2]);
         return true;
       }},
      {0x0448,
       [](void* m, Packet p, int length) {
         Mode(m).OnCharListUnpaged(p, length);
         return true;
       }},
      {0x0828,
       [](void* m, Packet p, int) {
         Mode(m).OnDeleteReserved(GetI32(p, 2), GetI32(p, 6), GetI32(p, 10));
         return true;
       }},
      {0x082A,
       [](void* m, Packet p, int) {
         Mode(m).OnDeleteReply(GetI32(p, 6));
         return true;
       }},
      {0x082C,
       [](void* m, Packet p, int) {
         Mode(m).OnDeleteCancelled(GetI32(p, 2), GetI32(p, 6));
         return true;
       }},
      {0x082D,
       [](void* m, Packet p, int) {
         Mode(m).OnSlotCounts(p);
         return true;
       }},
      {0x0840,
       [](void* m, Packet p, int length) {
         Mode(m).OnMapStates(p, length);
         return true;
       }},
      {0x08B9,
       [](void* m, Packet p, int) {
         Mode(m).OnPinLogin(p);
         return true;
       }},
      {0x08BB,
       [](void* m, Packet p, int) {
         g_clientState.m_pinSeed = GetI32(p, 4);
         Mode(m).OnPinMade(GetU16(p, 2));
         return true;
       }},
      {0x08BD,
       [](void* m, Packet p, int) {
         g_clientState.m_pinSeed = GetI32(p, 4);
         Mode(m).OnPinDeleted(GetU16(p, 2));
         return true;
       }},
      {0x08BF,
       [](void* m, Packet p, int) {
         g_clientState.m_pinSeed = GetI32(p, 4);
         Mode(m).OnPinEdited(GetU16(p, 2));
         return true;
       }},
      {0x08C4,
       [](void* m, Packet p, int) {
         g_clientState.m_pinSeed = GetI32(p, 4);
         Mode(m).OnPinEnabled(GetU16(p, 2));
         return true;
       }},
      {0x08C6,
       [](void* m, Packet p, int) {
         Mode(m).OnPinDisabled(GetU16(p, 2));
         return true;
       }},
      {0x08D5,
       [](void* m, Packet p, int) {
         if (GetU16(p, 4) == 1) Mode(m).Box(Msg(2017));
         return true;
       }},
      {0x08E3,
       [](void* m, Packet p, int) {
         Mode(m).OnCharReplaced(p);
         return true;
       }},
      {0x099D,
       [](void* m, Packet p, int length) {
         Mode(m).OnCharPage(p, length);
         return true;
       }},
      {0x09A0,
       [](void* m, Packet p, int) {
         Mode(m).OnPageRequests(GetI32(p, 2));
         return true;
       }},
      {0x09A5,
       [](void* m, Packet p, int) {
         Mode(m).OnConnectRefused(p[2]);
         return true;
       }},
      {0x0AC4,
       [](void* m, Packet p, int length) {
         Mode(m).OnLoginAccepted(p, length, 64);
         return true;
       }},
      {0x0AC9,
       [](void* m, Packet p, int length) {
         Mode(m).OnLoginAccepted(p, length, 47);
         return true;
       }},
      {0x0B07,
       [](void* m, Packet p, int length) {
         Mode(m).OnLoginAccepted(p, length, -1);
         return true;
       }},
      {0x0ACA,
       [](void* m, Packet p, int) {
         Mode(m).OnNoticeRefusal(p[2]);
         return true;
       }},
      {0x0B02,
       [](void* m, Packet p, int) {
         Mode(m).Refuse(GetI32(p, 2), GetFieldText(p, 6, 20));
         return true;
       }},
  };
  CPacketTable& table = PacketTable();
  for (const Entry& e : entries) {
    if (!table.Install(PacketOwner::kLogin, e.id, e.handler)) {
      char text[80];
      std::snprintf(text, sizeof text, "login handler of 0x%04X: its packet row does not name the login mode",
                    e.id);
      Trace(text);
    }
  }
}

bool CLoginMode::DispatchPacket(const std::uint8_t* p, int length) {
  switch (PacketTable().Dispatch(PacketOwner::kLogin, this, p, length)) {
    case CPacketTable::Dispatched::kUnknown:
      Connection().ResetQueues();
      return true;
    case CPacketTable::Dispatched::kEndPass:
      return false;
    case CPacketTable::Dispatched::kHandled:
    case CPacketTable::Dispatched::kTooShort:  // shorter than what its handler reads: dropped
      break;
  }
  return true;
}

void CLoginMode::Refuse(int code, const std::string& packetText) {
  Trace("login refused: code " + std::to_string(code));
  if (code != 18) Disconnect();
  std::string text;
  if (const int message = MessageOf(kRefusalMessages, code, -1); message >= 0) {
    text = Msg(message);
  } else if (const int form = MessageOf(kRefusalTemplates, code, -1); form >= 0) {
    text = Fmt(form, "s", {packetText});
  } else {
    switch (code) {
      case 1:
        if (ServiceType == 0) {
          if (FailedPasswordCount < 255) ++FailedPasswordCount;
          if (FailedPasswordCount >= 3) {
            if (Box(kThirdWrongPassword) == kIdOk) {
              OpenWebPage(kPublisherExitPage);
              QuitProgram();
            }
            break;
          }
        }
        text = Msg(267);
        break;
      case 16:
        if (ServiceType == 0 && Box(kChangePasswordFirst) == kIdOk) {
          OpenWebPage(PasswordChangePage());
          QuitProgram();
        }
        break;
      case 17:
        if (Box(Fmt(1380, "s", {packetText}), kBoxKindYesNo) == kIdYes) QuitProgram();
        break;
      case 110:
        if (Box(Msg(2345)) == kIdOk) {
          OpenWebPage(Msg(2346));
          QuitProgram();
        }
        break;
      case 240:
        if (Box(kAccountMerged, kBoxKindYesNo) == kIdYes) OpenWebPage(kPublisherExitPage);
        QuitProgram();
        break;
      default:
        break;  // no text
    }
  }
  if (!text.empty()) Box(WithCode(text, code));
  if (code == 5 || code == 99) QuitProgram();
  BackToLogin();
}

void CLoginMode::OnLoginAccepted(const std::uint8_t* p, int length, int recordsAt) {
  CClientState& state = g_clientState;
  state.m_loginTime = plat::TimeGetTime();
  state.m_loginText = Msg(940);
  state.m_loginId1 = GetI32(p, 4);
  state.m_accountId = GetI32(p, 8);
  state.m_loginId2 = GetI32(p, 12);
  int sex = p[46];
  if (sex >= 10) sex -= 10;
  state.m_accountSex = sex;
  state.SetCharSex(sex);
  if (ServiceType == 6 || ServiceType == 10 || ServiceType == 12)
    SetTextDrawFlags(0, 0);
  else
    SetTextDrawFlags(ClientInfo().balloonExtraLine, ClientInfo().balloonBold);
  state.m_lastLoginIp = GetU32(p, 16);
  const std::string lastLogin = GetFieldText(p, 20, 26);
  std::fill(std::begin(state.m_lastLoginTime), std::end(state.m_lastLoginTime), '\0');
  lastLogin.copy(state.m_lastLoginTime, sizeof state.m_lastLoginTime - 1);

  if (recordsAt >= 0) {
    const int available =
        length > recordsAt ? (length - recordsAt) / static_cast<int>(ServerRecord::kSize) : 0;
    if (available > kMaxServers)
      Trace("login accept: " + std::to_string(available) + " server records, the first " +
            std::to_string(kMaxServers) + " kept");
    serverCount = std::min(available, kMaxServers);
    for (int i = 0; i < serverCount; ++i)
      servers[i].Assign(p + recordsAt + static_cast<std::size_t>(i) * ServerRecord::kSize);
  }
  Disconnect();
  FailedPasswordCount = 0;
  nextSubState = kLoginStateServerChoice;
}

void CLoginMode::OnCharServerRefused(int code) {
  Disconnect();
  switch (code) {
    case 1:
      Box(Msg(208));
      break;
    case 111:
      Box(Msg(1865));
      break;
    case 118:
      Box(Msg(3818));
      nextSubState = kLoginStateServerChoice;
      return;
    case 119:
      Box(Msg(2929));
      nextSubState = kLoginStateServerChoice;
      return;
    case 241:
      if (Box(kCharNameChange, kBoxKindYesNo) == kIdYes) OpenWebPage(kPublisherExitPage);
      QuitProgram();
      break;
    default:
      Box(Msg(9));
      break;
  }
  BackToLogin();
}

void CLoginMode::OnDisconnectNotice(int code) {
  Disconnect();
  const int message = MessageOf(kDisconnectMessages, code, 3);
  if (code == 6) {
    if (Box(Msg(message), kBoxKindYesNo) == kIdYes) {
      QuitProgram();
      std::string page;
      switch (ServiceType) {
        case 0:
          page = Msg(g_clientState.m_loginPathChoice == 1 ? 1308 : 528);
          break;
        case 1:
        case 3:
          page = ClientInfo().registrationWeb;
          break;
        case 2:
          break;
        default:
          page = Msg(528);
          break;
      }
      OpenWebPage(page);
    }
  } else if (message >= 0) {
    const std::string text = Msg(message);
    if (!text.empty()) Box(WithCode(text, code));
  }
  BackToLogin();
}

void CLoginMode::OnPlayTime(std::int32_t first, std::int32_t second) {
  // The days, hours and minutes shown: a count below zero that is none of the markers below is no
  // time left, shown as 0 rather than as negative parts.
  const std::int32_t f = std::max(first, 0), s = std::max(second, 0);
  std::string text;
  if (first == -2 && second == -2) {
    text = Msg(680) + "\n";
  } else if (first == -3 && second == -3) {
    text = Msg(1052) + "\n";
  } else if (first == -1 && second == -1) {
    text = Msg(725) + "\n";
  } else if (first != 0 && second != 0) {
    text = Fmt(726, "ddddd", {f / 1440, f / 60 % 24, f % 60, s / 60, s % 60});
  } else if (first != 0) {
    text = Msg(533) + "\n" + Fmt(677, "ddd", {f / 1440, f / 60 % 24, f % 60});
  } else if (second != 0) {
    text = Msg(541) + "\n" + Fmt(679, "dd", {s / 60, s % 60});
  } else {
    text = "\n";
  }
  stateEnteredAt = plat::TimeGetTime() + 90000;
  Box(text);
}

void CLoginMode::OnClientTypeQuestion() {
  if (Box(Msg(691), kBoxKindYesNo) == kIdYes) {
    RequestBytes bytes = BuildClientTypeAnswer();
    Send(bytes);
    return;
  }
  Disconnect();
  BackToLogin();
}

void CLoginMode::OnSalt(const std::uint8_t* p, int length) {
  if (ServiceType != 5 && ServiceType != 7) {
    const ClientInfoValues& info = ClientInfo();
    RequestBytes bytes =
        BuildDigestLogin(ServiceType, info.clientVersion, account, password, p + 4, length - 4,
                         info.passwordEncrypt2, GetClientType(ServiceType, ServerType));
    Send(bytes);
    // The digest request has gone: the password has served.
    WipePasswords();
  }
  SetWaitText(Msg(122).c_str());
}

void CLoginMode::OnServerText(const std::uint8_t* p, int length) {
  Box(GetFieldText(p, 4, static_cast<std::size_t>(length - 4)));
  BackToLogin();
}

void CLoginMode::OnBlockedList(const std::uint8_t* p, int length) {
  if (length < 4) return;
  constexpr int kEntry = 24;
  const int available = (length - 4) / kEntry;
  if (available > kMaxBlockedChars)
    Trace("blocked character list: " + std::to_string(available) + " entries, the first " +
          std::to_string(kMaxBlockedChars) + " kept");
  const int count = std::min(available, kMaxBlockedChars);
  BlockedChar entries[kMaxBlockedChars];
  for (int i = 0; i < count; ++i) {
    const std::size_t at = 4 + static_cast<std::size_t>(i) * kEntry;
    entries[i].charId = GetI32(p, at);
    const std::string until = GetFieldText(p, at + 4, sizeof entries[i].until);
    until.copy(entries[i].until, sizeof entries[i].until);
  }
  g_clientState.SetBlockedChars(entries, count);
}

void CLoginMode::OnBillingNotice(int code) {
  static const int kMessages[] = {1350, 1351, 1352, 1353, 1354, 1364};
  if (code >= 0 && code <= 5) Box(Msg(kMessages[code]));
  nextSubState = Connection().IsOpen() ? kLoginStateCharSelect : kLoginStateLogin;
}

void CLoginMode::OnPageRequests(std::int32_t count) {
  // The count is unsigned on the wire (0xFFFFFFFF asks for the most, not for -1 pages). More requests
  // than 68 records can fill pages would only be answered with pages that do not fit.
  std::uint32_t pages = static_cast<std::uint32_t>(count);
  if (pages > static_cast<std::uint32_t>(kMaxPageRequests)) {
    Trace("character pages: " + std::to_string(pages) + " asked for, " + std::to_string(kMaxPageRequests) +
          " requested");
    pages = kMaxPageRequests;
  }
  for (std::uint32_t i = 0; i < pages; ++i) {
    RequestBytes bytes = BuildNextPageRequest();
    Send(bytes);
  }
}

void CLoginMode::OnConnectRefused(int code) {
  if (code != 18) Disconnect();
  if (code == 24) {
    Box(Msg(2929));
    BackToLogin();
    return;
  }
  Refuse(code, std::string());
}

void CLoginMode::OnNoticeRefusal(int code) {
  Disconnect();
  const int message = MessageOf(kNoticeRefusalMessages, code, 3202);
  Box(WithCode(Msg(message), code));
  BackToLogin();
}

// The map-server hand-over comes with the login mode's sub-state machine; until then these replies are
// read and dropped.
