#pragma once
// The state layer's mutable globals, in one place, and the reset that puts all of them back to their
// start values (ResetStateGlobals). The plain values are grouped in one record and read by their own
// names; the layer's objects are declared beside their types:
//   g_clientState (ClientState.h)  the client state (made anew: its loaded tables go too)
//   g_guildInfo (GuildInfo.h)      the guild record
//   g_tipOfTheDay (TipOfTheDay.h)  the tips of the day
//   g_wordFilter (WordFilter.h)    the chat word filter
#include <cstdint>

struct StateGlobals {
  // The option "ChangeChatMode" (0 or 1), a program-wide flag that the chat and hot-key windows read.
  std::uint8_t changeChatMode = 1;
  // Set by each login; the game mode's first map entry consumes it (and resets the guild record).
  bool FirstMapEntryAfterLogin = false;
};
extern StateGlobals g_stateGlobals;

inline std::uint8_t& g_changeChatMode = g_stateGlobals.changeChatMode;
inline bool& FirstMapEntryAfterLogin = g_stateGlobals.FirstMapEntryAfterLogin;

// Every global of the layer back to its start value.
void ResetStateGlobals();
