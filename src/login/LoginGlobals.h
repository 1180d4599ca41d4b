#pragma once
// The login layer's mutable globals, in one place, and the reset that puts them back to their start
// values (ResetLoginGlobals). They outlive the login mode.
#include <cstdint>

struct LoginGlobals {
  // Set by each login; the game mode's first map entry consumes it (and resets the guild record).
  bool FirstMapEntryAfterLogin = false;
  // When set, every accepted map entry appends its server, address, map and time to "PingLog.txt".
  bool PingLogEnabled = false;
  // Refusals with code 1 in a row (service type 0); cleared by a login accept.
  std::uint8_t FailedPasswordCount = 0;
};
extern LoginGlobals g_loginGlobals;

inline bool& FirstMapEntryAfterLogin = g_loginGlobals.FirstMapEntryAfterLogin;
inline bool& PingLogEnabled = g_loginGlobals.PingLogEnabled;
inline std::uint8_t& FailedPasswordCount = g_loginGlobals.FailedPasswordCount;

void ResetLoginGlobals();
