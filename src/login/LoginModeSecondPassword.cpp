// The second password in the login flow: the character server's and the account server's
// second-password replies, and the keypad window that the character selection opens.
#include <string>

#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "login/CodeMessages.h"
#include "login/LoginMode.h"
#include "net/PacketBytes.h"
#include "state/ClientState.h"

namespace {

constexpr int kPinTries = 3;

void Close(int windowId) {
  CLoginMode::DeleteWindow(windowId);
}

}  // namespace

void CLoginMode::OnPinLogin(const std::uint8_t* p) {
  CClientState& state = g_clientState;
  state.m_pinSeed = GetI32(p, 2);
  const std::int32_t accountId = GetI32(p, 6);
  const int kind = GetU16(p, 10);
  switch (kind) {
    case 0:
      Close(kSecondPasswordInputWnd);
      state.m_secondPasswordState = 0;
      nextSubState = kLoginStateCharSelect;
      break;
    case 1:
      state.m_pinAccount = accountId;
      state.m_secondPasswordState = 2;
      pinFailures = 0;
      nextSubState = kLoginStateCharSelect;
      break;
    case 2:
    case 3:
    case 4:
      state.m_pinAccount = accountId;
      state.m_secondPasswordState = kind == 2 ? 4 : kind == 3 ? 3 : 5;
      nextSubState = kLoginStateCharSelect;
      break;
    case 5:
    case 6:
      Close(kSecondPasswordInputWnd);
      nextSubState = kLoginStateCharSelect;
      Box(Msg(kind == 5 ? 1896 : 1897));
      break;
    case 7:
      state.m_secondPasswordState = 1;
      nextSubState = kLoginStateCharSelect;
      break;
    case 8: {
      Close(kSecondPasswordInputWnd);
      ++pinFailures;
      nextSubState = kLoginStateCharSelect;
      const int triesLeft = kPinTries - pinFailures;
      if (triesLeft > 0) {
        Box(FormatDataTemplate(GetMessageText(1892), "d", {triesLeft}));
      } else {
        Box(Msg(1907));
        SendMsg(kLoginMsgDisconnect);
      }
      break;
    }
    case 9:
    case 10:
    case 11:
      Box(Msg(3201) + "(" + std::to_string(kind) + ")");
      break;
    default:
      break;
  }
}

void CLoginMode::OnPinMade(int result) {
  static const int kMessages[] = {1889, 1898, 1896, 1897, 1893};
  if (result < 0 || result > 4) return;
  Close(kSecondPasswordEditWnd);
  Box(Msg(kMessages[result]));
  if (result != 0) nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnPinDeleted(int result) {
  if (result != 0 && result != 1) return;
  Close(kSecondPasswordEditWnd);
  Box(Msg(result == 0 ? 1890 : 1894));
  if (result == 1) nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnPinEdited(int result) {
  static const int kMessages[] = {1891, 1895, 1896, 1897};
  if (result < 0 || result > 3) return;
  Close(kSecondPasswordInputWnd);
  Box(Msg(kMessages[result]));
  if (result != 0) nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnPinEnabled(int result) {
  if (result == 0) {
    Close(kSecondPasswordInputWnd);
    Box(Msg(1901));
    SendToWindow(kSelectCharWnd, kWndMsgPinAccepted);
    g_clientState.m_secondPasswordState = 1;
  } else if (result == 1) {
    Close(kSecondPasswordInputWnd);
    Box(Msg(1902));
    nextSubState = kLoginStateCharSelect;
  }
}

void CLoginMode::OnPinDisabled(int result) {
  if (result == 0) {
    Close(kSecondPasswordInputWnd);
    Box(Msg(1903));
    SendToWindow(kSelectCharWnd, kWndMsgPinAccepted);
  } else if (result == 1) {
    Close(kSecondPasswordInputWnd);
    Box(Msg(1904));
    nextSubState = kLoginStateCharSelect;
  }
}

void CLoginMode::OnAccountPin(int code, std::int32_t seed) {
  CClientState& state = g_clientState;
  state.m_accountPinSeed = seed;
  switch (code) {
    case 0:
      state.m_accountPinMode = 2;
      state.m_pinNewMode = 1;
      MakeWindow(kStorePasswordInputWnd);
      break;
    case 1:
      state.m_pinNewMode = 0;
      state.m_accountPinMode = 3;
      state.m_accountPinPending = state.m_accountPinPending ? 3 : 0;
      MakeWindow(kStorePasswordInputWnd);
      break;
    case 2:
    case 3:
      if (code == 2) {
        Close(kStorePasswordInputWnd);
        Box(Msg(1015));
      } else {
        Box(Msg(1010));
      }
      state.m_pinNewMode = 0;
      state.m_accountPinMode = 3;
      MakeWindow(kStorePasswordInputWnd);
      break;
    case 4:
      Box(Msg(7));
      MakeWindow(kStorePasswordInputWnd);
      break;
    case 5:
      Box(Msg(1009), kBoxKindYesNo);
      if (state.m_accountPinPending) SendMsg(kLoginMsgLoginTimeOut);
      break;
    default:
      break;
  }
}

void CLoginMode::OpenSecondPasswordWindow() {
  CClientState& state = g_clientState;
  switch (state.m_secondPasswordState) {
    case 2:
    case 3:
      state.m_pinNewMode = 0;
      MakeWindow(kSecondPasswordInputWnd);
      if (state.m_secondPasswordState == 3) SendToWindow(kSecondPasswordInputWnd, kWndMsgNotice, 277);
      break;
    case 4:
      state.m_pinNewMode = 1;
      MakeWindow(kSecondPasswordEditWnd);
      SendToWindow(kSecondPasswordEditWnd, kWndMsgNotice, 277);
      SendToWindow(kSecondPasswordEditWnd, kWndMsgNotice, 169);
      break;
    case 5:
      state.m_pinNewMode = 1;
      MakeWindow(kSecondPasswordEditWnd);
      break;
    default:
      break;
  }
}
