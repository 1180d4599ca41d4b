#pragma once
// The login layer's mutable globals, in one place, and the reset that puts them back to their start
// values (ResetLoginGlobals). They outlive the login mode.
#include <cstdint>

#include "state/StateGlobals.h"  // FirstMapEntryAfterLogin, which the login sets for the game mode

struct LoginGlobals {
  // When set, every accepted map entry appends its server, address, map and time to "PingLog.txt".
  bool PingLogEnabled = false;
  // Refusals with code 1 in a row (service type 0); cleared by a login accept.
  std::uint8_t FailedPasswordCount = 0;
};
extern LoginGlobals g_loginGlobals;

inline bool& PingLogEnabled = g_loginGlobals.PingLogEnabled;
inline std::uint8_t& FailedPasswordCount = g_loginGlobals.FailedPasswordCount;

void ResetLoginGlobals();
