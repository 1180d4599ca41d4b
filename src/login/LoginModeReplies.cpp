// The login mode's dispatch of the account and character servers' replies, and the replies that are
// neither character lists, server records nor the second password: refusals, notices, the play time,
// the password salt and the common part of the login accept.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ClientInfo.h"
#include "core/MainWindow.h"
#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "core/Trace.h"
#include "login/LoginMode.h"
#include "login/LoginRequests.h"
#include "login/LoginWindowLink.h"
#include "net/Connection.h"
#include "net/PacketBytes.h"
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

std::string Msg(int n) {
  return GetMessageText(n);
}

// A message of the table formatted with values; the packet's texts are only ever values.
std::string Fmt(int n, std::string_view declared, std::initializer_list<TemplateArg> args) {
  return FormatDataTemplate(GetMessageText(n), declared, args);
}

std::string WithCode(const std::string& text, int code) {
  return text + "(" + std::to_string(code) + ")";
}

// The shortest length of each handled reply: what its handler reads (its whole length for the fixed
// ones); -1 for ids the login mode does not know.
int RequiredLength(int id) {
  switch (id) {
    case 0x0069:
    case 0x0187:
    case 0x0276:
    case 0x0283:
    case 0x0851:
    case 0x08E4:
    case 0x09C2:
    case 0x0A73:
    case 0x0A79:
    case 0x0A7B:
    case 0x0AD1:
    case 0x0AE0:
    case 0x0AE3:
      return 2;
    case 0x006A:
      return 23;
    case 0x006B:
      return 4;
    case 0x006C:
      return 3;
    case 0x006D:
      return 147;
    case 0x006E:
      return 3;
    case 0x006F:
      return 2;
    case 0x0070:
      return 3;
    case 0x0071:
      return 28;
    case 0x0073:
      return 11;
    case 0x0074:
      return 3;
    case 0x0081:
      return 3;
    case 0x01B5:
      return 18;
    case 0x01BE:
      return 2;
    case 0x01C7:
      return 2;
    case 0x01DC:
      return 4;
    case 0x01F1:
      return 4;
    case 0x020D:
      return 4;
    case 0x023D:
      return 6;
    case 0x023E:
      return 8;
    case 0x028E:
      return 4;
    case 0x0290:
      return 4;
    case 0x02AD:
      return 8;
    case 0x02CA:
      return 3;
    case 0x02EB:
      return 13;
    case 0x0448:
      return 4;
    case 0x0828:
      return 14;
    case 0x082A:
      return 10;
    case 0x082C:
      return 10;
    case 0x082D:
      return 9;
    case 0x0840:
      return 4;
    case 0x08B9:
      return 12;
    case 0x08BB:
    case 0x08BD:
    case 0x08BF:
    case 0x08C4:
      return 8;
    case 0x08C6:
      return 4;
    case 0x08D5:
      return 6;
    case 0x08E3:
      return 147;
    case 0x08FD:
      return 6;
    case 0x099D:
      return 4;
    case 0x09A0:
      return 6;
    case 0x09A5:
      return 7;
    case 0x0AC4:
      return 47;
    case 0x0AC5:
      return 156;
    case 0x0AC9:
      return 47;
    case 0x0ACA:
      return 3;
    case 0x0B02:
      return 26;
    case 0x0B07:
      return 47;
    default:
      return -1;
  }
}

}  // namespace

bool CLoginMode::DispatchPacket(const std::uint8_t* p, int length) {
  if (!p || length < 2) return true;
  const int id = GetU16(p, 0);
  const int required = RequiredLength(id);
  if (required < 0) {
    Connection().ResetQueues();
    return true;
  }
  // A reply shorter than what its handler reads is dropped.
  if (length < required) return true;

  switch (id) {
    case 0x006A:
      Refuse(p[2], GetFieldText(p, 3, 19));
      break;
    case 0x006B:
      OnCharList(p, length);
      break;
    case 0x006C:
      OnCharServerRefused(p[2]);
      break;
    case 0x006D:
      OnCharCreated(p);
      break;
    case 0x006E:
      OnCreateRefused(p[2]);
      break;
    case 0x006F:
      OnCharDeleted();
      break;
    case 0x0070:
      OnDeleteRefused(p[2]);
      break;
    case 0x0071:
    case 0x0AC5:
      HandOverToMapServer(p, length);
      break;
    case 0x0073:
    case 0x02EB:
      OnMapServerAccepted(p, length);
      return false;
    case 0x0074:
      Box(Msg(9));
      Disconnect();
      BackToLogin();
      break;
    case 0x0081:
      OnDisconnectNotice(p[2]);
      break;
    case 0x01B5:
      OnPlayTime(GetI32(p, 2), GetI32(p, 6));
      break;
    case 0x01BE:
      OnClientTypeQuestion();
      break;
    case 0x01C7:
      ShowErrorBox("No Packet Encryption !!!");
      break;
    case 0x01DC:
      OnSalt(p, length);
      break;
    case 0x01F1:
      OnServerText(p, length);
      break;
    case 0x020D:
      OnBlockedList(p, length);
      break;
    case 0x023D:
      Box(Msg(1020));
      break;
    case 0x023E:
      OnAccountPin(GetU16(p, 2), GetI32(p, 4));
      break;
    case 0x02AD:
      g_clientState.m_accountPinPending = 1;
      OnAccountPin(GetU16(p, 2), GetI32(p, 4));
      break;
    case 0x028E:
      OnRenameCheck(GetI16(p, 2));
      break;
    case 0x0290:
      OnRenameResult(GetI16(p, 2), false);
      break;
    case 0x08FD:
      OnRenameResult(GetI32(p, 2), true);
      break;
    case 0x02CA:
      OnBillingNotice(p[2]);
      break;
    case 0x0448:
      OnCharListUnpaged(p, length);
      break;
    case 0x0828:
      OnDeleteReserved(GetI32(p, 2), GetI32(p, 6), GetI32(p, 10));
      break;
    case 0x082A:
      OnDeleteReply(GetI32(p, 6));
      break;
    case 0x082C:
      OnDeleteCancelled(GetI32(p, 2), GetI32(p, 6));
      break;
    case 0x082D:
      OnSlotCounts(p);
      break;
    case 0x0840:
      OnMapStates(p, length);
      break;
    case 0x08B9:
      OnPinLogin(p);
      break;
    case 0x08BB:
      g_clientState.m_pinSeed = GetI32(p, 4);
      OnPinMade(GetU16(p, 2));
      break;
    case 0x08BD:
      g_clientState.m_pinSeed = GetI32(p, 4);
      OnPinDeleted(GetU16(p, 2));
      break;
    case 0x08BF:
      g_clientState.m_pinSeed = GetI32(p, 4);
      OnPinEdited(GetU16(p, 2));
      break;
    case 0x08C4:
      g_clientState.m_pinSeed = GetI32(p, 4);
      OnPinEnabled(GetU16(p, 2));
      break;
    case 0x08C6:
      OnPinDisabled(GetU16(p, 2));
      break;
    case 0x08D5:
      if (GetU16(p, 4) == 1) Box(Msg(2017));
      break;
    case 0x08E3:
      OnCharReplaced(p);
      break;
    case 0x099D:
      OnCharPage(p, length);
      break;
    case 0x09A0:
      OnPageRequests(GetI32(p, 2));
      break;
    case 0x09A5:
      OnConnectRefused(p[2]);
      break;
    case 0x0AC4:
      OnLoginAccepted(p, length, 64);
      break;
    case 0x0AC9:
      OnLoginAccepted(p, length, 47);
      break;
    case 0x0B07:
      OnLoginAccepted(p, length, -1);
      break;
    case 0x0ACA:
      OnNoticeRefusal(p[2]);
      break;
    case 0x0B02:
      Refuse(GetI32(p, 2), GetFieldText(p, 6, 20));
      break;
    default:
      break;  // read and dropped
  }
  return true;
}

void CLoginMode::Refuse(int code, const std::string& packetText) {
  if (code != 18) Disconnect();
  std::string text;
  switch (code) {
    case 0:
      text = Msg(6);
      break;
    case 1:
      if (ServiceType == 0) {
        if (FailedPasswordCount < 255) ++FailedPasswordCount;
        if (FailedPasswordCount >= 3) {
          if (Box(kThirdWrongPassword) == ILoginWindowLink::kBoxOk) {
            OpenWebPage(kPublisherExitPage);
            QuitProgram();
          }
          break;
        }
      }
      text = Msg(267);
      break;
    case 2:
      text = Msg(8);
      break;
    case 4:
      text = Msg(266);
      break;
    case 5:
      text = Msg(310);
      break;
    case 6:
      text = Fmt(449, "s", {packetText});
      break;
    case 7:
      text = Msg(439);
      break;
    case 8:
      text = Msg(681);
      break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      text = Msg(703 + code - 9);
      break;
    case 16:
      if (ServiceType == 0 && Box(kChangePasswordFirst) == ILoginWindowLink::kBoxOk) {
        OpenWebPage(PasswordChangePage());
        QuitProgram();
      }
      break;
    case 17:
      if (Box(Fmt(1380, "s", {packetText}), ILoginWindowLink::kBoxKindYesNo) == ILoginWindowLink::kBoxYes)
        QuitProgram();
      break;
    case 18:
      text = Msg(1381);
      break;
    case 19:
      text = Msg(1751);
      break;
    case 20:
      text = Msg(1752);
      break;
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 30:
      text = Msg(3440);
      break;
    case 28:
      text = Msg(2731);
      break;
    case 29:
      text = Msg(2732);
      break;
    case 33:
      text = Msg(2682);
      break;
    case 99:
      text = Msg(368);
      break;
    case 100:
      text = Fmt(809, "s", {packetText});
      break;
    case 101:
      text = Fmt(810, "s", {packetText});
      break;
    case 102:
      text = Msg(811);
      break;
    case 103:
      text = Msg(859);
      break;
    case 104:
      text = Msg(860);
      break;
    case 105:
      text = Msg(1372);
      break;
    case 106:
      text = Msg(1293);
      break;
    case 108:
      text = Msg(1393);
      break;
    case 109:
      text = Msg(1394);
      break;
    case 110:
      if (Box(Msg(2345)) == ILoginWindowLink::kBoxOk) {
        OpenWebPage(Msg(2346));
        QuitProgram();
      }
      break;
    case 112:
      text = Msg(2410);
      break;
    case 240:
      if (Box(kAccountMerged, ILoginWindowLink::kBoxKindYesNo) == ILoginWindowLink::kBoxYes)
        OpenWebPage(kPublisherExitPage);
      QuitProgram();
      break;
    case 242:
      text = Msg(3439);
      break;
    case 243:
      text = Msg(3687);
      break;
    case 5300:
      text = Msg(3534);
      break;
    case 5301:
      text = Msg(3539);
      break;
    default:
      break;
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
      if (Box(kCharNameChange, ILoginWindowLink::kBoxKindYesNo) == ILoginWindowLink::kBoxYes)
        OpenWebPage(kPublisherExitPage);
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
  int message;
  switch (code) {
    case 0:
      message = 3;
      break;
    case 1:
      message = 4;
      break;
    case 2:
      message = 5;
      break;
    case 3:
      message = 241;
      break;
    case 4:
      message = 264;
      break;
    case 5:
      message = 305;
      break;
    case 6:
      message = 438;
      break;
    case 7:
      message = 439;
      break;
    case 8:
      message = 440;
      break;
    case 9:
      message = 529;
      break;
    case 10:
      message = 530;
      break;
    case 11:
      message = 575;
      break;
    case 12:
      message = 576;
      break;
    case 13:
      message = 577;
      break;
    case 14:
      message = 578;
      break;
    case 16:
      message = 606;
      break;
    case 17:
      message = 607;
      break;
    case 18:
      message = 678;
      break;
    case 100:
      message = 1123;
      break;
    case 101:
      message = 1178;
      break;
    case 102:
      message = 1179;
      break;
    case 103:
      message = 1309;
      break;
    case 104:
      message = 1310;
      break;
    case 105:
      message = 1311;
      break;
    case 107:
      message = -1;
      break;
    case 108:
      message = 1582;
      break;
    case 109:
      message = 1583;
      break;
    case 110:
      message = 1589;
      break;
    case 113:
      message = 2021;
      break;
    case 114:
      message = 2344;
      break;
    case 116:
      message = 3635;
      break;
    default:
      message = 3;
      break;
  }
  if (code == 6) {
    if (Box(Msg(message), ILoginWindowLink::kBoxKindYesNo) == ILoginWindowLink::kBoxYes) {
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
  std::string text;
  if (first == -2 && second == -2) {
    text = Msg(680) + "\n";
  } else if (first == -3 && second == -3) {
    text = Msg(1052) + "\n";
  } else if (first == -1 && second == -1) {
    text = Msg(725) + "\n";
  } else if (first != 0 && second != 0) {
    text = Fmt(726, "ddddd", {first / 1440, first / 60 % 24, first % 60, second / 60, second % 60});
  } else if (first != 0) {
    text = Msg(533) + "\n" + Fmt(677, "ddd", {first / 1440, first / 60 % 24, first % 60});
  } else if (second != 0) {
    text = Msg(541) + "\n" + Fmt(679, "dd", {second / 60, second % 60});
  } else {
    text = "\n";
  }
  stateEnteredAt = plat::TimeGetTime() + 90000;
  Box(text);
}

void CLoginMode::OnClientTypeQuestion() {
  if (Box(Msg(691), ILoginWindowLink::kBoxKindYesNo) == ILoginWindowLink::kBoxYes) {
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
  LoginWindowLink().SetWaitMessage(Msg(122));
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
  int message;
  switch (code) {
    case 1:
      message = 3196;
      break;
    case 2:
      message = 3197;
      break;
    case 3:
      message = 3198;
      break;
    case 4:
      message = 3199;
      break;
    case 5:
      message = 3200;
      break;
    case 6:
      message = 3201;
      break;
    case 7:
      message = 3214;
      break;
    default:
      message = 3202;
      break;
  }
  Box(WithCode(Msg(message), code));
  BackToLogin();
}

// The map-server hand-over comes with the login mode's sub-state machine; until then these replies are
// read and dropped.
