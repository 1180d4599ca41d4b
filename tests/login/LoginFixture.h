#pragma once
// What the login tests share: the message table filled with "M<n>" (a few with the conversions their
// callers supply), and the login values of the client state and the login globals cleared. The fixture
// that runs the login mode over the real window manager is LoginOnWindowsTest (LoginOnWindowsFixture.h).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "core/CommandLine.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "login/LoginMode.h"
#include "login/LoginRequests.h"
#include "net/VelConnection.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/core/NumberedMessages.h"
#include "support/login/LoginDoubles.h"
#include "test-server/LoginPackets.h"

namespace login_test {

using login_packets::Bytes;

inline void LoadTestMessages() {
  ScopedValue<int> service(ServiceType, 0);
  ScopedValue<int> multi(MultiCodePageMode, 0);
  LoadNumberedMessages({
      {449, "M449 %s"},
      {809, "M809 %s"},
      {810, "M810 %s"},
      {1380, "M1380 %s"},
      {726, "M726 %d %d %d %d %d"},
      {677, "M677 %d %d %d"},
      {679, "M679 %d %d"},
      {1892, "M1892 %d"},
      {1213, "M1213 %s"},
  });
}

inline void ClearLoginState() {
  CClientState& s = g_clientState;
  s.m_accountId = s.m_loginId1 = s.m_loginId2 = s.m_accountSex = 0;
  s.SetCharSex(0);
  s.m_charId = s.m_charCount = s.m_selectedSlot = 0;
  s.m_secondPasswordState = s.m_pinSeed = s.m_pinAccount = 0;
  s.m_pinNewMode = 0;
  s.m_accountPinPending = s.m_accountPinMode = s.m_accountPinSeed = 0;
  s.m_loginPathChoice = 0;
  s.m_changedNameCharId = 0;
  std::memset(s.m_changedName, 0, sizeof s.m_changedName);
  s.m_newCharRecord.Clear();
  s.m_serverName.clear();
  s.m_selectedServerName.clear();
  s.m_charServerAddress = ServerAddress();
  s.m_charServerIp = 0;
  s.SetBlockedChars(nullptr, 0);
  s.m_normalSlots = s.m_premiumSlots = s.m_billingSlots = s.m_usableSlotLimit = s.m_creatableSlotLimit = 0;
}

// What every login test starts from (after the client information is reset and service type 1 on
// server type 0 is set) and ends with.
inline void StartLoginValues() {
  LoadTestMessages();
  RawAccountIdWait = false;
  FailedPasswordCount = 0;
  CommandLineAccount = CommandLineAccountRecord();
  ClearLoginState();
  ResetLocalIpv4LookUp();
}

inline void EndLoginValues() {
  ResetLocalIpv4LookUp();
  RawAccountIdWait = false;
  FailedPasswordCount = 0;
  ResetMessageTable();
  ResetClientInfo();
}

}  // namespace login_test
