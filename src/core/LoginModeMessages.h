#pragma once
// The messages the windows send to the login mode (CMode::SendMsg) and the buttons that message 0
// carries. One list for the login mode, the windows of the login road and the character windows, and
// the agreement; quitting is the mode base's kModeMsgQuit (core/Mode.h). The numbers are fixed:
// replay records carry them.

// Messages to the login mode.
enum : int {
  kLoginMsgButton = 0,
  kLoginMsgConnectionBroken = 1,
  kLoginMsgFindCharacter = 8,
  kLoginMsgMenuChoice = 24,
  kLoginMsgBackToLogin = 28,
  kLoginMsgSecondPasswordBlock = 189,
  kLoginMsgLastCharacter = 259,
  kLoginMsgConnect = 10000,
  kLoginMsgChooseServer = 10003,
  kLoginMsgPassword = 10007,
  kLoginMsgAccount = 10008,
  kLoginMsgCopyCharacter = 10009,
  kLoginMsgDisconnect = 10011,
  kLoginMsgChooseConnection = 10019,
  kLoginMsgLoginTimeOut = 10021,
  kLoginMsgMakeChar = 10005,
  kLoginMsgListCancel = 10006,
  kLoginMsgSetRequestText = 10012,
  kLoginMsgGetRequestText = 10013,
  kLoginMsgGetMakeCharText = 10014,
  kLoginMsgSetMakeCharText = 10015,
  kLoginMsgGetMakeCharValues = 10016,
  kLoginMsgSetMakeCharValues = 10017,
  kLoginMsgNoticeClosed = 10018,  // the notice or agreement closed; the login window's cancel
  kLoginMsgRequestTip = 10020,
  kLoginMsgChooseSubConnection = 10022,
  kLoginMsgReplayRecord = 10025,  // back from the replay choice, as the recorded account
  kLoginMsgReplayChoose = 10026,
  kLoginMsgReplayPlay = 10027,
  kLoginMsgChooseMapState = 10028,
  kLoginMsgGoTo = 10037,
};

// Buttons of message 0. The character windows also send 10002, 10004 and 10010 as the message
// itself, meaning the same.
enum : int {
  kLoginButtonMakeChar = 10001,
  kLoginButtonSelect = 10002,
  kLoginButtonCharSelect = 10004,
  kLoginButtonBack = 10006,
  kLoginButtonDelete = 10010,
};
